/*
 * Sets up the load-and-delete dialog on top of the shared task form and handles its two buttons.
 * Both handlers run their work through RunCommand with the dialog's message sink; loading hands a
 * task built from the preview fields to the callback given by SetLoadTarget, which must be set
 * before the first click.
 */
#include "app/pozovi_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/command_boundary.h"
#include "store/task_dialogs.h"
#include "widgets/form_widgets.h"
#include "widgets/widget_text.h"

namespace simpleks {

TPozovi::TPozovi(MessageSink& messages, QWidget* parent)
    : TaskDialogForm({.name = "Pozovi",
                      .caption = QStringLiteral("Ucitavanje i brisanje snimljenih zadataka..."),
                      .client_size = {444, 350},
                      .screen_position = {270, 166},
                      .group_box1_width = 241,
                      .combo_box1_left = 104,
                      .close_button = {184, 320, 75, 25},
                      .read_only = true,
                      .preview = &PreviewPozoviTask},
                     messages, parent) {
  Button1 = AddButton(this, "Button1", {264, 32, 75, 25}, QStringLiteral("Ucitaj"),
                      QStringLiteral("Ucitavanje snimljenih zadataka"));
  Button2 = AddButton(this, "Button2", {352, 32, 75, 25}, QStringLiteral("Obrisi"),
                      QStringLiteral("Brise odabrani zadatak"));
  // Puts the delete button last in the tab order, after the close button.
  setTabOrder(Edit1, Button1);
  setTabOrder(Button1, BitBtn1);
  setTabOrder(BitBtn1, Button2);
  connect(Button1, &QPushButton::clicked, this, &TPozovi::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TPozovi::Button2Click);
}

void TPozovi::Button1Click() {
  RunCommand(messages_, [&] {
    load_task_(TaskFromPreview(SelectedName(), BoxText(*Memo1), BoxText(*Memo2), EditText(*Edit1)));
  });
}

void TPozovi::Button2Click() {
  // Taken before the deletion, since remove_entry resets the selection to -1.
  const int selected = SelectedIndex();
  // Handed to DeleteSelectedTask as a callback, so the entry leaves the combo box when that
  // function calls it, not before.
  auto remove_entry = [&] {
    ComboBox1->removeItem(selected);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->clearEditText();
  };
  RunCommand(messages_, [&] {
    const TaskList list = List();  // remove_entry changes the dialog's own list
    // The preview fields are kept unless the result reports that the index was rewritten.
    if (DeleteSelectedTask(list, selected, messages_, remove_entry).index_rewritten) ClearFields();
  });
}

}  // namespace simpleks
