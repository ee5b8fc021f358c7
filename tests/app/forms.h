// The four forms as start-up creates them, and helpers for driving modal
// windows from a test.
#pragma once

#include <functional>

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "app/o_programu.h"
#include "app/tablo.h"
#include "widgets/widget_text.h"
#include "app/izmjena_dialog.h"
#include "app/pozovi_dialog.h"

namespace simpleks {

struct Forms {
  explicit Forms(MessageSink& messages)
      : Tablo(messages),
        Pozovi(messages, &Tablo),
        Izmjena(messages, &Tablo),
        OProgramu(&Tablo) {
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

// Runs `act` on the next modal window once it is up.
inline void OnNextModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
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
