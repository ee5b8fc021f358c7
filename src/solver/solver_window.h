// The window operations the solve command uses. The main window, the
// command-line host and the tests each provide them; the solver never sees Qt.
#pragma once

#include <string>
#include <string_view>

#include "base/message_sink.h"

namespace simpleks {

// The main window's fields that a solve run reads or writes.
enum class Field { Edit1, Memo1, Edit2, Memo3, Memo4, Edit4 };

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
};

}  // namespace simpleks
