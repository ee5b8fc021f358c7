/*
 * Moves tasks between the main window and model files. An import goes from the dialog through
 * ImportModelFile into the window's fields and radio buttons, and then its notes are shown in one
 * box. An export runs on a copy of the window's fields, and the LP text exists before a file name
 * is asked for. Failures reach the user through the MessageSink, while a dialog that returns no
 * path ends the command without a message.
 */
#include "app/model_menu.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>

#include <optional>
#include <variant>
#include <vector>

#include "app/save_dialog.h"
#include "app/tablo.h"
#include "base/command_boundary.h"
#include "base/text_box.h"
#include "lp_files/lp_writer.h"
#include "lp_files/model_files.h"
#include "solver/memory_window.h"
#include "solver/messages.h"
#include "store/save_command.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

// The window chooses "min" itself, where the command line must be told.
constexpr const char* kMinimumChosen = "model trazi minimum: izabran je min";
constexpr const char* kNotesHeading = "Napomene uz uvezeni model:";
// A model may carry a note for each of its rows; the box stays on the
// screen, and the description keeps them all.
constexpr std::size_t kMostNotesShown = 10;

}  // namespace

void ShowImportedTask(TTablo& tablo, const ImportedTask& task) {
  tablo.LoadTask({task.fields.task_number, JoinLines(task.fields.constraints),
                  JoinLines(task.fields.description), task.fields.objective});
  (task.sense == Sense::Min ? tablo.RadioButton2 : tablo.RadioButton1)->setChecked(true);
}

std::string ImportNotesMessage(const ImportedTask& task) {
  std::vector<std::string> notes;
  if (task.sense == Sense::Min) notes.push_back(kMinimumChosen);
  const std::vector<std::string> value_notes = ModelValueNotes(task);
  notes.insert(notes.end(), value_notes.begin(), value_notes.end());
  // An empty string tells ImportModelInto to show no box.
  if (notes.empty()) return {};
  std::string message = kNotesHeading;
  for (std::size_t i = 0; i < notes.size() && i < kMostNotesShown; ++i)
    message += "\r- " + notes[i];
  // With 13 notes the box lists ten and adds that 3 more are in the description. The size test
  // also keeps the unsigned subtraction from wrapping.
  if (notes.size() > kMostNotesShown) {
    message += "\r... i jos " + std::to_string(notes.size() - kMostNotesShown) +
               ": sve su u opisu zadatka.";
  }
  return message;
}

void ImportModelInto(TTablo& tablo, const std::string& path, MessageSink& messages) {
  std::variant<ImportedTask, ModelRefusal> imported = ImportModelFile(path);
  // A refusal returns before the window is touched, so the task on the screen stays.
  if (auto* refusal = std::get_if<ModelRefusal>(&imported)) {
    messages.ShowMessage(MessageKind::Information,
                         "Fajl " + path + " nije moguce uvesti:\r" + refusal->reason + ".");
    return;
  }
  const ImportedTask& task = std::get<ImportedTask>(imported);
  ShowImportedTask(tablo, task);
  if (const std::string notes = ImportNotesMessage(task); !notes.empty())
    messages.ShowMessage(MessageKind::Information, notes);
}

std::optional<std::string> LpFileOfWindow(const TTablo& tablo, MessageSink& messages) {
  // Reading the task trims Memo1 and writes Memo3: on a copy, so that the
  // window keeps the result of its last run.
  MemoryWindow copy(EditText(*tablo.Edit1), BoxText(*tablo.Memo1), EditText(*tablo.Edit2),
                    tablo.RadioButton1->isChecked() ? Sense::Max : Sense::Min);
  std::optional<std::string> lp;
  // An incomplete task stops here with a message and does not reach LpFileOf.
  if (copy.Text(Field::Edit1).empty() || copy.Text(Field::Memo1).empty() ||
      copy.Text(Field::Edit2).empty()) {
    copy.ShowMessage(MessageKind::Information, msg::kEnterTask);
  } else {
    // lp stays empty unless the command gets as far as the assignment; AskAndExportLp takes that
    // as nothing to write.
    RunCommand(copy, [&] { lp = LpFileOf(copy); });
  }
  // Messages gathered on the copy go on to the real sink here, also when lp is empty.
  copy.ShowMessagesOn(messages);
  return lp;
}

void WriteLpFile(const std::string& path, const std::string& lp, MessageSink& messages) {
  QSaveFile file(ToQString(path));
  const auto size = static_cast<qint64>(lp.size());
  // The order matters: commit gives the file its name only after a complete write, and if a step
  // fails whatever was at the path stays.
  const bool written =
      file.open(QIODevice::WriteOnly) && file.write(lp.data(), size) == size && file.commit();
  if (!written) messages.ShowMessage(MessageKind::Information, kLpNotWritten);
}

void AskAndImportModel(TTablo& tablo, MessageSink& messages) {
  const QString path =
      AskOpenPath(&tablo, QString::fromLatin1(kImportTitle), QString::fromLatin1(kModelFilters));
  if (!path.isEmpty()) ImportModelInto(tablo, ToBytes(path), messages);
}

void AskAndExportLp(TTablo& tablo, MessageSink& messages) {
  const std::optional<std::string> lp = LpFileOfWindow(tablo, messages);
  if (!lp) return;
  const QString path = AskSavePath(&tablo, QString::fromLatin1(kExportTitle),
                                   QStringLiteral("zad%1.lp").arg(tablo.Edit1->text()),
                                   QStringLiteral("LP (*.lp)"), QStringLiteral("lp"));
  if (!path.isEmpty()) WriteLpFile(ToBytes(path), *lp, messages);
}

}  // namespace simpleks
