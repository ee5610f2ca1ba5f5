#include "layout_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace brevando {
namespace {

// The families the system has, of those wanted, in the order wanted. The toolkit takes the first
// of these anyway, but asks the font configuration for substitutes of every missing one it
// passes, which is slow; with none of them installed, the substitutes are all there is.
QStringList InstalledOf(const QStringList& wanted, const QStringList& installed) {
  QStringList found;
  for (const QString& family : wanted) {
    if (installed.contains(family, Qt::CaseInsensitive)) found << family;
  }
  return found.isEmpty() ? wanted : found;
}

QFont FontFor(FontRole role, const QStringList& installed) {
  QFont font;
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  font.setWeight(QFont::Normal);
  if (role == FontRole::Chooser) {
    font.setFamilies(
        InstalledOf({"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, installed));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
  } else {
    font.setFamilies(InstalledOf({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}, installed));
    font.setStyleHint(QFont::SansSerif);
  }
  switch (role) {
    case FontRole::WindowDefault:
      // The size the layout's widths were drawn for: every caption fits its control.
      font.setPointSizeF(8.25);
      break;
    case FontRole::Heading:
    case FontRole::Chooser:
      font.setPointSizeF(9.75);
      break;
    case FontRole::Total:
      font.setPointSizeF(12);
      font.setWeight(QFont::Bold);
      break;
  }
  return font;
}

}  // namespace

LayoutFonts::LayoutFonts() {
  const QStringList installed = QFontDatabase::families();
  for (FontRole role :
       {FontRole::WindowDefault, FontRole::Heading, FontRole::Total, FontRole::Chooser}) {
    fonts_[static_cast<std::size_t>(role)] = FontFor(role, installed);
  }
}

}  // namespace brevando
