// The results leaving the program: the context menu of the results list, the copy key, the text
// put on the clipboard, and the printed page read back from a PDF file. Each case runs on the
// window's own list box, on a list widget and on a list view over a string model: the export
// knows a list only as an item view.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTemporaryDir>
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
    export_ = std::make_unique<ResultsExport>(*list_, *frame_, *caption_, *total_);
    auto* actions = new ResultsActions(*list_);
    using Command = ResultsActions::Command;
    QObject::connect(&(*actions)[Command::Copy], &QAction::triggered, export_.get(),
                     &ResultsExport::Copy);
    QObject::connect(&(*actions)[Command::Print], &QAction::triggered, export_.get(),
                     &ResultsExport::Print);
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

// Separators have no text.
const QStringList MenuCommands = {
    "Копирай",   "Печат...",       "",         "Премахни преградата", "",
    "Запази...", "Запази като...", "Отвори..."};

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

// The words of each line of text, blank lines left out.
QStringList Words(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split('\n')) {
    const QString words = line.simplified();
    if (!words.isEmpty()) lines << words;
  }
  return lines;
}

// The printed page is read back with poppler's tools, which the Linux build has; a Windows build
// checks only that the page was written.
#ifdef Q_OS_WIN
#define READ_BACK_WITH_POPPLER(pdf)   \
  QVERIFY(QFileInfo(pdf).size() > 0); \
  QSKIP("poppler's tools, which read the page back, run on Linux only")
#else
#define READ_BACK_WITH_POPPLER(pdf) QVERIFY(QFileInfo(pdf).size() > 0)
#endif

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

void AddKinds(const char* name, const std::function<void(QTestData&)>& row) {
  row(QTest::newRow(qPrintable(QString("list box: ") + name)) << ListKind::ListBox);
  row(QTest::newRow(qPrintable(QString("list widget: ") + name)) << ListKind::Widget);
  row(QTest::newRow(qPrintable(QString("list view: ") + name)) << ListKind::View);
}

// Prints the frame's results page into a PDF file in dir and gives the file's path.
QString PrintToPdf(ResultsFrame& frame, const QTemporaryDir& dir) {
  const QString pdf = dir.filePath("results.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  PrintResults(frame.exporter().Page(), printer);
  return pdf;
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
    QCOMPARE(seen.enabled.mid(0, 2), QList<bool>({true, true}));
    QVERIFY(frame.list().selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), Block.join('\n'));
  }

  void menuOfAnEmptyListOffersNothing() {
    ResultsFrame frame(ListKind::Widget, {}, "");
    const MenuSeen seen = OpenMenu(frame, 0, "");
    QCOMPARE(seen.commands, MenuCommands);
    QCOMPARE(seen.enabled.mid(0, 4), QList<bool>({false, false, true, false}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
  }

  void printCommandOpensThePrintDialog() {
#ifdef Q_OS_WIN
    QSKIP("Windows shows a print dialog of its own, which is no Qt widget");
#endif
    ResultsFrame frame(ListKind::Widget, Block, "0.102 kW");
    QString dialog_seen;
    OpenMenu(frame, 1, "Печат...", [&] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        dialog_seen = dialog->metaObject()->className();
        dialog->reject();
      }
    });
    QCOMPARE(dialog_seen, QString("QPrintDialog"));
  }

  void printedPage_data() {
    QTest::addColumn<ListKind>("kind");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("expected");
    const QString heading = "Brevando — Загуби от всяка преграда (прозорец, стена..)";
    QStringList with_total = QStringList{heading} + Words(Block.join('\n'));
    const QStringList without_total = with_total;
    with_total << "Общо загуби на мощност:"
               << "0.102 kW";
    AddKinds("with the total", [&](QTestData& row) { row << QString("0.102 kW") << with_total; });
    AddKinds("total cleared", [&](QTestData& row) { row << QString(" ") << without_total; });
  }

  void printedPage() {
    QFETCH(ListKind, kind);
    QFETCH(QString, total);
    QFETCH(QStringList, expected);
    ResultsFrame frame(kind, Block, total);
    QTemporaryDir dir;
    const QString pdf = PrintToPdf(frame, dir);
    READ_BACK_WITH_POPPLER(pdf);
    QCOMPARE(Words(Run("pdftotext", {"-layout", pdf, "-"})), expected);
  }

  void longResultsRunOverSeveralSheets() {
    QStringList lines;
    for (int partition = 0; partition < 20; ++partition) lines += Block;
    ResultsFrame frame(ListKind::View, lines, "2.04 kW");
    QTemporaryDir dir;
    const QString pdf = PrintToPdf(frame, dir);
    READ_BACK_WITH_POPPLER(pdf);
    const QStringList words = Words(Run("pdftotext", {"-layout", pdf, "-"}));
    QCOMPARE(words.count("Загуби: 102 W"), 20);
    QCOMPARE(words.last(), QString("2.04 kW"));
    QVERIFY(Run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+[2-9]")));
  }

  // The heading and lines in the window's sans-serif font, the total in its bold.
  void printedPageUsesTheWindowsFonts() {
    ResultsFrame frame(ListKind::Widget, Block, "0.102 kW");
    QTemporaryDir dir;
    const QString pdf = PrintToPdf(frame, dir);
    READ_BACK_WITH_POPPLER(pdf);
    const QString fonts = Run("pdffonts", {pdf});
    const QString family = QFontInfo(frame.list().font()).family().remove(' ');
    // A font's name stands at the start of its line, after a subset tag if there is one.
    const auto embedded = [&](const QString& name) {
      return fonts.contains(QRegularExpression("^([A-Z]{6}\\+)?" + name + "\\s",
                                               QRegularExpression::MultilineOption));
    };
    QVERIFY2(embedded(family), qPrintable(fonts));
    QVERIFY2(embedded(family + "-Bold"), qPrintable(fonts));
  }

  // The heading in bold, and more room under it than between the lines of the results.
  void printedHeadingStandsApart() {
    ResultsFrame frame(ListKind::Widget, {"Загуби:  102 W", "Загуби:  623 W"}, "");
    QVERIFY(frame.exporter().Page().heading.font.bold());
    QTemporaryDir dir;
    const QString pdf = PrintToPdf(frame, dir);
    READ_BACK_WITH_POPPLER(pdf);
    // The top and bottom of each line on the page, from its words' boxes.
    QList<std::pair<double, double>> lines;
    static const QRegularExpression Word(
        R"re(<word xMin="\S+" yMin="(\S+)" xMax="\S+" yMax="(\S+)">)re");
    for (const QRegularExpressionMatch& word :
         Word.globalMatch(Run("pdftotext", {"-bbox", pdf, "-"}))) {
      const std::pair<double, double> box{word.captured(1).toDouble(), word.captured(2).toDouble()};
      if (lines.isEmpty() || lines.last().first != box.first) lines << box;
    }
    QCOMPARE(lines.size(), 3);
    const double heading_height = lines[0].second - lines[0].first;
    const double under_heading = lines[1].first - lines[0].second;
    const double between_lines = lines[2].first - lines[1].second;
    QVERIFY2(under_heading > between_lines + heading_height / 3,
             qPrintable(QString("%1 under the heading, %2 between lines")
                            .arg(under_heading)
                            .arg(between_lines)));
  }
};

QTEST_MAIN(ResultsExportTest)
#include "results_export_test.moc"
