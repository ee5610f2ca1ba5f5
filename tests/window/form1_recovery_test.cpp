// The recovery file as the user meets it: written while the building is unsaved and gone once it is
// saved or the window closes; the question at the next start, the recovered building, a damaged
// file, and the building of a program that still runs.

#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTimer>

#include "building_file.h"
#include "fake_window.h"
#include "file_bytes.h"
#include "form1_driver.h"
#include "recovery_file.h"
#include "table_row.h"
#include "worked_building.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

// Longer than the program's promise of two seconds, for a loaded machine; the checks end as soon
// as the file is there.
constexpr int Promise = 2000;

// A pid that no process has now: a child that has ended.
qint64 EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

}  // namespace

class Form1RecoveryTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    folder_ = dir_->filePath("recovery");
  }

  // Unsaved: written, naming the file the building came from; saved: gone; closed: gone.
  void recoveryFileFollowsTheUnsavedBuilding() {
    const QString saved = dir_->filePath("house.brevando");
    auto form = std::make_unique<OpenForm1>();
    QVERIFY(form->active());
    (*form)->Files().SetFileChooser([&](BuildingFiles::Purpose, const QString&) { return saved; });
    (*form)->KeepRecoverable(folder_);
    const QString recovery = (*form)->RecoveryFile();
    QVERIFY(QFileInfo::exists(QFileInfo(recovery).path() + "/" +
                              QFileInfo(recovery).completeBaseName() + ".lock"));
    QTest::qWait(BuildingRecoveryDelay());
    QVERIFY(!QFileInfo::exists(recovery));  // nothing to lose yet

    CalculateWorkedPartition(**form);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(recovery), Promise);
    auto read = ReadRecovery(recovery);
    QCOMPARE(std::get<RecoveredBuilding>(read).partitions.size(), std::size_t{1});
    QCOMPARE(std::get<RecoveredBuilding>(read).original, QString());

    QVERIFY((*form)->Files().Save());
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(recovery), Promise);

    Type(**form, "Text1", "4");
    EnterLayer(**form, "Плътни тухли", "38");
    Click(**form, "Command1");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(recovery), Promise);
    read = ReadRecovery(recovery);
    QCOMPARE(std::get<RecoveredBuilding>(read).partitions.size(), std::size_t{2});
    QCOMPARE(std::get<RecoveredBuilding>(read).original, saved);

    {
      WarningCloser answers({QMessageBox::Discard});
      QVERIFY((*form)->close());
    }
    form.reset();
    QCOMPARE(QDir(folder_).entryList(QDir::Files), QStringList());
  }

  // A program killed while it kept its building leaves the file and, mostly, a stale lock.
  void offersTheBuildingOfAProgramThatStopped_data() {
    QTest::addColumn<bool>("stale_lock");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("answer");
    const QString recover("Възстанови");
    Row("stale lock, no file, recovered", true, QString(), recover);
    Row("stale lock, named file, recovered", true, QString("house.brevando"), recover);
    Row("no lock, recovered", false, QString("house.brevando"), recover);
    Row("stale lock, declined", true, QString("house.brevando"), QString("Отхвърли"));
  }

  void offersTheBuildingOfAProgramThatStopped() {
    QFETCH(bool, stale_lock);
    QFETCH(QString, original);
    QFETCH(QString, answer);
    const QString name = QDir(folder_).filePath("1-1");
    LeaveBehind(name, original.isEmpty() ? QString() : dir_->filePath(original), stale_lock);
    const QDateTime written = QFileInfo(name + ".brevando").lastModified();
    OpenForm1 form;
    QVERIFY(form.active());
    WarningCloser answers({answer.toUtf8().constData()});

    form->KeepRecoverable(folder_);

    QCOMPARE(answers.seen.size(), std::size_t{1});
    const ShownWarning& box = answers.seen.front();
    QCOMPARE(box.title, QString("Brevando"));
    QCOMPARE(box.text, QString("Brevando не беше затворена нормално. Да се възстанови ли сградата "
                               "от %1?")
                           .arg(written.toString("HH:mm")));
    QCOMPARE(box.buttons, QStringList({"Възстанови", "Отхвърли"}));
    QCOMPARE(box.icon, QMessageBox::Question);
    if (answer == "Отхвърли") {
      QCOMPARE(Lines(*form, "List2"), QStringList());
      QVERIFY(!QFileInfo::exists(name + ".brevando"));
      return;
    }
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
    QVERIFY(form->Files().Unsaved());
    QCOMPARE(form->Files().CurrentFile(),
             original.isEmpty() ? QString() : dir_->filePath(original));
    // Unsaved, so marked.
    QCOMPARE(ShownTitle(*form),
             original.isEmpty() ? QString(" Brevando*") : QString(" Brevando — ") + original + "*");
    // The left-behind file goes once this program's own holds the building.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(form->RecoveryFile()), Promise);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(name + ".brevando"), Promise);
    QVERIFY(!QFileInfo::exists(name + ".lock"));
    const Outcome<RecoveredBuilding> kept = ReadRecovery(form->RecoveryFile());
    if (const auto* fault = std::get_if<Fault>(&kept)) QFAIL(qPrintable(fault->reason));
    QCOMPARE(std::get<RecoveredBuilding>(kept).original, form->Files().CurrentFile());
  }

  // Neither Escape nor the close button takes the building away: the user chooses.
  void questionWaitsForAChoice() {
    const QString name = QDir(folder_).filePath("1-1");
    LeaveBehind(name, QString(), true);
    OpenForm1 form;
    QVERIFY(form.active());
    bool stayed = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      QTest::keyClick(box, Qt::Key_Escape);
      box->close();
      QCoreApplication::processEvents();
      stayed = box->isVisible();
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == "Възстанови") button->click();
      }
    });

    form->KeepRecoverable(folder_);

    QVERIFY(stayed);
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
  }

  // Reported as a bad building file, moved aside whole, and not offered.
  void damagedFileIsReportedAndKeptAside() {
    const QString name = QDir(folder_).filePath("1-1");
    LeaveBehind(name, QString(), true);
    QByteArray cut = Bytes(name + ".brevando");
    cut.chop(30);
    QVERIFY(Write(name + ".brevando", cut));
    OpenForm1 form;
    QVERIFY(form.active());
    WarningCloser answers;

    form->KeepRecoverable(folder_);

    QCOMPARE(answers.seen.size(), std::size_t{1});
    const ShownWarning& box = answers.seen.front();
    const QString aside = QDir(folder_).filePath("damaged/1-1.brevando");
    QCOMPARE(box.title, QString("Грешка във файла:"));
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(aside)), qPrintable(box.text));
    QVERIFY2(box.text.contains("файлът е непълен"), qPrintable(box.text));
    QCOMPARE(Bytes(aside), cut);
    QVERIFY(!QFileInfo::exists(name + ".brevando"));
    QCOMPARE(Lines(*form, "List2"), QStringList());
  }

  // Its lock is held: no question, and the file stays as it is.
  void buildingOfARunningProgramIsLeftAlone() {
    const QString name = QDir(folder_).filePath("1-1");
    LeaveBehind(name, QString(), false);
    QLockFile running(name + ".lock");
    running.setStaleLockTime(0);
    QVERIFY(running.tryLock(0));
    const QByteArray before = Bytes(name + ".brevando");
    OpenForm1 form;
    QVERIFY(form.active());
    WarningCloser answers;

    form->KeepRecoverable(folder_);

    QCOMPARE(answers.seen.size(), std::size_t{0});
    QCOMPARE(Bytes(name + ".brevando"), before);
    QCOMPARE(Lines(*form, "List2"), QStringList());
  }

  // As `brevando FILE` starts: the question first; the file then asks about the recovered results.
  void fileOfTheCommandLineComesAfterTheQuestion() {
    const QString name = QDir(folder_).filePath("1-1");
    LeaveBehind(name, QString(), true);
    OpenForm1 form;
    QVERIFY(form.active());
    WarningCloser answers({"Възстанови", QMessageBox::Discard});

    form->KeepRecoverable(folder_);
    QVERIFY(form->Files().OpenFileAsked(QStringLiteral("worked.brevando")));

    QCOMPARE(answers.seen.size(), std::size_t{2});
    QVERIFY(answers.seen[0].text.startsWith("Brevando не беше затворена нормално."));
    QCOMPARE(answers.seen[1].text, QString("Резултатите не са запазени. Да се запазят ли?"));
    QCOMPARE(ShownTitle(*form), QString(" Brevando — worked.brevando"));
  }

 private:
  static int BuildingRecoveryDelay() { return BuildingRecovery::RecoveryDelay + 200; }

  // The files of a program that showed the worked partition and was killed.
  void LeaveBehind(const QString& name, const QString& original, bool stale_lock) {
    QVERIFY(QDir().mkpath(folder_));
    const auto partitions = ParseBuilding(Bytes(QStringLiteral("worked.brevando")));
    FakeWindow window;
    Building building;
    QVERIFY(std::holds_alternative<testing::BuildingShown>(testing::ShowBuilding(
        window, building, std::get<std::vector<PartitionInput>>(partitions))));
    const auto bytes = RecoveryBytes(building, original);
    QVERIFY(Write(name + ".brevando", std::get<QByteArray>(bytes)));
    if (stale_lock) {
      QVERIFY(Write(name + ".lock", QByteArray::number(EndedProcess()) + "\nbrevando\n" +
                                        QSysInfo::machineHostName().toUtf8() + "\n"));
    }
  }

  std::unique_ptr<QTemporaryDir> dir_;
  QString folder_;
};

QTEST_MAIN(Form1RecoveryTest)
#include "form1_recovery_test.moc"
