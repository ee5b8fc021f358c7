/*
 * Turns the command line into a StartRequest, switches the working folder when asked, and loads a
 * start file into the main window's fields. A relative path is resolved while the arguments are
 * read, against the folder of that moment, so the arguments must be read before EnterUserFolder
 * changes it. Bad arguments are answered on the console, while a folder or file that fails is told
 * through the MessageSink.
 */
#include "app/start_file.h"

#include <QDir>

#include <filesystem>
#include <iostream>

#include "app/model_menu.h"
#include "app/tablo.h"
#include "base/version.h"
#include "lp_files/model_files.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

constexpr std::string_view kStartUsage =
    "Upotreba: simpleks [--user-folder] [FAJL]\n"
    "\n"
    "Otvara prozor programa Simpleks. FAJL je LP ili MPS model (.lp, .mps),\n"
    "koji se uvozi kao zadatak, ili fajl zadatka (zadN.txt).\n"
    "\n"
    "  --user-folder  radi u folderu ~/Simpleks (pravi ga ako ne postoji)\n"
    "                 umjesto u folderu iz kojeg je program pokrenut\n"
    "  --help         ispisuje ovu pomoc\n"
    "  --version      ispisuje verziju programa\n";

constexpr const char* kUserFolderName = "Simpleks";

}  // namespace

StartRequest ReadStartArguments(const QStringList& arguments) {
  StartRequest request;
  bool options_done = false;
  // Starts at 1 because arguments[0] is the program's own name.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!options_done && argument == QLatin1String("--help")) {
      std::cout << kStartUsage;
      request.exit_status = 0;
    } else if (!options_done && argument == QLatin1String("--version")) {
      std::cout << "simpleks " << kVersion << "\n";
      request.exit_status = 0;
    } else if (!options_done && argument == QLatin1String("--user-folder")) {
      request.user_folder = true;
    } else if (!options_done && argument == QLatin1String("--")) {
      // From here on a leading dash no longer matters: "-- --help" opens a file named "--help".
      options_done = true;
    } else if ((!options_done && argument.startsWith('-') && argument.size() > 1) || request.file) {
      // Also reached by a second file: with "a.lp b.lp" the first fills request.file and the
      // second is refused with status 2. A lone "-" is no option and counts as a file name.
      std::cerr << "simpleks: nepoznat argument '" << argument.toStdString() << "'\n"
                << kStartUsage;
      request.exit_status = 2;
    } else {
      request.file = std::filesystem::absolute(argument.toStdString()).string();
    }
    // Tests whether a status is set, not its value, so the 0 of --help ends the loop too.
    if (request.exit_status) break;
  }
  return request;
}

void EnterUserFolder(MessageSink& messages) {
  const QString folder = QDir::home().filePath(kUserFolderName);
  // mkpath also succeeds when the folder is already there; setCurrent is tried only after it.
  if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
    messages.ShowMessage(MessageKind::Information,
                         "Folder " + ToBytes(folder) +
                             " nije moguce napraviti ni otvoriti!\rZadaci se cuvaju u "
                             "folderu iz kojeg je program pokrenut.");
  }
}

void OpenStartFile(TTablo& tablo, const std::string& path, MessageSink& messages) {
  std::variant<ImportedTask, ModelRefusal> opened = OpenTaskOrModel(path);
  if (auto* refusal = std::get_if<ModelRefusal>(&opened)) {
    messages.ShowMessage(MessageKind::Information,
                         "Fajl " + path + " nije moguce otvoriti:\r" + refusal->reason + ".");
    return;
  }
  ShowImportedTask(tablo, std::get<ImportedTask>(opened));
}

}  // namespace simpleks
