/*
 * Shows the two About boxes and ties each to its menu action. Both boxes are modal, so a call
 * returns once its box is closed.
 */
#include "about.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "results_actions.h"

namespace brevando {

void ShowAboutProgram(QWidget* parent) {
  const QString home = QStringLiteral(BREVANDO_HOMEPAGE);
  // The box reads this as rich text, so the version and the address are escaped. Both go in
  // through one arg call, so a "%2" inside the version would not be filled in.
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

void OfferAboutBoxes(ResultsActions& actions, QWidget& window) {
  using Command = ResultsActions::Command;
  // The window is the connection's context: Qt drops the connection when the window goes, so the
  // captured reference is not used after that.
  QObject::connect(&actions[Command::AboutProgram], &QAction::triggered, &window,
                   [&window] { ShowAboutProgram(&window); });
  QObject::connect(&actions[Command::AboutQt], &QAction::triggered, &window,
                   [&window] { ShowAboutQt(&window); });
}

}  // namespace brevando
