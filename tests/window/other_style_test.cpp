// The window under a desktop that asks for another widget style (the test runs with
// QT_STYLE_OVERRIDE or -style naming one): the program keeps its own, and every caption and every
// value the window shows at start-up fits the contents rectangle of its control.

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include "desktop_look.h"
#include "form1_driver.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

// Where a line edit lays out its text: the style's contents rectangle less the text margins and
// the two pixels QLineEdit keeps at each side.
QRect TextArea(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.rect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.state |= QStyle::State_Sunken;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  return contents.marginsRemoved(edit.textMargins()).adjusted(2, 0, -2, 0);
}

QRect ButtonContents(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

QRect FrameCaption(const QGroupBox& frame) {
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.text = frame.title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       &frame);
}

struct Fit {
  QString text;
  QFont font;
  QRect room;
  int cursor = 0;  // a line edit keeps a pixel for its cursor behind the text
};

// The text a control shows, its font and the room it has for it.
Fit FitOf(QWidget& control) {
  if (auto* combo = qobject_cast<QComboBox*>(&control)) {
    QLineEdit& edit = *combo->lineEdit();
    return {edit.text(), edit.font(), TextArea(edit), 1};
  }
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    return {edit->text(), edit->font(), TextArea(*edit), 1};
  }
  if (auto* button = qobject_cast<QPushButton*>(&control)) {
    return {button->text(), button->font(), ButtonContents(*button)};
  }
  if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
    return {frame->title(), frame->font(), FrameCaption(*frame) & frame->rect()};
  }
  auto& label = dynamic_cast<QLabel&>(control);
  return {label.text(), label.font(), label.contentsRect()};
}

}  // namespace

class OtherStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // The style the desktop asked for, through QT_STYLE_OVERRIDE or -style, must have been found.
  void initTestCase() {
    const QString other = QApplication::style()->name();
    QVERIFY2(other.compare("fusion", Qt::CaseInsensitive) != 0,
             "run under another installed style: QT_STYLE_OVERRIDE or -style");
    UseOwnLook(*qApp);
  }

  void styleIsTheProgramsOwn() {
    QCOMPARE(QApplication::style()->name(), QString("fusion"));
    Form1 form;
    QCOMPARE(Find(form, "Combo1").style()->name(), QString("fusion"));
  }

  void textsFitTheirControls_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"Text4",    "Text5",       "Combo1",  "Command1",   "Command2", "Command3", "Command4",
          "Command5", "Frame1",      "Frame2",  "Frame3",     "Label2",   "Label3",   "Label3Unit",
          "Label4",   "Label4Unit",  "Label5",  "Label5Unit", "Label8",   "Label10",  "Label10Unit",
          "Label11",  "Label11Unit", "Label12", "Label13",    "Label14",  "Label1"}) {
      Row(name, QString(name));
    }
  }

  void textsFitTheirControls() {
    QFETCH(QString, name);
    OpenForm1 form;
    QVERIFY(form.active());
    const Fit fit = FitOf(Find(*form, name));
    QVERIFY2(!fit.text.isEmpty(), "the control shows no text at start-up");
    const QFontMetrics metrics(fit.font);
    const int width = metrics.horizontalAdvance(fit.text) + fit.cursor;
    QVERIFY2(
        width <= fit.room.width(),
        qPrintable(
            QString("'%1' needs %2 px, has %3").arg(fit.text).arg(width).arg(fit.room.width())));
    QVERIFY2(metrics.height() <= fit.room.height(),
             qPrintable(QString("'%1' needs %2 px of height, has %3")
                            .arg(fit.text)
                            .arg(metrics.height())
                            .arg(fit.room.height())));
  }
};

QTEST_MAIN(OtherStyleTest)
#include "other_style_test.moc"
