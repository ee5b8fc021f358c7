// The change dialog: a stored task's constraints, description and objective
// edited in place and written back to its file ("Snimi promjene").
#pragma once

#include "app/task_dialog_form.h"

namespace simpleks {

class TIzmjena : public TaskDialogForm {
  Q_OBJECT

 public:
  explicit TIzmjena(MessageSink& messages, QWidget* parent = nullptr);

  QPushButton* Button1;  // "Snimi promjene"

 private slots:
  void Button1Click();
};

}  // namespace simpleks
