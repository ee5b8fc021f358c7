/*
 * Reads a transportation or assignment table from text and writes one back as text. The bytes are
 * first cut into numbered lines of fields; then the header words, the sides, the table rows and,
 * for transportation, the demands are taken in that order by one advancing index. Every number
 * goes through the same check, which is told by a role what it may be. The first problem ends the
 * reading and is returned with its line, so no partly filled task comes out. The fields are views
 * into the caller's bytes, which must stay alive until the reading returns.
 */
#include "transport/table_file.h"

#include <limits>
#include <optional>
#include <vector>

#include "solver/number_conversion.h"

namespace simpleks {
namespace {

// A token quoted in a message when it is short, printable text.
std::string Quoted(std::string_view text) {
  // The limit counts bytes, not letters. A longer text, or one with a control or non-ASCII byte,
  // is replaced by a neutral word so that it cannot garble the message.
  bool printable = text.size() <= 24;
  for (unsigned char c : text) printable = printable && c >= 0x20 && c < 0x7f;
  return printable ? "'" + std::string(text) + "'" : std::string("vrijednost");
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ' || line[at] == '\t') {
      ++at;
      continue;
    }
    const std::size_t end = line.find_first_of(" \t", at);
    // The last field has no separator after it: npos as the length makes substr run to the end of
    // the line.
    fields.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
    at = end == std::string_view::npos ? line.size() : end;
  }
  return fields;
}

struct NumberedLine {
  int number;
  std::vector<std::string_view> fields;
};

// The lines that count: CR LF read as LF, blank lines and # lines skipped.
std::vector<NumberedLine> CountedLines(std::string_view bytes) {
  std::vector<NumberedLine> lines;
  int number = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    // Steps over the newline; after a last line without one this lands past the end, which also
    // stops the loop.
    at = end + 1;
    // Skipped lines are numbered too, so a refusal names the line as a text editor shows it.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == '#') continue;
    std::vector<std::string_view> fields = Fields(line);
    if (!fields.empty()) lines.push_back({number, std::move(fields)});
  }
  return lines;
}

std::optional<int> SideOf(std::string_view text) {
  // At most two digits, so the sum stays below 100 and cannot overflow: "020" is refused here by
  // its length, "21" below by the range.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > kMaxTableSize) return std::nullopt;
  return value;
}

// Reads `count` numbers of one line into `out`; the refusal otherwise.
std::optional<TableFileRefusal> ReadNumbers(const NumberedLine& line, std::size_t count,
                                            const std::vector<NumberRole>& roles,
                                            std::vector<TableCost>& out, const char* what) {
  // The count is checked before any field is indexed; `roles` must hold at least `count` entries.
  // On a later refusal `out` may already hold the numbers before the bad one, so the callers drop
  // it.
  if (line.fields.size() != count)
    return TableFileRefusal{line.number, std::string("ocekuje se ") + what + " (" +
                                             std::to_string(count) + " brojeva), a u redu ih je " +
                                             std::to_string(line.fields.size())};
  for (std::size_t k = 0; k < count; ++k) {
    auto read = ReadTableNumber(line.fields[k], roles[k]);
    if (auto* reason = std::get_if<std::string>(&read))
      return TableFileRefusal{line.number, *reason};
    out.push_back(std::get<TableCost>(read));
  }
  return std::nullopt;
}

}  // namespace

std::variant<TableCost, std::string> ReadTableNumber(std::string_view text, NumberRole role) {
  if (text == "M") {
    if (role == NumberRole::Cost) return ForbiddenCost();
    return std::string(role == NumberRole::Supply ? "ponuda" : "potraznja") +
           " ne moze biti M (M je samo trosak zabranjene rute)";
  }
  const std::optional<Rational> exact = ParseExactCoefficient(text);
  if (!exact) {
    if (text.empty()) return std::string("celija je prazna");
    return Quoted(text) + " nije broj (brojevi se pisu kao u zadatku, decimale s tackom)";
  }
  // The task's numbers are held as 32-bit floats elsewhere: no larger one.
  if (abs(*exact) > Rational(std::numeric_limits<float>::max()))
    return Quoted(text) + " je prevelik broj (najveci je oko 3.4e38)";
  // Only a cost may be negative; a supply or demand of 0 passes.
  if (role != NumberRole::Cost && sgn(*exact) < 0)
    return std::string(role == NumberRole::Supply ? "ponuda" : "potraznja") +
           " ne moze biti negativna";
  return TableCost(*exact);
}

std::variant<TableTask, TableFileRefusal> ReadTableFile(std::string_view bytes) {
  const std::vector<NumberedLine> lines = CountedLines(bytes);
  TableTask task;
  std::size_t at = 0;
  auto single_word = [&](std::string_view word) {
    // The bounds test comes first, so an empty file falls through to the refusal for the missing
    // sides.
    return at < lines.size() && lines[at].fields.size() == 1 && lines[at].fields[0] == word;
  };
  if (single_word("min") || single_word("max")) task.maximize = lines[at++].fields[0] == "max";
  if (single_word("rasporedjivanje")) task.kind = TableKind::Assignment, ++at;
  const int end_line = lines.empty() ? 1 : lines.back().number + 1;
  if (at == lines.size())
    return TableFileRefusal{end_line, "fajl je zavrsen prije reda 'm n' (broj redova i kolona)"};
  const NumberedLine& sides = lines[at++];
  std::optional<int> m, n;
  if (sides.fields.size() == 2) m = SideOf(sides.fields[0]), n = SideOf(sides.fields[1]);
  if (!m || !n)
    return TableFileRefusal{sides.number,
                            "ocekuje se red 'm n': broj redova i broj kolona, "
                            "cijeli brojevi od 1 do 20"};
  task.rows = *m;
  task.cols = *n;
  const bool transport = task.kind == TableKind::Transport;
  // One role per field of a table row: 3 columns give Cost, Cost, Cost, Supply for transportation
  // and three Costs for assignment. The size is also the number of fields each row must have.
  std::vector<NumberRole> roles(task.cols, NumberRole::Cost);
  if (transport) roles.push_back(NumberRole::Supply);
  for (int r = 0; r < task.rows; ++r) {
    if (at == lines.size())
      return TableFileRefusal{end_line,
                              "fajl je zavrsen prije " + std::to_string(r + 1) + ". reda tabele"};
    std::vector<TableCost> row;
    if (auto refusal = ReadNumbers(lines[at++], roles.size(), roles, row,
                                   transport ? "troskovi reda i ponuda" : "troskovi reda"))
      return *refusal;
    // The supply was read as the row's last field. M is refused for it, so the real part is the
    // whole value; popping it leaves the costs `cols` wide.
    if (transport) task.supply.push_back(row.back().real), row.pop_back();
    task.costs.push_back(std::move(row));
  }
  if (transport) {
    if (at == lines.size())
      return TableFileRefusal{end_line, "fajl je zavrsen prije reda potraznje"};
    std::vector<TableCost> demand;
    if (auto refusal = ReadNumbers(lines[at++], task.cols,
                                   std::vector<NumberRole>(task.cols, NumberRole::Demand), demand,
                                   "red potraznje"))
      return *refusal;
    for (const TableCost& d : demand) task.demand.push_back(d.real);
  }
  // Blank lines and # lines were dropped earlier, so they may still follow a complete table.
  if (at < lines.size()) return TableFileRefusal{lines[at].number, "visak: tabela je vec potpuna"};
  return task;
}

std::string TableFileText(const TableTask& task) {
  std::string text = task.maximize ? "max\n" : "min\n";
  if (task.kind == TableKind::Assignment) text += "rasporedjivanje\n";
  text += std::to_string(task.rows) + " " + std::to_string(task.cols) + "\n";
  for (int r = 0; r < task.rows; ++r) {
    // A cost with any M part is written as a bare M, so the text reads back to the same task when
    // each cost is a plain number or M itself.
    for (int c = 0; c < task.cols; ++c)
      text += (c > 0 ? " " : "") +
              (IsForbidden(task.costs[r][c]) ? std::string("M") : ExactText(task.costs[r][c].real));
    if (task.kind == TableKind::Transport) text += " " + ExactText(task.supply[r]);
    text += "\n";
  }
  if (task.kind == TableKind::Transport)
    for (int c = 0; c < task.cols; ++c)
      text += ExactText(task.demand[c]) + (c + 1 < task.cols ? " " : "\n");
  return text;
}

std::string RefusalText(const TableFileRefusal& refusal) {
  return "red " + std::to_string(refusal.line) + ": " + refusal.reason;
}

}  // namespace simpleks
