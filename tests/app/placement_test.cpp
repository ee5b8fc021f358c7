// Where a side window opens, on a table of screens and main windows.
#include <QTest>

#include <optional>
#include <utility>
#include <vector>

#include "app/placement.h"

using namespace simpleks;

// Checks two placement functions against tables of rectangles, one row per arrangement of screen
// and main window. PlaceSideWindow() gets a wanted size and a stagger and must give a rectangle
// inside the screen, while TileSideWindow() gets a slot and may give nothing. Qt Test runs a _data
// slot first and then its partner once per row, so a column must be fetched under the name and
// type it was added with. No window is opened; the tests are plain integer geometry.
class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void SideWindowLiesWholeOnTheScreen_data();
  void SideWindowLiesWholeOnTheScreen();
  void SideWindowsOpenTiled_data();
  void SideWindowsOpenTiled();
};

void PlacementTest::SideWindowLiesWholeOnTheScreen_data() {
  QTest::addColumn<QRect>("room");
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QSize>("wanted");
  QTest::addColumn<int>("offset");
  QTest::addColumn<QRect>("expected");
  const QRect screen(0, 0, 1280, 870);  // 1280 x 900 less a panel
  const QRect wide(0, 0, 1920, 1050);
  const QSize steps(836, 600);
  // The gap between the windows is 8: 192 + 523 + 8 = 723.
  QTest::newRow("room on the right")
      << wide << QRect(192, 104, 523, 420) << steps << 0 << QRect(723, 104, 836, 600);
  QTest::newRow("staggered by the offset")
      << wide << QRect(192, 104, 523, 420) << steps << 32 << QRect(755, 136, 836, 600);
  // The right side has only 1920 - 1831 = 89 left, so the window goes left: 1300 - 8 - 836 = 456.
  QTest::newRow("room on the left only")
      << wide << QRect(1300, 104, 523, 420) << steps << 0 << QRect(456, 104, 836, 600);
  // 1280 - 723 = 557 is under the wanted 836 but not under the 480 the test passes, so the width
  // shrinks and the side stays.
  QTest::newRow("narrower beside the main window")
      << screen << QRect(192, 104, 523, 420) << steps << 0 << QRect(723, 104, 557, 600);
  // The right side leaves 349 and the left 392, both under 480, so the window takes the main
  // window's own corner.
  QTest::newRow("no room beside: over it")
      << screen << QRect(400, 104, 523, 420) << steps << 0 << QRect(400, 104, 836, 600);
  // Pulled up because 300 + 600 would pass the bottom edge: 870 - 600 = 270.
  QTest::newRow("main window moved right: on its left, pulled up")
      << screen << QRect(1000, 300, 523, 420) << steps << 0 << QRect(156, 270, 836, 600);
  QTest::newRow("wide main window: over it, pulled up")
      << screen << QRect(300, 300, 900, 420) << steps << 0 << QRect(300, 270, 836, 600);
  QTest::newRow("too large for the screen: shrunk")
      << QRect(0, 0, 800, 600) << QRect(100, 50, 523, 420) << QSize(1000, 900) << 0
      << QRect(0, 0, 800, 600);
  QTest::newRow("second screen") << QRect(1280, 0, 1280, 870) << QRect(1300, 100, 523, 420) << steps
                                 << 0 << QRect(1831, 100, 729, 600);
}

void PlacementTest::SideWindowLiesWholeOnTheScreen() {
  QFETCH(QRect, room);
  QFETCH(QRect, main);
  QFETCH(QSize, wanted);
  QFETCH(int, offset);
  QFETCH(QRect, expected);
  const QRect place = PlaceSideWindow(room, main, wanted, 480, offset);
  QCOMPARE(place, expected);
  QVERIFY(room.contains(place));
}

// The steps, the picture and the analysis as they open, with their frames.
const QSize kSteps(836, 600), kPicture(656, 560), kAnalysis(916, 660);
const QSize kLeast(400, 300);

void PlacementTest::SideWindowsOpenTiled_data() {
  QTest::addColumn<QRect>("room");
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QRect>("steps");  // empty: no tile, placed beside
  QTest::addColumn<QRect>("picture");
  QTest::addColumn<QRect>("analysis");
  const QRect wide(0, 0, 1920, 1050);
  // Steps end level with the main window at 104 + 420 = 524. The lower row starts 8 below, at 532,
  // and has 1050 - 532 = 518 of height. The picture's right edge meets the main window's: 715 -
  // 656 = 59.
  QTest::newRow("wide screen") << wide << QRect(192, 104, 523, 420) << QRect(723, 0, 836, 524)
                               << QRect(59, 532, 656, 518) << QRect(723, 532, 916, 518);
  QTest::newRow("1280 x 1024: shrunk to their tiles")
      << QRect(0, 0, 1280, 1024) << QRect(192, 104, 523, 460) << QRect(723, 0, 557, 564)
      << QRect(59, 572, 656, 452) << QRect(723, 572, 557, 452);
  QTest::newRow("main window on the right")
      << wide << QRect(1300, 104, 523, 420) << QRect(456, 0, 836, 524) << QRect(1300, 532, 620, 518)
      << QRect(376, 532, 916, 518);
  // Below the main window only 22 remain, so the row goes above, ending at 600 - 8 = 592: 592 -
  // 560 = 32 for the picture.
  QTest::newRow("main window low: the row over it")
      << wide << QRect(192, 600, 523, 420) << QRect(723, 600, 836, 450) << QRect(59, 32, 656, 560)
      << QRect(723, 0, 916, 592);
  QTest::newRow("small screen: no tile beside")
      << QRect(0, 0, 800, 600) << QRect(100, 50, 523, 460) << QRect() << QRect() << QRect();
}

void PlacementTest::SideWindowsOpenTiled() {
  QFETCH(QRect, room);
  QFETCH(QRect, main);
  QFETCH(QRect, steps);
  QFETCH(QRect, picture);
  QFETCH(QRect, analysis);
  struct Window {
    const char* name;
    SideSlot slot;
    QSize wanted;
    QRect expected;
  };
  const Window windows[] = {{"steps", SideSlot::Beside, kSteps, steps},
                            {"picture", SideSlot::Under, kPicture, picture},
                            {"analysis", SideSlot::Across, kAnalysis, analysis}};
  // Each in its tile, whole on the screen, and none over another.
  std::vector<QRect> taken = {main};
  for (const auto& [name, slot, wanted, expected] : windows) {
    const std::optional<QRect> tile = TileSideWindow(room, main, wanted, kLeast, slot);
    QCOMPARE(tile.value_or(QRect()), expected);
    // An empty tile has already matched the empty rectangle in the table.
    if (!tile) continue;
    QVERIFY2(room.contains(*tile), name);
    for (const QRect& other : taken) QVERIFY2(!other.intersects(*tile), name);
    taken.push_back(*tile);
  }
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
