// What the LP and the MPS reader share: the file's lines with their numbers
// and the refusals that name one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lp_files/linear_model.h"
#include "lp_files/model_reader.h"

namespace simpleks {

struct ModelLine {
  int number = 0;  // from 1
  std::string_view text;
};

// The reasons both readers give.
inline constexpr const char* kQuadratic =
    "model ima kvadratne clanove, a zadatak moze imati samo linearne";
inline constexpr const char* kSpecialSets = "model ima SOS skupove";

// A reader collects one refusal, the first; every step after it returns
// false so that the reader stops.
class ReadFailure {
 public:
  explicit ReadFailure(std::string format_name) : format_name_(std::move(format_name)) {}

  // "nije ispravan LP fajl (linija 4: ocekuje se ...)".
  bool At(int line, const std::string& what);
  // A reason of its own (a model the task cannot hold), with the line.
  bool Refuse(int line, const std::string& reason);
  bool Failed() const { return refusal_.has_value(); }
  const ModelRefusal& Refusal() const { return *refusal_; }

 private:
  std::string format_name_;
  std::optional<ModelRefusal> refusal_;
};

// Splits the text into lines (LF, CR LF or a lone CR at the end), refusing a
// line above kMaxModelLine or one holding a character a model file never
// holds (NUL and the other controls but tab).
std::optional<std::vector<ModelLine>> SplitModelLines(std::string_view text, ReadFailure& failure);

// Columns that are not continuous, of one kind, and the line first naming one.
struct NonContinuous {
  const char* kind = "";  // "cjelobrojne", "binarne", "poluneprekidne"
  int line = 0;
  std::vector<std::string> names;
};
// "model ima cjelobrojne promjenljive (n, k), a simpleks metoda ...".
bool RefuseNonContinuous(const NonContinuous& columns, ReadFailure& failure);

std::string Lowercase(std::string_view text);

// The two formats' readers; each returns false with the failure set.
bool ReadLpText(const std::vector<ModelLine>& lines, ReadFailure& failure, LinearModel& model);
bool ReadMpsText(const std::vector<ModelLine>& lines, ReadFailure& failure, LinearModel& model);

}  // namespace simpleks
