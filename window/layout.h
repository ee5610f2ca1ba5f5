#pragma once

#include <array>
#include <string_view>

namespace brevando {

// Every position and size of the layout is in twips: 1440 to the inch, so 15 to the pixel at 96
// dots per inch.
inline constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips) {
  return twips / TwipsPerPixel;
}

enum class ControlKind { Frame, Label, TextBox, ComboBox, ListBox, PictureBox, CommandButton };

// A: the frames' captions and Label8; B: the total in Label9; C: the material chooser, monospaced.
enum class FontRole { WindowDefault, A, B, C };

enum class ColourRole { Default, ActiveTitleBar, InactiveTitleBar, Red, ButtonFace };

enum class TextAlignment { Left, Centre };

struct TwipRect {
  int left;
  int top;
  int width;
  int height;
};

struct ControlLayout {
  std::string_view name;
  ControlKind kind;
  std::string_view container;  // empty for a control placed directly on the window
  int tab;                     // place in the tab order, 0 to 31
  TwipRect rect;               // in the container's coordinates, from its outer top-left corner
  std::u16string_view caption;
  FontRole font = FontRole::WindowDefault;
  ColourRole colour = ColourRole::Default;
  TextAlignment alignment = TextAlignment::Left;
};

struct WindowLayout {
  std::string_view name;
  std::u16string_view caption;
  int client_width;  // twips
  int client_height;
};

inline constexpr WindowLayout Form1Window = {"Form1", u" Brevando", 11115, 8790};

// Containers come before the controls they hold.
extern const std::array<ControlLayout, 32> Form1Layout;

// A label that carries a field's name, a run of blanks and the unit, with the field's text box
// laid over the blanks.
struct FieldLabel {
  std::string_view label;
  std::string_view box;
};

inline constexpr std::array<FieldLabel, 5> FieldLabels = {{
    {"Label3", "Text1"},
    {"Label4", "Text2"},
    {"Label5", "Text3"},
    {"Label10", "Text4"},
    {"Label11", "Text5"},
}};

// A field label shown as two pieces around its box: the name from the label's left edge up to
// the box, and the unit from just right of the box to the label's right edge.
struct FieldLabelPiece {
  std::u16string_view caption;
  TwipRect rect;
};

struct FieldLabelPieces {
  FieldLabelPiece name;
  FieldLabelPiece unit;
};

FieldLabelPieces SplitFieldLabel(const ControlLayout& label, const ControlLayout& box);

// The row of the named control; throws std::out_of_range for a name the layout does not hold.
const ControlLayout& ControlNamed(std::string_view name);

}  // namespace brevando
