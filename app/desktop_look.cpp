#include "desktop_look.h"

#include <QApplication>
#include <QStyleFactory>
#include <QThreadPool>

#include "qt_translation.h"

namespace brevando {

void UseOwnLook(QApplication& application) {
  application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The style draws each frame in pieces that the raster engine spreads over a thread per core;
  // for paints this small, starting those threads costs more than they save.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void NameApplication(QCoreApplication& application) {
  QCoreApplication::setApplicationName(QStringLiteral("Brevando"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BREVANDO_VERSION));
  LoadQtTranslation(application);
}

void SetUpApplication(QApplication& application) {
  NameApplication(application);
  QGuiApplication::setDesktopFileName(QStringLiteral(BREVANDO_APP_ID));
  UseOwnLook(application);
}

}  // namespace brevando
