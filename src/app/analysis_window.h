// "Dualni problem i analiza osjetljivosti": the dual problem, the shadow
// prices, the reduced costs and the ranges of the last solve run's optimum.
// Not modal: it stays open beside the main window and follows every run.
#pragma once

#include <memory>

#include <QWidget>

#include "teaching/lesson.h"

class QTextBrowser;

namespace simpleks {

class AnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AnalysisWindow(QWidget* parent = nullptr);

  // Shows the analysis of a new run; none says that no task is solved yet.
  void ShowLesson(std::shared_ptr<const Lesson> lesson);
  // The rich text shown.
  QString Html() const;

  QTextBrowser* Analysis;

 private:
  void FitTables();

  QString html_;
};

}  // namespace simpleks
