#pragma once

class QWidget;

namespace brevando {

// Whether the window's fonts, with the substitutes the system offers for them, can draw every
// letter of the captions and the material lines; when they cannot, the window cannot be read, so
// one warning box over parent, in English and in Bulgarian, names the package to install. Returns
// once the box is closed, or at once when the fonts can draw them.
void CheckCaptionFonts(QWidget& parent);

}  // namespace brevando
