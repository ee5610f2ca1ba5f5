// The window as a user of the installed program meets it: field labels on their boxes' text
// line, the focus mark of the picture that takes the first focus, and the results of the worked
// partition copied from List2, printed as a report and opened in its details window, with every
// other control as it was.

#include <QClipboard>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "form1_driver.h"
#include "results_actions.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

struct InkRows {
  int top = -1;
  int bottom = -1;
  int left = -1;
  int right = -1;
};

// The extent of the dark pixels of text within area of image.
InkRows Ink(const QImage& image, const QRect& area) {
  InkRows ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y).lightness() >= 128) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      ink.left = ink.left < 0 ? x : qMin(ink.left, x);
      ink.right = qMax(ink.right, x);
    }
  }
  return ink;
}

QAction& Action(QWidget& form, ResultsActions::Command command) {
  return (*Find(form, "List2").findChild<ResultsActions*>())[command];
}

QRect In(const QWidget& control, const QWidget& frame) {
  return {control.mapTo(&frame, QPoint(0, 0)), control.size()};
}

}  // namespace

class Form1DesktopTest : public QObject {
  Q_OBJECT

 private slots:
  // The box shows the first letters of its label's name, so both show the same glyphs: their ink
  // must take the same rows. The name starts where its label began in the layout, unless it must
  // start further left to end short of the box; the unit starts beyond the box.
  void fieldLabelsStandOnTheBoxTextLine_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("label_left");  // pixels, in the frame
    Row("Label3", QString("Label3"), QString("Text1"), 8);
    Row("Label4", QString("Label4"), QString("Text2"), 176);
    Row("Label5", QString("Label5"), QString("Text3"), 8);
    Row("Label10", QString("Label10"), QString("Text4"), 8);
    Row("Label11", QString("Label11"), QString("Text5"), 152);
  }

  void fieldLabelsStandOnTheBoxTextLine() {
    QFETCH(QString, label);
    QFETCH(QString, box);
    QFETCH(int, label_left);
    OpenForm1 form;
    QVERIFY(form.active());
    auto& name = Find<QLabel>(*form, label);
    auto& unit = Find<QLabel>(*form, label + "Unit");
    auto& field = Find<QLineEdit>(*form, box);
    const QString letters = name.text().trimmed().left(3);
    field.setText(letters);
    form->setFocus();
    QWidget& frame = *field.parentWidget();
    const QImage image = frame.grab().toImage();
    const QRect box_area = In(field, frame);
    const InkRows name_ink = Ink(image, In(name, frame));
    const QRect name_letters(name_ink.left, box_area.top(),
                             name.fontMetrics().horizontalAdvance(letters), box_area.height());
    const InkRows letters_ink = Ink(image, name_letters);
    const InkRows box_ink = Ink(image, box_area.adjusted(3, 3, -3, -3));
    QCOMPARE(letters_ink.top, box_ink.top);
    QCOMPARE(letters_ink.bottom, box_ink.bottom);
    const InkRows unit_ink = Ink(image, In(unit, frame));
    QCOMPARE(unit_ink.top, box_ink.top);
    QVERIFY2(name_ink.right <= box_area.left() - 3, qPrintable(QString::number(name_ink.right)));
    const QFontMetrics metrics = name.fontMetrics();
    const QString text = name.text();
    const int width = metrics.horizontalAdvance(text);
    const int blanks = width - metrics.horizontalAdvance(text.trimmed());
    const int start = qMin(label_left, box_area.left() - 2 - width);
    QVERIFY2(qAbs(name_ink.left - (start + blanks)) <= 1,
             qPrintable(QString::number(name_ink.left)));
    QVERIFY(unit_ink.left >= box_area.right() + 3);
  }

  void picture1MarksTheFirstFocus() {
    OpenForm1 form;
    QVERIFY(form.active());
    auto& picture = Find(*form, "Picture1");
    QCOMPARE(QApplication::focusWidget(), &picture);
    const QColor mark = picture.palette().color(QPalette::Highlight);
    QCOMPARE(picture.grab().toImage().pixelColor(1, 1).rgb(), mark.rgb());
    QTest::keyClick(&picture, Qt::Key_Tab);
    QVERIFY(picture.grab().toImage().pixelColor(1, 1).rgb() != mark.rgb());
  }

  void copiesTheWorkedPartition() {
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    auto& results = Find(*form, "List2");
    results.setFocus();
    QTest::keyClick(&results, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), WorkedPartitionBlock.join('\n'));
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
  }

  // "Печат..." prints the report of the building through the print dialog, here to a PDF file.
  void printCommandPrintsTheReport() {
#ifdef Q_OS_WIN
    QSKIP("Windows shows a print dialog of its own, which is no Qt widget");
#endif
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QString dialog_seen;
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        dialog_seen = dialog->metaObject()->className();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->done(QDialog::Accepted);  // as chosen, without the dialog's own settings
      }
    });
    Action(*form, ResultsActions::Command::Print).trigger();
    QCOMPARE(dialog_seen, QString("QPrintDialog"));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(printed.contains("Преграда 1") && printed.contains("Загуби: 102 W") &&
                 printed.contains("Общо загуби на мощност: 0.102 kW"),
             qPrintable(printed));
  }

  // A double click on any line of a block, or "Подробно..." on a selected one, opens that
  // partition's window; the list's clearing closes it.
  void detailsOfABlock_data() {
    QTest::addColumn<bool>("by_menu");
    Row("double click", false);
    Row("menu command", true);
  }

  void detailsOfABlock() {
    QFETCH(bool, by_menu);
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    CalculateWorkedPartition(*form);
    auto& list = Find<QAbstractItemView>(*form, "List2");
    const QModelIndex line = list.model()->index(9 + 4, 0);  // in the second block
    if (by_menu) {
      list.selectionModel()->select(line, QItemSelectionModel::ClearAndSelect);
      QAction& details = Action(*form, ResultsActions::Command::Details);
      QVERIFY(details.isEnabled());
      details.trigger();
    } else {
      list.scrollTo(line);
      const QPoint at = list.visualRect(line).center();
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }
    QPointer<QWidget> details = form->findChild<QWidget*>("PartitionDetails");
    QVERIFY(details && details->isVisible());
    QCOMPARE(details->windowTitle(), QString("Преграда 2 — подробно"));
    QVERIFY(form->isEnabled());
    Click(*form, "Command3");
    QTRY_VERIFY(!details);
  }
};

QTEST_MAIN(Form1DesktopTest)
#include "form1_desktop_test.moc"
