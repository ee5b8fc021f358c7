// Where a side window opens, on a table of screens and main windows.
#include <QTest>

#include "app/placement.h"

using namespace simpleks;

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void SideWindowLiesWholeOnTheScreen_data();
  void SideWindowLiesWholeOnTheScreen();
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
  QTest::newRow("room on the right")
      << wide << QRect(192, 104, 523, 420) << steps << 0 << QRect(723, 104, 836, 600);
  QTest::newRow("staggered by the offset")
      << wide << QRect(192, 104, 523, 420) << steps << 32 << QRect(755, 136, 836, 600);
  QTest::newRow("room on the left only")
      << wide << QRect(1300, 104, 523, 420) << steps << 0 << QRect(456, 104, 836, 600);
  QTest::newRow("narrower beside the main window")
      << screen << QRect(192, 104, 523, 420) << steps << 0 << QRect(723, 104, 557, 600);
  QTest::newRow("no room beside: over it")
      << screen << QRect(400, 104, 523, 420) << steps << 0 << QRect(400, 104, 836, 600);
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

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
