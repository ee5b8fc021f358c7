// The texts of a result report, apart from the report's writing
// (report.h), for those that keep or compare them.
#pragma once

#include <string>
#include <vector>

namespace simpleks {

// What a report prints besides the variables' names: the text of each
// basic value, by row, and the extreme value's line with its M-terms (that
// of Edit4). Two reports of one basis print the same lines exactly when
// these are the same.
struct ReportTexts {
  std::vector<std::string> basic_values;
  std::string extreme_value;
  bool operator==(const ReportTexts&) const = default;
};

}  // namespace simpleks
