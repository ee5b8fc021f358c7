#include "app/task_dialog_form.h"

#include <utility>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "widgets/form_widgets.h"
#include "widgets/widget_text.h"
#include "base/command_boundary.h"
#include "store/task_dialogs.h"

namespace simpleks {

TaskDialogForm::TaskDialogForm(const Design& design, MessageSink& messages, QWidget* parent)
    : QDialog(parent, TitleBarWithoutMaximize(Qt::Dialog)),
      messages_(messages),
      preview_(design.preview) {
  setObjectName(QString::fromLatin1(design.name));
  setWindowTitle(design.caption);
  PlaceForm(this, design.client_size, design.screen_position);

  GroupBox1 = AddGroupBox(this, "GroupBox1", {8, 16, design.group_box1_width, 49},
                          QStringLiteral("Odabir zadatka"));
  Label1 = AddLabel(GroupBox1, "Label1", {8, 16}, QStringLiteral("Naziv zadatka"));
  ComboBox1 = new QComboBox(GroupBox1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  // Typed text only chooses among the stored tasks: it never becomes an
  // entry, and no completion changes what the user typed.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setCompleter(nullptr);
  ComboBox1->setGeometry(design.combo_box1_left, 16, 129, 21);

  GroupBox2 = AddGroupBox(this, "GroupBox2", {8, 80, 425, 225}, QStringLiteral("Parametri zadatka"));
  Label2 = AddLabel(GroupBox2, "Label2", {8, 24}, QStringLiteral("Ogranicenja"));
  Label3 = AddLabel(GroupBox2, "Label3", {216, 24}, QStringLiteral("Opis zadatka"));
  Label4 = AddLabel(GroupBox2, "Label4", {8, 160}, QStringLiteral("Funkcija cilja"));
  Memo1 = AddMemo(GroupBox2, "Memo1", {8, 40, 201, 105});
  Memo2 = AddMemo(GroupBox2, "Memo2", {216, 40, 201, 105});
  Edit1 = AddEdit(GroupBox2, "Edit1", {8, 176, 409, 21});
  Memo1->setReadOnly(design.read_only);
  Memo2->setReadOnly(design.read_only);
  Edit1->setReadOnly(design.read_only);

  BitBtn1 = AddButton(this, "BitBtn1", design.close_button, QStringLiteral("&Close"),
                      QStringLiteral("Zatvara dijalog"));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

  setTabOrder(ComboBox1, Memo1);
  setTabOrder(Memo1, Memo2);
  setTabOrder(Memo2, Edit1);

  // Only the user's changes: a pick from the list (mouse, arrow keys, Enter
  // on a matching text) or typing. Filling or clearing the list emits
  // neither.
  connect(ComboBox1, &QComboBox::activated, this, &TaskDialogForm::ComboBox1Change);
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TaskDialogForm::ComboBox1Change);
}

void TaskDialogForm::SetEntries(const TaskList& list) {
  ComboBox1->clear();
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    const std::string& line = list.lines.at(i);
    ComboBox1->addItem(ToQString(list.entries[i]), QByteArray(line.data(), line.size()));
  }
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->clearEditText();
}

std::vector<std::string> TaskDialogForm::Entries() const {
  std::vector<std::string> entries;
  for (int i = 0; i < ComboBox1->count(); ++i) entries.push_back(ToBytes(ComboBox1->itemText(i)));
  return entries;
}

TaskList TaskDialogForm::List() const {
  TaskList list{Entries(), {}};
  for (int i = 0; i < ComboBox1->count(); ++i)
    list.lines.push_back(ComboBox1->itemData(i).toByteArray().toStdString());
  return list;
}

int TaskDialogForm::SelectedIndex() const {
  const QString text = ComboBox1->currentText();
  const int current = ComboBox1->currentIndex();
  if (current >= 0 && ComboBox1->itemText(current) == text) return current;
  return ComboBox1->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

std::string TaskDialogForm::SelectedName() const {
  return simpleks::SelectedName(Entries(), SelectedIndex());
}

void TaskDialogForm::ClearFields() {
  Edit1->clear();
  Memo1->clear();
  Memo2->clear();
}

void TaskDialogForm::ComboBox1Change() {
  RunCommand(messages_, [&] {
    ClearFields();
    MessageRecord held;  // shown once the fields show what was read
    TaskFields task = preview_(List(), SelectedIndex(), held);
    SetBoxText(*Memo1, TextOfLines(task.constraints));
    SetBoxText(*Memo2, TextOfLines(task.description));
    SetEditText(*Edit1, task.objective);
    held.ShowOn(messages_);
  });
}

}  // namespace simpleks
