// Where commands report to the user. The window shows a modal message box;
// the command-line host writes to stderr; tests record what was shown.
#pragma once

#include <string_view>

namespace simpleks {

enum class MessageKind { Information, Error };

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows one message with a single OK button and returns once it is closed.
  // A "\r" in the text breaks the line.
  virtual void ShowMessage(MessageKind kind, std::string_view text) = 0;
};

}  // namespace simpleks
