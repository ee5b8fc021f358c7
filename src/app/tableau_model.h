// One simplex tableau as a grid, the way it is written on paper: the c_j
// row, the header row, a row per basic variable, the z_j row and the
// c_j - z_j row. The steps window shows it in a table view and the PDF
// paints the same cells, so both read alike.
#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QFont>
#include <QString>
#include <QStyledItemDelegate>

#include "teaching/step_model.h"

namespace simpleks {

// A label with subscripts: the pages keep "c_j - z_j" as plain text, the
// grid and the PDF set the j after each "_" lowered and smaller.
double SubscriptedWidth(const QString& label, const QFont& font, QPaintDevice* device = nullptr);
// Paints the label in `rect` with the painter's font, aligned by `flags`
// (Qt::AlignLeft/AlignRight/AlignHCenter, always centred vertically).
void PaintSubscripted(QPainter& painter, const QRectF& rect, const QString& label, int flags);

// The grid's cells, independent of any view. Row 0 is the c_j row, row 1
// the header; the z_j row is there only when the page has one.
class TableauGrid {
 public:
  enum class Kind { Label, Number };

  TableauGrid() = default;
  explicit TableauGrid(const StepPage& page);

  int RowCount() const { return static_cast<int>(cells_.size()); }
  int ColumnCount() const { return columns_; }
  // The first columns that name a row (Baza, c_B): repeated when the grid
  // is split into blocks of columns.
  static constexpr int kLabelColumns = 2;
  // The first of the rows below the basic variables' (z_j, c_j - z_j).
  int FooterRow() const { return footer_row_; }

  const QString& Text(int row, int column) const;
  CellMark Mark(int row, int column) const;
  Kind KindOf(int row, int column) const;
  // The widest text of each column in these fonts (labels are bold),
  // without padding, measured once per page. With `footer`, the rows from
  // FooterRow() on are measured into it rather than with the rest.
  std::vector<double> ColumnWidths(const QFont& number_font, const QFont& label_font,
                                   QPaintDevice* device = nullptr,
                                   std::vector<double>* footer = nullptr) const;

 private:
  struct Cell {
    QString text;
    CellMark mark = CellMark::None;
    Kind kind = Kind::Number;
  };
  void AddRow(std::vector<Cell> row);

  std::vector<std::vector<Cell>> cells_;
  int columns_ = 0;
  int footer_row_ = 0;
};

class TableauModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Shows `page`; a page without a tableau empties the grid.
  void SetPage(const StepPage& page);
  void Clear();
  const TableauGrid& Grid() const { return grid_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  TableauGrid grid_;
};

// Paints label cells bold with their subscripts; every other cell as usual.
class SubscriptDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace simpleks
