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

// The side window's frame is not known before it is first shown; it is
// taken to be as wide as the main window's.
void ShowBeside(QWidget* window, QWidget* main_window, int offset) {
  if (!window->isVisible() && !window->property("placed").toBool()) {
    if (const QScreen* screen = main_window->screen()) {
      const QRect frame = main_window->frameGeometry();
      const QSize decoration = frame.size() - main_window->geometry().size();
      const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
      const QRect place = PlaceSideWindow(
          screen->availableGeometry(), frame, window->size().expandedTo(least) + decoration,
          std::max(kLeastSideWidth, least.width() + decoration.width()), offset);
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
