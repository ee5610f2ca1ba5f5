/*
 * Measures the contrast of two colours, and moves an ink's lightness away from its background
 * until the contrast is enough.
 */
#include "readable_colour.h"

#include <algorithm>
#include <cmath>

namespace brevando {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& ink, const QColor& background, double ratio) {
  const bool darken = ContrastRatio(background, Qt::black) >= ContrastRatio(background, Qt::white);
  const QColor hsl = ink.toHsl();
  QColor readable = ink;
  // One level at a time, so the first colour that passes is the nearest in that direction. Black
  // or white ends the walk: a ratio beyond reach, such as 22, gives that extreme.
  for (int lightness = hsl.lightness(); ContrastRatio(readable, background) < ratio;) {
    lightness += darken ? -1 : 1;
    if (lightness < 0 || lightness > 255) break;
    readable = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, ink.alpha()).toRgb();
  }
  return readable;
}

}  // namespace brevando
