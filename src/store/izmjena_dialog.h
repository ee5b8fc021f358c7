// The change dialog: a stored task's constraints, description and objective
// edited in place and written back to its file.
#pragma once

#include <QDialog>

#include "solver/message_sink.h"

namespace simpleks {

class TIzmjena : public QDialog {
  Q_OBJECT

 public:
  explicit TIzmjena(MessageSink& messages, QWidget* parent = nullptr);

 private:
  MessageSink& messages_;
};

}  // namespace simpleks
