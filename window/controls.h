#pragma once

#include <QWidget>

namespace brevando {

// Creates the controls of the layout table as children of form, each named as in the table, with
// its geometry, caption, font, colour, tab order and stacking.
void BuildControls(QWidget& form);

}  // namespace brevando
