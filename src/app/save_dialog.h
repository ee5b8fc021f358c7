// The file dialogs in the program's language: labels, buttons, the file
// list's column heads and the tool buttons' tips, and in the save dialog a
// question before a file is replaced.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace simpleks {

// Asked before a file is replaced; %1 is the file's name.
inline constexpr const char* kReplaceFileQuestion = "Fajl %1 vec postoji. Zamijeniti ga?";

// Overwriting is asked separately (kReplaceFileQuestion), in Bosnian.
void MakeSaveDialogBosnian(QFileDialog& dialog);
// A dialog that opens one existing file.
void MakeOpenDialogBosnian(QFileDialog& dialog);

// The file the user chose to write, `suggested` offered first and `suffix`
// added when the name has none; empty when the user gave up, also at the
// question whether to replace a file.
QString AskSavePath(QWidget* parent, const QString& title, const QString& suggested,
                    const QString& filter, const QString& suffix);

// The existing file the user chose to open, in the working folder first;
// empty when the user gave up.
QString AskOpenPath(QWidget* parent, const QString& title, const QString& filter);

}  // namespace simpleks
