#include <QApplication>

#include "desktop_look.h"
#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brevando"));
  QApplication::setApplicationVersion(QStringLiteral(BREVANDO_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(BREVANDO_APP_ID));
  brevando::UseOwnLook(application);
  brevando::Form1 form;
  form.show();
  return QApplication::exec();
}
