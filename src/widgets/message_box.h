// The window's MessageSink: a modal message box with one OK button.
#pragma once

#include "base/message_sink.h"

namespace simpleks {

class MessageBoxSink : public MessageSink {
 public:
  // The box is centred on the window that is active when it appears.
  void ShowMessage(MessageKind kind, std::string_view text) override;
};

}  // namespace simpleks
