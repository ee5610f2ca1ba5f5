/*
 * Shows the program's own About box and Qt's, each modal over the given parent.
 */
#include "about.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

namespace brevando {

void ShowAboutProgram(QWidget* parent) {
  const QString home = QStringLiteral(BREVANDO_HOMEPAGE);
  // The box reads this as rich text, so both values are escaped; one arg call fills both places,
  // so a "%2" inside the version is not replaced in turn.
  const QString text =
      QStringLiteral(
          "<p><b>Brevando %1</b></p>"
          "<p>Топлинни загуби през преградите на сграда.</p>"
          "<p>Свободен софтуер под GNU General Public License, версия 3 или (по ваш "
          "избор) всяка следваща версия (GPL-3.0-or-later).</p>"
          "<p><a href=\"%2\">%2</a></p>")
          .arg(QCoreApplication::applicationVersion().toHtmlEscaped(), home.toHtmlEscaped());
  QMessageBox::about(parent, QStringLiteral("За програмата"), text);
}

void ShowAboutQt(QWidget* parent) {
  QMessageBox::aboutQt(parent, QStringLiteral("За Qt"));
}

}  // namespace brevando
