// The window's MessageSink, a modal message box with one OK button, and the
// program's yes-or-no question.
#pragma once

#include <QString>

#include "base/message_sink.h"

class QWidget;

namespace simpleks {

class MessageBoxSink : public MessageSink {
 public:
  // The box is centred on the window that is active when it appears.
  void ShowMessage(MessageKind kind, std::string_view text) override;
};

// A question with the buttons "&Da" and "&Ne", Ne the default so that Enter
// changes nothing; true when Da was chosen.
bool AskDaNe(QWidget* parent, const QString& title, const QString& question);

}  // namespace simpleks
