/*
 * Holds the window's fixed arrangement as one constant table and answers two questions about it:
 * which row carries a given name, and how a label splits around its text box. A row that names a
 * container is placed in that container's coordinates, so moving a frame's row moves its contents
 * with it. The order of rows is not the order of focus: that is the tab column, where each value
 * from 0 to 31 appears once. Rows refer to one another by name, so a renamed container must also
 * be renamed in the rows it holds, and a renamed label or box in FieldLabels.
 */
#include "layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brevando {

using enum ControlKind;

namespace {

// Fills the font column of rows that need a colour or an alignment: the fields are positional, so
// a font has to be given before either of them.
constexpr auto WindowFont = FontRole::WindowDefault;
constexpr auto TitleBar = ColourRole::ActiveTitleBar;

// Leaves room between a text box's frame and the unit's opening bracket.
constexpr int UnitGap = 30;

}  // namespace

// clang-format off
const std::array<ControlLayout, 32> Form1Layout = {{
    // name      kind           container tab left   top width height  caption, font, colour
    // On the window. Label1 is wider than the window on both sides, so its text is centred.
    {"Picture1", PictureBox,    "",        2, {   0,    0, 5955, 2745}, u""},
    {"Frame1",   Frame,         "",        3, { 120, 2760, 5895, 4455}, u"Параметри на преградата (таван, стена, прозорец...)", FontRole::A, TitleBar},
    {"Frame3",   Frame,         "",       21, { 120, 7320, 5895,  975}, u"Температурна разлика", FontRole::A, TitleBar},
    {"Frame2",   Frame,         "",       14, {6120,  240, 4815, 8055}, u"Загуби от всяка преграда (прозорец, стена..)", FontRole::A, TitleBar},
    {"Label1",   Label,         "",        1, {-120, 8520, 11775, 375}, u"Label1", WindowFont, ColourRole::InactiveTitleBar, TextAlignment::Centre},
    {"List1",    ListBox,       "",        0, {   0,    0, 1095,  450}, u""},

    // In Frame1, the partition being entered.
    {"Label3",   Label,         "Frame1",  7, { 120,  360, 2055,  255}, u"Дължина:                (метри)"},
    {"Text1",    TextBox,       "Frame1",  6, { 960,  360,  615,  285}, u""},
    {"Label4",   Label,         "Frame1",  9, {2640,  360, 2775,  255}, u"Височина/Ширина:               (метри)"},
    {"Text2",    TextBox,       "Frame1",  8, {4080,  360,  615,  285}, u""},
    {"Label2",   Label,         "Frame1",  5, { 120,  840, 3015,  255}, u"Избери материал:"},
    {"Combo1",   ComboBox,      "Frame1",  4, { 120, 1080, 5535,  360}, u"Combo1", FontRole::C},
    {"Label5",   Label,         "Frame1", 11, { 120, 1560, 2775,  255}, u"Дебелина:               (Сантиметри)"},
    {"Text3",    TextBox,       "Frame1", 10, { 960, 1560,  615,  285}, u""},
    {"Label6",   Label,         "Frame1", 12, { 120, 2040, 4335,  255}, u"Ако преградата е многослойна (Картон-Вата-Тухли...)", WindowFont, ColourRole::Red},
    {"Command4", CommandButton, "Frame1", 20, {4320, 2040, 1455,  375}, u"Въведи Слоя..."},
    {"Label7",   Label,         "Frame1", 13, { 120, 2280, 4215,  255}, u"се въвеждат параметрите на всеки слой  отделно,", WindowFont, ColourRole::Red},
    {"Label14",  Label,         "Frame1", 30, { 120, 2520, 4215,  255}, u"чрез бутона \"Въведи Слоя...\" !", WindowFont, ColourRole::Red},
    {"Label12",  Label,         "Frame1", 27, { 120, 2880, 2055,  255}, u"Брой слоя на преградата:"},
    {"Label13",  Label,         "Frame1", 28, {2160, 2880,  495,  255}, u"Label13"},
    {"Command5", CommandButton, "Frame1", 29, {2760, 2880, 1095,  255}, u"Изчисти"},
    {"List3",    ListBox,       "Frame1", 31, { 120, 3240, 5535, 1035}, u"", WindowFont, ColourRole::ButtonFace},

    // In Frame3, the temperatures.
    {"Label10",  Label,         "Frame3", 24, { 120,  360, 2055,  255}, u"Вътре:                (градуси)"},
    {"Text4",    TextBox,       "Frame3", 23, { 720,  360,  495,  285}, u""},
    {"Label11",  Label,         "Frame3", 26, {2280,  360, 2055,  255}, u" Вън:                (градуси)"},
    {"Text5",    TextBox,       "Frame3", 25, {2760,  360,  495,  285}, u""},
    {"Command1", CommandButton, "Frame3", 22, {4440,  360, 1215,  375}, u"Пресметни"},

    // In Frame2, the results.
    {"List2",    ListBox,       "Frame2", 15, { 240,  480, 4335, 5910}, u"", WindowFont, ColourRole::ButtonFace},
    {"Command2", CommandButton, "Frame2", 16, { 240, 6720, 1815,  375}, u"Сумирай всичко"},
    {"Command3", CommandButton, "Frame2", 19, {3720, 6720,  855,  375}, u"Изчисти"},
    {"Label8",   Label,         "Frame2", 17, { 240, 7320, 2655,  255}, u"Общо загуби на мощност:", FontRole::A},
    {"Label9",   Label,         "Frame2", 18, { 240, 7560, 2895,  375}, u"", FontRole::B},
}};
// clang-format on

FieldLabelPieces SplitFieldLabel(const ControlLayout& label, const ControlLayout& box) {
  const std::u16string_view caption = label.caption;
  // Cuts after the last blank, so the unit itself must hold none. With no blank in the caption,
  // npos + 1 wraps to 0 and both pieces carry the whole text.
  const std::size_t unit_start = caption.find_last_of(u' ') + 1;
  // Steps back over the run of blanks to the end of the name. Blanks at the front stay: Label11
  // gives " Вън:", with name_end at 5.
  const std::size_t name_end = caption.find_last_not_of(u' ', unit_start - 1) + 1;

  // The arithmetic needs both rectangles in the same container's coordinates. For Label3 and Text1
  // the label ends at 120 + 2055 = 2175 and the unit starts at 960 + 615 + 30 = 1605, which leaves
  // it 570 wide; the name gets 960 - 120 = 840.
  const int label_right = label.rect.left + label.rect.width;
  const int unit_left = box.rect.left + box.rect.width + UnitGap;
  // Both pieces keep the label's top and height, whatever the box has. Their captions are views
  // into the label's text, not copies.
  return {
      {caption.substr(0, name_end),
       {label.rect.left, label.rect.top, box.rect.left - label.rect.left, label.rect.height}},
      {caption.substr(unit_start),
       {unit_left, label.rect.top, label_right - unit_left, label.rect.height}},
  };
}

// Scans the table from the top and hands out the row itself, so the reference stays good for the
// whole run. The match is exact, case included.
const ControlLayout& ControlNamed(std::string_view name) {
  const auto row = std::ranges::find(Form1Layout, name, &ControlLayout::name);
  if (row == Form1Layout.end()) throw std::out_of_range("no control named " + std::string(name));
  return *row;
}

}  // namespace brevando
