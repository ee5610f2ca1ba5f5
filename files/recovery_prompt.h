#pragma once

#include <QDateTime>

class QWidget;

namespace brevando {

// Asks whether to recover the building a program that did not close normally last wrote at this
// time. The user must choose: Escape and the close button do nothing here.
bool AskToRecover(QWidget& window, const QDateTime& written);

}  // namespace brevando
