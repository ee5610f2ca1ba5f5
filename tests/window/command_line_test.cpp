// The command line, read before any window: what each asks for, and the program itself without a
// display: help and the version print, usage errors print in Bulgarian and end with status 2.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "command_line.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

// Lets addColumn and QFETCH carry an Ask inside a QVariant. The macro specialises a Qt template,
// so it stands outside the class and any namespace.
Q_DECLARE_METATYPE(CommandLine::Ask)

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void reads_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Ask>("ask");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    using Ask = CommandLine::Ask;
    Row("nothing", QStringList(), Ask::Window, QString(), QString());
    Row("--help", QStringList({"--help"}), Ask::Help, QString(), QString());
    Row("-h", QStringList({"-h"}), Ask::Help, QString(), QString());
    Row("--version", QStringList({"--version"}), Ask::Version, QString(), QString());
    Row("a file", QStringList({"къща.brevando"}), Ask::Window, QString("къща.brevando"), QString());
    // After "--" a leading dash no longer marks an option: "-x.brevando" is the file here, while a
    // bare "-x" below is a usage error.
    Row("-- before a file that looks like an option", QStringList({"--", "-x.brevando"}),
        Ask::Window, QString("-x.brevando"), QString());
    Row("-- before --help", QStringList({"--", "--help"}), Ask::Window, QString("--help"),
        QString());
    Row("a bad option", QStringList({"--bogus"}), Ask::UsageError, QString(),
        QString("brevando: непозната опция „--bogus“."));
    Row("a bad short option", QStringList({"-x", "a.brevando"}), Ask::UsageError, QString(),
        QString("brevando: непозната опция „-x“."));
    Row("two files", QStringList({"a.brevando", "b.brevando"}), Ask::UsageError, QString(),
        QString("brevando: може да се отвори само един файл, а са дадени 2."));
  }

  void reads() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Ask, ask);
    QFETCH(QString, file);
    QFETCH(QString, error);
    // The program's name goes first, as in argv, so the row "nothing" still passes a list of one.
    const CommandLine command = ReadCommandLine(QStringList{"brevando"} + arguments);
    QCOMPARE(command.ask, ask);
    QCOMPARE(command.file, file);
    // Only the start of the message is compared; more text may follow the sentence in the row.
    QVERIFY2(command.error.startsWith(error), qPrintable(command.error));
  }

  // The program with no display at all: what it prints and the status it ends with.
  void withoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");
    Row("--help", QStringList({"--help"}), 0, QString("Показва тази помощ."));
    Row("--version", QStringList({"--version"}), 0, QString("Brevando"));
    Row("a bad option", QStringList({"--bogus"}), UsageErrorStatus,
        QString("непозната опция „--bogus“"));
    Row("two files", QStringList({"a.brevando", "b.brevando"}), UsageErrorStatus,
        QString("само един файл"));
  }

  void withoutADisplay() {
#ifndef Q_OS_LINUX
    // QSKIP returns from the function, so elsewhere no process is started.
    QSKIP("the program is started without a display on Linux only");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, printed);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The first two lead to an X11 or a Wayland display; the third could choose a platform such as
    // offscreen, which needs neither.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    // Must come before start(), which hands the environment to the new process.
    program.setProcessEnvironment(environment);
    program.start(BREVANDO_PROGRAM, arguments);
    // False if the program cannot start or still runs after 20 seconds, as it would if it sat in
    // an event loop.
    QVERIFY(program.waitForFinished(20'000));
    // Checked first because the exit code means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // Both streams are joined, so a row passes whichever one its text was printed to.
    const QString output =
        QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QVERIFY2(output.contains(printed), qPrintable(output));
  }
};

// Runs the tests under a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
