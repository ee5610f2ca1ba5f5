/*
 * Turns the arguments into a CommandLine, then answers those that need no window. ReadCommandLine
 * uses parse(), which only reports and needs no application object. AnswerWithoutWindow sets up
 * the same options again and lets Qt print the help or the version, which needs a QCoreApplication
 * that already has its name, version and translation.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace brevando {
namespace {

const QString Program = QStringLiteral("brevando");

// The program's options, with Bulgarian descriptions: Qt's own help option has none yet.
class Options {
 public:
  // Members are initialised before this body runs, so help and version are ready here although
  // they are declared further down.
  Options() {
    parser.setApplicationDescription(
        QStringLiteral("Топлинни загуби през преградите на сграда: стени, тавани, прозорци."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("файл"),
                                 QStringLiteral("Сграда (.brevando), която да се отвори."),
                                 QStringLiteral("[файл]"));
  }

  QCommandLineParser parser;
  const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                QStringLiteral("Показва тази помощ.")};
  const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Показва версията на програмата.")};
};

CommandLine UsageError(const QString& what) {
  return {CommandLine::Ask::UsageError,
          {},
          Program + QStringLiteral(": ") + what + QStringLiteral("\nПомощ: ") + Program +
              QStringLiteral(" --help\n")};
}

QString Quoted(const QString& text) {
  return QStringLiteral("„") + text + QStringLiteral("“");
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  Options options;
  if (!options.parser.parse(arguments)) {
    const QStringList unknown = options.parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      // Qt gives the names without dashes. One letter gets one dash and a longer name two: "x" is
      // shown as "-x", "colour" as "--colour". Only the first unknown name is reported.
      const QString dashes =
          unknown.constFirst().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
      return UsageError(QStringLiteral("непозната опция ") + Quoted(dashes + unknown.constFirst()) +
                        QStringLiteral("."));
    }
    // Reached when every option is known but one is misused, as in "--help=1", where a value
    // follows an option that takes none.
    return UsageError(QStringLiteral("командният ред не може да се разчете."));
  }
  // Help wins over the version, and both win over the count of files: "--help a b" shows the help.
  if (options.parser.isSet(options.help)) return {CommandLine::Ask::Help, {}, {}};
  if (options.parser.isSet(options.version)) return {CommandLine::Ask::Version, {}, {}};
  const QStringList files = options.parser.positionalArguments();
  if (files.size() > 1) {
    return UsageError(
        QStringLiteral("може да се отвори само един файл, а са дадени %1.").arg(files.size()));
  }
  return {CommandLine::Ask::Window, files.isEmpty() ? QString() : files.constFirst(), {}};
}

int AnswerWithoutWindow(const CommandLine& command, QCoreApplication& application) {
  if (command.ask == CommandLine::Ask::Help || command.ask == CommandLine::Ask::Version) {
    Options options;
    options.parser.process(application);
    // showHelp and showVersion end the process themselves, so the lines after them run only for a
    // usage error.
    if (command.ask == CommandLine::Ask::Help) options.parser.showHelp(0);
    options.parser.showVersion();
  }
  std::fputs(command.error.toLocal8Bit().constData(), stderr);
  return UsageErrorStatus;
}

}  // namespace brevando
