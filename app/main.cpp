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

int main(int argc, char* argv[]) {
  if (brevando::AsksOnlyForText(argc, argv)) {
    QCoreApplication application(argc, argv);
    brevando::NameApplication(application);
    brevando::BuildingFilesNamed(application);
    return 0;
  }
  brevando::MarkAsRunning();
  QApplication application(argc, argv);
  brevando::SetUpApplication(application);
  const QStringList files = brevando::BuildingFilesNamed(application);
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
  if (!files.isEmpty()) form.Files().OpenFileAsked(files.constFirst());
  return QApplication::exec();
}
