/*
 * Sets up a task dialog whose fields can be edited, on the shared form that holds the list and the
 * boxes. A click on Button1 passes the selection and the boxes' current text to SaveTaskChanges,
 * and keys pressed in Memo1 go through FilterChangeMemoKey first.
 */
#include "app/izmjena_dialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/command_boundary.h"
#include "store/task_dialogs.h"
#include "widgets/form_widgets.h"
#include "widgets/key_filters.h"
#include "widgets/key_press_filter.h"
#include "widgets/widget_text.h"

namespace simpleks {

TIzmjena::TIzmjena(MessageSink& messages, QWidget* parent)
    : TaskDialogForm({.name = "Izmjena",
                      .caption = QStringLiteral("Izmjena parametara snimljenih zadatka..."),
                      .client_size = {445, 351},
                      .screen_position = {268, 166},
                      .group_box1_width = 249,
                      .combo_box1_left = 112,
                      .close_button = {185, 320, 75, 25},
                      .read_only = false,
                      .preview = &PreviewIzmjenaTask},
                     messages, parent) {
  Button1 = AddButton(this, "Button1", {344, 32, 89, 25}, QStringLiteral("Snimi promjene"),
                      QStringLiteral("Snima promjene"));
  // The two calls form a chain, so their order matters: Tab goes from Edit1 to BitBtn1, then to
  // Button1.
  setTabOrder(Edit1, BitBtn1);
  setTabOrder(BitBtn1, Button1);
  connect(Button1, &QPushButton::clicked, this, &TIzmjena::Button1Click);
  KeyPressFilter::Install(Memo1, FilterChangeMemoKey, messages_);
}

void TIzmjena::Button1Click() {
  RunCommand(messages_, [&] {
    // The index counts within List(), so both must come from the same state of the form.
    SaveTaskChanges(List(), SelectedIndex(), EditText(*Edit1), BoxText(*Memo1), BoxText(*Memo2),
                    messages_);
  });
}

}  // namespace simpleks
