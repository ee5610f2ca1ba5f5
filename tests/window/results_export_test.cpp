// The results leaving the program as text: the context menu of the results list, the copy key and
// the text put on the clipboard (the printed report is report_test's). Each case runs on the
// window's own list box, on a list widget and on a list view over a string model: the export
// knows a list only as an item view.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QStringListModel>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form1_driver.h"
#include "list_box.h"
#include "results_actions.h"
#include "results_export.h"
#include "results_text.h"

using namespace brevando;
using testing::MenuCommands;

namespace {

enum class ListKind { ListBox, Widget, View };

const QStringList& Block = testing::WorkedPartitionBlock;

std::vector<std::u16string> Texts(const QStringList& lines) {
  std::vector<std::u16string> texts;
  for (const QString& line : lines) texts.push_back(line.toStdU16String());
  return texts;
}

QFont WindowFont(qreal points, bool bold = false) {
  QFont font;
  font.setFamilies({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The results frame as the window has it: the list, the caption of the total and the total.
class ResultsFrame {
 public:
  ResultsFrame(ListKind kind, const QStringList& lines, const QString& total) {
    frame_->setFont(WindowFont(9.75));
    if (kind == ListKind::ListBox) {
      auto* box = new ListBoxView(frame_);
      const std::vector<std::u16string> texts = Texts(lines);
      const std::vector<std::u16string_view> views(texts.begin(), texts.end());
      box->Lines().Append(views);
      list_ = box;
    } else if (kind == ListKind::Widget) {
      auto* widget = new QListWidget(frame_);
      widget->addItems(lines);
      list_ = widget;
    } else {
      auto* view = new QListView(frame_);
      view->setModel(new QStringListModel(lines, view));
      list_ = view;
    }
    list_->setObjectName("List2");
    list_->setFont(WindowFont(8.25));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setGeometry(16, 32, 289, 394);
    caption_->setFont(WindowFont(9.75));
    total_->setFont(WindowFont(12, true));
    total_->setText(total);
    window_.resize(321, 537);
    window_.show();
    export_ = std::make_unique<ResultsExport>(*list_);
    auto* actions = new ResultsActions(*list_);
    using Command = ResultsActions::Command;
    QObject::connect(&(*actions)[Command::Copy], &QAction::triggered, export_.get(),
                     &ResultsExport::Copy);
  }

  QAbstractItemView& list() { return *list_; }
  ResultsExport& exporter() { return *export_; }

  void Select(int row) {
    list_->selectionModel()->select(list_->model()->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect);
  }

  QPoint LinePosition(int row) { return list_->visualRect(list_->model()->index(row, 0)).center(); }

 private:
  QWidget window_;
  QGroupBox* frame_ = new QGroupBox("Загуби от всяка преграда (прозорец, стена..)", &window_);
  QLabel* caption_ = new QLabel("Общо загуби на мощност:", frame_);
  QLabel* total_ = new QLabel(frame_);
  QAbstractItemView* list_ = nullptr;
  std::unique_ptr<ResultsExport> export_;
};

struct MenuSeen {
  QStringList commands;
  QList<bool> enabled;
};

// Opens the list's context menu at a line, as the right mouse button does, reads it and picks
// command (or closes it when command is empty); then runs whatever comes up next through then.
MenuSeen OpenMenu(ResultsFrame& frame, int row, const QString& command,
                  std::function<void()> then = {}) {
  MenuSeen seen;
  QWidget* viewport = frame.list().viewport();
  const QPoint at = frame.LinePosition(row);
  QTest::mousePress(viewport, Qt::RightButton, {}, at);
  QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      seen.commands << action->text();
      seen.enabled << action->isEnabled();
      if (action->text() == command) menu->setActiveAction(action);
    }
    if (then) QTimer::singleShot(0, then);
    QTest::keyClick(menu, command.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &event);
  return seen;
}

void AddKinds(const char* name, const std::function<void(QTestData&)>& row) {
  row(QTest::newRow(qPrintable(QString("list box: ") + name)) << ListKind::ListBox);
  row(QTest::newRow(qPrintable(QString("list widget: ") + name)) << ListKind::Widget);
  row(QTest::newRow(qPrintable(QString("list view: ") + name)) << ListKind::View);
}

}  // namespace

Q_DECLARE_METATYPE(ListKind)

class ResultsExportTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QGuiApplication::clipboard()->setText("before"); }

  void copiedText_data() {
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("selected");  // -1: none
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboard");
    const QString all = Block.join('\n');
    AddKinds("nothing selected: every line",
             [&](QTestData& row) { row << Block << -1 << all << all; });
    const QString loss = "Загуби:  102 W";
    AddKinds("the loss line selected", [&](QTestData& row) { row << Block << 8 << loss << loss; });
    AddKinds("a blank line selected",
             [&](QTestData& row) { row << Block << 0 << QString(" ") << QString(" "); });
    // Nothing to copy: what the clipboard held stays there.
    AddKinds("an empty list",
             [&](QTestData& row) { row << QStringList() << -1 << QString() << QString("before"); });
  }

  void copiedText() {
    QFETCH(ListKind, kind);
    QFETCH(QStringList, lines);
    QFETCH(int, selected);
    QFETCH(QString, expected);
    QFETCH(QString, clipboard);
    ResultsFrame frame(kind, lines, "");
    if (selected >= 0) frame.Select(selected);
    QCOMPARE(ResultsText(frame.list()), expected);
    // The copy key is the list's shortcut, which works when its window is active, as it is when
    // the user types.
    frame.list().window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame.list().window()));
    frame.list().setFocus();
    QTest::keyClick(&frame.list(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
  }

  // The right button opens the menu without changing the selection, so "Копирай" takes every
  // line here.
  void menuCopiesEveryLineWhenNoneIsSelected_data() {
    QTest::addColumn<ListKind>("kind");
    AddKinds("worked partition", [](QTestData&) {});
  }

  void menuCopiesEveryLineWhenNoneIsSelected() {
    QFETCH(ListKind, kind);
    ResultsFrame frame(kind, Block, "0.102 kW");
    const MenuSeen seen = OpenMenu(frame, 4, "Копирай");
    QCOMPARE(seen.commands, MenuCommands);
    QCOMPARE(seen.enabled.mid(6, 2), QList<bool>({true, true}));
    QVERIFY(frame.list().selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), Block.join('\n'));
  }

  void menuOfAnEmptyListOffersNothing() {
    ResultsFrame frame(ListKind::Widget, {}, "");
    const MenuSeen seen = OpenMenu(frame, 0, "");
    QCOMPARE(seen.commands, MenuCommands);
    QCOMPARE(seen.enabled.mid(0, 10),
             QList<bool>({false, false, true, false, false, true, false, false, true, false}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
  }
};

QTEST_MAIN(ResultsExportTest)
#include "results_export_test.moc"
