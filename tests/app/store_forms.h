// The forms of the program over a fresh working folder, for the tests of
// the task dialogs, with helpers that write and read the store's files.
#pragma once

#include <initializer_list>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/forms.h"
#include "base/message_sink.h"

namespace simpleks {

// Makes a fresh empty folder the working directory for as long as it lives,
// since the store's commands work on relative file names.
class TemporaryWorkDir {
 public:
  TemporaryWorkDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~TemporaryWorkDir() { QDir::setCurrent(previous_); }
  TemporaryWorkDir(const TemporaryWorkDir&) = delete;
  TemporaryWorkDir& operator=(const TemporaryWorkDir&) = delete;

  bool IsValid() const { return dir_.isValid(); }

  static void Write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
  // The file's bytes; empty when it cannot be read.
  static QByteArray Read(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static bool Exists(const QString& name) { return QFile::exists(name); }

 private:
  QString previous_;
  QTemporaryDir dir_;
};

// Lines with CR LF after each, as the store writes files.
inline QByteArray FileBytes(std::initializer_list<const char*> lines) {
  QByteArray bytes;
  for (const char* line : lines) bytes += QByteArray(line) + "\r\n";
  return bytes;
}

// A task file as the save command writes it.
inline QByteArray TaskBytes(const char* number, std::initializer_list<const char*> constraints,
                            std::initializer_list<const char*> description, const char* objective) {
  QByteArray bytes = FileBytes({"edit1", number, "memo1"});
  for (const char* line : constraints) bytes += FileBytes({line});
  bytes += FileBytes({"memo2"});
  for (const char* line : description) bytes += FileBytes({line});
  return bytes + FileBytes({"edit2", objective});
}

// The user picks entry `index` from a dialog's list.
inline void Pick(TaskDialogForm& dialog, int index) {
  dialog.ComboBox1->setCurrentIndex(index);
  emit dialog.ComboBox1->activated(index);
}

inline QStringList Items(const TaskDialogForm& dialog) {
  QStringList items;
  for (int i = 0; i < dialog.ComboBox1->count(); ++i) items << dialog.ComboBox1->itemText(i);
  return items;
}

// A fresh working folder, recorded messages and the four forms.
struct StoreForms {
  TemporaryWorkDir dir;
  MessageRecord messages;
  Forms forms{messages};
};

}  // namespace simpleks
