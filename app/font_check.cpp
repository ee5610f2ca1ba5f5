/*
 * Collects the distinct letters of the captions and the material catalogue, then asks each of the
 * window's four font roles whether it can draw them all. The first font that lacks a letter brings
 * up the warning and ends the check, so there is at most one box.
 */
#include "font_check.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QSet>
#include <string_view>

#include "catalogue.h"
#include "layout.h"
#include "layout_fonts.h"

namespace brevando {
namespace {

// A set, because the texts repeat the same letters and each needs testing once per font. Digits,
// spaces and punctuation are left out.
QSet<char16_t> Letters() {
  QSet<char16_t> letters;
  const auto add = [&letters](std::u16string_view text) {
    for (char16_t c : text) {
      if (QChar(c).isLetter()) letters.insert(c);
    }
  };
  for (const ControlLayout& row : Form1Layout) add(row.caption);
  for (std::u16string_view line : MaterialCatalogue) add(line);
  return letters;
}

bool CanDraw(const QFont& font, const QSet<char16_t>& letters) {
  const QFontMetrics metrics(font);
  for (char16_t letter : letters) {
    if (!metrics.inFont(QChar(letter))) return false;
  }
  return true;
}

}  // namespace

void CheckCaptionFonts(QWidget& parent) {
  const LayoutFonts fonts;
  const QSet<char16_t> letters = Letters();
  for (FontRole role :
       {FontRole::WindowDefault, FontRole::Heading, FontRole::Total, FontRole::Chooser}) {
    if (CanDraw(fonts[role], letters)) continue;
    // The English half comes first and stays readable even when the Cyrillic half cannot be drawn.
    QMessageBox::warning(
        &parent, QStringLiteral("Brevando"),
        QStringLiteral(
            "No font on this system has the Cyrillic letters of Brevando's captions, which cannot "
            "be read without them. Install the package fonts-dejavu-core (sudo apt install "
            "fonts-dejavu-core) and start Brevando again.\n\n") +
            QString::fromUtf16(
                u"Няма шрифт с кирилските букви на надписите на Brevando и те не могат да се "
                u"прочетат. "
                u"Инсталирайте пакета fonts-dejavu-core (sudo apt install fonts-dejavu-core) и "
                u"стартирайте Brevando отново."));
    return;
  }
}

}  // namespace brevando
