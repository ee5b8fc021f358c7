// "Koraci rjesavanja": the last solve run page by page, as a student works
// it on paper, with the verdict on the last page. Not modal: it stays open
// beside the main window and follows every solve run.
#pragma once

#include <memory>

#include <QWidget>

#include "app/lesson_pages.h"
#include "base/message_sink.h"
#include "teaching/plane_picture.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextBrowser;

namespace simpleks {

class StepsWindow : public QWidget {
  Q_OBJECT

 public:
  StepsWindow(MessageSink& messages, QWidget* parent = nullptr);

  // Shows a new run from its first page.
  void ShowLesson(std::shared_ptr<const Lesson> lesson);

  int PageCount() const;
  int CurrentPage() const;
  void ShowPage(int index);
  NumberMode Mode() const;
  // The rich text of the page shown.
  QString PageHtml() const;
  // Every page, and the picture with the path of the pages when there is
  // one, into a PDF; false when the file cannot be written.
  bool WritePdf(const QString& path) const;

  QLabel* Header;
  QListWidget* PassList;
  QTextBrowser* Page;
  QPushButton* Previous;
  QPushButton* Next;
  QRadioButton* Fractions;
  QRadioButton* Decimals;
  QPushButton* SavePdf;

 private slots:
  void SavePdfClick();

 private:
  void Refill();

  MessageSink& messages_;
  std::shared_ptr<const Lesson> lesson_;
  QString page_html_;
};

inline constexpr const char* kPdfNotWritten = "PDF fajl nije moguce zapisati!";


}  // namespace simpleks
