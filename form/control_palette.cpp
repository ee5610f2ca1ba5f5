#include "control_palette.h"

#include "readable_colour.h"

namespace brevando {
namespace {

void CopyRole(QPalette& palette, QPalette::ColorRole to, QPalette::ColorRole from) {
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setBrush(group, to, palette.brush(group, from));
  }
}

// A colour as text on the window: the palette's colour of that role, darkened (or, on a dark
// theme, lightened) in its own hue until it reads against the window's background.
void SetReadableText(QPalette& palette, QPalette::ColorRole from) {
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(
        group, QPalette::WindowText,
        ReadableOn(palette.color(group, from), palette.color(group, QPalette::Window)));
  }
}

}  // namespace

QPalette PaletteFor(ColourRole role, const QPalette& window) {
  QPalette palette = window;
  CopyRole(palette, QPalette::WindowText, QPalette::WindowText);
  switch (role) {
    case ColourRole::Default:
      break;
    case ColourRole::ActiveTitleBar:
      SetReadableText(palette, QPalette::Highlight);
      break;
    case ColourRole::InactiveTitleBar:
      SetReadableText(palette, QPalette::Dark);
      break;
    case ColourRole::Red:
      // Red, in the shade of its hue that reads on the window, as the title-bar colours.
      palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
      SetReadableText(palette, QPalette::WindowText);
      break;
    case ColourRole::ButtonFace:
      CopyRole(palette, QPalette::Base, QPalette::Button);
      break;
  }
  return palette;
}

}  // namespace brevando
