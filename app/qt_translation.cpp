/*
 * Looks for Qt's Bulgarian catalogue in two places and installs the first one found.
 */
#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace brevando {

void LoadQtTranslation(QCoreApplication& application) {
  // installTranslator does not take ownership, so the application is made the parent and keeps the
  // translator alive while it is in use.
  auto* translator = new QTranslator(&application);
  const QLocale bulgarian(QLocale::Bulgarian, QLocale::Bulgaria);
  // The second load runs only if the first fails.
  const bool loaded = translator->load(bulgarian, QStringLiteral("qtbase"), QStringLiteral("_"),
                                       QStringLiteral(":/translations")) ||
                      translator->load(bulgarian, QStringLiteral("qtbase"), QStringLiteral("_"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace brevando
