/*
 * Lays out the form as plain data: a row names a control, says how it is reached and which earlier
 * row contains it, and gives its rectangle, text and look. Rows are filled by position, so a value
 * near the end of a row can be given only when those before it are spelled out, which the short
 * constants keep brief. The array size is fixed at 37 both here and in the header: an extra row
 * does not compile, while a missing one leaves a Frame with an empty name at the end. The measures
 * are multiples of 15, so Pixels() drops no remainder.
 */
#include "layout.h"

namespace brevando {

using enum ControlKind;

namespace {

// Fills the font place in rows that go on to a colour, as Label6 does for its red text. It equals
// the member's own default, so a row that stops at its caption, such as Label2, gets the same
// font.
constexpr auto WindowFont = FontRole::WindowDefault;
// Shared by the three frames, next to FontRole::Heading. Label1 spells out InactiveTitleBar
// instead, so a change here does not reach it.
constexpr auto TitleBar = ColourRole::ActiveTitleBar;
// Holds the colour place where a row needs an alignment but no colour of its own, as the name and
// unit pieces do.
constexpr auto Plain = ColourRole::Default;
// A name piece ends exactly where its text box begins: Label3 runs from 15 to 15 + 945 = 960, the
// left of Text1. The number closing its row counts from the container's edge, not the piece's: for
// Label4, 2640 lies 2640 - 2340 = 300 twips, or 20 pixels, inside the piece. Moving a box
// therefore means changing its name and unit rows too.
constexpr auto NamePiece = TextAlignment::FieldName;
// A unit piece begins 30 twips, or 2 pixels, after its box ends: Text1 reaches 960 + 615 = 1575
// and Label3Unit starts at 1605. It carries the same tab number as its name piece, here 7, so the
// two are renumbered together.
constexpr auto UnitPiece = TextAlignment::FieldUnit;
// Empty braces pick the variant's first alternative, std::monostate. Combo1 has it too, because
// the handlers set the combo through calls that take no handle. In the other rows Label::Label13
// still finds the handle type although a bare Label is a ControlKind, since lookup before ::
// ignores enumerators.
constexpr ControlHandle Unreached{};

}  // namespace

// clang-format off
const std::array<ControlLayout, 37> Form1Layout = {{
    // name         kind           handle            container tab left   top width height  caption, font, colour
    // On the window. Label1 is wider than the window on both sides, so its text is centred.
    {"Picture1",    PictureBox,    Unreached,        "",        2, {   0,    0, 5955, 2745}, u""},
    {"Frame1",      Frame,         Unreached,        "",        3, { 120, 2760, 5895, 4455}, u"Параметри на преградата (таван, стена, прозорец...)", FontRole::Heading, TitleBar},
    {"Frame3",      Frame,         Unreached,        "",       21, { 120, 7320, 5895,  975}, u"Температурна разлика", FontRole::Heading, TitleBar},
    {"Frame2",      Frame,         Unreached,        "",       14, {6120,  240, 4815, 8055}, u"Загуби от всяка преграда (прозорец, стена..)", FontRole::Heading, TitleBar},
    {"Label1",      Label,         Label::Label1,    "",        1, {-120, 8520, 11775, 375}, u"Label1", WindowFont, ColourRole::InactiveTitleBar, TextAlignment::Centre},
    {"List1",       ListBox,       ListBox::List1,   "",        0, {   0,    0, 1095,  450}, u""},

    // In Frame1, the partition being entered. Each field label's pieces leave at least 4 pixels
    // beyond their text in Liberation Sans and in DejaVu Sans (Label5's name piece, which has the
    // frame's edge and Text3 for bounds, 2 in DejaVu Sans). The pieces are as tall as their box,
    // so that their text stands on the box's text line.
    {"Label3",      Label,         Unreached,        "Frame1",  7, {  15,  360,  945,  285}, u"Дължина:", WindowFont, Plain, NamePiece, 120},
    {"Text1",       TextBox,       TextBox::Text1,   "Frame1",  6, { 960,  360,  615,  285}, u""},
    {"Label3Unit",  Label,         Unreached,        "Frame1",  7, {1605,  360,  720,  285}, u"(метри)", WindowFont, Plain, UnitPiece},
    {"Label4",      Label,         Unreached,        "Frame1",  9, {2340,  360, 1740,  285}, u"Височина/Ширина:", WindowFont, Plain, NamePiece, 2640},
    {"Text2",       TextBox,       TextBox::Text2,   "Frame1",  8, {4080,  360,  615,  285}, u""},
    {"Label4Unit",  Label,         Unreached,        "Frame1",  9, {4725,  360,  720,  285}, u"(метри)", WindowFont, Plain, UnitPiece},
    {"Label2",      Label,         Unreached,        "Frame1",  5, { 120,  840, 3015,  255}, u"Избери материал:"},
    {"Combo1",      ComboBox,      Unreached,        "Frame1",  4, { 120, 1080, 5535,  360}, u"Combo1", FontRole::Chooser},
    {"Label5",      Label,         Unreached,        "Frame1", 11, {   0, 1560,  960,  285}, u"Дебелина:", WindowFont, Plain, NamePiece, 120},
    {"Text3",       TextBox,       TextBox::Text3,   "Frame1", 10, { 960, 1560,  615,  285}, u""},
    {"Label5Unit",  Label,         Unreached,        "Frame1", 11, {1605, 1560, 1290,  285}, u"(Сантиметри)", WindowFont, Plain, UnitPiece},
    {"Label6",      Label,         Unreached,        "Frame1", 12, { 120, 2040, 4335,  255}, u"Ако преградата е многослойна (Картон-Вата-Тухли...)", WindowFont, ColourRole::Red},
    {"Command4",    CommandButton, Button::Command4, "Frame1", 20, {4320, 2040, 1455,  375}, u"Въведи Слоя..."},
    {"Label7",      Label,         Unreached,        "Frame1", 13, { 120, 2280, 4215,  255}, u"се въвеждат параметрите на всеки слой  отделно,", WindowFont, ColourRole::Red},
    {"Label14",     Label,         Unreached,        "Frame1", 30, { 120, 2520, 4215,  255}, u"чрез бутона \"Въведи Слоя...\" !", WindowFont, ColourRole::Red},
    {"Label12",     Label,         Unreached,        "Frame1", 27, { 120, 2880, 2055,  255}, u"Брой слоя на преградата:"},
    {"Label13",     Label,         Label::Label13,   "Frame1", 28, {2160, 2880,  495,  255}, u"Label13"},
    {"Command5",    CommandButton, Button::Command5, "Frame1", 29, {2760, 2880, 1095,  255}, u"Изчисти"},
    {"List3",       ListBox,       ListBox::List3,   "Frame1", 31, { 120, 3240, 5535, 1035}, u"", WindowFont, ColourRole::ButtonFace},

    // In Frame3, the temperatures.
    {"Label10",     Label,         Unreached,        "Frame3", 24, {  15,  360,  705,  285}, u"Вътре:", WindowFont, Plain, NamePiece, 120},
    {"Text4",       TextBox,       TextBox::Text4,   "Frame3", 23, { 720,  360,  495,  285}, u""},
    {"Label10Unit", Label,         Unreached,        "Frame3", 24, {1245,  360,  930,  285}, u"(градуси)", WindowFont, Plain, UnitPiece},
    {"Label11",     Label,         Unreached,        "Frame3", 26, {2235,  360,  525,  285}, u" Вън:", WindowFont, Plain, NamePiece, 2280},
    {"Text5",       TextBox,       TextBox::Text5,   "Frame3", 25, {2760,  360,  495,  285}, u""},
    {"Label11Unit", Label,         Unreached,        "Frame3", 26, {3285,  360, 1050,  285}, u"(градуси)", WindowFont, Plain, UnitPiece},
    {"Command1",    CommandButton, Button::Command1, "Frame3", 22, {4440,  360, 1215,  375}, u"Пресметни"},

    // In Frame2, the results.
    {"List2",       ListBox,       ListBox::List2,   "Frame2", 15, { 240,  480, 4335, 5910}, u"", WindowFont, ColourRole::ButtonFace},
    {"Command2",    CommandButton, Button::Command2, "Frame2", 16, { 240, 6720, 1815,  375}, u"Сумирай всичко"},
    {"Command3",    CommandButton, Button::Command3, "Frame2", 19, {3720, 6720,  855,  375}, u"Изчисти"},
    {"Label8",      Label,         Unreached,        "Frame2", 17, { 240, 7320, 2655,  255}, u"Общо загуби на мощност:", FontRole::Heading},
    {"Label9",      Label,         Label::Label9,    "Frame2", 18, { 240, 7560, 2895,  375}, u"", FontRole::Total},
}};
// clang-format on

}  // namespace brevando
