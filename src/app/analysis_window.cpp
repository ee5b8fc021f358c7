#include "app/analysis_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/lesson_pages.h"

namespace simpleks {
namespace {

constexpr const char* kNoAnalysisYet =
    "<p>Jos nijedan zadatak nije rijesen. Unesite zadatak i izaberite <b>Izracunaj</b>: "
    "ovdje ce se pojaviti dualni problem, cijene u sjeni, redukovani troskovi i opsezi "
    "koeficijenata i desnih strana u kojima optimalna baza ostaje ista.</p>";

}  // namespace

AnalysisWindow::AnalysisWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("AnalizaOsjetljivosti"));
  setWindowTitle(QString::fromLatin1(kAnalysisTitle));
  resize(900, 620);
  Analysis = new QTextBrowser(this);
  Analysis->setObjectName(QStringLiteral("Analysis"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Analysis);
  html_ = QString::fromLatin1(kNoAnalysisYet);
  Analysis->setHtml(html_);
}

void AnalysisWindow::ShowLesson(std::shared_ptr<const Lesson> lesson) {
  html_ = lesson ? AnalysisHtml(lesson->analysis) : QString::fromLatin1(kNoAnalysisYet);
  Analysis->setHtml(html_);
}

QString AnalysisWindow::Html() const { return html_; }

}  // namespace simpleks
