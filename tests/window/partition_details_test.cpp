// The details window of a partition: its table from inside to outside, the picture's name and
// colours, one window per partition kept in step with the building, Esc, and the figures' texts.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <array>
#include <vector>

#include "partition_details.h"
#include "partition_sheet.h"
#include "readable_colour.h"
#include "section_picture.h"
#include "worked_building.h"

using namespace brevando;
using brevando::testing::ManyLayeredInput;
using brevando::testing::WorkedBuilding;

namespace {

// Needs an item in each cell of the row, since item() gives null for a cell never set; a cell that
// shows nothing must therefore hold an item with empty text.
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
    // The value is reached through its caption's buddy, so the link between the two labels is
    // tested as well. A missing caption or buddy leaves shown null, which is caught before its
    // text is read.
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
    QCOMPARE(table->tableInterface()->columnDescription(0), QString("Място / слой"));
    QCOMPARE(table->tableInterface()->columnDescription(3), QString("R (m²K/W)"));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&details);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QString("Преграда 1 — подробно"));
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
    // Two device pixels for each unit make an image of 1200 × 600. pixelColor counts device
    // pixels, so (2, 2) lies one unit in from the corner.
    QImage image(picture.size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    picture.render(&image);
    QCOMPARE(image.pixelColor(2, 2), base);
    int written = 0;
    for (int y = 0; y < image.height(); ++y) {
      // Only pixels of exactly the text colour count; the smoothed edges of letters are mixtures
      // and are left out.
      for (int x = 0; x < image.width(); ++x) written += image.pixelColor(x, y) == text;
    }
    QVERIFY2(written > 200, qPrintable(QString::number(written)));
  }

  // The geometry of the section, at a height the window may leave it and far below: the line
  // falls from the warmer air to the colder at every height, meets each boundary at its edge,
  // the bands are as wide as the layers are thick, and a layer too thin to see is widened and
  // marked.
  void sectionGeometry_data() {
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("thin");
    QTest::addColumn<bool>("colder_inside");
    for (const double height : {400.0, 98.0, 20.0}) {
      for (const bool thin : {false, true}) {
        QTest::addRow("%g px%s", height, thin ? ", a thin layer" : "") << height << thin << false;
      }
    }
    QTest::newRow("colder inside") << 150.0 << true << true;
  }

  void sectionGeometry() {
    QFETCH(double, height);
    QFETCH(bool, thin);
    QFETCH(bool, colder_inside);
    PartitionInput input = ManyLayeredInput(3);
    input.layers[0].thickness = u"20";
    input.layers[1].thickness = thin ? u"0.05" : u"10";
    input.layers[2].thickness = u"5";
    if (colder_inside) std::swap(input.texts.inside, input.texts.outside);
    const PartitionSheet sheet = MakeSheet(testing::BuildingOf({input}).Partitions()[0]);
    const double line = 16, air = 80;
    const SectionGeometry geometry = LayOutSection(QRectF(0, 0, 800, height), sheet, line, air);

    QCOMPARE(geometry.line.size(), sheet.temperatures.size());
    QVERIFY(geometry.plot.height() >= 4 * line);
    // From the warmer side, each point no higher than the one before (y grows downwards).
    std::vector<QPointF> points = geometry.line;
    if (colder_inside) std::reverse(points.begin(), points.end());
    for (std::size_t i = 1; i < points.size(); ++i) {
      QVERIFY2(points[i].y() >= points[i - 1].y(), qPrintable(QString::number(i)));
      QVERIFY(points[i].x() >= points[i - 1].x() || colder_inside);
    }
    const QPointF warm = points.front(), cold = points.back();
    QVERIFY(cold.y() - warm.y() > 2 * line);
    // The line meets each surface and boundary at the band's edge.
    for (std::size_t i = 0; i < geometry.bands.size(); ++i) {
      QCOMPARE(geometry.line[i + 1].x(), geometry.bands[i].left());
    }
    QCOMPARE(geometry.line[geometry.bands.size() + 1].x(), geometry.bands.back().right());

    QCOMPARE(geometry.widened, std::vector<bool>({false, thin, false}));
    QCOMPARE(geometry.any_widened, thin);
    // To scale: 20 cm twice as wide as 10 cm, four times 5 cm.
    const double first = geometry.bands[0].width(), last = geometry.bands[2].width();
    QVERIFY(qFuzzyCompare(first / last, 4.0));
    if (thin) {
      // 0.5 mm at the scale of the rest would be narrower than the least band; it is drawn wider.
      QVERIFY(first * 0.05 / 20 < line * 0.6);
      QVERIFY(geometry.bands[1].width() >= line * 0.6 - 1e-9);
    } else {
      QVERIFY(qFuzzyCompare(first / geometry.bands[1].width(), 2.0));
    }
  }

  // The note under the picture is only drawn when some band is not to scale.
  void aThinLayerIsMarkedUnderThePicture_data() {
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<bool>("marked");
    QTest::newRow("0.1 cm beside 1 m") << "0.1" << true;
    QTest::newRow("10 cm beside 1 m") << "10" << false;
  }

  void aThinLayerIsMarkedUnderThePicture() {
    QFETCH(QString, thickness);
    QFETCH(bool, marked);
    PartitionInput input = ManyLayeredInput(2);
    input.layers[0].thickness = u"100";
    input.layers[1].thickness = thickness.toStdU16String();
    const PartitionSheet sheet = MakeSheet(testing::BuildingOf({input}).Partitions()[0]);
    QImage image(600, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor text(Qt::black);
    DrawSection(painter, image.rect(), sheet,
                {Qt::white, text, Qt::lightGray, Qt::gray, Qt::darkGray, Qt::blue});
    const double line = QFontMetricsF(painter.font(), &image).height();
    painter.end();
    // Below the bands' names and thicknesses.
    const QRectF plot = LayOutSection(image.rect(), sheet, line, 100).plot;
    const int top = static_cast<int>(plot.bottom() + line * 2.3);
    const QRect note(0, top, image.width(), image.height() - top);
    bool written = false;
    for (int y = note.top(); y <= note.bottom() && !written; ++y) {
      for (int x = note.left(); x <= note.right(); ++x) written |= image.pixelColor(x, y) == text;
    }
    QCOMPARE(written, marked);
  }

  // The temperature line stands out against the air and both bands on light and dark palettes,
  // whatever the highlight.
  void lineContrast_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black) << QColor(0x30, 0x8c, 0xc6);
    QTest::newRow("dark, Breeze") << QColor(0x23, 0x26, 0x29) << QColor(0xef, 0xf0, 0xf1)
                                  << QColor(0x3d, 0xae, 0xe9);
    QTest::newRow("dark, Adwaita")
        << QColor(0x2d, 0x2d, 0x2d) << QColor(0xee, 0xee, 0xec) << QColor(0x15, 0x53, 0x9e);
    QTest::newRow("dark, a grey highlight")
        << QColor(0x20, 0x20, 0x20) << QColor(0xf0, 0xf0, 0xf0) << QColor(0x50, 0x50, 0x50);
    QTest::newRow("light, a pale highlight")
        << QColor(0xff, 0xff, 0xff) << QColor(0x20, 0x20, 0x20) << QColor(0xc0, 0xd8, 0xf0);
  }

  void lineContrast() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, highlight);
    const SectionColours colours = SectionColours::Of(palette);
    for (const QColor& behind : {colours.air, colours.band, colours.other_band}) {
      QVERIFY2(ContrastRatio(colours.line, behind) >= 3.0,
               qPrintable(colours.line.name() + " on " + behind.name()));
    }
  }

  // Too short a window keeps the picture's height and scrolls.
  void shortWindowScrolls() {
    const Building building = WorkedBuilding();
    PartitionDetails details(building.Partitions()[0], 1, nullptr);
    details.resize(700, 200);
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    auto* picture = details.findChild<QWidget*>("SectionPicture");
    QVERIFY(picture->height() >= SectionLeastHeight(picture->fontMetrics().height()) - 1);
    auto* scroll = details.findChild<QScrollArea*>();
    QVERIFY(scroll && scroll->verticalScrollBar()->maximum() > 0);
  }

  // The name field names the partition; the title says it; Tab leaves the table for the
  // buttons; Ctrl+C copies the table for a spreadsheet.
  void nameField() {
    QWidget main_window;
    main_window.show();
    Building building = WorkedBuilding(2);
    std::vector<std::pair<std::size_t, QString>> named;
    PartitionDetailsWindows windows(main_window, [&](std::size_t partition, const QString& name) {
      named.emplace_back(partition, name);
      building.SetName(partition, name.toStdU16String());
      windows.Rename(partition, building.Partitions()[partition].name);
    });
    PartitionDetails& details = windows.Show(building, 1);
    QVERIFY(QTest::qWaitForWindowActive(&details));
    QCOMPARE(details.NameField().maxLength(), 100);
    details.NameField().setFocus();
    details.NameField().insert("  Покрив ");
    QTest::keyClick(&details.NameField(), Qt::Key_Return);
    QCOMPARE(named, (std::vector<std::pair<std::size_t, QString>>{{1, "  Покрив "}}));
    QCOMPARE(building.Partitions()[1].name, u"Покрив");
    QCOMPARE(details.windowTitle(), QString("Преграда 2 — Покрив — подробно"));
    QCOMPARE(details.NameField().text(), QString("Покрив"));
    QVERIFY(details.isVisible());  // Enter pressed no button

    // Tab from the table goes on to the buttons and comes round to the name.
    QWidget* table = const_cast<QTableWidget*>(&details.Table());
    table->setFocus();
    QStringList order;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"PrintPartition", "CloseDetails", "PartitionName"}));

    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines[0], QString("Място / слой\td (m)\tλ (W/m.K)\tR (m²K/W)\tθ (°C)"));
    QCOMPARE(lines[4], QString("1. Азбестов картон\t0.25\t0.150\t1.667\t"));
    QCOMPARE(lines.size(), 11);  // the heading, nine rows and the end of the last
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

    // With partition 0 gone, the window opened for index 2 must answer to index 1, and its title,
    // which counts from one, must say 2.
    const std::array<std::size_t, 1> removed = {0};
    QPointer<PartitionDetails> closed = &first;
    windows.Remove(removed);
    // A QPointer turns null when its object is destroyed. That may take a turn of the event loop,
    // so the check is repeated until it holds or times out.
    QTRY_VERIFY(!closed);
    QCOMPARE(windows.Window(1), &third);
    QCOMPARE(third.windowTitle(), QString("Преграда 2 — подробно"));

    QPointer<PartitionDetails> last = &third;
    windows.CloseAll();
    QTRY_VERIFY(!last);
    QCOMPARE(windows.Window(1), nullptr);
  }

  // Esc has to destroy the window and not merely hide it, since a hidden one would leave the
  // QPointer set.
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

  // Figures beyond what a building has and inputs as typed: an emptied length is "0 m", a
  // thickness under a tenth of a millimetre and an area of 10²⁴ m² are short powers of ten, and no
  // cell of the table is narrower than its text.
  void figuresNoBuildingHas() {
    PartitionInput input = ManyLayeredInput(2);
    input.texts.length = u"1.92E12";
    input.texts.height = u"1.92E12";
    input.layers[1].thickness = u"0.004";
    Building building = testing::BuildingOf({input});
    PartitionDetails details(building.Partitions()[0], 1, nullptr);
    const auto value = [&details](const char* caption) {
      for (QLabel* label : details.findChildren<QLabel*>()) {
        if (label->text() == caption) return qobject_cast<QLabel*>(label->buddy())->text();
      }
      return QString();
    };
    QCOMPARE(value("Дължина:"), QString("1.92E12 m"));
    QCOMPARE(value("Площ A:"), QString("3.69·10²⁴ m²"));
    QCOMPARE(details.Table().item(5, 1)->text(), QString("4·10⁻⁵"));
    const QFontMetrics metrics = details.Table().fontMetrics();
    for (int row = 0; row < details.Table().rowCount(); ++row) {
      for (int column = 1; column < details.Table().columnCount(); ++column) {
        const QString text = details.Table().item(row, column)->text();
        QVERIFY2(metrics.horizontalAdvance(text) < details.Table().columnWidth(column),
                 qPrintable(text));
      }
    }

    PartitionInput emptied = ManyLayeredInput(1);
    emptied.texts.length = u"";
    building = testing::BuildingOf({emptied});
    PartitionDetails empty(building.Partitions()[0], 1, nullptr);
    for (QLabel* label : empty.findChildren<QLabel*>()) {
      if (label->text() == "Дължина:")
        QCOMPARE(qobject_cast<QLabel*>(label->buddy())->text(), QString("0 m"));
    }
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
    // Air, surface resistance and surface on both sides make six rows, n layers add n and their
    // boundaries n - 1, so 2n + 5 in all. Layer k stands in row 2k + 1: the first in row 3, the
    // 200th in row 401 of 405.
    QCOMPARE(details.Table().rowCount(), 2 * MaxLayers + 5);
    QCOMPARE(details.Table().item(2 * MaxLayers + 1, 0)->text(), QString("200. Полиуретан"));
    details.resize(500, 400);
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
  }
};

// Makes the QApplication that widgets need before any test runs. The moc file is included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PartitionDetailsTest)
#include "partition_details_test.moc"
