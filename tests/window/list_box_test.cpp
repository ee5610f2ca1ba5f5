#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringList>
#include <QStringListModel>
#include <QtTest>
#include <string>
#include <string_view>
#include <vector>

#include "desktop_look.h"
#include "form1.h"
#include "list_box.h"
#include "qt_text.h"

namespace brevando {

namespace {

using Lines = std::vector<std::u16string_view>;

QStringList Shown(const ListLines& lines) {
  QStringList shown;
  for (int row = 0; row < lines.rowCount(); ++row) {
    shown << lines.data(lines.index(row), Qt::DisplayRole).toString();
  }
  return shown;
}

QStringList Read(const ListLines& lines) {
  QStringList read;
  for (int row = 0; row < lines.Count(); ++row) read << ToQString(lines.Line(row));
  return read;
}

}  // namespace

class ListBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows are measured in the style the program always runs in, whatever the platform's own.
  void initTestCase() { UseOwnLook(*qApp); }

  void appendsEachBlockAsOneInsertion_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("block after block") << QStringList{" ", "-----Преграда-----", " "}
                                       << QStringList{"Вата:", " ", "Загуби:  102 W"};
    QTest::newRow("one line after one line") << QStringList{"a"} << QStringList{"b"};
    QTest::newRow("empty lines keep their place") << QStringList{"", "x", ""} << QStringList{""};
    QTest::newRow("nothing appended") << QStringList{"x"} << QStringList{};
  }

  void appendsEachBlockAsOneInsertion() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    ListLines lines;
    QSignalSpy inserted(&lines, &QAbstractItemModel::rowsInserted);
    for (const QStringList& block : {first, second}) {
      std::vector<std::u16string> texts;
      for (const QString& line : block) texts.push_back(line.toStdU16String());
      const Lines views(texts.begin(), texts.end());
      lines.Append(views);
    }
    const QStringList all = first + second;
    QCOMPARE(Shown(lines), all);
    QCOMPARE(Read(lines), all);
    QCOMPARE(inserted.size(), second.isEmpty() ? 1 : 2);
    QCOMPARE(inserted.first().at(1).toInt(), 0);
    QCOMPARE(inserted.first().at(2).toInt(), int(first.size()) - 1);
  }

  void clearsAndFillsAgain() {
    ListLines lines;
    lines.Append(Lines{u"one", u"two"});
    lines.Clear();
    QCOMPARE(lines.Count(), 0);
    QCOMPARE(lines.rowCount(), 0);
    lines.Append(Lines{u"three"});
    QCOMPARE(Read(lines), QStringList{"three"});
  }

  void showsOnlyTheText() {
    ListLines lines;
    lines.Append(Lines{u"x"});
    QVERIFY(!lines.data(lines.index(0), Qt::EditRole).isValid());
    QVERIFY(!lines.data(lines.index(1), Qt::DisplayRole).isValid());
    QVERIFY(!(lines.flags(lines.index(0)) & Qt::ItemIsEditable));
  }

  // The results list takes a calculated partition in one go, whatever its number of layers.
  void aPartitionBlockArrivesAsOneInsertion() {
    Form1 form;
    form.SetText(TextBox::Text1, u"5");
    form.SetText(TextBox::Text2, u"2.5");
    for (int layer = 0; layer < 3; ++layer) {
      form.SetText(TextBox::Text3, u"10");
      form.findChild<QPushButton*>("Command4")->click();
    }
    auto& results = *form.findChild<ListBoxView*>("List2");
    QSignalSpy inserted(results.model(), &QAbstractItemModel::rowsInserted);
    form.findChild<QPushButton*>("Command1")->click();
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 0);
    QCOMPARE(inserted.first().at(2).toInt(), 5 + 2 * 3 - 1);
    QCOMPARE(form.ListCount(ListBox::List2), 5 + 2 * 3);
  }

  // The frame's four lines at the scale the test runs at (QT_SCALE_FACTOR): at 1.5 the bottom line
  // of List2's frame falls on half a pixel, where the rows' last pixel row once covered it.
  void frameIsWholeOnEverySide() {
    QWidget window;
    window.resize(400, 500);
    ListBoxView view(&window);
    view.setGeometry(16, 48, 289, 394);  // List2's place and size
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = view.grab().toImage();
    const int inside = image.pixelColor(image.width() / 2, image.height() / 2).value();
    // A pixel of the frame's line among the outermost three of a side.
    const auto lined = [&image, inside](QPoint from, QPoint step) {
      for (int pixel = 0; pixel < 3; ++pixel) {
        if (image.pixelColor(from + pixel * step).value() < inside - 30) return true;
      }
      return false;
    };
    const int w = image.width();
    const int h = image.height();
    QVERIFY(lined({w / 2, 0}, {0, 1}));
    QVERIFY(lined({w / 2, h - 1}, {0, -1}));
    QVERIFY(lined({0, h / 2}, {1, 0}));
    QVERIFY(lined({w - 1, h / 2}, {-1, 0}));
  }

  // A click selects the one line clicked and Ctrl+click deselects it; a line wider than the list
  // brings no horizontal scroll bar; Tab goes on to the next control, not to the next line.
  void viewBehavesAsAListBox() {
    QWidget window;
    auto* view = new ListBoxView(&window);
    auto* next = new QLineEdit(&window);
    view->setGeometry(0, 0, 120, 100);
    next->setGeometry(0, 110, 120, 20);
    const std::u16string wide(200, u'x');
    view->Lines().Append(Lines{u"one", u"two", wide});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto click = [view](int row, Qt::KeyboardModifiers modifiers) {
      const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
      QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, at);
    };
    const auto selected = [view] {
      QList<int> rows;
      for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        rows << index.row();
      return rows;
    };
    click(0, {});
    click(1, {});
    QCOMPARE(selected(), QList<int>({1}));
    click(1, Qt::ControlModifier);
    QCOMPARE(selected(), QList<int>());
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }

  // Rows as a list view of the same font and style would draw them, when shown and after a change
  // of font.
  void rowsAreAsHighAsAListViewsRows_data() {
    QTest::addColumn<qreal>("before");
    QTest::addColumn<qreal>("after");
    QTest::newRow("font set before showing") << 14.0 << 14.0;
    QTest::newRow("font changed once shown") << 8.0 << 20.0;
  }

  void rowsAreAsHighAsAListViewsRows() {
    QFETCH(qreal, before);
    QFETCH(qreal, after);
    ListBoxView view;
    QFont font = view.font();
    font.setPointSizeF(before);
    view.setFont(font);
    view.ensurePolished();
    font.setPointSizeF(after);
    view.setFont(font);
    QListView list;
    list.setFont(font);
    QStringListModel model({"Загуби:  102 W"});
    list.setModel(&model);
    view.Lines().Append(Lines{u"Загуби:  102 W", u" "});
    QCOMPARE(view.visualRect(view.Lines().index(0)).height(), list.sizeHintForRow(0));
    QCOMPARE(view.visualRect(view.Lines().index(1)).height(), list.sizeHintForRow(0));
  }
};

}  // namespace brevando

QTEST_MAIN(brevando::ListBoxTest)
#include "list_box_test.moc"
