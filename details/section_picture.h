#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "partition_sheet.h"

class QPainter;

namespace brevando {

// The colours of the picture, taken from a palette so that it reads on a dark one too.
struct SectionColours {
  QColor air, text, band, other_band, outline, line;
  static SectionColours Of(const QPalette& palette);
};

// Draws the partition's section into area: each layer a band as wide as it is thick (a thin one
// widened to stay visible, and marked so), its name and thickness under it, the air on both sides
// and the temperature line across, with each boundary's temperature written at its point where it
// has room. Sizes follow the painter's font, so the picture is drawn alike on a screen and a page.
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
