#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace brevando {

// The file a save dialog's answer stands for: the name with ".SUFFIX" added when it ends in
// another. A dialog asks before replacing only the name as typed, so a file of the fuller name
// is replaced only when the user says so, in the words of the dialog's own question; "No" goes
// back to the dialog, which then starts from the fuller name. Empty when the user gave up.
//   choose(start) shows the dialog and returns its answer, or an empty text.
QString ChosenSaveName(QWidget& window, const QString& title, const QString& suffix,
                       const QString& start, const std::function<QString(const QString&)>& choose);

}  // namespace brevando
