// What the window is and shows when it first opens, before the user does anything.

#include "catalogue.h"
#include "form1_driver.h"

using namespace brevando;
using namespace brevando::testing;

class Form1StartTest : public QObject {
  Q_OBJECT

 private slots:
  void clientAreaIsFixedWithoutMaximise() {
    Form1 form;
    QCOMPARE(form.objectName(), QString("Form1"));
    QCOMPARE(ShownTitle(form), QString(" Brevando"));
    QCOMPARE(form.size(), QSize(741, 586));
    QCOMPARE(form.minimumSize(), QSize(741, 586));
    QCOMPARE(form.maximumSize(), QSize(741, 586));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form.windowIcon().pixmap(QSize(57, 57)).isNull());
  }

  // The theme's sizes up to 128 pixels, for title bars, task bars and switchers on dense screens;
  // larger views take the desktop's theme icon.
  void windowIconOffersTheThemeSizes() {
    Form1 form;
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
      QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
    QVERIFY(!sizes.contains(QSize(256, 256)));
  }

  void fieldsListsAndLabels() {
    OpenForm1 form;
    QVERIFY(form.active());
    QCOMPARE(FieldText(*form, "Text1"), QString());
    QCOMPARE(FieldText(*form, "Text2"), QString());
    QCOMPARE(FieldText(*form, "Text3"), QString());
    QCOMPARE(FieldText(*form, "Text4"), QString("22"));
    QCOMPARE(FieldText(*form, "Text5"), QString("-12"));
    QCOMPARE(Caption(*form, "Label13"), QString(" 0"));
    QCOMPARE(Caption(*form, "Label9"), QString());
    QCOMPARE(Lines(*form, "List2"), QStringList());
    QCOMPARE(Lines(*form, "List3"), QStringList());
  }

  void chooserOffersTheCatalogueInOrder() {
    OpenForm1 form;
    QVERIFY(form.active());
    auto& combo = Find<QComboBox>(*form, "Combo1");
    QVERIFY(combo.isEditable());
    QCOMPARE(combo.currentText(), QStringView(MaterialCatalogue[0]).toString());
    QStringList items;
    for (int row = 0; row < combo.count(); ++row) items << combo.itemText(row);
    QStringList catalogue;
    for (std::u16string_view line : MaterialCatalogue) catalogue << QStringView(line).toString();
    // Comparing whole lists catches a missing, extra or reordered line at once.
    QCOMPARE(items, catalogue);
  }

  // The separator, conductivity and unit of every line stand in one column in the drop-down.
  void dropDownLinesAlign() {
    OpenForm1 form;
    QVERIFY(form.active());
    auto& combo = Find<QComboBox>(*form, "Combo1");
    // The popup is opened before its view's font is read, so the measurements use the font the
    // list is shown with.
    combo.showPopup();
    const QFontMetrics metrics(combo.view()->font());
    QVERIFY(QFontInfo(combo.view()->font()).fixedPitch());
    const int column = metrics.horizontalAdvance(combo.itemText(0).left(29));
    for (int row = 1; row < combo.count(); ++row) {
      QCOMPARE(metrics.horizontalAdvance(combo.itemText(row).left(29)), column);
    }
    combo.hidePopup();
  }

  void creditLineShowsWholeInTheWindow() {
    OpenForm1 form;
    QVERIFY(form.active());
    auto& label = Find<QLabel>(*form, "Label1");
    QCOMPARE(label.text(), QString("Brevando — топлинни загуби през преградите на сграда"));
    // This is the rectangle the text itself needs with the label's font and alignment, in the
    // label's coordinates. It is moved into the form's coordinates below before the two are
    // compared.
    const QRect text = label.style()->itemTextRect(label.fontMetrics(), label.rect(),
                                                   int(label.alignment()), true, label.text());
    const QRect shown(label.mapTo(form.get(), text.topLeft()), text.size());
    QVERIFY(form->rect().contains(shown));
  }
};

QTEST_MAIN(Form1StartTest)
#include "form1_start_test.moc"
