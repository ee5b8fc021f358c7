// The CPLEX LP format: sections opened by keywords at the start of a line,
// the objective, the constraints (a range written "-5 <= x + y <= 7" too),
// the bounds and the lists of integer, binary and semi-continuous columns,
// which are refused. A "\" starts a comment to the end of the line.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "lp_files/lp_tokens.h"
#include "lp_files/model_text.h"

namespace simpleks {
namespace {

// A right-hand side or a bound: a number, however large, or the word "inf"
// or "infinity" with its sign.
struct Value {
  Decimal number;
  int infinity = 0;  // +1 or -1 for the word, 0 for a number
};

// The word counts in any letter case. Terms and bounds test for it before they look for a column,
// so a column named "inf" cannot be used there.
bool IsInfinityWord(const Token& token) {
  if (token.kind != TokenKind::Name) return false;
  const std::string word = Lowercase(token.text);
  return word == "inf" || word == "infinity";
}

// The relation of "terms r value" once a value written on the left is moved
// to the right.
std::string_view Turned(std::string_view relation, bool on_left) {
  // "5 <= x" says the same as "x >= 5", so a value on the left flips the inequality. The tokenizer
  // leaves only "<=", ">=" and "=", which is why two comparisons are enough.
  if (!on_left || relation == "=") return relation;
  return relation == "<=" ? ">=" : "<=";
}

// "<= inf" and ">= -inf" never bind; every other use of an infinite value
// ("<= -inf", ">= inf", "= inf") can never hold.
bool NeverBinds(std::string_view relation, const Value& value) {
  return (relation == "<=" && value.infinity > 0) || (relation == ">=" && value.infinity < 0);
}

std::string InfiniteLimit(std::string_view relation, const Value& value) {
  return std::string(relation) + (value.infinity > 0 ? " inf" : " -inf");
}

enum class Section { Objective, Constraints, Bounds, Integers, Binaries, SemiContinuous, End };

// A parser that walks the token list once with the cursor `at_` and fills the model as it goes.
// Its bool methods return false once a failure is recorded in `failure_`; "not found" is told
// apart by a separate flag or an empty optional.
class LpReader {
 public:
  explicit LpReader(ReadFailure& failure) : failure_(failure) {}

  bool Read(const std::vector<ModelLine>& lines, LinearModel& model);

 private:
  // Looking past the last token gives `end_`, so callers can look ahead without checking the
  // length. `end_` carries the last line's number for messages.
  const Token& Peek(std::size_t ahead = 0) const {
    return at_ + ahead < tokens_.size() ? tokens_[at_ + ahead] : end_;
  }
  // At the end the cursor stays where it is, and repeated calls keep giving `end_`.
  const Token& Next() { return at_ < tokens_.size() ? tokens_[at_++] : end_; }
  // The section a keyword at the current token opens, consuming it.
  // A keyword followed on its line by a sign, a relation or a number is
  // refused, but at the `opening`, where the objective must start.
  std::optional<Section> SectionKeyword(bool opening = false);
  bool Expected(const Token& token, const std::string& what) {
    return failure_.At(token.line, "ocekuje se " + what + ", a stoji " + Shown(token));
  }
  static std::string Shown(const Token& token) {
    return token.kind == TokenKind::End ? "kraj fajla" : "'" + std::string(token.text) + "'";
  }
  int Column(std::string_view name);
  bool AtSectionEnd() {
    // SectionKeyword consumes what it recognizes, so the cursor is put back after this probe. A
    // failure it recorded stays, and Read looks for it later.
    std::size_t saved = at_;
    bool keyword = SectionKeyword().has_value();
    at_ = saved;
    return keyword || Peek().kind == TokenKind::End;
  }
  std::optional<std::string_view> Label();
  // Terms up to a relation or a section: coefficient per column, plus the
  // constants summed.
  bool Terms(std::map<int, Decimal>& terms, Decimal& constant, bool in_objective);
  bool SignedNumber(Value& value, bool& is_number);
  // Sets the row's limit of "terms relation value"; `left_out` when it is
  // infinite and never binds.
  bool RowLimit(ModelRow& row, int line, std::string_view relation, const Value& value,
                bool on_left, bool& left_out);
  bool ColumnLimit(ModelColumn& column, int line, std::string_view relation, const Value& value,
                   bool on_left);
  bool NothingAfterEnd() {
    if (Peek().kind == TokenKind::End) return true;
    return failure_.At(Peek().line, "iza End ne smije biti nista, a stoji " + Shown(Peek()));
  }
  bool Objective();
  bool Constraint();
  bool Bound();
  bool ListedColumn(NonContinuous& kind);

  ReadFailure& failure_;
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
  Token end_;
  LinearModel* model_ = nullptr;
  std::map<std::string, int, std::less<>> columns_;
  std::map<std::string, int, std::less<>> row_names_;
};

// Whether section `next` may open after `current`: the constraints, then
// the bounds, each once, then the lists of integer, binary and
// semi-continuous columns in any order and as often as wanted, then End.
bool Follows(Section next, Section current) {
  // The three lists share rank 3, the only rank that may follow itself: General after Binary
  // passes, a second Bounds or a Bounds after General does not.
  auto rank = [](Section section) {
    switch (section) {
      case Section::Objective: return 0;
      case Section::Constraints: return 1;
      case Section::Bounds: return 2;
      case Section::Integers:
      case Section::Binaries:
      case Section::SemiContinuous: return 3;
      case Section::End: break;
    }
    return 4;
  };
  return rank(next) > rank(current) || (rank(next) == 3 && rank(current) == 3);
}

std::optional<Section> LpReader::SectionKeyword(bool opening) {
  const Token& token = Peek();
  // Only the first word of a line can open a section, so a variable called "bound" or "st" in the
  // middle of a row remains a variable.
  if (token.kind != TokenKind::Name || !token.starts_line) return std::nullopt;
  // A keyword followed by ":" is the label of a row.
  auto word = [&](std::size_t ahead) {
    // Words of one keyword must stand on one line. On another line the result is an empty string,
    // which matches none of them.
    const Token& t = Peek(ahead);
    return t.kind == TokenKind::Name && t.line == token.line ? Lowercase(t.text) : std::string();
  };
  const std::string first = Lowercase(token.text);
  std::size_t length = 1;
  std::optional<Section> section;
  if ((first == "subject" && word(1) == "to") || (first == "such" && word(1) == "that")) {
    section = Section::Constraints;
    length = 2;
  } else if (first == "st" || first == "s.t.") {
    section = Section::Constraints;
  } else if (first == "bounds" || first == "bound") {
    section = Section::Bounds;
  } else if (first == "general" || first == "generals" || first == "gen" || first == "integer" ||
             first == "integers") {
    section = Section::Integers;
  } else if (first == "binary" || first == "binaries" || first == "bin") {
    section = Section::Binaries;
  } else if (first == "semi" || first == "semis" || first == "semi-continuous") {
    section = Section::SemiContinuous;
    // "-" is no name character, so "semi-continuous" arrives as three tokens: "semi", a minus and
    // "continuous". All three have to be consumed together.
    if (Peek(1).kind == TokenKind::Minus && word(2) == "continuous") length = 3;
  } else if (first == "end") {
    section = Section::End;
  } else if (first == "sos") {
    // The refusal is recorded and End is returned to stop the reading; the caller learns of the
    // failure from `failure_`, not from the returned section.
    failure_.Refuse(token.line, kSpecialSets);
    section = Section::End;
  } else if (first == "maximize" || first == "maximise" || first == "maximum" || first == "max" ||
             first == "minimize" || first == "minimise" || first == "minimum" || first == "min") {
    section = Section::Objective;
  }
  const Token& after = Peek(length);
  if (!section || after.kind == TokenKind::Colon) return std::nullopt;
  // "end + x <= 1", "st + x <= 1": a row whose first variable has a
  // keyword's name, or a keyword out of place; neither is guessed.
  const bool term_follows = after.kind == TokenKind::Plus || after.kind == TokenKind::Minus ||
                            after.kind == TokenKind::Relation || after.kind == TokenKind::Number;
  // The opening is exempt because "max 3 x + y" rightly has a number after its keyword. On a later
  // line a sign or number may follow too, as in "Bounds" and then "-5 <= x".
  if (!opening && term_follows && after.line == token.line)
    failure_.At(token.line, "kljucna rijec '" + std::string(token.text) +
                                "' ne moze zapoceti odjeljak ni biti ime promjenljive, a iza nje "
                                "stoji " +
                                Shown(after));
  // The section is returned even if a failure was recorded just above, so a caller must check
  // Failed() before acting on it.
  at_ += length;
  return section;
}

// Finds a column by its exact name or appends it, with lower limit 0 and no upper one, so columns
// are numbered in the order the file first mentions them. Appending can move the vector's
// elements: take a reference to a column only after the last call of this method that could add
// one.
int LpReader::Column(std::string_view name) {
  auto found = columns_.find(name);
  if (found != columns_.end()) return found->second;
  const int index = static_cast<int>(model_->columns.size());
  ModelColumn column;
  column.name = name;
  model_->columns.push_back(std::move(column));
  columns_.emplace(std::string(name), index);
  return index;
}

std::optional<std::string_view> LpReader::Label() {
  // Without the colon nothing is consumed, and the name is left to be read as a variable.
  if (Peek().kind != TokenKind::Name || Peek(1).kind != TokenKind::Colon) return std::nullopt;
  std::string_view name = Next().text;
  Next();
  return name;
}

// Adds up repeated columns, so "x + 2 x" gives one entry of 3; one that cancels out stays with 0.
// Stops before the relation, section keyword or label that ended it and leaves the caller to judge
// whether that may stand there. No terms at all is not an error here.
bool LpReader::Terms(std::map<int, Decimal>& terms, Decimal& constant, bool in_objective) {
  bool first = true;
  while (!AtSectionEnd() && Peek().kind != TokenKind::Relation) {
    // A label on a line of its own starts the next row.
    if (!in_objective && !first && Peek().kind == TokenKind::Name &&
        Peek(1).kind == TokenKind::Colon)
      return true;
    Decimal sign = 1;
    bool signed_term = false;
    // Signs in a row multiply: "- -3 x" counts as +3 x.
    while (Peek().kind == TokenKind::Plus || Peek().kind == TokenKind::Minus) {
      if (Next().kind == TokenKind::Minus) sign = -sign;
      signed_term = true;
    }
    // Only the first term may go without a sign. This is what catches "x y" or "2 3 x", where an
    // operator is missing.
    if (!first && !signed_term) return Expected(Peek(), "'+', '-' ili relacija");
    first = false;
    Decimal coefficient = 1;
    bool has_number = false;
    if (Peek().kind == TokenKind::Number) {
      const Token& number = Next();
      std::optional<Decimal> value = Decimal::Parse(number.text);
      if (!value)
        return failure_.At(number.line, "neispravan broj '" + std::string(number.text) + "'");
      coefficient = *value;
      has_number = true;
    }
    // Tested after the number as well, so both "inf" and "3 inf" are refused instead of creating a
    // column of that name.
    if (IsInfinityWord(Peek()))
      return failure_.At(Peek().line, "beskonacnost '" + std::string(Peek().text) +
                                          "' moze biti samo desna strana ili granica");
    // The section test matters after a number: in "max x + 5" with "Subject To" on the next line,
    // 5 is a constant and not the coefficient of a column "Subject".
    if (Peek().kind == TokenKind::Name && !AtSectionEnd()) {
      const Token& name = Next();
      terms[Column(name.text)] += sign * coefficient;
    } else if (has_number) {
      constant += sign * coefficient;
    } else {
      return Expected(Peek(), "broj ili ime promjenljive");
    }
  }
  return true;
}

// A number with its sign, or "inf"/"infinity" with one. is_number tells
// whether one was there at all.
bool LpReader::SignedNumber(Value& value, bool& is_number) {
  // The sign may belong to a term: for "- x <= 3" the cursor goes back to the minus, so that Terms
  // reads it again. The result is then true with `is_number` false, as nothing is wrong yet.
  std::size_t saved = at_;
  int sign = 1;
  if (Peek().kind == TokenKind::Plus || Peek().kind == TokenKind::Minus)
    if (Next().kind == TokenKind::Minus) sign = -1;
  const Token& token = Peek();
  is_number = true;
  if (IsInfinityWord(token)) {
    Next();
    value = {Decimal(), sign};
    return true;
  }
  if (token.kind != TokenKind::Number) {
    is_number = false;
    at_ = saved;
    return true;
  }
  Next();
  std::optional<Decimal> number = Decimal::Parse(token.text);
  if (!number) return failure_.At(token.line, "neispravan broj '" + std::string(token.text) + "'");
  value = {Decimal(sign) * *number, 0};
  return true;
}

// Used for either side of a range: in "-5 <= x + y <= 7" the right side sets the upper limit to 7,
// and the left one, turned to ">=", sets the lower to -5.
bool LpReader::RowLimit(ModelRow& row, int line, std::string_view relation, const Value& value,
                        bool on_left, bool& left_out) {
  const std::string_view r = Turned(relation, on_left);
  if (value.infinity != 0) {
    if (!NeverBinds(r, value))
      return failure_.At(line, "ogranicenje '" + row.name + "' nikad ne moze vaziti (" +
                                   InfiniteLimit(r, value) + ")");
    left_out = true;
    return true;
  }
  // An "=" passes both tests and sets both limits to the same number; an inequality passes just
  // one.
  if (r != ">=") row.upper = value.number;
  if (r != "<=") row.lower = value.number;
  return true;
}

bool LpReader::ColumnLimit(ModelColumn& column, int line, std::string_view relation,
                           const Value& value, bool on_left) {
  const std::string_view r = Turned(relation, on_left);
  // Unlike a row, a column starts with lower limit 0, so an infinite bound must be stored and not
  // skipped: "x >= -inf" has to remove that 0.
  if (value.infinity != 0) {
    if (!NeverBinds(r, value))
      return failure_.At(
          line, "promjenljiva '" + column.name + "' ne moze biti " + InfiniteLimit(r, value));
    (r == "<=" ? column.upper : column.lower) = kNoLimit;
    return true;
  }
  // The other limit is left alone: "x <= 4" keeps the lower limit 0. When a column is bounded
  // twice on the same side, the later line wins.
  if (r != ">=") column.upper = value.number;
  if (r != "<=") column.lower = value.number;
  return true;
}

bool LpReader::Objective() {
  // The objective's label is optional, and its name is dropped.
  Label();
  std::map<int, Decimal> terms;
  if (!Terms(terms, model_->objective_constant, true)) return false;
  if (Peek().kind == TokenKind::Relation)
    return failure_.At(Peek().line, "funkcija cilja nema relaciju; ocekuje se Subject To");
  // Costs are assigned only now, after Terms has created the columns. Columns that first appear in
  // a row or a bound keep cost 0.
  for (const auto& [column, cost] : terms) model_->columns[column].cost = cost;
  return true;
}

// [label:] [number relation] terms relation number
bool LpReader::Constraint() {
  // Taken before the label is consumed, so messages name the line where the row begins.
  const int line = Peek().line;
  std::optional<std::string_view> label = Label();
  ModelRow row;
  // A row without a label is named by its position: the third row becomes R3.
  row.name = label ? std::string(*label) : "R" + std::to_string(model_->rows.size() + 1);
  if (label && !row_names_.emplace(row.name, line).second)
    return failure_.At(line, "ogranicenje '" + row.name + "' se javlja drugi put");
  Value left;
  bool has_left = false;
  std::string_view left_relation;
  {
    // A leading number is the left side of a range only if a relation follows. In "3 x + y <= 7"
    // the 3 is read, a name comes next, and the cursor goes back so that Terms takes 3 as a
    // coefficient.
    std::size_t saved = at_;
    if (!SignedNumber(left, has_left)) return false;
    if (has_left && Peek().kind == TokenKind::Relation) {
      left_relation = Next().text;
    } else {
      has_left = false;
      at_ = saved;
    }
  }
  std::map<int, Decimal> terms;
  Decimal constant;
  if (!Terms(terms, constant, false)) return false;
  bool left_out = false;
  if (Peek().kind != TokenKind::Relation) {
    // With a left side the row is already complete, as in "5 <= x + y"; without one it has no
    // limit at all.
    if (!has_left) return Expected(Peek(), "relacija (<=, >= ili =)");
  } else {
    const Token& relation = Next();
    // "-5 <= x <= 7" and "7 >= x >= -5" are ranges. Mixed relations would set the same limit
    // twice, and "=" leaves no range to state.
    if (has_left && (left_relation == "=" || relation.text != left_relation))
      return failure_.At(relation.line, "obje strane raspona moraju imati istu relaciju <= ili >=");
    Value right;
    bool has_right = false;
    if (!SignedNumber(right, has_right)) return false;
    if (!has_right) return Expected(Peek(), "broj desne strane");
    if (!RowLimit(row, line, relation.text, right, false, left_out)) return false;
  }
  if (has_left && !RowLimit(row, line, left_relation, left, true, left_out)) return false;
  // An infinite side alone is not worth a note: "-inf <= x + y <= 7" still has its upper limit.
  // The note is for a row left with neither.
  if (left_out && !row.lower && !row.upper)
    model_->notes.push_back("linija " + std::to_string(line) + ": ogranicenje " + row.name +
                            " ima beskonacnu desnu stranu i uvijek vazi, pa je izostavljeno");
  // Constants among the terms move to the other side: "x + 3 <= 10" becomes x <= 7. In a range
  // both limits shift by the same amount, so this has to wait until both are set.
  if (!constant.IsZero()) {
    if (row.lower) row.lower = *row.lower - constant;
    if (row.upper) row.upper = *row.upper - constant;
  }
  // The map hands the terms over by rising column index, each column once.
  for (const auto& [column, coefficient] : terms) row.terms.emplace_back(column, coefficient);
  model_->rows.push_back(std::move(row));
  return true;
}

// "x free", "x <= 4", "x >= -3", "x = 4", "-inf <= x <= 2", "2 >= x".
bool LpReader::Bound() {
  Value left;
  bool has_left = false;
  if (!SignedNumber(left, has_left)) return false;
  std::string_view left_relation;
  if (has_left) {
    if (Peek().kind != TokenKind::Relation) return Expected(Peek(), "relacija");
    left_relation = Next().text;
  }
  if (Peek().kind != TokenKind::Name) return Expected(Peek(), "ime promjenljive");
  const Token& name = Next();
  // A bound may be the first mention of a column, which is then created. The reference stays valid
  // because nothing below adds another.
  ModelColumn& column = model_->columns[Column(name.text)];
  if (!has_left && Peek().kind == TokenKind::Name && Lowercase(Peek().text) == "free" &&
      !AtSectionEnd()) {
    Next();
    column.lower = column.upper = kNoLimit;
    return true;
  }
  if (has_left && !ColumnLimit(column, name.line, left_relation, left, true)) return false;
  // After a left limit the bound may already be complete, so a relation that starts a new line is
  // not taken as its right side.
  if (Peek().kind == TokenKind::Relation && !(has_left && Peek().starts_line)) {
    const Token& relation = Next();
    Value right;
    bool has_right = false;
    if (!SignedNumber(right, has_right)) return false;
    if (!has_right) return Expected(Peek(), "broj granice");
    return ColumnLimit(column, name.line, relation.text, right, false);
  }
  if (!has_left) return Expected(Peek(), "relacija ili 'free'");
  return true;
}

// Only collects the names, with the line of the first one for the message; the model is not
// touched. Read refuses the lists at the end.
bool LpReader::ListedColumn(NonContinuous& kind) {
  const Token& token = Next();
  if (token.kind != TokenKind::Name) return Expected(token, "ime promjenljive");
  if (kind.names.empty()) kind.line = token.line;
  kind.names.emplace_back(token.text);
  return true;
}

bool LpReader::Read(const std::vector<ModelLine>& lines, LinearModel& model) {
  model_ = &model;
  // The whole text is split first, so a bad character on the last line is reported before a
  // grammar error on the first. The tokens' text points into `lines`, which must outlive the
  // parsing.
  for (const ModelLine& line : lines)
    if (!TokenizeLpLine(line, tokens_, failure_)) return false;
  // The end of the file is named by its last line.
  end_.line = lines.empty() ? 0 : lines.back().number;
  const Token& first = Peek();
  // Kept before SectionKeyword moves on, since the section alone does not tell Maximize from
  // Minimize.
  const std::string word = first.kind == TokenKind::Name ? Lowercase(first.text) : "";
  const std::optional<Section> opening = SectionKeyword(true);
  // A model without rows or columns is written as "End" alone.
  if (opening == Section::End) return !failure_.Failed() && NothingAfterEnd();
  if (opening != Section::Objective) return Expected(first, "Maximize ili Minimize");
  model.sense = word.starts_with("max") ? Sense::Max : Sense::Min;
  if (!Objective()) return false;

  NonContinuous integers{"cjelobrojne", 0, {}}, binaries{"binarne", 0, {}},
      semis{"poluneprekidne", 0, {}};
  Section section = Section::Objective;
  while (Peek().kind != TokenKind::End && section != Section::End) {
    const Token& at = Peek();
    if (std::optional<Section> next = SectionKeyword()) {
      // Must come before the order check: a refused "sos" is returned as End and would otherwise
      // pass as a proper end.
      if (failure_.Failed()) return false;
      if (*next == Section::Objective) return failure_.At(at.line, "model ima vise funkcija cilja");
      if (!Follows(*next, section))
        return failure_.At(at.line,
                           "odjeljak je van reda (redom idu Subject To, Bounds, pa General, "
                           "Binary i Semi-Continuous, svaki od prva dva jednom)");
      section = *next;
      continue;
    }
    bool read = false;
    switch (section) {
      case Section::Objective: read = Expected(at, "Subject To"); break;
      case Section::Constraints: read = Constraint(); break;
      case Section::Bounds: read = Bound(); break;
      case Section::Integers: read = ListedColumn(integers); break;
      case Section::Binaries: read = ListedColumn(binaries); break;
      case Section::SemiContinuous: read = ListedColumn(semis); break;
      case Section::End: break;
    }
    if (!read) return false;
  }
  // Probes for a section can record a failure without any method returning false, so it is checked
  // once more. End itself is optional, but nothing may follow it.
  if (failure_.Failed() || (section == Section::End && !NothingAfterEnd())) return false;
  // Done last, so an error elsewhere in the file is reported first. A list section without names
  // does no harm and is accepted.
  for (const NonContinuous* kind : {&integers, &binaries, &semis})
    if (!kind->names.empty()) return RefuseNonContinuous(*kind, failure_);
  return true;
}

}  // namespace

// Each call uses a new reader, so no names carry over between files. The model is filled in place
// and may be half filled when this returns false.
bool ReadLpText(const std::vector<ModelLine>& lines, ReadFailure& failure, LinearModel& model) {
  return LpReader(failure).Read(lines, model);
}

}  // namespace simpleks
