/*
 * Builds the dialog in which a stored task is picked from an editable combo box and previewed in
 * three text fields. SetEntries puts the names and their index lines into TaskListModel, the one
 * list that List, Entries and SelectedName read. A pick or typing by the user runs
 * ComboBox1Change, which turns the shown text into a row through SelectedIndex and hands list and
 * row to the preview function from the Design. Refilling the list runs no preview, so a caller
 * that wants empty fields calls ClearFields itself.
 */
#include "app/task_dialog_form.h"

#include <utility>

#include <QAbstractListModel>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "base/command_boundary.h"
#include "store/task_dialogs.h"
#include "widgets/form_widgets.h"
#include "widgets/widget_text.h"

namespace simpleks {

// The entries of a dialog's list and their index lines, in the model the
// combo box shows: an index of 100,000 tasks is handed over whole rather
// than item by item, and its strings are converted only for the rows shown.
class TaskListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  const TaskList& List() const { return list_; }
  void Reset(const TaskList& list) {
    beginResetModel();
    list_ = list;
    // Keeps both vectors equally long, since data() and setData() check a row against the entries
    // alone and then index either one. With 3 entries and 2 lines an empty third line is added;
    // surplus lines are dropped.
    list_.lines.resize(list_.entries.size());
    endResetModel();
  }

  // Only the invisible root has rows. A valid parent is an entry, and entries have no children, as
  // a flat list model must report.
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(list_.entries.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    const std::size_t row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return ToQString(list_.entries[row]);
    if (role == Qt::UserRole) {
      // Handed out as bytes with an explicit length, so the index line passes through the model
      // without any text conversion.
      const std::string& line = list_.lines[row];
      return QByteArray(line.data(), static_cast<qsizetype>(line.size()));
    }
    return {};
  }
  // What QComboBox::addItem and removeItem need.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || index.row() >= rowCount({})) return false;
    const std::size_t row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
      list_.entries[row] = ToBytes(value.toString());
    } else if (role == Qt::UserRole) {
      list_.lines[row] = value.toByteArray().toStdString();
    } else {
      return false;
    }
    emit dataChanged(index, index, {role});
    return true;
  }
  // A row equal to rowCount appends, so only a larger one is refused. Both vectors grow by the
  // same count, and the new rows stay empty until setData fills them. beginInsertRows takes the
  // last new row, not the one after it: row 2 with count 3 announces rows 2 to 4.
  bool insertRows(int row, int count, const QModelIndex& parent) override {
    if (parent.isValid() || row < 0 || row > rowCount({}) || count < 1) return false;
    beginInsertRows(parent, row, row + count - 1);
    list_.entries.insert(list_.entries.begin() + row, count, std::string());
    list_.lines.insert(list_.lines.begin() + row, count, std::string());
    endInsertRows();
    return true;
  }
  // The range must end within the list: of 5 rows, row 3 with count 2 is accepted and with count 3
  // refused. Erasing from both vectors keeps each name beside its own index line.
  bool removeRows(int row, int count, const QModelIndex& parent) override {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount({})) return false;
    beginRemoveRows(parent, row, row + count - 1);
    list_.entries.erase(list_.entries.begin() + row, list_.entries.begin() + row + count);
    list_.lines.erase(list_.lines.begin() + row, list_.lines.begin() + row + count);
    endRemoveRows();
    return true;
  }

 private:
  TaskList list_;
};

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
  // The combo box is the model's parent and deletes it; list_model_ is only a pointer to it.
  list_model_ = new TaskListModel(ComboBox1);
  ComboBox1->setModel(list_model_);
  // A long list: rows of one height, and no width worked out from every
  // entry (the box has its fixed size).
  ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  if (auto* view = qobject_cast<QListView*>(ComboBox1->view())) view->setUniformItemSizes(true);
  ComboBox1->setGeometry(design.combo_box1_left, 16, 129, 21);

  GroupBox2 =
      AddGroupBox(this, "GroupBox2", {8, 80, 425, 225}, QStringLiteral("Parametri zadatka"));
  Label2 = AddLabel(GroupBox2, "Label2", {8, 24}, QStringLiteral("Ogranicenja"));
  Label3 = AddLabel(GroupBox2, "Label3", {216, 24}, QStringLiteral("Opis zadatka"));
  Label4 = AddLabel(GroupBox2, "Label4", {8, 160}, QStringLiteral("Funkcija cilja"));
  Memo1 = AddMemo(GroupBox2, "Memo1", {8, 40, 201, 105});
  Memo2 = AddMemo(GroupBox2, "Memo2", {216, 40, 201, 105});
  Edit1 = AddEdit(GroupBox2, "Edit1", {8, 176, 409, 21});
  Memo1->setReadOnly(design.read_only);
  Memo2->setReadOnly(design.read_only);
  Edit1->setReadOnly(design.read_only);

  BitBtn1 = AddButton(this, "BitBtn1", design.close_button, QStringLiteral("&Zatvori"),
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

// An editable box holds its text apart from its current index, so both are cleared once the new
// list is in.
void TaskDialogForm::SetEntries(const TaskList& list) {
  list_model_->Reset(list);
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->clearEditText();
}

std::vector<std::string> TaskDialogForm::Entries() const { return List().entries; }

// Refers to the model's own list, so its contents change with the next SetEntries; a caller that
// needs the earlier state must copy it.
const TaskList& TaskDialogForm::List() const { return list_model_->List(); }

int TaskDialogForm::SelectedIndex() const {
  const QString text = ComboBox1->currentText();
  const int current = ComboBox1->currentIndex();
  // Typing changes the text but not the current index, so the index counts only while its entry
  // still reads the same. Checking it first also keeps equal names apart: a pick of the second of
  // two yields the second, where findText would yield the first.
  if (current >= 0 && ComboBox1->itemText(current) == text) return current;
  return ComboBox1->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

std::string TaskDialogForm::SelectedName() const {
  // Qualified because this member hides the namespace's function of the same name.
  return simpleks::SelectedName(List().entries, SelectedIndex());
}

void TaskDialogForm::ClearFields() {
  Edit1->clear();
  Memo1->clear();
  Memo2->clear();
}

void TaskDialogForm::ComboBox1Change() {
  RunCommand(messages_, [&] {
    // Emptied before the preview runs, so that a preview that throws does not leave the earlier
    // task's text beside the new name.
    ClearFields();
    MessageRecord held;  // shown once the fields show what was read
    // The index is -1 while the typed text names no entry, and the preview function is called with
    // it all the same.
    TaskFields task = preview_(List(), SelectedIndex(), held);
    SetBoxText(*Memo1, TextOfLines(task.constraints));
    SetBoxText(*Memo2, TextOfLines(task.description));
    SetEditText(*Edit1, task.objective);
    held.ShowOn(messages_);
  });
}

}  // namespace simpleks
