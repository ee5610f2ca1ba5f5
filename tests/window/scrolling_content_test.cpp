// The window on the screen at hand: exactly its content's size where the screen holds it, and
// scrolling to every control where it does not. SCREEN says which the test runs on: "large" (the
// offscreen platform at scale 1), "small" (Xvfb at 1024x600 with QT_SCALE_FACTOR=1.5, too
// narrow and too low) or "low" (1366x768 at 1.5, too low only); SCREEN_PIXELS gives an Xvfb
// screen's size in its own pixels.

#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <array>

#include "form1.h"
#include "scrolling_content.h"

using namespace brevando;

namespace {

const QSize ContentSize(741, 586);

// A fixed-size window with a field near each corner of its content and one in the middle.
struct FittedWindow {
  FittedWindow() {
    const std::array<QPoint, 5> corners = {{{8, 8}, {650, 8}, {330, 290}, {8, 560}, {650, 560}}};
    for (const QPoint& corner : corners) {
      auto* field = new QLineEdit(&area->Content());
      field->setGeometry(QRect(corner, QSize(80, 19)));
      fields << field;
    }
    window.show();
  }
  QWidget window;
  ScrollingContent* area = new ScrollingContent(window, ContentSize);
  QList<QLineEdit*> fields;
};

bool SmallScreen() {
  return qEnvironmentVariable("SCREEN") != "large";
}

// Which scroll bars the window shows on the screen the test runs on.
bool ScrollsSideways() {
  return qEnvironmentVariable("SCREEN") == "small";
}

QSize ScreenPixels() {
  const QStringList size = qEnvironmentVariable("SCREEN_PIXELS").split('x');
  return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

bool WhollyInView(const QScrollArea& area, const QWidget& control) {
  const QRect seen(control.mapTo(area.viewport(), QPoint(0, 0)), control.size());
  return area.viewport()->rect().contains(seen);
}

// As much of the control as the view can show: all of it, or the whole view where it is larger.
bool ShownAsFarAsItFits(const QScrollArea& area, const QWidget& control) {
  const QRect view = area.viewport()->rect();
  const QRect seen = QRect(control.mapTo(area.viewport(), QPoint(0, 0)), control.size()) & view;
  return seen.width() == qMin(control.width(), view.width()) &&
         seen.height() == qMin(control.height(), view.height());
}

}  // namespace

class ScrollingContentTest : public QObject {
  Q_OBJECT

 private slots:
  void screenIsAsRegistered() {
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(!qEnvironmentVariableIsEmpty("SCREEN"), "run with SCREEN=large or SCREEN=small");
    QCOMPARE(available.width() < ContentSize.width() || available.height() < ContentSize.height(),
             SmallScreen());
  }

  void windowFitsTheScreenAndCannotBeResized() {
    FittedWindow fitted;
    QVERIFY(QTest::qWaitForWindowExposed(&fitted.window));
    const QSize available = fitted.window.screen()->availableGeometry().size();
    const int bar = fitted.area->verticalScrollBar()->sizeHint().width();
    QSize expected = ContentSize;
    if (SmallScreen()) {
      expected =
          ScrollsSideways() ? available : QSize(ContentSize.width() + bar, available.height());
    }
    // Within the screen's own pixels, which the size in the window's units may round beyond.
    if (const QSize pixels = ScreenPixels(); pixels.isValid()) {
      const qreal ratio = fitted.window.devicePixelRatio();
      expected.setWidth(std::min(expected.width(), int(pixels.width() / ratio)));
      expected.setHeight(std::min(expected.height(), int(pixels.height() / ratio)));
    }
    QTRY_COMPARE(fitted.window.size(), expected);
    QCOMPARE(fitted.window.minimumSize(), expected);
    QCOMPARE(fitted.window.maximumSize(), expected);
    QCOMPARE(fitted.area->horizontalScrollBar()->isVisible(), ScrollsSideways());
    QCOMPARE(fitted.area->verticalScrollBar()->isVisible(), SmallScreen());
  }

  // Tab and Shift+Tab, and a field given the focus by the program, bring each into view.
  void focusBringsEachFieldIntoView() {
    FittedWindow fitted;
    fitted.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fitted.window));
    fitted.fields.front()->setFocus();
    for (int step = 1; step < fitted.fields.size(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), fitted.fields[step]);
      QVERIFY2(WhollyInView(*fitted.area, *fitted.fields[step]), qPrintable(QString::number(step)));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(WhollyInView(*fitted.area, *fitted.fields[fitted.fields.size() - 2]));
    fitted.fields.front()->setFocus();
    QVERIFY(WhollyInView(*fitted.area, *fitted.fields.front()));
  }

  // The real window: on the small screen within the free area, with every stop of the tab order
  // brought into view in turn; on the large one its own size with nothing to scroll.
  void form1ShowsEveryControl() {
    Form1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* area = form.findChild<QScrollArea*>();
    QVERIFY(area);
    const QRect available = form.screen()->availableGeometry();
    QVERIFY(available.contains(form.frameGeometry()));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(area->verticalScrollBar()->isVisible(), SmallScreen());
    if (!SmallScreen()) QCOMPARE(form.size(), ContentSize);
    QStringList unseen;
    for (int stop = 0; stop < 14; ++stop) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      if (!ShownAsFarAsItFits(*area, *focus)) unseen << focus->objectName();
    }
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(", ")));
  }
};

QTEST_MAIN(ScrollingContentTest)
#include "scrolling_content_test.moc"
