#include "app/placement.h"

#include <algorithm>

#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace simpleks {
namespace {

constexpr int kGap = 8;  // between the main window and one beside it
// A side window narrower than this opens over the main window rather than
// beside it.
constexpr int kLeastSideWidth = 480;
// A side window smaller than this in its tile opens beside the main window
// instead, over the others if it must: a window too small to read helps
// nobody.
constexpr QSize kLeastTile(400, 300);
// How far apart the side windows stand when they open over one another.
constexpr int kStagger = 32;

int Clamped(int start, int length, int room_start, int room_length) {
  return std::max(room_start, std::min(start, room_start + room_length - length));
}

}  // namespace

QRect PlaceSideWindow(const QRect& room, const QRect& main_frame, QSize wanted, int least_width,
                      int offset) {
  QSize size = wanted.boundedTo(room.size());
  const int top = Clamped(main_frame.top() + offset, size.height(), room.top(), room.height());
  const int right_room = room.right() - (main_frame.right() + kGap + offset);
  const int left_room = (main_frame.left() - kGap - offset) - room.left();
  // The side with room for the whole window, else the wider one when the
  // window still reads there.
  const bool right =
      right_room >= size.width() || (left_room < size.width() && right_room >= left_room);
  const int beside = right ? right_room : left_room;
  if (beside >= std::min(size.width(), least_width)) {
    size.setWidth(std::min(size.width(), beside));
    const int left = right ? main_frame.right() + 1 + kGap + offset
                           : main_frame.left() - kGap - offset - size.width();
    return QRect(QPoint(left, top), size);
  }
  const int left = Clamped(main_frame.left() + offset, size.width(), room.left(), room.width());
  return QRect(QPoint(left, top), size);
}

std::optional<QRect> TileSideWindow(const QRect& room, const QRect& main_frame, QSize wanted,
                                    QSize least, SideSlot slot) {
  const bool right = room.right() - main_frame.right() >= main_frame.left() - room.left();
  const bool below = room.bottom() - main_frame.bottom() >= main_frame.top() - room.top();
  // The column beside the main window and the row under it, and the main
  // window's own column and row, each reaching to the screen's edge.
  const int side_left = right ? main_frame.right() + 1 + kGap : room.left();
  const int side_right = right ? room.right() : main_frame.left() - 1 - kGap;
  const int own_left = right ? room.left() : main_frame.left();
  const int own_right = right ? main_frame.right() : room.right();
  const int row_top = below ? main_frame.bottom() + 1 + kGap : room.top();
  const int row_bottom = below ? room.bottom() : main_frame.top() - 1 - kGap;
  const int band_top = below ? room.top() : main_frame.top();
  const int band_bottom = below ? main_frame.bottom() : room.bottom();
  QRect cell;
  switch (slot) {
    case SideSlot::Beside: cell.setCoords(side_left, band_top, side_right, band_bottom); break;
    case SideSlot::Under: cell.setCoords(own_left, row_top, own_right, row_bottom); break;
    case SideSlot::Across: cell.setCoords(side_left, row_top, side_right, row_bottom); break;
  }
  const QSize size = wanted.boundedTo(cell.size());
  if (size.width() < least.width() || size.height() < least.height()) return std::nullopt;
  // Against the main window: its top edge (or its side edge under it), else
  // the cell's edge that meets it.
  const int left = slot == SideSlot::Under
                       ? Clamped(right ? main_frame.left() : main_frame.right() + 1 - size.width(),
                                 size.width(), cell.left(), cell.width())
                       : (right ? cell.left() : cell.right() + 1 - size.width());
  const int top = slot == SideSlot::Beside
                      ? Clamped(main_frame.top(), size.height(), cell.top(), cell.height())
                      : (below ? cell.top() : cell.bottom() + 1 - size.height());
  return QRect(QPoint(left, top), size);
}

// The side window's frame is not known before it is first shown; it is
// taken to be as wide as the main window's.
void ShowBeside(QWidget* window, QWidget* main_window, SideSlot slot) {
  if (!window->isVisible() && !window->property("placed").toBool()) {
    if (const QScreen* screen = main_window->screen()) {
      const QRect frame = main_window->frameGeometry();
      const QSize decoration = frame.size() - main_window->geometry().size();
      const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
      const QSize wanted = window->size().expandedTo(least) + decoration;
      const QRect room = screen->availableGeometry();
      const std::optional<QRect> tile =
          TileSideWindow(room, frame, wanted, kLeastTile.expandedTo(least + decoration), slot);
      const QRect place =
          tile ? *tile
               : PlaceSideWindow(room, frame, wanted,
                                 std::max(kLeastSideWidth, least.width() + decoration.width()),
                                 kStagger * static_cast<int>(slot));
      window->resize(place.size() - decoration);
      window->move(place.topLeft());
    }
    window->setProperty("placed", true);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace simpleks
