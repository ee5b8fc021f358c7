#include "lp_files/model_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <coin/CoinError.hpp>
#include <coin/CoinLpIO.hpp>
#include <coin/CoinMessageHandler.hpp>
#include <coin/CoinMpsIO.hpp>


namespace simpleks {
namespace {

// Limits at or beyond this size are infinite, as in most MPS files.
constexpr double kFileInfinity = 1e30;

std::string Lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

double Limit(double value) {
  if (value >= kFileInfinity) return kInfinity;
  if (value <= -kFileInfinity) return -kInfinity;
  return value;
}

// The library writes a few remarks straight to standard output (that it
// ignores an OBJSENSE section, which is read here instead, for one). A task
// written to standard output must not take them in, so they are dropped
// while a file is read; its errors come through the message handler.
class QuietStdout {
 public:
  QuietStdout() {
    std::cout.flush();
    std::fflush(stdout);
    int null = ::open("/dev/null", O_WRONLY);
    if (null < 0) return;
    saved_ = ::dup(1);
    if (saved_ >= 0) ::dup2(null, 1);
    ::close(null);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    if (saved_ < 0) return;
    ::dup2(saved_, 1);
    ::close(saved_);
  }
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved_ = -1;
};

// Keeps the library's first error or warning, to name it in the refusal,
// and prints nothing.
class FirstProblem : public CoinMessageHandler {
 public:
  FirstProblem() { setLogLevel(1); }
  int print() override {
    std::string text = messageBuffer();
    bool problem = currentMessage().severity() == 'E' || currentMessage().severity() == 'W' ||
                   currentMessage().severity() == 'S';
    if (problem && first_.empty()) first_ = text.substr(0, text.find('\n'));
    return 0;
  }
  CoinMessageHandler* clone() const override { return new FirstProblem(*this); }
  const std::string& First() const { return first_; }

 private:
  std::string first_;
};

template <typename Reader>
void FillModel(const Reader& reader, LinearModel& model) {
  const int columns = reader.getNumCols();
  const int rows = reader.getNumRows();
  model.columns.resize(columns);
  for (int j = 0; j < columns; ++j) {
    ModelColumn& column = model.columns[j];
    column.name = reader.columnName(j);
    column.lower = Limit(reader.getColLower()[j]);
    column.upper = Limit(reader.getColUpper()[j]);
    column.cost = reader.getObjCoefficients()[j];
    column.integer = reader.isInteger(j);
  }
  const CoinPackedMatrix* matrix = reader.getMatrixByRow();
  model.rows.resize(rows);
  for (int i = 0; i < rows; ++i) {
    ModelRow& row = model.rows[i];
    row.name = reader.rowName(i);
    row.lower = Limit(reader.getRowLower()[i]);
    row.upper = Limit(reader.getRowUpper()[i]);
    const CoinShallowPackedVector terms = matrix->getVector(i);
    for (int k = 0; k < terms.getNumElements(); ++k)
      row.terms.emplace_back(terms.getIndices()[k], terms.getElements()[k]);
  }
}

// The library itself ignores OBJSENSE (it takes every MPS model as a
// minimum), so the direction is read here: "OBJSENSE MAX" on one line, or
// "OBJSENSE" with "MAX" (or "MAXIMIZE") on the next.
Sense MpsSense(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  bool after_objsense = false;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '*') continue;
    if (after_objsense) return word == "MAX" || word == "MAXIMIZE" ? Sense::Max : Sense::Min;
    if (word == "ROWS") break;
    if (word == "OBJSENSE") {
      if (words >> word) return word == "MAX" || word == "MAXIMIZE" ? Sense::Max : Sense::Min;
      after_objsense = true;
    }
  }
  return Sense::Min;
}

// A quadratic objective in an LP file is written in square brackets.
bool LpHasBrackets(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      char c = line[i];
      bool comment = (c == '\\' || c == '/') && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t');
      if (comment) break;
      if (c == '[') return true;
    }
  }
  return false;
}

const char* const kQuadratic = "model ima kvadratne clanove, a zadatak moze imati samo linearne";

std::variant<LinearModel, ModelRefusal> ReadLp(const std::string& path) {
  if (LpHasBrackets(path)) return ModelRefusal{kQuadratic};
  CoinLpIO reader;
  FirstProblem problems;
  reader.passInMessageHandler(&problems);
  try {
    QuietStdout quiet;
    reader.readLp(path.c_str());
  } catch (const CoinError& error) {
    return ModelRefusal{"nije ispravan LP fajl (" + error.message() + ")"};
  }
  // A warning means the library read something else than the file says
  // (default names in place of invalid ones, say): refused, not guessed at.
  if (!problems.First().empty())
    return ModelRefusal{"nije ispravan LP fajl (" + problems.First() + ")"};
  if (reader.getNumObjectives() > 1) return ModelRefusal{"model ima vise funkcija cilja"};
  if (reader.numberSets() > 0) return ModelRefusal{"model ima SOS skupove"};
  LinearModel model;
  FillModel(reader, model);
  // The library turns a maximum into a minimum by negating the costs; the
  // constant it leaves as written.
  model.objective_constant = reader.objectiveOffset();
  if (reader.wasMaximization()) {
    model.sense = Sense::Max;
    for (ModelColumn& column : model.columns) column.cost = -column.cost;
  }
  return model;
}

std::variant<LinearModel, ModelRefusal> ReadMps(const std::string& path) {
  CoinMpsIO reader;
  FirstProblem problems;
  reader.passInMessageHandler(&problems);
  int errors = 0;
  {
    QuietStdout quiet;
    errors = reader.readMps(path.c_str(), "");
  }
  if (errors != 0) {
    std::string detail = problems.First().empty() ? "greska u fajlu" : problems.First();
    return ModelRefusal{"nije ispravan MPS fajl (" + detail + ")"};
  }
  // The reader stops at the sections it leaves to other calls.
  std::string last_card = reader.reader() != nullptr ? reader.reader()->card() : "";
  if (last_card.rfind("QUADOBJ", 0) == 0 || last_card.rfind("QMATRIX", 0) == 0 ||
      last_card.rfind("QSECTION", 0) == 0 || last_card.rfind("QCMATRIX", 0) == 0)
    return ModelRefusal{kQuadratic};
  if (last_card.rfind("SOS", 0) == 0) return ModelRefusal{"model ima SOS skupove"};
  if (last_card.rfind("ENDATA", 0) != 0)
    return ModelRefusal{"nije ispravan MPS fajl (nepoznat odjeljak " + last_card + ")"};
  LinearModel model;
  FillModel(reader, model);
  // A right-hand side on the objective row is the constant with its sign
  // turned.
  model.objective_constant = -reader.objectiveOffset();
  model.sense = MpsSense(path);
  return model;
}

}  // namespace

std::optional<ModelRefusal> FileRefusal(FileRead::Status kind) {
  if (kind == FileRead::Status::kRead) return std::nullopt;
  if (kind == FileRead::Status::kUnreadable) return ModelRefusal{"fajl nije moguce procitati"};
  return ModelRefusal{RefusalReason(kind, kMaxStoreFileBytes)};
}

std::optional<ModelFormat> ModelFormatOf(const std::string& path) {
  std::string name = Lowercase(path);
  if (name.ends_with(".gz")) name.resize(name.size() - 3);
  if (name.ends_with(".lp")) return ModelFormat::Lp;
  if (name.ends_with(".mps")) return ModelFormat::Mps;
  return std::nullopt;
}

std::variant<LinearModel, ModelRefusal> ReadModelFile(const std::string& path,
                                                      ModelFormat format) {
  // CoinUtils opens the file itself, and would wait on a FIFO or read a
  // device without end: only a regular file of a bounded size reaches it.
  if (std::optional<ModelRefusal> refusal = FileRefusal(CheckRegularFile(path, kMaxStoreFileBytes)))
    return *refusal;
  return format == ModelFormat::Lp ? ReadLp(path) : ReadMps(path);
}

}  // namespace simpleks
