// The habits of desktop document programs: "Последни сгради", a building file dropped onto the
// window, and the print and quit keys from every control.

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "form1_driver.h"
#include "results_actions.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

QAction& Command(QWidget& form, ResultsActions::Command command) {
  return (*Find(form, "List2").findChild<ResultsActions*>())[command];
}

// What "Последни сгради" offers, as the menu shows it.
QStringList RecentShown(QWidget& form) {
  QStringList shown;
  QAction& recent = Command(form, ResultsActions::Command::Recent);
  if (!recent.isEnabled()) return shown;
  for (QAction* entry : recent.menu()->actions()) shown << entry->text();
  return shown;
}

QAction* RecentEntry(QWidget& form, const QString& path) {
  for (QAction* entry : Command(form, ResultsActions::Command::Recent).menu()->actions()) {
    if (entry->text() == QDir::toNativeSeparators(path)) return entry;
  }
  return nullptr;
}

bool CopyWorked(const QString& path) {
  QFile::remove(path);
  return QFile::copy(QStringLiteral("worked.brevando"), path);
}

// A drag of these files over the window at a control, through the window's own delivery of drag
// events to the widget under the pointer; gives whether the drag is taken, and drops it if so.
bool DragAndDrop(QWidget& form, const QString& control, const QStringList& files) {
  QWidget& target = Find(form, control);
  const QPoint at = target.mapTo(&form, target.rect().center());
  QMimeData dragged;
  QList<QUrl> urls;
  for (const QString& file : files) urls << QUrl::fromLocalFile(file);
  dragged.setUrls(urls);
  QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.windowHandle(), &enter);
  if (!enter.isAccepted()) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(form.windowHandle(), &leave);
    return false;
  }
  QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.windowHandle(), &drop);
  return drop.isAccepted();
}

void PressIn(QWidget& form, const QString& control, const QKeySequence& keys) {
  QWidget& widget = Find(form, control);
  widget.setFocus();
  QTest::keySequence(&widget, keys);
}

// As a window manager gives the window back its activation once a dialog over it is gone.
bool ActiveAgain(QWidget& form) {
  form.activateWindow();
  return QTest::qWaitForWindowActive(&form);
}

const char* const Controls[] = {"Text1", "Text3", "Text5", "Combo1", "List2", "List3", "Command1"};

}  // namespace

class Form1FileHabitsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    settings_ = std::make_unique<QSettings>(dir_->filePath("brevando.conf"), QSettings::IniFormat);
  }

  // Each file saved or opened goes first; ten are kept, and the list outlives the window.
  void recentBuildingsAreTheLastTenFiles() {
    QStringList saved;
    {
      OpenForm1 form;
      QVERIFY(form.active());
      form->RememberRecentFiles(*settings_);
      QCOMPARE(RecentShown(*form), QStringList());
      CalculateWorkedPartition(*form);
      for (int i = 1; i <= 11; ++i) {
        saved.prepend(dir_->filePath(QStringLiteral("house-%1.brevando").arg(i)));
        form->Files().SetFileChooser(
            [&](BuildingFiles::Purpose, const QString&) { return saved.front(); });
        QVERIFY(form->Files().SaveAs());
      }
      saved.removeLast();
      QVERIFY(form->Files().OpenFile(saved.back()));  // opened again: first once more
      saved.move(saved.size() - 1, 0);
    }
    OpenForm1 form;
    QVERIFY(form.active());
    form->RememberRecentFiles(*settings_);
    QStringList shown;
    for (const QString& path : saved) shown << QDir::toNativeSeparators(path);
    QCOMPARE(RecentShown(*form), shown);

    RecentEntry(*form, saved.at(3))->trigger();
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
    QCOMPARE(form->Files().CurrentFile(), saved.at(3));
    QCOMPARE(RecentShown(*form).front(), QDir::toNativeSeparators(saved.at(3)));
  }

  // A file gone since is taken off the list, with a word why nothing opens.
  void missingRecentFileIsTakenOff() {
    const QString kept = dir_->filePath("kept.brevando");
    const QString gone = dir_->filePath("gone.brevando");
    QVERIFY(CopyWorked(kept));
    QVERIFY(CopyWorked(gone));
    OpenForm1 form;
    QVERIFY(form.active());
    form->RememberRecentFiles(*settings_);
    QVERIFY(form->Files().OpenFile(kept));
    QVERIFY(form->Files().OpenFile(gone));
    QVERIFY(QFile::remove(gone));
    WarningCloser answers;

    RecentEntry(*form, gone)->trigger();

    QCOMPARE(answers.seen.size(), std::size_t{1});
    QCOMPARE(answers.seen.front().title, QString("Грешка във файла:"));
    QVERIFY2(answers.seen.front().text.contains(QDir::toNativeSeparators(gone)),
             qPrintable(answers.seen.front().text));
    QVERIFY(answers.seen.front().text.contains("махнат е от последните сгради"));
    QCOMPARE(RecentShown(*form), QStringList({QDir::toNativeSeparators(kept)}));
    QCOMPARE(settings_->value("recent/buildings").toStringList(), QStringList({kept}));
  }

  // Wherever it lands, a building file opens, after the question about unsaved results; other
  // files are not taken.
  void droppedBuildingFileOpens_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    Row("on Text1, discarding", QString("Text1"), int(QMessageBox::Discard), true);
    Row("on the results, discarding", QString("List2"), int(QMessageBox::Discard), true);
    Row("on a button, cancelled", QString("Command1"), int(QMessageBox::Cancel), false);
    Row("on the picture, discarding", QString("Picture1"), int(QMessageBox::Discard), true);
  }

  void droppedBuildingFileOpens() {
    QFETCH(QString, control);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    const QString path = dir_->filePath("dropped.brevando");
    QVERIFY(CopyWorked(path));
    OpenForm1 form;
    QVERIFY(form.active());
    Type(*form, "Text1", "4");
    Type(*form, "Text2", "2.7");
    EnterLayer(*form, "Плътни тухли", "38");
    Click(*form, "Command1");
    const QStringList before = Lines(*form, "List2");
    WarningCloser answers({QMessageBox::StandardButton(answer)});

    QVERIFY(!DragAndDrop(*form, control, {dir_->filePath("notes.txt")}));
    QVERIFY(DragAndDrop(*form, control, {dir_->filePath("notes.txt"), path}));
    QTRY_COMPARE(answers.seen.size(), std::size_t{1});

    QCOMPARE(answers.seen.front().text, QString("Резултатите не са запазени. Да се запазят ли?"));
    QTRY_COMPARE(Lines(*form, "List2"), opened ? WorkedPartitionBlock : before);
    QCOMPARE(form->Files().CurrentFile(), opened ? path : QString());
  }

  // Ctrl+P opens the print dialog of the report, and Ctrl+Q closes the window after the
  // question, from every control.
  void printAndQuitKeysFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    for (const char* control : Controls) Row(control, QString(control));
  }

  void printAndQuitKeysFromEveryControl() {
    QFETCH(QString, control);
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    // Windows shows a print dialog of its own, which is no Qt widget.
#ifndef Q_OS_WIN
    bool print_dialog = false;
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        print_dialog = true;
        dialog->reject();
      }
    });
    PressIn(*form, control, QKeySequence(Qt::CTRL | Qt::Key_P));
    QVERIFY(print_dialog);
    QVERIFY(ActiveAgain(*form));
#endif

    {
      WarningCloser answers({QMessageBox::Cancel});
      PressIn(*form, control, QKeySequence(Qt::CTRL | Qt::Key_Q));
      QCOMPARE(answers.seen.size(), std::size_t{1});
      QVERIFY(form->isVisible());
    }
    QVERIFY(ActiveAgain(*form));
    WarningCloser answers({QMessageBox::Discard});
    PressIn(*form, control, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(answers.seen.size(), std::size_t{1});
    QVERIFY(!form->isVisible());
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QSettings> settings_;
};

QTEST_MAIN(Form1FileHabitsTest)
#include "form1_file_habits_test.moc"
