// The details window of a partition: its table from inside to outside, the picture's name and
// colours, one window per partition kept in step with the building, Esc, and the figures' texts.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QShortcut>
#include <QTableWidget>
#include <QtTest>
#include <array>
#include <vector>

#include "partition_details.h"
#include "partition_sheet.h"
#include "section_picture.h"
#include "worked_building.h"

using namespace brevando;
using brevando::testing::ManyLayeredInput;
using brevando::testing::WorkedBuilding;

namespace {

QStringList RowTexts(const QTableWidget& table, int row) {
  QStringList texts;
  for (int column = 0; column < table.columnCount(); ++column) {
    texts << table.item(row, column)->text();
  }
  return texts;
}

}  // namespace

class PartitionDetailsTest : public QObject {
  Q_OBJECT

 private slots:
  void tableOfTheWorkedPartition_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");
    const auto row = [](const char* name, int index, QStringList cells) {
      QTest::newRow(name) << index << cells;
    };
    row("inside air", 0, {"Въздух вътре", "", "", "", "22.0"});
    row("Rsi", 1, {"Rsi = 1/αi", "", "", "0.125", ""});
    row("inside surface", 2, {"Вътрешна повърхност", "", "", "", "21.0"});
    row("asbestos board", 3, {"1. Азбестов картон", "0.25", "0.150", "1.667", ""});
    row("boundary", 4, {"Граница 1–2", "", "", "", "7.4"});
    row("wool", 5, {"2. Вата", "0.10", "0.043", "2.326", ""});
    row("outside surface", 6, {"Външна повърхност", "", "", "", "-11.7"});
    row("Rse", 7, {"Rse = 1/αe", "", "", "0.042", ""});
    row("outside air", 8, {"Въздух вън", "", "", "", "-12.0"});
  }

  void tableOfTheWorkedPartition() {
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    const Building building = WorkedBuilding();
    PartitionDetails details(building.Partitions()[0], 1, nullptr);
    QCOMPARE(details.Table().rowCount(), 9);
    QCOMPARE(RowTexts(details.Table(), row), cells);
  }

  void figuresOfTheWorkedPartition_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");
    QTest::newRow("length") << "Дължина:"
                            << "5 m";
    QTest::newRow("height") << "Височина/Ширина:"
                            << "2.5 m";
    QTest::newRow("area") << "Площ A:"
                          << "12.50 m²";
    QTest::newRow("inside as typed") << "Вътре θi:"
                                     << "22 °C";
    QTest::newRow("outside as typed") << "Вън θe:"
                                      << "-12 °C";
    QTest::newRow("difference") << "ΔT:"
                                << "34.0 K";
    QTest::newRow("layers") << "ΣR на слоевете:"
                            << "3.992 m²K/W";
    QTest::newRow("total") << "Rобщо = Rsi + ΣR + Rse:"
                           << "4.159 m²K/W";
    QTest::newRow("U") << "U = 1/Rобщо:"
                       << "0.240 W/m²K";
    QTest::newRow("flux") << "q = U·ΔT:"
                          << "8.18 W/m²";
    QTest::newRow("loss as the results list shows it") << "Загуби Q:"
                                                       << "102 W";
  }

  void figuresOfTheWorkedPartition() {
    QFETCH(QString, caption);
    QFETCH(QString, value);
    const Building building = WorkedBuilding();
    PartitionDetails details(building.Partitions()[0], 1, nullptr);
    QLabel* shown = nullptr;
    for (QLabel* label : details.findChildren<QLabel*>()) {
      if (label->text() == caption) shown = qobject_cast<QLabel*>(label->buddy());
    }
    QVERIFY2(shown, qPrintable(caption));
    QCOMPARE(shown->text(), value);
  }

  // A screen reader reads every cell, and the picture by its name and description.
  void accessible() {
    const Building building = WorkedBuilding();
    PartitionDetails details(building.Partitions()[0], 1, nullptr);
    details.show();
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(const_cast<QTableWidget*>(&details.Table()));
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->tableInterface()->rowCount(), 9);
    QCOMPARE(table->tableInterface()->cellAt(4, 4)->text(QAccessible::Name), QString("7.4"));
    QCOMPARE(table->tableInterface()->columnDescription(3), QString("R (m²K/W)"));
    auto* picture = details.findChild<QWidget*>("SectionPicture");
    QAccessibleInterface* drawn = QAccessible::queryAccessibleInterface(picture);
    QCOMPARE(drawn->text(QAccessible::Name), QString("Разрез на преградата"));
    const QString description = drawn->text(QAccessible::Description);
    QVERIFY2(description.contains("21.0 °C") && description.contains("U = 0.240 W/m²K"),
             qPrintable(description));
  }

  // The picture draws in its palette's colours: on a dark one, the background is the dark base
  // and the writing is the light text colour.
  void pictureFollowsThePalette_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x20, 0x20, 0x20) << QColor(0xf0, 0xf0, 0xf0);
  }

  void pictureFollowsThePalette() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    const Building building = WorkedBuilding();
    const PartitionSheet sheet = MakeSheet(building.Partitions()[0]);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    SectionPicture picture(sheet, nullptr);
    picture.setPalette(palette);
    picture.resize(600, 300);
    QImage image(picture.size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    picture.render(&image);
    QCOMPARE(image.pixelColor(2, 2), base);
    int written = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) written += image.pixelColor(x, y) == text;
    }
    QVERIFY2(written > 200, qPrintable(QString::number(written)));
  }

  void aThinLayerIsWidenedAndMarked() {
    PartitionInput input = ManyLayeredInput(2);
    input.layers[0].thickness = u"100";
    input.layers[1].thickness = u"0.1";
    const PartitionSheet sheet = MakeSheet(testing::BuildingOf({input}).Partitions()[0]);
    QImage image(600, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor text(Qt::black);
    DrawSection(painter, image.rect(), sheet,
                {Qt::white, text, Qt::lightGray, Qt::gray, Qt::darkGray, Qt::blue});
    painter.end();
    // The note under the picture is only drawn when some band is not to scale.
    const QRect note(0, image.height() - 25, image.width(), 25);
    bool marked = false;
    for (int y = note.top(); y <= note.bottom() && !marked; ++y) {
      for (int x = note.left(); x <= note.right(); ++x) marked |= image.pixelColor(x, y) == text;
    }
    QVERIFY(marked);
  }

  void onePerPartitionInStepWithTheBuilding() {
    QWidget main_window;
    main_window.show();
    Building building = WorkedBuilding(3);
    PartitionDetailsWindows windows(main_window);
    PartitionDetails& first = windows.Show(building, 0);
    QCOMPARE(&windows.Show(building, 0), &first);
    PartitionDetails& third = windows.Show(building, 2);
    QVERIFY(&third != &first);
    QVERIFY(!first.isModal() && main_window.isEnabled());
    QCOMPARE(first.parentWidget(), &main_window);

    const std::array<std::size_t, 1> removed = {0};
    QPointer<PartitionDetails> closed = &first;
    windows.Remove(removed);
    QTRY_VERIFY(!closed);
    QCOMPARE(windows.Window(1), &third);
    QCOMPARE(third.windowTitle(), QString("Преграда 2 — подробно"));

    QPointer<PartitionDetails> last = &third;
    windows.CloseAll();
    QTRY_VERIFY(!last);
    QCOMPARE(windows.Window(1), nullptr);
  }

  void escapeCloses() {
    QWidget main_window;
    main_window.show();
    const Building building = WorkedBuilding();
    PartitionDetailsWindows windows(main_window);
    QPointer<PartitionDetails> details = &windows.Show(building, 0);
    QVERIFY(QTest::qWaitForWindowActive(details));
    QTest::keyClick(details, Qt::Key_Escape);
    QTRY_VERIFY(!details);
  }

  // The window keeps its own copy: the building may change under it.
  void keepsItsCopy() {
    QWidget main_window;
    Building building = WorkedBuilding(2);
    PartitionDetailsWindows windows(main_window);
    const PartitionDetails& details = windows.Show(building, 1);
    building.Clear();
    QCOMPARE(details.Table().item(3, 0)->text(), QString("1. Азбестов картон"));
  }

  void fullRegister() {
    const Building building = testing::BuildingOf({ManyLayeredInput(MaxLayers)});
    PartitionDetails details(building.Partitions()[0], 1, nullptr);
    QCOMPARE(details.Table().rowCount(), 2 * MaxLayers + 5);
    QCOMPARE(details.Table().item(2 * MaxLayers + 1, 0)->text(), QString("200. Полиуретан"));
    details.resize(500, 400);
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
  }
};

QTEST_MAIN(PartitionDetailsTest)
#include "partition_details_test.moc"
