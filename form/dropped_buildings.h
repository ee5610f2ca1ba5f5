#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace brevando {

// A .brevando file dragged from a file manager and dropped anywhere on the window is handed to
// open once the drop is over, so that a question it asks does not hold up the program the file came
// from. Other files are not taken.
void OpenDroppedBuildings(QWidget& window, std::function<void(const QString& path)> open);

}  // namespace brevando
