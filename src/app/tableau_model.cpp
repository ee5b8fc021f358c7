/*
 * Lays one simplex step out as rows of text cells, serves them to a Qt table view and paints
 * labels in which "_" marks a subscript. TableauGrid does the whole layout in its constructor, and
 * its accessors then answer by row and column. TableauModel owns one grid and replaces it as a
 * whole between reset signals. SubscriptDelegate asks that grid which cells are labels and paints
 * those through PaintSubscripted; SubscriptedWidth splits a label the same way, so measuring and
 * painting agree.
 */
#include "app/tableau_model.h"

#include <algorithm>

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include "app/lesson_pages.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

// A subscript is set at this share of the font's size, lowered by this
// share of the font's ascent.
constexpr double kSubscriptScale = 0.75;
constexpr double kSubscriptDrop = 0.3;

struct Segment {
  QString text;
  bool subscript = false;
};

// "c_j - z_j" as "c", "j" (lowered), " - z", "j" (lowered): the subscript is
// the run of letters and digits after "_".
std::vector<Segment> Segments(const QString& label) {
  std::vector<Segment> segments;
  QString plain;
  for (qsizetype i = 0; i < label.size(); ++i) {
    if (label[i] != QLatin1Char('_')) {
      plain += label[i];
      continue;
    }
    // The underscore itself is dropped. In "x_12 + y" end runs from 2 to 4, so "12" is lowered and
    // " + y" stays plain.
    qsizetype end = i + 1;
    while (end < label.size() && label[end].isLetterOrNumber()) ++end;
    if (!plain.isEmpty()) segments.push_back({plain, false});
    plain.clear();
    segments.push_back({label.mid(i + 1, end - i - 1), true});
    // The loop's ++i then lands on end, the first character after the subscript; setting i to end
    // would lose that character.
    i = end - 1;
  }
  if (!plain.isEmpty()) segments.push_back({plain, false});
  return segments;
}

QFont SubscriptFont(const QFont& font) {
  QFont smaller = font;
  // Expects a font sized in points, since pointSizeF() gives -1 for one sized in pixels.
  smaller.setPointSizeF(font.pointSizeF() * kSubscriptScale);
  return smaller;
}

}  // namespace

double SubscriptedWidth(const QString& label, const QFont& font, QPaintDevice* device) {
  const QFontMetricsF plain(font, device);
  if (!label.contains(QLatin1Char('_'))) return plain.horizontalAdvance(label);
  const QFontMetricsF lowered(SubscriptFont(font), device);
  double width = 0;
  for (const Segment& segment : Segments(label))
    width += (segment.subscript ? lowered : plain).horizontalAdvance(segment.text);
  return width;
}

// Draws the segments from left to right on one baseline. The full width must be known first,
// because right and centred alignment fix only where the text ends or has its middle. Without
// either flag the label starts at the left edge.
void PaintSubscripted(QPainter& painter, const QRectF& rect, const QString& label, int flags) {
  const QFont font = painter.font();
  const QFontMetricsF metrics(font, painter.device());
  const double width = SubscriptedWidth(label, font, painter.device());
  double x = rect.left();
  if (flags & Qt::AlignRight)
    x = rect.right() - width;
  else if (flags & Qt::AlignHCenter)
    x = rect.center().x() - width / 2;
  // Centres the span from ascent to descent. With a centre of 50, ascent 12 and descent 4 the
  // baseline is 54, so the text reaches from 42 to 58; a subscript then sits at 54 + 12 * 0.3 =
  // 57.6.
  const double baseline = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  const QFont lowered = SubscriptFont(font);
  for (const Segment& segment : Segments(label)) {
    painter.setFont(segment.subscript ? lowered : font);
    const double y = baseline + (segment.subscript ? metrics.ascent() * kSubscriptDrop : 0);
    painter.drawText(QPointF(x, y), segment.text);
    // Measured with the font just set, so the next segment starts where this one ends.
    x += QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(segment.text);
  }
  painter.setFont(font);
}

// Each row starts with three cells (two for labels and costs, one for the right-hand side),
// followed by one per variable. With 4 variables that makes 7 columns, or 8 when the ratio column
// is added. A page whose pass is 0 or less leaves the grid without rows and columns.
TableauGrid::TableauGrid(const StepPage& page) {
  if (page.pass <= 0) return;
  const int entering = page.entering_column;
  // The dual simplex method's ratios are by column, in a row of their own.
  const bool ratios = entering >= 0 && page.column_ratios.empty();
  // A negative entering column equals no j, so nothing is marked then.
  auto column_mark = [&](std::size_t j) {
    return static_cast<int>(j) == entering ? CellMark::EnteringColumn : CellMark::None;
  };
  auto text = [](const std::string& s) { return ToQString(s); };
  const Cell empty;

  std::vector<Cell> costs = {{kCostRowLabel, CellMark::None, Kind::Label}, empty, empty};
  for (std::size_t j = 0; j < page.costs.size(); ++j)
    costs.push_back({text(page.costs[j]), column_mark(j)});
  if (ratios) costs.push_back(empty);
  AddRow(std::move(costs));

  std::vector<Cell> header = {{kBasisLabel, CellMark::None, Kind::Label},
                              {kBasisCostLabel, CellMark::None, Kind::Label},
                              {kRhsLabel, CellMark::None, Kind::Label}};
  for (std::size_t j = 0; j < page.columns.size(); ++j)
    header.push_back({text(page.columns[j]), column_mark(j), Kind::Label});
  // The at() throws std::out_of_range if the entering column is not among the page's columns.
  if (ratios)
    header.push_back({QStringLiteral("B / ") + text(page.columns.at(entering)),
                      CellMark::EnteringColumn, Kind::Label});
  AddRow(std::move(header));

  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    const TableauRow& tableau_row = page.rows[i];
    const int r = static_cast<int>(i);
    // Column -1 asks for the mark of the row as a whole; the three leading cells and the ratio
    // cell share it.
    const CellMark row_mark = MarkOf(page, r, -1);
    std::vector<Cell> row = {{text(tableau_row.basis), row_mark, Kind::Label},
                             {text(tableau_row.cost), row_mark},
                             {text(tableau_row.rhs), row_mark}};
    for (std::size_t j = 0; j < tableau_row.cells.size(); ++j)
      row.push_back({text(tableau_row.cells[j]), MarkOf(page, r, static_cast<int>(j))});
    if (ratios)
      row.push_back({i < page.ratios.size() ? text(page.ratios[i]) : QString(), row_mark});
    AddRow(std::move(row));
  }

  // Taken before the optional z_j row is added, so it names whichever footer row comes first. With
  // 3 basic variables the body is rows 2 to 4 and the footer starts at 5.
  footer_row_ = RowCount();
  if (!page.z_row.empty()) {
    std::vector<Cell> z = {
        {kZRowLabel, CellMark::None, Kind::Label}, empty, {text(page.objective_value)}};
    for (const std::string& value : page.z_row) z.push_back({text(value)});
    if (ratios) z.push_back(empty);
    AddRow(std::move(z));
  }

  std::vector<Cell> reduced = {{kReducedCostLabel, CellMark::None, Kind::Label}, empty, empty};
  for (std::size_t j = 0; j < page.reduced_costs.size(); ++j)
    reduced.push_back({text(page.reduced_costs[j]), column_mark(j)});
  if (ratios) reduced.push_back(empty);
  AddRow(std::move(reduced));
  // Column ratios rule out the ratio column (see ratios above), so this last row needs no padding
  // cell at its end.
  if (page.column_ratios.empty()) return;
  std::vector<Cell> column_ratios = {
      {kColumnRatioLabel, CellMark::None, Kind::Label}, empty, empty};
  for (std::size_t j = 0; j < page.column_ratios.size(); ++j)
    column_ratios.push_back({text(page.column_ratios[j]), column_mark(j)});
  AddRow(std::move(column_ratios));
}

// The grid is as wide as its longest row. Shorter rows are not padded here; the accessors answer
// for their missing cells.
void TableauGrid::AddRow(std::vector<Cell> row) {
  columns_ = std::max(columns_, static_cast<int>(row.size()));
  cells_.push_back(std::move(row));
}

// Returns a reference, so a cell missing from a short row needs an empty string that outlives the
// call. A row out of range throws from at().
const QString& TableauGrid::Text(int row, int column) const {
  static const QString kEmpty;
  const auto& cells = cells_.at(row);
  return column < static_cast<int>(cells.size()) ? cells[column].text : kEmpty;
}

CellMark TableauGrid::Mark(int row, int column) const {
  const auto& cells = cells_.at(row);
  return column < static_cast<int>(cells.size()) ? cells[column].mark : CellMark::None;
}

TableauGrid::Kind TableauGrid::KindOf(int row, int column) const {
  const auto& cells = cells_.at(row);
  return column < static_cast<int>(cells.size()) ? cells[column].kind : Kind::Number;
}

std::vector<double> TableauGrid::ColumnWidths(const QFont& number_font, const QFont& label_font,
                                              QPaintDevice* device,
                                              std::vector<double>* footer) const {
  const QFontMetricsF numbers(number_font, device);
  std::vector<double> widths(columns_, 0.0);
  if (footer) footer->assign(columns_, 0.0);
  for (int r = 0; r < RowCount(); ++r) {
    // Without a footer vector all rows share one set of widths; with it, long values in the footer
    // rows do not widen the columns above.
    std::vector<double>& measured = footer && r >= footer_row_ ? *footer : widths;
    const auto& row = cells_[r];
    for (std::size_t j = 0; j < row.size(); ++j) {
      const Cell& cell = row[j];
      if (cell.text.isEmpty()) continue;
      const double width = cell.kind == Kind::Label
                               ? SubscriptedWidth(cell.text, label_font, device)
                               : numbers.horizontalAdvance(cell.text);
      measured[j] = std::max(measured[j], width);
    }
  }
  return widths;
}

void TableauModel::SetPage(const StepPage& page) {
  // The reset signals must enclose the change: attached views then drop their old indexes and ask
  // for the new row and column counts.
  beginResetModel();
  grid_ = TableauGrid(page);
  endResetModel();
}

void TableauModel::Clear() {
  beginResetModel();
  grid_ = TableauGrid();
  endResetModel();
}

int TableauModel::rowCount(const QModelIndex& parent) const {
  // A table has no child items, so a valid parent gets 0, as Qt expects of flat models.
  return parent.isValid() ? 0 : grid_.RowCount();
}

int TableauModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : grid_.ColumnCount();
}

QVariant TableauModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole: return grid_.Text(row, column);
    case Qt::BackgroundRole: {
      const QString colour = MarkColour(grid_.Mark(row, column));
      // An invalid QVariant leaves the view's own background in place.
      return colour.isEmpty() ? QVariant() : QVariant(QColor(colour));
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
  }
}

void SubscriptDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // The cast gives null when another model, such as a proxy, stands between; cells are then
  // painted in the usual way.
  const auto* model = qobject_cast<const TableauModel*>(index.model());
  if (!model || model->Grid().KindOf(index.row(), index.column()) != TableauGrid::Kind::Label) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString label = item.text;
  // With its text removed, the style draws only the rest of the item, such as the background and
  // selection. The label kept above is painted over it; otherwise it would appear twice, once with
  // a raw "_".
  item.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : nullptr;
  if (style) style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
  // The painter goes on to other cells, so the font and pen set here must not stay on it.
  painter->save();
  QFont bold = item.font;
  bold.setBold(true);
  painter->setFont(bold);
  painter->setPen(item.palette.color(QPalette::Text));
  const int margin =
      style ? style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1 : 3;
  PaintSubscripted(*painter, QRectF(item.rect).adjusted(margin, 0, -margin, 0), label,
                   Qt::AlignRight);
  painter->restore();
}

}  // namespace simpleks
