#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "window_operations.h"

namespace brevando {

// Every position and size of the layout is in twips: 1440 to the inch, so 15 to the pixel at 96
// dots per inch.
inline constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips) {
  return twips / TwipsPerPixel;
}

enum class ControlKind { Frame, Label, TextBox, ComboBox, ListBox, PictureBox, CommandButton };

// The buttons, whose clicks Form1 passes on to their handlers.
enum class Button { Command1, Command2, Command3, Command4, Command5 };

// How Form1 and the handlers reach a control, for the controls they reach.
using ControlHandle = std::variant<std::monostate, TextBox, ListBox, Label, Button>;

enum class FontRole {
  WindowDefault,
  Heading,  // the frames' captions and the caption of the total
  Total,    // the total in kilowatts, bold
  Chooser,  // the material chooser, monospaced so that the material lines stand in columns
};

enum class ColourRole { Default, ActiveTitleBar, InactiveTitleBar, Red, ButtonFace };

enum class TextAlignment {
  Left,
  Centre,
  FieldName,  // a field label's name piece: up to its box, on the box's text line
  FieldUnit,  // a field label's unit piece: from its box on, on the box's text line
};

struct TwipRect {
  int left;
  int top;
  int width;
  int height;
};

struct ControlLayout {
  std::string_view name;
  ControlKind kind;
  ControlHandle handle;
  std::string_view container;  // empty for a control placed directly on the window
  int tab;                     // place in the tab order, 0 to 31; a unit piece shares its label's
  TwipRect rect;               // in the container's coordinates, from its outer top-left corner
  std::u16string_view caption;
  FontRole font = FontRole::WindowDefault;
  ColourRole colour = ColourRole::Default;
  TextAlignment alignment = TextAlignment::Left;
  // A field's name piece is wider than its text needs, to leave room in either substitute font:
  // the twips where the label itself began, and the name starts there whenever the font allows.
  int caption_left = 0;
};

struct WindowLayout {
  std::string_view name;
  std::u16string_view caption;
  int client_width;  // twips
  int client_height;
};

inline constexpr WindowLayout Form1Window = {"Form1", u" Brevando", 11115, 8790};

// The 32 controls, containers before the controls they hold. The five labels of the number fields
// show as two pieces each, the field's name left of its text box and its unit right of it, so they
// take two rows: the label's own name for the name piece, and the same with "Unit" for the unit.
extern const std::array<ControlLayout, 37> Form1Layout;

}  // namespace brevando
