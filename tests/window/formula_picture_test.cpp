// Picture1 on the screen it is shown on: the formulas in the window's units at every scale, drawn
// from the picture of the screen's density, and a focus mark only while it has the focus. Runs at
// QT_SCALE_FACTOR 1 and 2.

#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include "formula_picture.h"

using namespace brevando;

namespace {

// The picture file as the screen should show it: its transparent colour over the background.
QImage OnBackground(const QString& file, const QColor& background) {
  QImage picture(file);
  picture.setDevicePixelRatio(1);  // pixel for pixel, whatever its name says
  QImage expected(picture.size(), QImage::Format_ARGB32_Premultiplied);
  expected.fill(background);
  QPainter(&expected).drawImage(0, 0, picture);
  return expected;
}

// A window with the picture in its top-left corner and a field to take the focus elsewhere.
struct PictureWindow {
  PictureWindow() {
    picture->setGeometry(0, 0, 397, 183);
    field->setGeometry(0, 190, 100, 20);
    window.resize(400, 220);
    window.show();
  }
  QWidget window;
  FormulaPicture* picture = new FormulaPicture(&window);
  QLineEdit* field = new QLineEdit(&window);
};

}  // namespace

class FormulaPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void keepsItsSizeInTheWindowsUnits() {
    PictureWindow shown;
    QCOMPARE(shown.picture->sizeHint(), QSize(397, 183));
    QCOMPARE(shown.picture->pixmap().deviceIndependentSize(), QSizeF(397, 183));
  }

  void drawsThePictureOfTheScreensDensity() {
    PictureWindow shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    shown.field->setFocus();
    const qreal ratio = shown.picture->devicePixelRatioF();
    const QString file = ratio > 1 ? ":/formula@2x.gif" : ":/formula.gif";
    const QImage expected = OnBackground(file, shown.picture->palette().color(QPalette::Window));
    const QImage seen = shown.picture->grab().toImage().convertToFormat(expected.format());
    QCOMPARE(seen.size(), QSize(qRound(397 * ratio), qRound(183 * ratio)));
    QVERIFY(seen == expected);
  }

  // The mark lies along the picture's edges; the formulas inside stay as they are.
  void marksTheFocus() {
    PictureWindow shown;
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    shown.field->setFocus();
    const QImage without = shown.picture->grab().toImage();
    shown.picture->setFocus();
    QTRY_VERIFY(shown.picture->hasFocus());
    const QImage with = shown.picture->grab().toImage();
    QVERIFY(with != without);
    const int edge = qCeil(3 * shown.picture->devicePixelRatioF());
    const QRect inside = with.rect().adjusted(edge, edge, -edge, -edge);
    QVERIFY(with.copy(inside) == without.copy(inside));
  }
};

QTEST_MAIN(FormulaPictureTest)
#include "formula_picture_test.moc"
