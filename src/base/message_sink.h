// Where commands report to the user. The window shows a modal message box;
// the command-line host writes to stderr; tests record what was shown.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace simpleks {

enum class MessageKind { Information, Error };

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows one message with a single OK button and returns once it is closed.
  // A "\r" in the text breaks the line.
  virtual void ShowMessage(MessageKind kind, std::string_view text) = 0;
};

// Messages kept instead of shown, in order: for a host that shows them
// later or elsewhere, and for tests that check their exact texts.
struct MessageRecord : MessageSink {
  void ShowMessage(MessageKind kind, std::string_view text) override {
    messages.emplace_back(kind, std::string(text));
  }
  // The texts kept since the last call, in order; forgets them.
  std::vector<std::string> Take() {
    std::vector<std::string> texts;
    for (auto& [kind, text] : messages) texts.push_back(std::move(text));
    messages.clear();
    return texts;
  }
  void ShowOn(MessageSink& sink) const {
    for (const auto& [kind, text] : messages) sink.ShowMessage(kind, text);
  }

  std::vector<std::pair<MessageKind, std::string>> messages;
};

}  // namespace simpleks
