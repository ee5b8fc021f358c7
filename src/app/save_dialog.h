// The save dialog in the program's language: labels, buttons, the file
// list's column heads and the tool buttons' tips, and a question before a
// file is replaced.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace simpleks {

// Asked before a file is replaced; %1 is the file's name.
inline constexpr const char* kReplaceFileQuestion = "Fajl %1 vec postoji. Zamijeniti ga?";

// Overwriting is asked separately (kReplaceFileQuestion), in Bosnian.
void MakeSaveDialogBosnian(QFileDialog& dialog);

// The file the user chose to write, `suggested` offered first and `suffix`
// added when the name has none; empty when the user gave up, also at the
// question whether to replace a file.
QString AskSavePath(QWidget* parent, const QString& title, const QString& suggested,
                    const QString& filter, const QString& suffix);

}  // namespace simpleks
