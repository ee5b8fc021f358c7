#include "app/save_dialog.h"

#include <iterator>
#include <utility>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>
#include <QUrl>

#include "widgets/message_box.h"

namespace simpleks {
namespace {

// The file list as the file system model shows it, with the words it takes
// from the system's English in Bosnian: the column heads, a file's kind
// ("PDF fajl", "Folder") and the date, written in numbers.
class BosnianFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    static const char* const kHeads[] = {"Ime", "Velicina", "Vrsta", "Izmijenjeno"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < static_cast<int>(std::size(kHeads)))
      return QString::fromLatin1(kHeads[section]);
    return QIdentityProxyModel::headerData(section, orientation, role);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || (index.column() != 2 && index.column() != 3))
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == 3)
      return info.lastModified().toString(QStringLiteral("dd.MM.yyyy. HH:mm"));
    if (info.isDir()) return QStringLiteral("Folder");
    const QString suffix = info.suffix().toUpper();
    return suffix.isEmpty() ? QStringLiteral("Fajl") : suffix + QStringLiteral(" fajl");
  }
};

// The tool buttons of the dialog by the names Qt gives them, and their tips.
constexpr std::pair<const char*, const char*> kDialogButtonTips[] = {
    {"backButton", "Nazad"},
    {"forwardButton", "Naprijed"},
    {"toParentButton", "Folder iznad"},
    {"newFolderButton", "Novi folder"},
    {"listModeButton", "Lista"},
    {"detailModeButton", "Detalji"},
};

// What the save and the open dialog share; `accept` is the caption of the
// button that ends the choice.
void MakeFileDialogBosnian(QFileDialog& dialog, const QString& accept) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Trazi u:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Ime fajla:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Vrsta fajla:"));
  dialog.setLabelText(QFileDialog::Accept, accept);
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Odustani"));
  dialog.setProxyModel(new BosnianFileList(&dialog));
  // The side list names the places it holds by their folders, not "Computer".
  dialog.setSidebarUrls(
      {QUrl::fromLocalFile(QDir::homePath()), QUrl::fromLocalFile(QDir::currentPath())});
  // Size, kind and date whole, the name taking what is left.
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    for (int column = 1; column < 4; ++column)
      list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  for (const auto& [name, tip] : kDialogButtonTips)
    if (auto* button = dialog.findChild<QWidget*>(QLatin1String(name)))
      button->setToolTip(QString::fromLatin1(tip));
}

}  // namespace

void MakeSaveDialogBosnian(QFileDialog& dialog) {
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  MakeFileDialogBosnian(dialog, QStringLiteral("&Sacuvaj"));
}

void MakeOpenDialogBosnian(QFileDialog& dialog) {
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  MakeFileDialogBosnian(dialog, QStringLiteral("&Otvori"));
}

QString AskSavePath(QWidget* parent, const QString& title, const QString& suggested,
                    const QString& filter, const QString& suffix) {
  QFileDialog dialog(parent, title, suggested, filter);
  MakeSaveDialogBosnian(dialog);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().constFirst();
  if (QFileInfo::exists(path) &&
      !AskDaNe(parent, title,
               QString::fromLatin1(kReplaceFileQuestion).arg(QFileInfo(path).fileName())))
    return {};
  return path;
}

QString AskOpenPath(QWidget* parent, const QString& title, const QString& filter) {
  QFileDialog dialog(parent, title, QDir::currentPath(), filter);
  MakeOpenDialogBosnian(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace simpleks
