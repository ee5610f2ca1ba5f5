// Caption colours made readable against the window: at least 4.5:1, in the hue they had, and no
// further from the original than it takes.

#include <QtTest>

#include "readable_colour.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

class ReadableColourTest : public QObject {
  Q_OBJECT

 private slots:
  void contrastRatioOfKnownPairs_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    Row("black on white", QColor(Qt::black), QColor(Qt::white), 21.0);
    Row("white on black", QColor(Qt::white), QColor(Qt::black), 21.0);
    Row("same colour", QColor("#308cc6"), QColor("#308cc6"), 1.0);
    Row("grey 767676 on white", QColor("#767676"), QColor(Qt::white), 4.54);
  }

  void contrastRatioOfKnownPairs() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(first, second))));
  }

  void readableInTheSameHue_data() {
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("unchanged");
    // The Fusion palette's highlight and dark on its window, and on a dark theme's window.
    Row("highlight on light", QColor("#308cc6"), QColor("#efefef"), false);
    Row("dark grey on light", QColor("#9f9d9a"), QColor("#efefef"), false);
    Row("highlight on dark", QColor("#308cc6"), QColor("#2d2d2d"), false);
    Row("navy already readable", QColor("#000080"), QColor("#efefef"), true);
    Row("white already readable", QColor(Qt::white), QColor("#2d2d2d"), true);
  }

  void readableInTheSameHue() {
    QFETCH(QColor, ink);
    QFETCH(QColor, background);
    QFETCH(bool, unchanged);
    const QColor readable = ReadableOn(ink, background);
    QVERIFY2(ContrastRatio(readable, background) >= 4.5, qPrintable(readable.name()));
    if (unchanged) {
      QCOMPARE(readable, ink);
      return;
    }
    QVERIFY(qAbs(readable.toHsl().hslHue() - ink.toHsl().hslHue()) <= 2);
    // One step of lightness back towards the original falls short of the ratio.
    const QColor hsl = readable.toHsl();
    const int back = hsl.lightness() < ink.toHsl().lightness() ? 1 : -1;
    const QColor less_changed =
        QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), hsl.lightness() + back);
    QVERIFY(ContrastRatio(less_changed, background) < 4.5);
  }
};

QTEST_MAIN(ReadableColourTest)
#include "readable_colour_test.moc"
