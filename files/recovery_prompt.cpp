/*
 * Puts a modal question over the window and turns the button pressed into a yes or no for the
 * caller.
 */
#include "recovery_prompt.h"

#include <QMessageBox>
#include <QPushButton>

namespace brevando {

bool AskToRecover(QWidget& window, const QDateTime& written) {
  QMessageBox box(
      QMessageBox::Question, QStringLiteral("Brevando"),
      QStringLiteral("Brevando не беше затворена нормално. Да се възстанови ли сградата "
                     "от %1?")
          .arg(written.toLocalTime().toString(QStringLiteral("HH:mm"))),
      QMessageBox::NoButton, &window);
  box.setTextFormat(Qt::PlainText);
  QPushButton* recover = box.addButton(QStringLiteral("Възстанови"), QMessageBox::AcceptRole);
  // Qt takes a lone button of the reject role for Escape, but not one of the destructive role, so
  // Escape answers nothing.
  box.addButton(QStringLiteral("Отхвърли"), QMessageBox::DestructiveRole);
  box.setDefaultButton(recover);
  box.exec();
  return box.clickedButton() == recover;
}

}  // namespace brevando
