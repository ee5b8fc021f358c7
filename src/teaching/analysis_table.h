// One table of the analysis: its title, headers, rows, and the sentence
// that says what each row means.
#pragma once

#include <string>
#include <vector>

namespace simpleks {

struct AnalysisTable {
  std::string title;
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> sentences;  // what each row means, one per row
};

}  // namespace simpleks
