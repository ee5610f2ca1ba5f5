#include "desktop_look.h"

#include <QApplication>
#include <QStyleFactory>
#include <QThreadPool>

namespace brevando {

void UseOwnLook(QApplication& application) {
  application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The style draws each frame in pieces that the raster engine spreads over a thread per core;
  // for paints this small, starting those threads costs more than they save.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace brevando
