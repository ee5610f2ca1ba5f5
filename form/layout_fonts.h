#pragma once

#include <QFont>
#include <array>

#include "layout.h"

namespace brevando {

// The four fonts of the layout, each made once: controls of one role share its font, so that it is
// matched against the system's fonts only once. "MS Sans Serif" and "Courier New" where the system
// has them, otherwise Cyrillic-capable families of about the same metrics; the chooser's stays
// monospaced.
class LayoutFonts {
 public:
  LayoutFonts();
  const QFont& operator[](FontRole role) const { return fonts_[static_cast<std::size_t>(role)]; }

 private:
  std::array<QFont, 4> fonts_;
};

}  // namespace brevando
