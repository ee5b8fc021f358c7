// The MPS format, fixed or free: sections by keywords in the first column,
// data lines below them, their fields read in the file's form
// (mps_fields.h).
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "lp_files/model_text.h"
#include "lp_files/mps_fields.h"
#include "lp_files/task_from_model.h"

namespace simpleks {
namespace {

// A row gathered over several sections: ROWS gives the name and type, COLUMNS the terms, RHS and
// RANGES the two optional numbers. They become limits only in Finish, because what a range means
// depends on the type and the right-hand side together.
struct RowEntry {
  std::string name;
  char type = 'N';
  // Empty until the RHS section names the row; Finish then takes 0.
  std::optional<Decimal> rhs;
  std::optional<Decimal> range;
  // Pairs of an index into columns_ and the coefficient, in the order of the columns.
  std::vector<std::pair<int, Decimal>> terms;
};

// Reads one file and is then spent, since Finish moves the columns and notes out. Read sends each
// header to Header, which sets part_, and each data line to the method for that part. Rows and
// columns are known by their index in rows_ and columns_, so neither vector may be reordered or
// have entries removed while reading.
class MpsReader {
 public:
  explicit MpsReader(ReadFailure& failure) : failure_(failure) {}
  bool Read(const std::vector<ModelLine>& lines, LinearModel& model);

 private:
  bool Header(int line, std::string_view text);
  bool SetSense(int line, std::string_view word);
  bool Number(int line, std::string_view text, Decimal& value);
  bool Name(int line, std::string_view name);
  std::optional<int> RowOf(int line, std::string_view name);
  bool RowLine(int line, const std::vector<std::string_view>& f);
  bool ColumnLine(int line, const std::vector<std::string_view>& f);
  bool RhsLine(int line, const std::vector<std::string_view>& f, bool ranges);
  bool BoundLine(int line, const std::vector<std::string_view>& f);
  // A bound of 1e30 or more, which the format takes for infinity.
  bool InfiniteBound(int line, const std::string& type, const Decimal& value, ModelColumn& column);
  // Only one set of right-hand sides, ranges or bounds is read.
  bool SameSet(int line, std::optional<std::string>& set, std::string_view name, const char* what);
  bool Finish(LinearModel& model);

  ReadFailure& failure_;
  MpsPart part_ = MpsPart::None;
  bool fixed_form_ = false;
  // Holds when the file has no OBJSENSE.
  Sense sense_ = Sense::Min;
  std::vector<RowEntry> rows_;
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, int, std::less<>> row_index_;
  // Index of the first N row, -1 until one is read. Later N rows keep their names, so that entries
  // may refer to them, but add nothing to the model.
  int objective_ = -1;
  std::vector<ModelColumn> columns_;
  std::map<std::string, int, std::less<>> column_index_;
  std::set<int> current_rows_;  // the rows the current column has an entry in
  bool in_integer_markers_ = false;
  // Empty means no line of the section was read yet, which differs from a set whose name is blank.
  std::optional<std::string> rhs_set_, range_set_, bound_set_;
  // Rows already given a right-hand side or a range, kept to refuse a second one. The objective is
  // tracked here too, though its value goes to objective_constant_ and not to its RowEntry.
  std::set<int> rhs_rows_, range_rows_;
  Decimal objective_constant_;
  std::vector<std::string> notes_;
  bool infinite_bound_noted_ = false;
  // Gathered over the whole file instead of refused at once, so that the refusal can list the
  // names.
  NonContinuous integers_{"cjelobrojne", 0, {}}, binaries_{"binarne", 0, {}},
      semis_{"poluneprekidne", 0, {}};
};

// Leaves value untouched when the text is not a number.
bool MpsReader::Number(int line, std::string_view text, Decimal& value) {
  std::optional<Decimal> number = Decimal::Parse(text);
  if (!number) return failure_.At(line, "neispravan broj '" + std::string(text) + "'");
  value = *number;
  return true;
}

// The length is counted in bytes: 255 passes, 256 is refused.
bool MpsReader::Name(int line, std::string_view name) {
  if (name.empty()) return failure_.At(line, "nedostaje ime");
  if (name.size() > kMaxModelName)
    return failure_.At(line, "ime duze od " + std::to_string(kMaxModelName) + " znakova");
  return true;
}

// Knows only the rows read so far, so ROWS must come before the sections that refer to it.
std::optional<int> MpsReader::RowOf(int line, std::string_view name) {
  auto found = row_index_.find(name);
  if (found == row_index_.end()) {
    failure_.At(line, "nepoznato ogranicenje '" + std::string(name) + "'");
    return std::nullopt;
  }
  return found->second;
}

bool MpsReader::SetSense(int line, std::string_view word) {
  const std::string upper = Uppercase(word);
  if (upper == "MAX" || upper == "MAXIMIZE" || upper == "MAXIMISE") {
    sense_ = Sense::Max;
  } else if (upper == "MIN" || upper == "MINIMIZE" || upper == "MINIMISE") {
    sense_ = Sense::Min;
  } else {
    return failure_.At(line, "ocekuje se MAX ili MIN, a stoji '" + std::string(word) + "'");
  }
  // Leaves the section once the direction is known: a further data line before the next header
  // then falls outside every data section, and DataFields refuses it.
  part_ = MpsPart::Name;
  return true;
}

// Needs a line whose first character is not blank, which Read ensures, so words[0] exists. The
// quadratic and SOS keywords are tested before PartOfKeyword, which would make them Unknown and
// hide the real reason.
bool MpsReader::Header(int line, std::string_view text) {
  std::vector<std::string_view> words = Words(text);
  const std::string keyword = Uppercase(words[0]);
  if (keyword == "QUADOBJ" || keyword == "QMATRIX" || keyword == "QSECTION" ||
      keyword == "QCMATRIX")
    return failure_.Refuse(line, kQuadratic);
  if (keyword == "SOS") return failure_.Refuse(line, kSpecialSets);
  part_ = PartOfKeyword(keyword);
  if (part_ == MpsPart::Unknown)
    return failure_.At(line, "nepoznat odjeljak '" + std::string(words[0]) + "'");
  // "OBJSENSE MAX" on one line; without the second word the direction is awaited on a data line.
  // Further words on other headers, such as a model's name after NAME, are ignored.
  if (part_ == MpsPart::Sense && words.size() > 1) return SetSense(line, words[1]);
  return true;
}

bool MpsReader::RowLine(int line, const std::vector<std::string_view>& f) {
  const std::string type = Uppercase(f[0]);
  if (type != "N" && type != "L" && type != "G" && type != "E")
    return failure_.At(
        line, "ocekuje se tip ogranicenja N, L, G ili E, a stoji '" + std::string(f[0]) + "'");
  if (!Name(line, f[1])) return false;
  // The index is the size before push_back below, so map and vector agree: the first row gets 0,
  // the second 1.
  if (!row_index_.emplace(std::string(f[1]), static_cast<int>(rows_.size())).second)
    return failure_.At(line, "ogranicenje '" + std::string(f[1]) + "' se javlja drugi put");
  if (type == "N" && objective_ < 0) objective_ = static_cast<int>(rows_.size());
  RowEntry entry;
  entry.name = f[1];
  entry.type = type[0];
  rows_.push_back(std::move(entry));
  return true;
}

// Adds the column at its first line and then stores one or two entries. Costs go to the column
// itself, other coefficients to the row.
bool MpsReader::ColumnLine(int line, const std::vector<std::string_view>& f) {
  // A marker line is no column: it only switches the state that new columns are tested against.
  if (f.size() == 3 && f[1] == "'MARKER'") {
    if (f[2] == "'INTORG'") {
      in_integer_markers_ = true;
    } else if (f[2] == "'INTEND'") {
      in_integer_markers_ = false;
    } else {
      return failure_.At(line, "ocekuje se 'INTORG' ili 'INTEND'");
    }
    return true;
  }
  if (f.size() != 3 && f.size() != 5)
    return failure_.At(line,
                       "ocekuje se promjenljiva, ogranicenje i broj (i jos jedno "
                       "ogranicenje i broj)");
  // A blank name field continues the column before, as the fixed form allows.
  const std::string name =
      f[0].empty() && !columns_.empty() ? columns_.back().name : std::string(f[0]);
  if (!Name(line, name)) return false;
  // emplace keeps an existing entry, so found gives the column's index whether it is new or
  // continued.
  auto [found, added] = column_index_.emplace(name, static_cast<int>(columns_.size()));
  const int column = found->second;
  if (added) {
    ModelColumn entry;
    entry.name = name;
    columns_.push_back(std::move(entry));
    // The set serves one column at a time, so it must be emptied here, or the new column's rows
    // would look like repeats.
    current_rows_.clear();
    if (in_integer_markers_) {
      if (integers_.names.empty()) integers_.line = line;
      integers_.names.emplace_back(name);
    }
  } else if (column + 1 != static_cast<int>(columns_.size())) {
    // Only the last column may go on. With X1, X2 and X1 again, the index is 0 and the size 2, so
    // the line is refused. This is what lets current_rows_ cover a single column.
    return failure_.At(line, "promjenljiva '" + name + "' se javlja u dva odvojena bloka");
  }
  // The pairs start at 1 and 3: three fields give one pass, five give two.
  for (std::size_t k = 1; k + 1 < f.size(); k += 2) {
    std::optional<int> row = RowOf(line, f[k]);
    Decimal value;
    if (!row || !Number(line, f[k + 1], value)) return false;
    // Without this a repeated entry would replace the cost or put a second term for the same
    // column in the row.
    if (!current_rows_.insert(*row).second)
      return failure_.At(
          line, "promjenljiva '" + name + "' drugi put u ogranicenju '" + std::string(f[k]) + "'");
    if (*row == objective_) {
      columns_[column].cost = value;
    } else if (rows_[*row].type != 'N') {
      // An entry in an N row other than the objective is dropped, but only after its name and
      // number were checked.
      rows_[*row].terms.emplace_back(column, value);
    }
  }
  return true;
}

// A second set would be left out by the format's rule; leaving out part of
// the file without a word is never done, so it is refused.
bool MpsReader::SameSet(int line, std::optional<std::string>& set, std::string_view name,
                        const char* what) {
  // The first line fixes the name, even a blank one: a named set after a blank one counts as a
  // second set.
  if (!set) set = std::string(name);
  if (*set == name) return true;
  return failure_.At(line, std::string("drugi skup ") + what + " '" + std::string(name) +
                               "' (prvi je '" + *set + "'); cita se samo jedan skup");
}

// Serves both RHS and RANGES, with separate sets and separate row records, so a row may have one
// of each. An objective entry of -5 gives a constant of 5.
bool MpsReader::RhsLine(int line, const std::vector<std::string_view>& f, bool ranges) {
  if (f.size() != 3 && f.size() != 5)
    return failure_.At(line, "ocekuje se ogranicenje i broj (i jos jedno ogranicenje i broj)");
  if (!SameSet(line, ranges ? range_set_ : rhs_set_, f[0], ranges ? "raspona" : "desnih strana"))
    return false;
  for (std::size_t k = 1; k + 1 < f.size(); k += 2) {
    std::optional<int> row = RowOf(line, f[k]);
    Decimal value;
    if (!row || !Number(line, f[k + 1], value)) return false;
    if (!(ranges ? range_rows_ : rhs_rows_).insert(*row).second)
      return failure_.At(line, std::string(ranges ? "raspon" : "desna strana") + " ogranicenja '" +
                                   std::string(f[k]) + "' drugi put");
    RowEntry& entry = rows_[*row];
    if (ranges) {
      // Covers the objective as well, since it is an N row.
      if (entry.type == 'N')
        return failure_.At(line, "raspon na ogranicenju tipa N '" + std::string(f[k]) + "'");
      entry.range = value;
    } else if (*row == objective_) {
      // The objective row's right-hand side is minus the constant.
      objective_constant_ = -value;
    } else {
      // An N row other than the objective keeps its number here too, but Finish skips that row.
      entry.rhs = value;
    }
  }
  return true;
}

// Bounds take effect in the order of the lines, a later one replacing what an earlier one set. The
// column must already stand in COLUMNS.
bool MpsReader::BoundLine(int line, const std::vector<std::string_view>& f) {
  if (f.size() < 3) return failure_.At(line, "ocekuje se tip granice, promjenljiva i broj");
  if (!SameSet(line, bound_set_, f[1], "granica")) return false;
  auto found = column_index_.find(f[2]);
  if (found == column_index_.end())
    return failure_.At(line, "nepoznata promjenljiva '" + std::string(f[2]) + "'");
  ModelColumn& column = columns_[found->second];
  const std::string type = Uppercase(f[0]);
  // These types tell that the column is not continuous. Their number is neither parsed nor stored,
  // because Read refuses the model at the end anyway.
  NonContinuous* kind = type == "BV"                   ? &binaries_
                        : type == "LI" || type == "UI" ? &integers_
                        : type == "SC"                 ? &semis_
                                                       : nullptr;
  if (kind) {
    if (kind->names.empty()) kind->line = line;
    // A column may have both LI and UI, or come from the integer markers as well; it is listed
    // once.
    if (std::find(kind->names.begin(), kind->names.end(), column.name) == kind->names.end())
      kind->names.push_back(column.name);
    return true;
  }
  if (type == "FR" || type == "MI" || type == "PL") {
    // MI drops the lower limit alone, PL the upper alone, FR both.
    if (type != "PL") column.lower = kNoLimit;
    if (type != "MI") column.upper = kNoLimit;
    return true;
  }
  if (f.size() != 4) return failure_.At(line, "ocekuje se broj granice");
  Decimal value;
  if (!Number(line, f[3], value)) return false;
  static const Decimal kInfinity = *Decimal::Parse("1e30");
  // Both ends are included: exactly 1e30 or -1e30 is already infinite. This comes before the types
  // are told apart, so InfiniteBound must refuse unknown types itself.
  if (value >= kInfinity || value <= -kInfinity) return InfiniteBound(line, type, value, column);
  // The test below looks at the lower bound as it stands at this line: "UP -2" over a lower 0
  // leaves no lower limit, but after "LO -5" the lower limit stays -5.
  if (type == "UP") {
    column.upper = value;
    // The format's rule: a negative upper bound on a column whose lower
    // bound is 0 makes the lower bound minus infinity.
    if (value.Sign() < 0 && column.lower && column.lower->IsZero()) {
      column.lower = kNoLimit;
      notes_.push_back("linija " + std::to_string(line) + ": promjenljiva " +
                       TaskText(column.name) +
                       " ima negativnu gornju granicu (UP) uz donju 0, "
                       "pa joj je donja granica minus beskonacno, kako format MPS propisuje");
    }
  } else if (type == "LO") {
    column.lower = value;
  } else if (type == "FX") {
    column.lower = column.upper = value;
  } else {
    return failure_.At(line, "nepoznat tip granice '" + std::string(f[0]) + "'");
  }
  return true;
}

// Called only for numbers of at least 1e30 in size, so the sign tells which infinity is meant. UP
// 1e30 and LO -1e30 clear a limit; UP -1e30, LO 1e30 and any such FX are refused.
bool MpsReader::InfiniteBound(int line, const std::string& type, const Decimal& value,
                              ModelColumn& column) {
  const bool positive = value.Sign() > 0;
  if (type != "UP" && type != "LO" && type != "FX")
    return failure_.At(line, "nepoznat tip granice '" + type + "'");
  // An upper bound of +infinity and a lower one of -infinity are no bounds;
  // the other infinite bounds no value can meet.
  if (type == "FX" || positive != (type == "UP"))
    return failure_.At(line, "promjenljiva '" + column.name + "' ne moze biti " +
                                 (type == "FX"   ? "="
                                  : type == "UP" ? "<="
                                                 : ">=") +
                                 (positive ? " inf" : " -inf") + " (" + type + " " +
                                 value.Text().substr(0, 40) + ")");
  (positive ? column.upper : column.lower) = kNoLimit;
  // One note for the whole file, with the first such line, however many follow.
  if (!infinite_bound_noted_) {
    infinite_bound_noted_ = true;
    notes_.push_back("linija " + std::to_string(line) +
                     ": granice od 1e30 i vece u BOUNDS znace beskonacno, kako format MPS "
                     "propisuje");
  }
  return true;
}

// Goes through the lines once, stopping at the first failure. The model is filled only by Finish,
// so a refused file leaves it untouched.
bool MpsReader::Read(const std::vector<ModelLine>& lines, LinearModel& model) {
  // Settled from all lines before any is read, since one line that breaks the columns changes the
  // form of the whole file.
  fixed_form_ = IsFixedForm(lines);
  int last_line = 0;
  for (const ModelLine& line : lines) {
    last_line = line.number;
    std::string_view text = line.text;
    const std::size_t first = text.find_first_not_of(" \t");
    // The blank test must come first: it keeps text[0] from being read on an empty line. "*"
    // starts a comment only in the first column, "$" wherever it is the first character that is
    // not blank.
    if (first == std::string_view::npos || text[0] == '*' || text[first] == '$') continue;
    // A tab or a space in the first column makes a data line, anything else a header.
    if (first == 0) {
      if (!Header(line.number, text)) return false;
      // Lines after ENDATA are not looked at.
      if (part_ == MpsPart::End) break;
      continue;
    }
    std::optional<std::vector<std::string_view>> f = DataFields(line, part_, fixed_form_, failure_);
    if (!f) return false;
    bool read = false;
    // DataFields has already refused a line outside these six sections.
    switch (part_) {
      case MpsPart::Sense: read = SetSense(line.number, (*f)[0]); break;
      case MpsPart::Rows: read = RowLine(line.number, *f); break;
      case MpsPart::Columns: read = ColumnLine(line.number, *f); break;
      case MpsPart::Rhs: read = RhsLine(line.number, *f, false); break;
      case MpsPart::Ranges: read = RhsLine(line.number, *f, true); break;
      case MpsPart::Bounds: read = BoundLine(line.number, *f); break;
      default: break;
    }
    if (!read) return false;
  }
  // A file cut off between two lines would otherwise pass for a smaller model.
  if (part_ != MpsPart::End) return failure_.At(last_line, "nedostaje ENDATA");
  // Waits for the whole file so that the names are complete. When several kinds occur, only the
  // first in this order is reported.
  for (const NonContinuous* kind : {&integers_, &binaries_, &semis_})
    if (!kind->names.empty()) return RefuseNonContinuous(*kind, failure_);
  return Finish(model);
}

// Moves the columns as a whole, so the indexes held in the rows' terms stay valid, and turns each
// type, right-hand side and range into a lower and an upper limit.
bool MpsReader::Finish(LinearModel& model) {
  model.sense = sense_;
  model.objective_constant = objective_constant_;
  model.columns = std::move(columns_);
  model.notes = std::move(notes_);
  for (RowEntry& entry : rows_) {
    // The objective's coefficients are already in the columns' costs.
    if (entry.type == 'N') continue;
    ModelRow row;
    row.name = entry.name;
    row.terms = std::move(entry.terms);
    const Decimal rhs = entry.rhs.value_or(Decimal(0));
    // L gets only an upper limit, G only a lower one, and E both, equal to each other.
    if (entry.type != 'G') row.upper = rhs;
    if (entry.type != 'L') row.lower = rhs;
    if (entry.range) {
      // The sign of a range matters only for E; L and G use its size.
      const Decimal size = entry.range->Sign() < 0 ? -*entry.range : *entry.range;
      // With right-hand side 10, a range of 4 gives 6 to 10 for L and 10 to 14 for G. E goes by
      // the sign: 4 gives 10 to 14, -4 gives 6 to 10, and 0 leaves it an equality.
      if (entry.type == 'L' || (entry.type == 'E' && entry.range->Sign() < 0))
        row.lower = rhs - size;
      if (entry.type == 'G' || (entry.type == 'E' && entry.range->Sign() > 0))
        row.upper = rhs + size;
    }
    model.rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace

// A new reader for each call, so nothing carries over from one file to the next.
bool ReadMpsText(const std::vector<ModelLine>& lines, ReadFailure& failure, LinearModel& model) {
  return MpsReader(failure).Read(lines, model);
}

}  // namespace simpleks
