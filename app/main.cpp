#include <QApplication>

#include "command_line.h"
#include "desktop_look.h"
#include "form1.h"
#include "qt_translation.h"

namespace {

void Name(QCoreApplication& application) {
  QCoreApplication::setApplicationName(QStringLiteral("Brevando"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BREVANDO_VERSION));
  brevando::LoadQtTranslation(application);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (brevando::AsksOnlyForText(argc, argv)) {
    QCoreApplication application(argc, argv);
    Name(application);
    brevando::BuildingFilesNamed(application);
    return 0;
  }
  QApplication application(argc, argv);
  Name(application);
  QGuiApplication::setDesktopFileName(QStringLiteral(BREVANDO_APP_ID));
  const QStringList files = brevando::BuildingFilesNamed(application);
  brevando::UseOwnLook(application);
  brevando::Form1 form;
  form.show();
  if (!files.isEmpty()) form.Files().OpenFile(files.constFirst());
  return QApplication::exec();
}
