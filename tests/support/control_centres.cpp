// Prints, for the scripts that click the real window, the centre of every control in the window's
// own pixels (those of scale 1) as a shell array: TEXT1=(92 217). Containers come first in the
// layout, so a control's container is already placed when the control is.
#include <cctype>
#include <cstdio>
#include <map>
#include <string>

#include "layout.h"

int main() {
  using brevando::Form1Layout;
  std::map<std::string_view, brevando::TwipRect> placed;
  for (const brevando::ControlLayout& control : Form1Layout) {
    brevando::TwipRect rect = control.rect;
    if (const auto container = placed.find(control.container); container != placed.end()) {
      rect.left += container->second.left;
      rect.top += container->second.top;
    }
    placed[control.name] = rect;
    std::string name;
    for (const char c : control.name) name += static_cast<char>(std::toupper(c));
    std::printf("%s=(%d %d) %s_BOX=(%d %d %d %d)\n", name.c_str(),
                brevando::Pixels(rect.left + rect.width / 2),
                brevando::Pixels(rect.top + rect.height / 2), name.c_str(),
                brevando::Pixels(rect.left), brevando::Pixels(rect.top),
                brevando::Pixels(rect.width), brevando::Pixels(rect.height));
  }
}
