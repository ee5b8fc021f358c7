// The load-and-delete dialog: lists the stored tasks, previews one, loads it
// into the main window or deletes it.
#pragma once

#include <QDialog>

#include "solver/message_sink.h"

namespace simpleks {

class TPozovi : public QDialog {
  Q_OBJECT

 public:
  explicit TPozovi(MessageSink& messages, QWidget* parent = nullptr);

 private:
  MessageSink& messages_;
};

}  // namespace simpleks
