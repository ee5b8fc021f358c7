#include "app/lesson_pages.h"

#include "widgets/widget_text.h"

namespace simpleks {
namespace {

QString Escaped(const std::string& text) { return ToQString(text).toHtmlEscaped(); }

QString Cell(const std::string& text, CellMark mark = CellMark::None, bool header = false) {
  const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
  const QString colour = MarkColour(mark);
  const QString background =
      colour.isEmpty() ? QString() : QStringLiteral(" bgcolor=\"%1\"").arg(colour);
  return QStringLiteral("<%1 align=\"right\"%2>%3</%1>").arg(tag, background, Escaped(text));
}

QString Paragraph(const std::string& text) {
  return QStringLiteral("<p>%1</p>").arg(Escaped(text));
}

}  // namespace

QString MarkColour(CellMark mark) {
  switch (mark) {
    case CellMark::EnteringColumn: return QStringLiteral("#cfe6ff");
    case CellMark::LeavingRow: return QStringLiteral("#fff0a8");
    case CellMark::Pivot: return QStringLiteral("#ff9f5a");
    case CellMark::None: break;
  }
  return {};
}

const StepModel& PagesOf(const Lesson& lesson, NumberMode mode) {
  const bool fractions = mode == NumberMode::Fractions ? !lesson.fractions.pages.empty()
                                                       : lesson.decimal.pages.empty();
  return fractions ? lesson.fractions : lesson.decimal;
}

TaskHeader TaskHeaderOf(const Lesson& lesson) {
  TaskHeader header;
  header.title = QStringLiteral("Zadatak broj %1").arg(ToQString(lesson.task_number));
  for (const std::string& line : lesson.description) header.description << ToQString(line);
  header.objective =
      QStringLiteral("Funkcija cilja: %1 %2")
          .arg(lesson.sense == Sense::Max ? QStringLiteral("max") : QStringLiteral("min"),
               ToQString(lesson.objective));
  return header;
}

QString TaskHeaderHtml(const Lesson& lesson) {
  const TaskHeader header = TaskHeaderOf(lesson);
  QString html = QStringLiteral("<p><b>%1</b><br>").arg(header.title.toHtmlEscaped());
  for (const QString& line : header.description)
    html += line.toHtmlEscaped() + QStringLiteral("<br>");
  return html + BreakableBeforeSigns(header.objective.toHtmlEscaped()) + QStringLiteral("</p>");
}

QString BreakableBeforeSigns(const QString& text) {
  QString breakable;
  breakable.reserve(text.size() + text.size() / 4);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0 && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
      breakable += QChar(0x200B);
    breakable += text[i];
  }
  return breakable;
}

const StepPage& PageOf(const Lesson& lesson, NumberMode mode, int index) {
  return PagesOf(lesson, mode).pages.at(index);
}

QString PassHeadingHtml(const Lesson& lesson, NumberMode mode, int index) {
  QString html =
      QStringLiteral("<h3>%1</h3>").arg(Escaped(PassHeading(PageOf(lesson, mode, index))));
  if (index == 0 && lesson.PathsDiffer()) html += Paragraph(kPathsDifferNote);
  return html;
}

QString PassReasonsHtml(const Lesson& lesson, NumberMode mode, int index) {
  QString html;
  for (const std::string& reason : PageOf(lesson, mode, index).reasons) html += Paragraph(reason);
  return html;
}

std::string PassHeading(const StepPage& page) {
  std::string heading = page.heading;
  heading += ' ';
  heading += page.title;
  if (page.degenerate) {
    heading += ' ';
    heading += kDegenerateMark;
  }
  return heading;
}

namespace {

// The lines of Memo4 and Edit4 and the messages, as the main window shows them.
QString MainWindowHtml(const Lesson& lesson) {
  QString html;
  if (!lesson.report.empty()) {
    html += QStringLiteral("<p>%1<br>").arg(Escaped(kMemo4Caption));
    for (const std::string& line : lesson.report) html += Escaped(line) + QStringLiteral("<br>");
    html += QStringLiteral("</p><p>%1 %2</p>")
                .arg(Escaped(kEdit4Caption), Escaped(lesson.extreme_value));
  }
  for (const std::string& message : lesson.messages) html += Paragraph(message);
  return html;
}

}  // namespace

QString VerdictPageHtml(const Lesson& lesson, NumberMode mode) {
  const bool fractions = mode == NumberMode::Fractions && !lesson.fraction_verdict.empty();
  const std::vector<std::string>& verdict = fractions ? lesson.fraction_verdict : lesson.verdict;
  QString html = QStringLiteral("<h3>Rezultat</h3>");
  if (fractions && !lesson.fraction_values.empty()) {
    // Laid out as the report: the values, then the extreme value.
    const std::vector<std::string>& values = lesson.fraction_values;
    html += QStringLiteral("<p>%1<br>").arg(Escaped(kMemo4Caption));
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
      html += Escaped(values[i]) + QStringLiteral("<br>");
    html += QStringLiteral("</p><p>%1 %2</p>").arg(Escaped(kEdit4Caption), Escaped(values.back()));
  }
  // The main window's report reads as an optimum even when an artificial
  // variable stays above 0, and it writes decimals: then the verdict comes
  // first, and the report after it as what the main window shows.
  const bool report_first = !fractions && lesson.result.outcome != SolveOutcome::NoFeasibleSolution;
  if (report_first) html += MainWindowHtml(lesson);
  for (const std::string& line : verdict) html += Paragraph(line);
  if (!report_first) {
    const QString main_window = MainWindowHtml(lesson);
    if (!main_window.isEmpty())
      html += QStringLiteral("<h4>Glavni prozor prikazuje:</h4>") + main_window;
  }
  if (lesson.result.exact_replaced)
    html += QStringLiteral("<p><i>%1</i></p>").arg(Escaped(kExactResultNote));
  return html;
}

QString AnalysisHtml(const Sensitivity& analysis) {
  QString html = QStringLiteral("<h3>%1</h3>").arg(Escaped(kAnalysisTitle));
  for (const std::string& note : analysis.notes) html += Paragraph(note);
  if (!analysis.given) return html;
  html += QStringLiteral("<h4>Dualni problem</h4><p>");
  for (const std::string& line : analysis.dual_problem)
    html += Escaped(line) + QStringLiteral("<br>");
  html += QStringLiteral("</p>");
  for (std::size_t t = 0; t < analysis.tables.size(); ++t) {
    const AnalysisTable& table = analysis.tables[t];
    html += QStringLiteral("<h4>%1</h4>").arg(Escaped(table.title)) +
            QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const std::string& header : table.headers) html += Cell(header, CellMark::None, true);
    html += QStringLiteral("</tr>");
    for (const auto& row : table.rows) {
      html += QStringLiteral("<tr>");
      for (const std::string& cell : row) html += Cell(cell);
      html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    for (const std::string& sentence : table.sentences) html += Paragraph(sentence);
    if (t == 0)
      for (const std::string& check : analysis.checks) html += Paragraph(check);
  }
  return html;
}

QStringList PageTitles(const Lesson& lesson, NumberMode mode) {
  QStringList titles;
  for (const StepPage& page : PagesOf(lesson, mode).pages)
    titles << ToQString(page.pass <= 0      ? kOmittedPassesName
                        : page.name.empty() ? PassName(page.pass)
                                            : page.name);
  titles << QStringLiteral("Rezultat");
  return titles;
}

}  // namespace simpleks
