// What the load-and-delete and the change dialog share: the task list, the
// three task fields with their captions and places, the Close button, and a
// preview that runs only on the user's own changes of the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QDialog>

#include "base/message_sink.h"
#include "store/task_dialogs.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace simpleks {

class TaskListModel;

class TaskDialogForm : public QDialog {
  Q_OBJECT

 public:
  // Replaces the list, in order; afterwards no entry is selected and the
  // text field is empty. Runs no preview. Each entry keeps its index line.
  void SetEntries(const TaskList& list);
  std::vector<std::string> Entries() const;
  const TaskList& List() const;
  // The entry the text field shows: the current one, or else the first
  // whose text it equals exactly; -1 when the text names no entry.
  int SelectedIndex() const;
  // The selected entry's text; empty when none is selected.
  std::string SelectedName() const;
  // Empties Edit1, Memo1 and Memo2.
  void ClearFields();

  QGroupBox* GroupBox1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QGroupBox* GroupBox2;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QLineEdit* Edit1;
  QPushButton* BitBtn1;

 protected:
  using PreviewTask = TaskFields (*)(const TaskList& list, int selected, MessageSink& messages);

  struct Design {
    const char* name;
    QString caption;
    QSize client_size;
    QPoint screen_position;
    int group_box1_width;
    int combo_box1_left;
    QRect close_button;
    bool read_only;  // fields that only preview
    PreviewTask preview;
  };

  TaskDialogForm(const Design& design, MessageSink& messages, QWidget* parent);

  MessageSink& messages_;

 private slots:
  void ComboBox1Change();

 private:
  PreviewTask preview_;
  TaskListModel* list_model_;
};

}  // namespace simpleks
