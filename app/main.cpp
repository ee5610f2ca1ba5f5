#include <QApplication>
#include <QSettings>
#include <QStandardPaths>

#include "about.h"
#include "command_line.h"
#include "desktop_look.h"
#include "font_check.h"
#include "form1.h"
#include "help.h"
#include "running_mark.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Read before any window, so that help, the version and a usage error need no display.
  const brevando::CommandLine command = brevando::ReadCommandLine(Arguments(argc, argv));
  if (command.ask != brevando::CommandLine::Ask::Window) {
    QCoreApplication application(argc, argv);
    brevando::NameApplication(application);
    return brevando::AnswerWithoutWindow(command, application);
  }
  brevando::MarkAsRunning();
  QApplication application(argc, argv);
  brevando::SetUpApplication(application);
  QSettings settings(QStringLiteral("Brevando"), QStringLiteral("Brevando"));
  brevando::Form1 form;
  brevando::OfferAboutBoxes(form.Actions(), form);
  brevando::OfferHelp(form.Actions(), form);
  form.RememberRecentFiles(settings);
  form.show();
  brevando::CheckCaptionFonts(form);
  form.KeepRecoverable(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                       QStringLiteral("/recovery"));
  // After the question about a recovered building, which it may replace.
  if (!command.file.isEmpty()) form.Files().OpenFileAsked(command.file);
  return QApplication::exec();
}
