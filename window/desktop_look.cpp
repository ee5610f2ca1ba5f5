#include "desktop_look.h"

#include <QApplication>
#include <QStyleFactory>

namespace brevando {

void UseOwnLook(QApplication& application) {
  application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace brevando
