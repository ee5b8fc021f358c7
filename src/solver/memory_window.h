// A SolverWindow that holds its fields in memory: the command-line host and
// the tests run the solver on it.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/text_box.h"
#include "solver/solver_window.h"

namespace simpleks {

// Keeps one TextBox for each Field, so text set by the host and lines appended by the solver end
// up in the same box and are read back from it.
class MemoryWindow : public SolverWindow {
 public:
  MemoryWindow() = default;
  MemoryWindow(std::string_view edit1, std::string_view memo1, std::string_view edit2,
               Sense sense = Sense::Max);

  std::string Text(Field field) const override { return Box(field).Text(); }
  void SetText(Field field, std::string_view text) override { Box(field).SetText(text); }
  void Clear(Field field) override { Box(field).Clear(); }
  int LineCount(Field field) const override { return Box(field).LineCount(); }
  std::string Line(Field field, int index) const override { return Box(field).Line(index); }
  void AppendLine(Field field, std::string_view line) override { Box(field).AppendLine(line); }
  Sense SelectedSense() const override { return sense_; }
  void ShowMessage(MessageKind kind, std::string_view text) override;


  void SetSense(Sense sense) { sense_ = sense; }
  // The reference points into this window's own record: it must not outlive the window, and a
  // later ShowMessage may change the list under a caller still walking it.
  const std::vector<std::pair<MessageKind, std::string>>& Messages() const {
    return record_.messages;
  }
  // Shows the messages kept, in order.
  void ShowMessagesOn(MessageSink& sink) const { record_.ShowOn(sink); }

 private:
  // The Field's number is the index, with no range check, so the enumerators must stay within 0 to
  // kFieldCount - 1.
  TextBox& Box(Field field) { return boxes_[static_cast<int>(field)]; }
  const TextBox& Box(Field field) const { return boxes_[static_cast<int>(field)]; }

  std::array<TextBox, kFieldCount> boxes_;
  // The default constructor relies on this value.
  Sense sense_ = Sense::Max;
  MessageRecord record_;
};

}  // namespace simpleks
