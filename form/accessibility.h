#pragma once

#include <functional>
#include <string_view>

class QWidget;

namespace brevando {

// The window's control of that name.
using ControlNamed = std::function<QWidget&(std::string_view name)>;

// Gives a screen reader what the eye reads from the layout: each number field and the chooser is
// named by its label (name and unit, without the blanks between them) and has it as its buddy,
// the name's piece before the unit's, and a number field has its unit as its description;
// the layer count and the total are described by the captions before them; the picture and the
// two lists have names, the picture a description of its formulas, and the two "Изчисти" buttons
// names and descriptions of what each clears. "Пресметни" and "Сумирай всичко" tell their result
// in their description, which a screen reader speaks as it changes on the focused button. The
// window is a frame named "Brevando". The two lists tell each line that comes or goes. The
// catalogue list List1, which is never shown, leaves the tree.
void DescribeForScreenReaders(const ControlNamed& control);

}  // namespace brevando
