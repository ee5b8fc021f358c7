#include "app/analysis_window.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>

#include "app/lesson_pages.h"

namespace simpleks {
namespace {

constexpr const char* kNoAnalysisYet =
    "<p>Jos nijedan zadatak nije rijesen. Unesite zadatak i izaberite <b>Izracunaj</b>: "
    "ovdje ce se pojaviti dualni problem, cijene u sjeni, redukovani troskovi i opsezi "
    "koeficijenata i desnih strana u kojima optimalna baza ostaje ista.</p>";

constexpr QSize kAnalysisDefaultSize(900, 620);

// The width of the widest table in `document`, each set at its natural
// width, with no line of a cell wrapped.
double WidestTable(QTextDocument& document) {
  document.setTextWidth(1e6);
  double widest = 0;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (qobject_cast<QTextTable*>(frame))
      widest = std::max(widest, document.documentLayout()->frameBoundingRect(frame).width());
  return widest;
}

}  // namespace

AnalysisWindow::AnalysisWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("AnalizaOsjetljivosti"));
  setWindowTitle(QString::fromLatin1(kAnalysisTitle));
  resize(kAnalysisDefaultSize);
  Analysis = new QTextBrowser(this);
  Analysis->setObjectName(QStringLiteral("Analysis"));
  // Lines break between words and terms only, never inside a number: a
  // table too wide for the window scrolls rather than cut its cells.
  Analysis->setWordWrapMode(QTextOption::WordWrap);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Analysis);
  html_ = QString::fromLatin1(kNoAnalysisYet);
  Analysis->setHtml(html_);
}

void AnalysisWindow::ShowLesson(std::shared_ptr<const Lesson> lesson) {
  html_ = lesson ? AnalysisHtml(lesson->analysis) : QString::fromLatin1(kNoAnalysisYet);
  Analysis->setHtml(html_);
  BreakFormulasBetweenTerms(*Analysis->document());
  if (!isVisible() && !property("placed").toBool()) FitTables();
}

// Before it first opens, the window takes the width its widest table needs
// when that is more than its default, up to the screen's: placed in its
// tile, it may still be shrunk to the room there.
void AnalysisWindow::FitTables() {
  QTextDocument document;
  document.setDefaultFont(Analysis->font());
  document.setDocumentMargin(Analysis->document()->documentMargin());
  document.setHtml(html_);
  const QMargins margins = layout()->contentsMargins();
  const int beside = margins.left() + margins.right() + 2 * Analysis->frameWidth() +
                     static_cast<int>(std::ceil(2 * document.documentMargin())) +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int width = std::max(kAnalysisDefaultSize.width(),
                       static_cast<int>(std::ceil(WidestTable(document))) + beside);
  if (const QScreen* shown_on = screen())
    width = std::min(width, shown_on->availableGeometry().width());
  resize(width, height());
}

QString AnalysisWindow::Html() const { return html_; }

}  // namespace simpleks
