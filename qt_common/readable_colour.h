#pragma once

#include <QColor>

namespace brevando {

// What WCAG AA asks of text of the window's sizes against its background.
inline constexpr double ReadableContrast = 4.5;

// The contrast ratio of two colours by their relative luminance, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

// ink itself when it reaches the ratio against background; otherwise the colour of the same hue
// and saturation that is just dark enough (on a light background) or light enough (on a dark one).
QColor ReadableOn(const QColor& ink, const QColor& background, double ratio = ReadableContrast);

}  // namespace brevando
