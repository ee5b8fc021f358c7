// Where a side window (the steps, the picture, the analysis) opens: whole on
// the screen that holds the main window, each in a place of its own around
// it where there is room, otherwise beside it or over it, shrunk to what the
// screen can show.
#pragma once

#include <optional>

#include <QRect>
#include <QSize>

class QWidget;

namespace simpleks {

// The frame of the side window, in the screen's coordinates. `room` is the
// screen's available geometry, `main_frame` the main window's frame,
// `wanted` the side window's size with its frame; `least_width` is the
// narrowest it may be made to stand beside the main window (narrower than
// that, it opens over it). `offset` staggers the side windows so that
// none hides another's title bar.
QRect PlaceSideWindow(const QRect& room, const QRect& main_frame, QSize wanted, int least_width,
                      int offset);

// The three places around the main window, one for each side window, so
// that the side windows open tiled. The main window's edges split the room:
// Beside lies on the side with more room, level with the main window and
// reaching up or down to the screen's edge; Under lies under (or over) the
// main window, from the screen's edge on its other side; Across takes the
// corner between them.
enum class SideSlot { Beside, Under, Across };

// The frame of a side window in `slot`: `wanted` shrunk to the place, near
// the main window. Nothing when the place is smaller than `least`.
std::optional<QRect> TileSideWindow(const QRect& room, const QRect& main_frame, QSize wanted,
                                    QSize least, SideSlot slot);

// Shows `window` and brings it to the front: the first time in its slot
// around `main_window` (TileSideWindow), or where there is no room for it
// there, beside it (PlaceSideWindow), on the screen that holds it; after
// that where the user left it.
void ShowBeside(QWidget* window, QWidget* main_window, SideSlot slot);

}  // namespace simpleks
