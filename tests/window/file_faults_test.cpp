// Opening, saving and printing under faults, as a person meets them: each box stays open with the
// event loop running and nothing covers it; special files are refused at once; "Отказ" leaves
// everything as it was at every moment before the new file takes the earlier one's place; the
// largest buildings that open save back.

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

#include "building_file.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "form1_driver.h"
#include "large_building.h"
#include "outcomes.h"
#include "report.h"
#include "table_row.h"
#include "warning_boxes.h"
#include "worked_building.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

constexpr int HoldMs = 2000;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// The building the cancels work on: 60,000 partitions; a tenth of it under the sanitizers, which
// make each save ten times as slow, and a third under wine, so that each save still lasts long
// enough for its progress to show.
#ifdef Q_OS_WIN
constexpr int LargePartitions = 20'000;
#else
constexpr int LargePartitions = Sanitized ? 6'000 : 60'000;
#endif

// The largest buildings take minutes under the sanitizers and under wine.
#ifdef Q_OS_WIN
constexpr bool SlowBuild = true;
#else
constexpr bool SlowBuild = Sanitized;
#endif

QByteArray FileOf(const std::vector<PartitionInput>& partitions) {
  return WholeBytes(BuildingBytes(BuildingOf(partitions)));
}

BuildingFiles::FileChooser Choose(const QString& path) {
  return [path](BuildingFiles::Purpose, const QString&) { return path; };
}

// Presses "Отказ" of the window's progress dialog once it shows and has come this far; a
// threshold past the last step presses it as soon as the dialog shows.
class CancelAt : public QObject {
 public:
  CancelAt(QWidget& window, int value) : window_(window), value_(value) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      for (auto* dialog : window_.findChildren<QProgressDialog*>()) {
        auto* cancel = dialog->findChild<QPushButton*>();
        const bool far_enough = value_ < 0 || dialog->maximum() == 0 || dialog->value() >= value_;
        if (!pressed && dialog->isVisible() && cancel && cancel->isVisible() && far_enough) {
          pressed = true;
          cancel->click();
        }
      }
    });
    poll_.start(0);
  }
  bool pressed = false;

 private:
  QWidget& window_;
  int value_;
  QTimer poll_;
};

// Closes the window, as its title bar's cross does, at the first moment of the event loop or once
// a progress dialog shows; records what the close gave.
class CloseDuring : public QObject {
 public:
  CloseDuring(QWidget& window, bool once_shown) : window_(window), once_shown_(once_shown) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      bool shown = false;
      for (auto* dialog : window_.findChildren<QProgressDialog*>()) shown |= dialog->isVisible();
      if (tried || (once_shown_ && !shown)) return;
      tried = true;
      progress_shown = shown;
      closed = window_.close();
    });
    poll_.start(0);
  }
  bool tried = false;
  bool progress_shown = false;
  bool closed = false;

 private:
  QWidget& window_;
  bool once_shown_;
  QTimer poll_;
};

}  // namespace

class FileFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  // The box stays on top for 2 s with the event loop running, no progress dialog ever shows, and
  // Return closes it.
  void boxesStayUncovered_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reason");
    Row("a missing file", QString("missing"), QString("Грешка във файла:"),
        QString("няма такъв файл или папка"));
    Row("an empty object", QString("{}"), QString("Грешка във файла:"),
        QString("не е сграда на Brevando"));
    Row("a file over the limit", QString("large"), QString("Грешка във файла:"),
        QString("файлът е по-голям от 64 MB"));
    Row("a folder", QString("folder"), QString("Грешка във файла:"),
        QString("не е обикновен файл, а папка"));
#ifdef Q_OS_UNIX
    Row("a FIFO", QString("fifo"), QString("Грешка във файла:"),
        QString("не е обикновен файл, а именуван канал (FIFO)"));
    Row("a loop of symbolic links", QString("loop"), QString("Грешка във файла:"),
        QString("символните връзки в пътя образуват кръг"));
#ifdef Q_OS_LINUX
    // A file of the kernel's says it has 0 bytes and holds more, as a file that grows meanwhile.
    Row("a file holding more than its size", QString("grows"), QString("Грешка във файла:"),
        QString("файлът се промени, докато се четеше."));
#endif
    Row("a save into /proc", QString("proc"), QString("Грешка при запис:"), QString("."));
    Row("a save onto a full disk", QString("full disk"), QString("Грешка при запис:"),
        QString("файлът би станал по-голям"));
#endif
    Row("a save into a missing folder", QString("no folder"), QString("Грешка при запис:"),
        QString("няма такъв файл или папка"));
    Row("a print into a missing folder", QString("print"), QString("Грешка при печат:"),
        QString("няма такъв файл или папка"));
  }

  void boxesStayUncovered() {
    QFETCH(QString, fault);
    QFETCH(QString, title);
    QFETCH(QString, reason);
    OpenForm1 form;
    QVERIFY(form.active());
    const QString path = dir_->filePath("house.brevando");
    if (fault == "{}") QVERIFY(Write(path, "{}"));
    if (fault == "large") QVERIFY(Write(path, QByteArray(MaxBuildingFileBytes + 1, ' ')));
    if (fault == "folder") QVERIFY(QDir(dir_->path()).mkdir("house.brevando"));
#ifdef Q_OS_UNIX
    if (fault == "fifo") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (fault == "loop") {
      QVERIFY(QFile::link(dir_->filePath("other.brevando"), path));
      QVERIFY(QFile::link(path, dir_->filePath("other.brevando")));
    }
#endif
    const bool saving = fault == "proc" || fault == "full disk" || fault == "no folder";
    for (int i = 0; i < (saving ? 30 : 0); ++i) CalculateWorkedPartition(*form);
    QString target = path;
    if (fault == "proc") target = "/proc/x.brevando";
    if (fault == "no folder" || fault == "print") target = dir_->filePath("gone/house");
    form->Files().SetFileChooser(Choose(target));
    WarningCloser boxes({}, HoldMs);

    if (fault == "print") {
      QPrinter printer;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(target + ".pdf");
      QVERIFY(!Whole(PrintReport(WorkedBuilding(), {}, printer, form.get())));
    } else if (fault == "full disk") {
#ifdef Q_OS_UNIX
      bool saved = false;
      {
        FileSizeLimit limit(4096);
        QVERIFY(limit.Set());
        saved = form->Files().SaveAs();
      }
      QVERIFY(!saved);
#endif
    } else if (saving) {
      QVERIFY(!form->Files().SaveAs());
    } else {
      QVERIFY(!form->Files().OpenFile(fault == "grows" ? QString("/proc/self/status") : path));
    }

    QCOMPARE(boxes.seen.size(), std::size_t{1});
    const ShownWarning& box = boxes.seen.front();
    QCOMPARE(box.title, title);
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    QVERIFY2(box.on_top, "another window was over the box");
    QVERIFY2(!box.progress_shown, "a progress dialog showed with the box");
    QVERIFY(box.closed_by_return);
    // Refused before any read: the box came within a second, also for a FIFO without a writer.
    QVERIFY2(box.shown_after_ms < 1000, qPrintable(QString::number(box.shown_after_ms)));
    // No file named; the results that could not be saved stay unsaved.
    QCOMPARE(ShownTitle(*form), QString(saving ? " Brevando*" : " Brevando"));
  }

  // "Отказ" at moments spread over a save of 60,000 partitions over an earlier file: the earlier
  // file stays whole and nothing beside it, the caption, the current file and the unsaved state
  // stay; a press once the file is written still counts.
  void cancellingASaveChangesNothing_data() {
    QTest::addColumn<int>("at");
    for (int moment = 0; moment < 20; ++moment) {
      Row(qPrintable(QString("at %1 of 20").arg(moment)), moment * LargePartitions / 20);
    }
    Row("once the file is written", LargePartitions);
  }

  void cancellingASaveChangesNothing() {
    QFETCH(int, at);
    Form1& form = LargeForm();
    const QString earlier = dir_->filePath("earlier.brevando");
    const QByteArray before = FileOf({WorkedPartitionInput()});
    QVERIFY(Write(earlier, before));
    form.Files().SetFileChooser(Choose(earlier));
    const QString title = form.windowTitle();
    const QString current = form.Files().CurrentFile();
    const bool unsaved = form.Files().Unsaved();

    CancelAt cancel(form, at);
    QVERIFY(!form.Files().SaveAs());

    QVERIFY(cancel.pressed);
    QCOMPARE(Bytes(earlier), before);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"earlier.brevando"}));
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.Files().CurrentFile(), current);
    QCOMPARE(form.Files().Unsaved(), unsaved);
  }

  // "Отказ" while the file is read and parsed, and at moments spread over computing its
  // partitions: the window keeps its building, caption, file and unsaved state.
  void cancellingAnOpenChangesNothing_data() {
    QTest::addColumn<int>("at");
    Row("while reading", -1);
    for (int moment = 1; moment < 20; ++moment) {
      Row(qPrintable(QString("at %1 of 20").arg(moment)), moment * LargePartitions / 20);
    }
  }

  void cancellingAnOpenChangesNothing() {
    QFETCH(int, at);
    OpenForm1 form;
    QVERIFY(form.active());
    const QString small = dir_->filePath("small.brevando");
    QVERIFY(Write(small, FileOf({WorkedPartitionInput()})));
    QVERIFY(form->Files().OpenFile(small));
    CalculateWorkedPartition(*form);
    const QStringList lines = Lines(*form, "List2");
    const QString title = form->windowTitle();
    QVERIFY(form->Files().Unsaved());
    const QString large = LargeFile();

    CancelAt cancel(*form, at);
    QVERIFY(!form->Files().OpenFile(large));

    QVERIFY(cancel.pressed);
    QCOMPARE(Lines(*form, "List2"), lines);
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->Files().CurrentFile(), small);
    QVERIFY(form->Files().Unsaved());
  }

  // The window stays until the open is done, before its progress shows too; then it closes.
  void aCloseWaitsForTheOpen_data() {
    QTest::addColumn<bool>("once_shown");
    Row("before the progress shows", false);
    Row("while the progress shows", true);
  }

  void aCloseWaitsForTheOpen() {
    QFETCH(bool, once_shown);
    OpenForm1 form;
    QVERIFY(form.active());
    const QString large = LargeFile();
    {
      CloseDuring close(*form, once_shown);
      QVERIFY(form->Files().OpenFile(large));
      QVERIFY(close.tried);
      QCOMPARE(close.progress_shown, once_shown);
      QVERIFY(!close.closed);
    }
    QVERIFY(form->isVisible());
    QCOMPARE(form->Files().CurrentFile(), large);
    QVERIFY(form->close());
  }

  // The largest buildings that open save back as they were, the largest file in its compact form.
  void largestBuildingsSaveBack_data() {
    QTest::addColumn<int>("partitions");
    QTest::addColumn<int>("layers");
    Row("100,000 partitions of 3 layers", 100'000, 3);
    // As many partitions of 200 layers as a compact file of at most 64 MB holds.
    const qsizetype one = FileOf(LargeBuilding(1, 200)).size();
    Row("a 64 MB file of 200-layer partitions", int(MaxBuildingFileBytes / one), 200);
  }

  void largestBuildingsSaveBack() {
    if (SlowBuild) {
      QSKIP(
          "minutes under the sanitizers and under wine; the default Linux build opens and saves "
          "them");
    }
    QFETCH(int, partitions);
    QFETCH(int, layers);
    const QByteArray file = FileOf(LargeBuilding(std::size_t(partitions), std::size_t(layers)));
    QVERIFY(!file.isEmpty());
    QVERIFY(file.size() <= MaxBuildingFileBytes);
    const QString path = dir_->filePath("large.brevando");
    QVERIFY(Write(path, file));
    OpenForm1 form;
    QVERIFY(form.active());
    QVERIFY(form->Files().OpenFile(path));
    const QString again = dir_->filePath("again.brevando");
    form->Files().SetFileChooser(Choose(again));
    QVERIFY(form->Files().SaveAs());
    QCOMPARE(Bytes(again), file);
  }

 private:
  // The large file, made once.
  QString LargeFile() {
    if (large_file_.isEmpty()) {
      large_file_ = large_dir_.filePath("large.brevando");
      if (!Write(large_file_, FileOf(LargeBuilding(LargePartitions, 3)))) large_file_.clear();
    }
    return large_file_;
  }

  // A window with the large building open, made once for the rows that save it.
  Form1& LargeForm() {
    if (!large_form_) {
      large_form_ = std::make_unique<OpenForm1>();
      (void)large_form_->active();
      (*large_form_)->Files().OpenFile(LargeFile());
      // One partition more: the building is unsaved.
      CalculateWorkedPartition(**large_form_);
    }
    return **large_form_;
  }

  std::unique_ptr<QTemporaryDir> dir_;
  QTemporaryDir large_dir_;
  QString large_file_;
  std::unique_ptr<OpenForm1> large_form_;
};

QTEST_MAIN(FileFaultsTest)
#include "file_faults_test.moc"
