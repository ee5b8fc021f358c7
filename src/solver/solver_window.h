// The window operations the solve command uses. The main window, the
// command-line host and the tests each provide them; the solver never sees Qt.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/message_sink.h"

namespace simpleks {

// The main window's fields that a solve run reads or writes.
enum class Field { Edit1, Memo1, Edit2, Memo3, Memo4, Edit4 };
inline constexpr Field kAllFields[] = {Field::Edit1, Field::Memo1, Field::Edit2,
                                       Field::Memo3, Field::Memo4, Field::Edit4};
inline constexpr std::size_t kFieldCount = std::size(kAllFields);

// The captions of the result fields, in the window and wherever a result is
// written out.
inline constexpr const char* kMemo3Caption = "Prosireni model zadatka LP:";
inline constexpr const char* kMemo4Caption = "Optimalno rjesenje zadatka:";
inline constexpr const char* kEdit4Caption = "Ekstremna vrijednost funkcije cilja:";

// "max" while RadioButton1 is checked, "min" while RadioButton2 is.
enum class Sense { Max, Min };

class SolverWindow : public MessageSink {
 public:
  // Whole text (lines joined with CR LF).
  virtual std::string Text(Field field) const = 0;
  virtual void SetText(Field field, std::string_view text) = 0;
  virtual void Clear(Field field) = 0;
  virtual int LineCount(Field field) const = 0;
  // Line `index` (from 0), at most its first 4096 characters; empty past the end.
  virtual std::string Line(Field field, int index) const = 0;
  virtual void AppendLine(Field field, std::string_view line) = 0;
  virtual Sense SelectedSense() const = 0;

  // Every line of the field, in order.
  std::vector<std::string> Lines(Field field) const {
    std::vector<std::string> lines;
    for (int i = 0; i < LineCount(field); ++i) lines.push_back(Line(field, i));
    return lines;
  }
};

}  // namespace simpleks
