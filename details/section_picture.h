#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <vector>

#include "partition_sheet.h"

class QPainter;

namespace brevando {

// What the temperature line keeps against the air and every band, as WCAG asks of graphics.
inline constexpr double SectionLineContrast = 3.0;

// The colours of the picture, taken from a palette so that it reads on a dark one too.
struct SectionColours {
  QColor air, text, band, other_band, outline, line;
  static SectionColours Of(const QPalette& palette);
};

// Where the section's parts go in an area, for a font whose line is line high.
struct SectionGeometry {
  QRectF plot;                // the bands' height, between the two airs
  std::vector<QRectF> bands;  // from the inside out
  std::vector<bool> widened;  // drawn wider than to scale
  std::vector<QPointF> line;  // the temperature line: air, surface, each boundary, surface, air
  bool any_widened = false;
};
SectionGeometry LayOutSection(const QRectF& area, const PartitionSheet& sheet, double line,
                              double air_width);

// The least height the section is drawn in, for a font whose line is line high: with less, the
// temperature line would have no room to fall.
double SectionLeastHeight(double line);

// Draws the partition's section into area: each layer a band as wide as it is thick (a thin one
// widened to stay visible, and marked so), its name and thickness under it, the air on both sides
// and the temperature line across, with each boundary's temperature written at its point where it
// has room. Sizes follow the painter's font, so the picture is drawn alike on a screen and a page.
// An area lower than SectionLeastHeight gets the picture at that height, cut at the area's foot.
void DrawSection(QPainter& painter, const QRectF& area, const PartitionSheet& sheet,
                 const SectionColours& colours);

// The section as a widget: it draws in its palette's colours at any size and scale.
class SectionPicture : public QWidget {
 public:
  SectionPicture(const PartitionSheet& sheet, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const PartitionSheet& sheet_;
};

}  // namespace brevando
