// The pages of the steps window and of its PDF, as rich text: the task at
// the top, a page per simplex pass with the texts around its tableau (the
// tableau itself is a grid, tableau_model.h), and the verdict. The lines of
// the passes and the verdict come from the teaching library; the headings
// and the frame around them are written here.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "teaching/lesson.h"

class QTextBlock;
class QTextDocument;

namespace simpleks {

// Which run the pages show: the exact one in fractions or the 32-bit one.
enum class NumberMode { Fractions, Decimals };

// The run shown in `mode`, or the other one when that one has no pages.
const StepModel& PagesOf(const Lesson& lesson, NumberMode mode);
// The task as it heads the steps window and every PDF of it: "Zadatak broj
// 3", the description's lines, and "Funkcija cilja: max F=3x1+2x2".
struct TaskHeader {
  QString title;
  QStringList description;
  QString objective;
};
TaskHeader TaskHeaderOf(const Lesson& lesson);
QString TaskHeaderHtml(const Lesson& lesson);
// The terms of `text`, split before each sign that starts a term or a
// relation: "3x1+0.1x2<=2.7" is "3x1", "+0.1x2", "<=2.7"; "-3/5-(6/5)M" is
// "-3/5", "-(6/5)M".
QStringList TermsOf(const QString& text);
// `text` with a zero-width space between its terms and a word joiner after
// each sign: a long formula, or a number with an M term, goes on over lines
// between its terms, never inside a number, a fraction or an M term.
QString BreakableBeforeSigns(const QString& text);
// The same in the text of every table cell of `document`: with lines that
// break between words only, a constraint in a narrow column goes on over
// lines between its terms, and no number is cut.
void BreakTableCellsBetweenTerms(QTextDocument& document);
// The same for every block of the document: the table cells and the lines
// of formulas between them (the dual problem's constraints).
void BreakFormulasBetweenTerms(QTextDocument& document);
// The text blocks of every table cell of `document`, row by row.
std::vector<QTextBlock> TableCellBlocks(const QTextDocument& document);
// Page `index` (from 0) of the run shown in `mode`.
const StepPage& PageOf(const Lesson& lesson, NumberMode mode, int index);
// What stands above the page's tableau: its heading, and on the first page
// whether the two runs went different ways.
QString PassHeadingHtml(const Lesson& lesson, NumberMode mode, int index);
// What stands below it: why each choice was made, or why the run ended.
QString PassReasonsHtml(const Lesson& lesson, NumberMode mode, int index);
// "Korak 2: Simpleks tabela:", flagged when the pass moves no vertex.
std::string PassHeading(const StepPage& page);
inline constexpr const char* kDegenerateMark = "(degenerisan korak: kolicnik 0)";
// The result, what it means, and how it was found, in the numbers of `mode`;
// the main window's report after the verdict where it would contradict it.
QString VerdictPageHtml(const Lesson& lesson, NumberMode mode);
// The dual problem and the sensitivity analysis: the notes, the dual
// problem, and each table with its sentences.
QString AnalysisHtml(const Sensitivity& analysis);
// The titles of the pages, in order: "Korak 1", ..., "Rezultat".
QStringList PageTitles(const Lesson& lesson, NumberMode mode);

// The background of a marked tableau cell.
QString MarkColour(CellMark mark);

}  // namespace simpleks
