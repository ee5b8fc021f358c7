/*
 * Turns a solved lesson into the rich text of its pages: the task header, the heading and reasons
 * of a pass, the verdict and the analysis. PagesOf picks the run, and PageOf, PageTitles and the
 * pass texts all go through it, so an index names the same pass in each. Lesson text is escaped
 * before it enters markup, while TaskHeaderOf, PassHeading and PageTitles return plain text. For
 * long formulas StartsTerm finds where a term begins, and TermsOf and BreakableBeforeSigns both
 * follow it. The functions that break a QTextDocument must run after setHtml.
 */
#include "app/lesson_pages.h"

#include <utility>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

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
  // Each mode falls back to the other run when its own has no pages; if both are empty, the result
  // is empty too. The reference points into the lesson, and PdfRunningHead compares its address to
  // learn which run was chosen, so a copy must not be returned.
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

namespace {

// A sign that starts a term or a relation: it follows the end of a term (a
// digit, a letter, a closing bracket), and it is not the sign of an
// exponent ("1.5E+12").
bool StartsTerm(const QString& text, qsizetype i) {
  const QChar sign = text[i];
  const bool relation = sign == QLatin1Char('<') || sign == QLatin1Char('>');
  if (i == 0 || !(relation || sign == QLatin1Char('+') || sign == QLatin1Char('-'))) return false;
  const QChar before = text[i - 1];
  // A sign after another sign stays with it: in x1>=-3 the minus follows the equals sign, so the
  // text splits into x1 and >=-3.
  if (!before.isLetterOrNumber() && before != QLatin1Char(')')) return false;
  // In 1.5E+12 the plus follows E and E follows the digit 5, so the number stays whole. An e with
  // no digit before it, as in ae+2, does not count as an exponent.
  const bool exponent =
      (before == QLatin1Char('E') || before == QLatin1Char('e')) && i > 1 && text[i - 2].isDigit();
  return relation || !exponent;
}

}  // namespace

QStringList TermsOf(const QString& text) {
  QStringList terms;
  qsizetype start = 0;
  for (qsizetype i = 1; i < text.size(); ++i)
    if (StartsTerm(text, i)) {
      terms << text.mid(start, i - start);
      start = i;
    }
  // The last term has no sign after it. Empty text also ends here and gives a list of one empty
  // string, not an empty list.
  terms << text.mid(start);
  return terms;
}

QString BreakableBeforeSigns(const QString& text) {
  QString breakable;
  breakable.reserve(text.size() + text.size() / 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The test reads the original text, since an inserted character would hide the letter or digit
    // before the sign. 3x1+2 grows from 5 characters to 7, one on each side of the plus; a sign at
    // the start gets the joiner alone.
    if (StartsTerm(text, i)) breakable += QChar(0x200B);
    breakable += text[i];
    // Lines may break after a hyphen: never after a sign.
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) breakable += QChar(0x2060);
  }
  return breakable;
}

const StepPage& PageOf(const Lesson& lesson, NumberMode mode, int index) {
  // The index counts in the run PagesOf returns, which may not be the one `mode` names. PageTitles
  // has one more entry than there are pages, so its last index is not valid here.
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

// The lines of Memo4 and Edit4 (unless `report` is false) and the messages,
// as the main window shows them.
QString MainWindowHtml(const Lesson& lesson, bool report = true) {
  QString html;
  // When the report is left out and there are no messages the result is an empty string, which
  // VerdictPageHtml tests before it writes its heading.
  if (report && !lesson.report.empty()) {
    html += QStringLiteral("<p>%1<br>").arg(Escaped(kMemo4Caption));
    for (const std::string& line : lesson.report) html += Escaped(line) + QStringLiteral("<br>");
    html += QStringLiteral("</p><p>%1 %2</p>")
                .arg(Escaped(kEdit4Caption), Escaped(lesson.extreme_value));
  }
  for (const std::string& message : lesson.messages) html += Paragraph(message);
  return html;
}

// "X2=10" as "X2" and "10"; "maxF(X)=  20.00000" as "maxF(X)" and "20.00000";
// a heading line as itself and nothing.
std::pair<QString, QString> NameAndValue(const std::string& line) {
  const QString text = ToQString(line);
  const qsizetype equals = text.indexOf(QLatin1Char('='));
  if (equals < 0) return {text, QString()};
  return {text.left(equals), text.mid(equals + 1).trimmed()};
}

// The run's exact values with the main window's decimals beside them where
// they read otherwise ("X2=10 (10.00000)"), so that each variable is listed
// once; empty when the report lists other variables (the 32-bit run ended
// in another basis), whose lines are then shown apart.
std::vector<std::string> ValuesWithDecimals(const Lesson& lesson) {
  std::vector<std::string> decimals = lesson.report;
  // The exact values end with the extreme value, so it is appended here to give both lists one
  // layout: three report lines pair with four exact values.
  decimals.push_back(lesson.extreme_value);
  const std::vector<std::string>& values = lesson.fraction_values;
  if (decimals.size() != values.size()) return {};
  std::vector<std::string> merged;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto [name, exact] = NameAndValue(values[i]);
    const auto [shown_name, shown] = NameAndValue(decimals[i]);
    // One differing name drops the whole merge, also the pairs already matched; the caller then
    // shows the exact values alone and the report apart.
    if (name != shown_name) return {};
    merged.push_back(values[i]);
    // Values are compared as text: 10 and 10.00000 differ, so the decimals are added. A heading
    // line without an equals sign has an empty value on both sides and gets none.
    if (shown != exact) merged.back() += " (" + shown.toStdString() + ")";
  }
  return merged;
}

}  // namespace

QString VerdictPageHtml(const Lesson& lesson, NumberMode mode) {
  const bool fractions = mode == NumberMode::Fractions && !lesson.fraction_verdict.empty();
  const std::vector<std::string>& verdict = fractions ? lesson.fraction_verdict : lesson.verdict;
  QString html = QStringLiteral("<h3>Rezultat</h3>");
  const std::vector<std::string> merged = fractions && !lesson.fraction_values.empty()
                                              ? ValuesWithDecimals(lesson)
                                              : std::vector<std::string>();
  if (fractions && !lesson.fraction_values.empty()) {
    // Laid out as the report: the values, then the extreme value.
    const std::vector<std::string>& values = merged.empty() ? lesson.fraction_values : merged;
    html += QStringLiteral("<p>%1<br>").arg(Escaped(kMemo4Caption));
    // The last entry is the extreme value and goes under its own caption below. The list is not
    // empty here, so back() has an entry to read.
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
    // A merged list already carries the report's decimals, so the report is left out and the
    // messages alone remain. With no merge, as in decimals with no feasible solution, it is shown
    // whole.
    const QString main_window = MainWindowHtml(lesson, merged.empty());
    if (!main_window.isEmpty())
      html += QStringLiteral("<h4>Glavni prozor prikazuje:</h4>") + main_window;
  }
  if (lesson.result.exact_replaced)
    html += QStringLiteral("<p><i>%1</i></p>").arg(Escaped(kExactResultNote));
  return html;
}

namespace {

QString AnalysisTableHtml(const AnalysisTable& table) {
  QString html = QStringLiteral("<h4>%1</h4>").arg(Escaped(table.title)) +
                 QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
  // Header cells come out bold, and RepeatTableHeaders counts the bold rows at the top of a table
  // to repeat them on each PDF page it reaches.
  for (const std::string& header : table.headers) html += Cell(header, CellMark::None, true);
  html += QStringLiteral("</tr>");
  for (const auto& row : table.rows) {
    html += QStringLiteral("<tr>");
    for (const std::string& cell : row) html += Cell(cell);
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
  for (const std::string& sentence : table.sentences) html += Paragraph(sentence);
  return html;
}

}  // namespace

QString AnalysisHtml(const Sensitivity& analysis) {
  QString html = QStringLiteral("<h3>%1</h3>").arg(Escaped(kAnalysisTitle));
  for (const std::string& note : analysis.notes) html += Paragraph(note);
  if (!analysis.dual_problem.empty()) {
    html += QStringLiteral("<h4>Dualni problem</h4><p>");
    for (const std::string& line : analysis.dual_problem)
      html += Escaped(line) + QStringLiteral("<br>");
    html += QStringLiteral("</p>") + AnalysisTableHtml(analysis.dual_construction);
    for (const std::string& note : analysis.dual_notes) html += Paragraph(note);
  }
  // Without `given` the text ends after the notes and the dual problem, which do not depend on
  // that flag.
  if (!analysis.given) return html;
  for (std::size_t t = 0; t < analysis.tables.size(); ++t) {
    html += AnalysisTableHtml(analysis.tables[t]);
    if (t == kDualSolutionTable)
      for (const std::string& check : analysis.checks) html += Paragraph(check);
  }
  return html;
}

QStringList PageTitles(const Lesson& lesson, NumberMode mode) {
  // A page with pass 0 or less takes the omitted-passes name even if it has a name of its own;
  // otherwise its own name goes before the one made from the pass number.
  QStringList titles;
  for (const StepPage& page : PagesOf(lesson, mode).pages)
    titles << ToQString(page.pass <= 0      ? kOmittedPassesName
                        : page.name.empty() ? PassName(page.pass)
                                            : page.name);
  titles << QStringLiteral("Rezultat");
  return titles;
}

std::vector<QTextBlock> TableCellBlocks(const QTextDocument& document) {
  std::vector<QTextBlock> blocks;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    const auto* table = qobject_cast<const QTextTable*>(frame);
    if (!table) continue;
    for (int r = 0; r < table->rows(); ++r)
      for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        for (auto it = cell.begin(); !it.atEnd(); ++it) blocks.push_back(it.currentBlock());
      }
  }
  return blocks;
}

namespace {

// A block of one format written again with its breaks between terms; a
// block of several formats (a bold word in a sentence) is left as it is.
void BreakBlockBetweenTerms(const QTextBlock& block) {
  const QString breakable = BreakableBeforeSigns(block.text());
  if (breakable.size() == block.text().size()) return;
  auto fragment = block.begin();
  // A fragment is a run of one format. If a second one follows, writing the text back in a single
  // format would lose the other.
  if (!fragment.atEnd() && !(++fragment).atEnd()) return;
  QTextCursor cursor(block);
  // The selection stops before the block's end, so the new text stays in the same paragraph or
  // cell.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(breakable, cursor.charFormat());
}

}  // namespace

void BreakTableCellsBetweenTerms(QTextDocument& document) {
  for (const QTextBlock& block : TableCellBlocks(document)) BreakBlockBetweenTerms(block);
}

void BreakFormulasBetweenTerms(QTextDocument& document) {
  // The blocks are listed before the first edit, so the walk does not run over changing text.
  // Table cells are among them: calling BreakTableCellsBetweenTerms as well would put a second
  // joiner after each plus or minus.
  std::vector<QTextBlock> blocks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    blocks.push_back(block);
  for (const QTextBlock& block : blocks) BreakBlockBetweenTerms(block);
}

}  // namespace simpleks
