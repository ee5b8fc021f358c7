// Where a side window (the steps, the picture, the analysis) opens: whole on
// the screen that holds the main window, beside it where there is room,
// otherwise over it, shrunk to what the screen can show.
#pragma once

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

// Shows `window` and brings it to the front: the first time beside
// `main_window` (PlaceSideWindow), on the screen that holds it; after that
// where the user left it.
void ShowBeside(QWidget* window, QWidget* main_window, int offset);

}  // namespace simpleks
