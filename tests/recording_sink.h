// A MessageSink that records instead of showing a box, so that a test can
// assert on the exact text and kind of every message.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/message_sink.h"

namespace simpleks {

class RecordingSink : public MessageSink {
 public:
  void ShowMessage(MessageKind kind, std::string_view text) override {
    messages.emplace_back(kind, std::string(text));
  }
  // The texts shown since the last call, in order.
  std::vector<std::string> Take() {
    std::vector<std::string> texts;
    for (auto& [kind, text] : messages) texts.push_back(text);
    messages.clear();
    return texts;
  }

  std::vector<std::pair<MessageKind, std::string>> messages;
};

}  // namespace simpleks
