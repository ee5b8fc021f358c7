#include "lp_files/mps_fields.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace simpleks {
namespace {

using Fields = std::vector<std::string_view>;
using Columns = std::array<std::string_view, 6>;

// The fixed form's fields, as indexes from 0: where each begins, and one
// past its end.
constexpr std::size_t kFieldStart[] = {1, 4, 14, 24, 39, 49};
constexpr std::size_t kFieldEnd[] = {3, 12, 22, 36, 47, 61};

std::string_view Trimmed(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

bool InAField(std::size_t index) {
  for (std::size_t f = 0; f < 6; ++f)
    if (index >= kFieldStart[f] && index < kFieldEnd[f]) return true;
  return false;
}

// The six fields by their columns, or nothing when the line does not keep to
// them: a tab, or a character between two fields or past column 61. A third
// or fifth field that begins with "$" starts a comment.
std::optional<Columns> ColumnFields(std::string_view text) {
  for (std::size_t f : {2u, 4u}) {
    if (text.size() <= kFieldStart[f]) break;
    const std::size_t first = text.find_first_not_of(' ', kFieldStart[f]);
    if (first != std::string_view::npos && first < kFieldEnd[f] && text[first] == '$') {
      text = text.substr(0, first);
      break;
    }
  }
  if (text.find('\t') != std::string_view::npos) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != ' ' && !InAField(i)) return std::nullopt;
  Columns fields;
  for (std::size_t f = 0; f < 6; ++f)
    if (text.size() > kFieldStart[f])
      fields[f] = Trimmed(text.substr(kFieldStart[f], kFieldEnd[f] - kFieldStart[f]));
  return fields;
}

bool TakesNoValue(std::string_view type) {
  const std::string upper = Uppercase(type);
  return upper == "FR" || upper == "MI" || upper == "PL";
}

// The section's fields from the fixed form's columns; nothing when a field
// the section needs is blank or one it has no use for is not.
std::optional<Fields> FixedShape(const Columns& f, MpsPart part) {
  const bool pair_whole = f[4].empty() == f[5].empty();
  switch (part) {
    case MpsPart::Rows:
      if (f[0].empty() || f[1].empty() || !f[2].empty() || !f[3].empty() || !f[4].empty() ||
          !f[5].empty())
        break;
      return Fields{f[0], f[1]};
    case MpsPart::Columns:
      if (f[2] == "'MARKER'" && f[0].empty()) {
        const std::string_view kind = f[4].empty() ? f[3] : f[4];
        if (kind.empty()) break;
        return Fields{f[1], f[2], kind};
      }
      [[fallthrough]];
    case MpsPart::Rhs:
    case MpsPart::Ranges:
      if (!f[0].empty() || f[2].empty() || f[3].empty() || !pair_whole) break;
      if (f[4].empty()) return Fields{f[1], f[2], f[3]};
      return Fields{f[1], f[2], f[3], f[4], f[5]};
    case MpsPart::Bounds: {
      if (f[0].empty() || f[2].empty() || !f[4].empty() || !f[5].empty()) break;
      const bool binary = Uppercase(f[0]) == "BV";
      if (TakesNoValue(f[0]) ? !f[3].empty() : f[3].empty() && !binary) break;
      if (f[3].empty()) return Fields{f[0], f[1], f[2]};
      return Fields{f[0], f[1], f[2], f[3]};
    }
    default: break;
  }
  return std::nullopt;
}

std::optional<Fields> FixedReading(std::string_view text, MpsPart part) {
  std::optional<Columns> columns = ColumnFields(text);
  if (!columns) return std::nullopt;
  return FixedShape(*columns, part);
}

bool IsDataPart(MpsPart part) {
  return part == MpsPart::Rows || part == MpsPart::Columns || part == MpsPart::Rhs ||
         part == MpsPart::Ranges || part == MpsPart::Bounds;
}

std::nullopt_t Refused(ReadFailure& failure, int line, const std::string& what) {
  failure.At(line, what);
  return std::nullopt;
}

// A line of a free-form BOUNDS section: type, set, column and value, the set
// left out where the line's word count says so.
std::optional<Fields> FreeBound(Fields words, int line, ReadFailure& failure) {
  const std::size_t n = words.size();
  const std::string type = n > 0 ? Uppercase(words[0]) : "";
  const bool binary = type == "BV";  // its value, 1, may be written
  if (TakesNoValue(type) && n == 4)
    return Refused(failure, line,
                   "granica " + type + " nema broj, a iza promjenljive '" + std::string(words[2]) +
                       "' stoji '" + std::string(words[3]) + "'");
  if (n == 4 || ((TakesNoValue(type) || binary) && n == 3)) return words;
  if (n == 2 && (TakesNoValue(type) || binary)) {
    words.insert(words.begin() + 1, std::string_view());
    return words;
  }
  if (n == 3) {
    // "UP X1 4" names a column and its value, with no set; "UP BND X1"
    // names a set and a column, with no value.
    if (!Decimal::Parse(words[2]))
      return Refused(failure, line,
                     "granica " + type + " promjenljive '" + std::string(words[2]) + "' nema broj");
    words.insert(words.begin() + 1, std::string_view());
    return words;
  }
  return Refused(failure, line, "ocekuje se tip granice, skup, promjenljiva i broj");
}

// The fields of a free-form data line by its words.
std::optional<Fields> FreeReading(Fields words, MpsPart part, int line, ReadFailure& failure) {
  const std::size_t n = words.size();
  switch (part) {
    case MpsPart::Sense:
      if (n == 1) return words;
      return Refused(failure, line, "ocekuje se MAX ili MIN");
    case MpsPart::Rows:
      if (n == 2) return words;
      return Refused(failure, line, "ocekuje se tip i ime ogranicenja");
    case MpsPart::Columns:
    case MpsPart::Rhs:
    case MpsPart::Ranges:
      if (n == 2 || n == 4) words.insert(words.begin(), std::string_view());  // no name
      if (n >= 2 && n <= 5) return words;
      return Refused(failure, line,
                     part == MpsPart::Columns
                         ? "ocekuje se promjenljiva, ogranicenje i broj (i jos jedno ogranicenje "
                           "i broj)"
                         : "ocekuje se ogranicenje i broj (i jos jedno ogranicenje i broj)");
    case MpsPart::Bounds: return FreeBound(std::move(words), line, failure);
    default: break;
  }
  return Refused(failure, line, "podaci izvan odjeljka koji ih moze imati");
}

}  // namespace

std::string Uppercase(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

MpsPart PartOfKeyword(const std::string& keyword) {
  if (keyword == "NAME") return MpsPart::Name;
  if (keyword == "OBJSENSE") return MpsPart::Sense;
  if (keyword == "ROWS") return MpsPart::Rows;
  if (keyword == "COLUMNS") return MpsPart::Columns;
  if (keyword == "RHS") return MpsPart::Rhs;
  if (keyword == "RANGES") return MpsPart::Ranges;
  if (keyword == "BOUNDS") return MpsPart::Bounds;
  if (keyword == "ENDATA") return MpsPart::End;
  return MpsPart::Unknown;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (true) {
    i = text.find_first_not_of(" \t", i);
    if (i == std::string_view::npos) break;
    std::size_t end = std::min(text.find_first_of(" \t", i), text.size());
    if (!words.empty() && text[i] == '$') break;
    words.push_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

bool IsFixedForm(const std::vector<ModelLine>& lines) {
  MpsPart part = MpsPart::None;
  bool any = false;
  for (const ModelLine& line : lines) {
    const std::string_view text = line.text;
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos || text[0] == '*' || text[first] == '$') continue;
    if (first == 0) {
      part = PartOfKeyword(Uppercase(Words(text)[0]));
      continue;
    }
    if (!IsDataPart(part)) continue;
    if (!FixedReading(text, part)) return false;
    any = true;
  }
  return any;
}

std::optional<Fields> DataFields(const ModelLine& line, MpsPart part, bool fixed_form,
                                 ReadFailure& failure) {
  if (part == MpsPart::Sense || !IsDataPart(part))
    return FreeReading(Words(line.text), part, line.number, failure);
  std::optional<Fields> fixed = FixedReading(line.text, part);
  if (fixed_form) return fixed;  // every data line of a fixed file has one
  ReadFailure free_failure("MPS");
  std::optional<Fields> free = FreeReading(Words(line.text), part, line.number, free_failure);
  // A line the two forms read differently is fixed form that other lines of
  // the file do not keep to: it is not guessed.
  if (fixed && (!free || *free != *fixed))
    return Refused(failure, line.number,
                   "po kolonama fiksnog oblika linija znaci drugo nego po rijecima, a fajl se "
                   "cita u slobodnom obliku jer ga druge linije ne drze");
  if (!free) failure.Refuse(line.number, free_failure.Refusal().reason);
  return free;
}

}  // namespace simpleks
