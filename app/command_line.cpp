#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <string_view>

namespace brevando {

bool AsksOnlyForText(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") return false;
    for (std::string_view option : {"-h", "--help", "-?", "-v", "--version"}) {
      if (argument == option) return true;
    }
  }
  return false;
}

QStringList BuildingFilesNamed(QCoreApplication& application) {
  QCommandLineParser command_line;
  command_line.setApplicationDescription(
      QStringLiteral("Топлинни загуби през преградите на сграда: стени, тавани, прозорци."));
  // Qt's own help option has no Bulgarian description yet.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                QStringLiteral("Показва тази помощ."));
  command_line.addOption(help);
  command_line.addVersionOption();
  command_line.addPositionalArgument(QStringLiteral("файл"),
                                     QStringLiteral("Сграда (.brevando), която да се отвори."),
                                     QStringLiteral("[файл]"));
  command_line.process(application);
  if (command_line.isSet(help)) command_line.showHelp(0);
  return command_line.positionalArguments();
}

}  // namespace brevando
