// Start-up: the application object, then the four forms in their order, the
// main window first, and the event loop until the main window closes or
// "Izlaz" ends the program.
#include <QApplication>

#include "app/izmjena_dialog.h"
#include "app/o_programu.h"
#include "app/pozovi_dialog.h"
#include "app/start_file.h"
#include "app/tablo.h"
#include "widgets/form_widgets.h"
#include "widgets/message_box.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const simpleks::StartRequest start = simpleks::ReadStartArguments(QApplication::arguments());
  if (start.exit_status) return *start.exit_status;
  QApplication::setFont(simpleks::FormFont());
  QApplication::setWindowIcon(simpleks::SimpleksIcon());

  simpleks::MessageBoxSink messages;
  if (start.user_folder) simpleks::EnterUserFolder(messages);
  simpleks::TTablo Tablo(messages);
  simpleks::TPozovi Pozovi(messages, &Tablo);
  simpleks::TIzmjena Izmjena(messages, &Tablo);
  simpleks::TOProgramu OProgramu(&Tablo);
  Tablo.AttachForms(Pozovi, Izmjena, OProgramu);

  Tablo.show();
  if (start.file) simpleks::OpenStartFile(Tablo, *start.file, messages);
  return QApplication::exec();
}
