// The load-and-delete dialog: lists the stored tasks, previews the chosen
// one, loads it into the main window ("Ucitaj") or deletes it ("Obrisi").
#pragma once

#include <functional>

#include "app/task_dialog_form.h"
#include "store/save_command.h"

namespace simpleks {

class TPozovi : public TaskDialogForm {
  Q_OBJECT

 public:
  // Clears the main window's input and result fields and fills its task.
  using LoadTask = std::function<void(const MainWindowTask& task)>;

  explicit TPozovi(MessageSink& messages, QWidget* parent = nullptr);
  void SetLoadTarget(LoadTask load_task) { load_task_ = std::move(load_task); }

  QPushButton* Button1;  // "Ucitaj"
  QPushButton* Button2;  // "Obrisi"

 private slots:
  void Button1Click();
  void Button2Click();

 private:
  LoadTask load_task_;
};

}  // namespace simpleks
