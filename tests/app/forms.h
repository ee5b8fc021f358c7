// The four forms as start-up creates them, and helpers for driving modal
// windows from a test.
#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "app/izmjena_dialog.h"
#include "app/o_programu.h"
#include "app/pozovi_dialog.h"
#include "app/tablo.h"
#include "widgets/widget_text.h"

namespace simpleks {

struct Forms {
  explicit Forms(MessageSink& messages)
      : Tablo(messages), Pozovi(messages, &Tablo), Izmjena(messages, &Tablo), OProgramu(&Tablo) {
    Tablo.AttachForms(Pozovi, Izmjena, OProgramu);
  }
  TTablo Tablo;
  TPozovi Pozovi;
  TIzmjena Izmjena;
  TOProgramu OProgramu;
};

// Types a whole task into the main window's four task fields.
inline void FillTask(TTablo& tablo, const char* number, const char* memo1, const char* memo2,
                     const char* edit2) {
  SetEditText(*tablo.Edit1, number);
  SetBoxText(*tablo.Memo1, memo1);
  SetBoxText(*tablo.Memo2, memo2);
  SetEditText(*tablo.Edit2, edit2);
}

// The box's lines by the text-box rules.
inline QStringList Lines(const QPlainTextEdit* memo) {
  QStringList lines;
  for (int i = 0; i < BoxLineCount(*memo); ++i) lines << ToQString(BoxLine(*memo, i));
  return lines;
}

// How long a test waits for a modal window it expects.
inline constexpr int kModalWaitMs = 10000;

// Runs `act` on the next modal window once it is up. One that does not come
// up in time fails the test, and any dialog shown meanwhile is closed, so
// that a missing window neither hangs the run nor leaves the poll to catch a
// later test's window.
inline void OnNextModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  auto waited = std::make_shared<QElapsedTimer>();
  waited->start();
  QObject::connect(timer, &QTimer::timeout, [timer, act, waited] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    } else if (waited->elapsed() > kModalWaitMs) {
      timer->stop();
      timer->deleteLater();
      QTest::qFail("no modal window came up", __FILE__, __LINE__);
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<QDialog*>(widget)) widget->close();
    }
  });
  timer->start();
}

// Triggers `opener`, runs `body` inside the modal window it opens, and then
// closes that window, also when a check in `body` failed.
inline void InModal(QAction* opener, std::function<void(QWidget*)> body) {
  OnNextModal([body](QWidget* modal) {
    body(modal);
    modal->close();
  });
  opener->trigger();
}

}  // namespace simpleks
