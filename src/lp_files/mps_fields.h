// The fields of MPS lines, in the free form (words separated by blanks) or
// the fixed form (columns 2-3, 5-12, 15-22, 25-36, 40-47 and 50-61, where a
// name may hold blanks). A whole file is read in one form: the fixed form
// when every data line keeps to its columns and gives there every field its
// section needs, the free form otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lp_files/model_text.h"

namespace simpleks {

enum class MpsPart { None, Name, Sense, Rows, Columns, Rhs, Ranges, Bounds, End, Unknown };

std::string Uppercase(std::string_view text);

// The section a header line's keyword opens (the keyword in upper case).
MpsPart PartOfKeyword(const std::string& keyword);

// The words of a line, a word from the second on that begins with "$"
// starting a comment.
std::vector<std::string_view> Words(std::string_view text);

// Whether the file is read in the fixed form.
bool IsFixedForm(const std::vector<ModelLine>& lines);

// A data line's fields in the order of its section's definition: ROWS type
// and name; COLUMNS column (blank: the one before), row, value and maybe a
// second row and value; RHS and RANGES set, row, value and maybe a second
// pair; BOUNDS type, set, column and maybe a value; the OBJSENSE word.
// Nothing after setting the failure.
std::optional<std::vector<std::string_view>> DataFields(const ModelLine& line, MpsPart part,
                                                        bool fixed_form, ReadFailure& failure);

}  // namespace simpleks
