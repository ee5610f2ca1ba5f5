/*
 * Turns a partition sheet's layers and temperatures into a drawn cross-section. Layout and drawing
 * are kept apart: LayOutSection only computes rectangles and points, with BandWidths sharing out
 * the width, and DrawSection paints them, the bands first, then the temperature line, then the
 * labels. Sizes are mostly multiples of the font's line height, so DrawSection measures the
 * painter's font before it lays anything out. SectionPicture stores no geometry and goes through
 * the whole path again at each paint.
 */
#include "section_picture.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "readable_colour.h"

namespace brevando {
namespace {

QColor Blend(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](double a, double b) { return a + (b - a) * share; };
  return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                          static_cast<float>(mix(from.greenF(), to.greenF())),
                          static_cast<float>(mix(from.blueF(), to.blueF())));
}

// The drawn widths of the bands across width: as thick as the layers, except that none is
// narrower than least; widened[i] says which ones that changed.
std::vector<double> BandWidths(const std::vector<SectionBand>& bands, double width, double least,
                               std::vector<bool>& widened) {
  const std::size_t count = bands.size();
  std::vector<double> widths(count, count ? width / static_cast<double>(count) : 0);
  widened.assign(count, false);
  // Capped at an equal share, so that even many bands at the least width fit: 100 across 20 bands
  // lowers a least of 10 to 5.
  least = std::min(least, count ? width / static_cast<double>(count) : 0);
  for (std::size_t i = 0; i < count; ++i) {
    widened[i] = !(bands[i].metres > 0 && std::isfinite(bands[i].metres));
  }
  // Each round widens the bands that came out too narrow at the scale of the rest.
  for (bool changed = true; changed;) {
    // Widening one band shrinks the rest, which may push another below least. With width 100,
    // least 10 and thicknesses 0.02, 0.052 and 0.428, the scale of 200 widens the first; then 90 /
    // 0.48 = 187.5 makes the second 9.75, so it is widened too, and the third gets the 80 left. A
    // widened band stays so, hence the rounds end.
    changed = false;
    double free_width = width, free_metres = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (widened[i]) {
        free_width -= least;
      } else {
        free_metres += bands[i].metres;
      }
    }
    // No thickness to scale by: the bands share the width equally and none counts as widened, so
    // no break mark is drawn.
    if (!(free_metres > 0 && std::isfinite(free_metres))) {
      std::fill(widths.begin(), widths.end(), count ? width / static_cast<double>(count) : 0);
      std::fill(widened.begin(), widened.end(), false);
      return widths;
    }
    const double scale = free_width / free_metres;
    for (std::size_t i = 0; i < count; ++i) {
      if (widened[i]) {
        widths[i] = least;
      } else if (bands[i].metres * scale < least) {
        widened[i] = changed = true;
      } else {
        widths[i] = bands[i].metres * scale;
      }
    }
  }
  return widths;
}

// Two short slanted strokes across the top of a band: its width is not to scale.
void DrawBreakMark(QPainter& painter, QPointF top, double size) {
  for (const double offset : {-0.18, 0.18}) {
    const QPointF centre = top + QPointF(offset * size, 0);
    painter.drawLine(centre + QPointF(-0.25 * size, 0.4 * size),
                     centre + QPointF(0.25 * size, -0.4 * size));
  }
}

// Writes the labels of the temperature line where they do not cover one already written.
class Labels {
 public:
  Labels(QPainter& painter, const SectionColours& colours, QRectF bounds)
      : painter_(painter),
        colours_(colours),
        bounds_(bounds),
        metrics_(painter.font(), painter.device()) {}

  // side: Qt::AlignLeft puts the text to the right of the point, Qt::AlignRight to its left, and
  // Qt::AlignBottom under it rather than above.
  // Gives whether the text was written, and then marks its point.
  bool Write(const QString& text, QPointF point, Qt::Alignment side) {
    const double line = metrics_.height();
    const QSizeF size(metrics_.horizontalAdvance(text) + line * 0.3, line);
    QRectF box(QPointF(), size);
    const double gap = line * 0.25;
    if (side & Qt::AlignLeft) {
      box.moveLeft(point.x());
    } else if (side & Qt::AlignRight) {
      box.moveRight(point.x());
    } else {
      box.moveLeft(point.x() - size.width() / 2);
    }
    const bool under = side & Qt::AlignBottom;
    if (under) {
      box.moveTop(point.y() + gap);
    } else {
      box.moveBottom(point.y() - gap);
    }
    // A label that would leave the bounds flips to the other side of its point; the foot is tested
    // last, so where neither side fits, it ends above.
    if (box.top() < bounds_.top()) box.moveTop(point.y() + gap);
    if (box.bottom() > bounds_.bottom()) box.moveBottom(point.y() - gap);
    // Slides the box sideways into the bounds while the dot stays at the point. std::clamp needs
    // the bounds to be at least as wide as the box.
    box.moveLeft(std::clamp(box.left(), bounds_.left(), bounds_.right() - box.width()));
    for (const QRectF& taken : taken_) {
      if (taken.intersects(box)) return false;
    }
    taken_.push_back(box);
    QColor halo = colours_.air;
    halo.setAlphaF(0.85f);
    painter_.fillRect(box, halo);
    painter_.setPen(colours_.text);
    painter_.drawText(box, Qt::AlignCenter, text);
    // The pen and brush stay changed afterwards; DrawSection's restore puts them back.
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colours_.line);
    painter_.drawEllipse(point, line * 0.14, line * 0.14);
    return true;
  }

  // Whether a label of about this width at the point could not be written: a first test that
  // saves measuring the texts of the many boundaries of a long partition that have no room.
  bool Crowded(QPointF point, double width) const {
    // The point stands in for the label's box, whose centre would lie 0.75 of a line above or
    // below it. This is an estimate: after a false, Write still compares the real boxes.
    const double line = metrics_.height();
    for (const QRectF& taken : taken_) {
      if (std::abs(taken.center().x() - point.x()) < (taken.width() + width) / 2 &&
          std::abs(taken.center().y() - point.y()) < line * 1.6) {
        return true;
      }
    }
    return false;
  }

 private:
  QPainter& painter_;
  const SectionColours& colours_;
  QRectF bounds_;
  QFontMetricsF metrics_;
  std::vector<QRectF> taken_;
};

}  // namespace

SectionColours SectionColours::Of(const QPalette& palette) {
  const QColor text = palette.color(QPalette::Text);
  const QColor base = palette.color(QPalette::Base);
  const QColor band = Blend(base, text, 0.12), other_band = Blend(base, text, 0.28);
  // The highlight, moved towards the text until it stands out against the air and both bands.
  QColor line = palette.color(QPalette::Highlight);
  const auto least_contrast = [&](const QColor& colour) {
    return std::min({ContrastRatio(colour, base), ContrastRatio(colour, band),
                     ContrastRatio(colour, other_band)});
  };
  const QColor highlight = line;
  // Each step mixes from the original highlight, so the shares rise evenly, 0.1, 0.2 and so on;
  // step 10 is the text colour itself, and the search ends there whatever the contrast.
  for (int step = 1; least_contrast(line) < SectionLineContrast && step <= 10; ++step) {
    line = Blend(highlight, text, step / 10.0);
  }
  return {base, text, band, other_band, Blend(base, text, 0.6), line};
}

// At 12 lines LayOutSection leaves 12 - 1.3 - 3.5 = 7.2 lines of plot when the note is shown, and
// 4.8 of them between the insets for the temperature line.
double SectionLeastHeight(double line) {
  // The names under the bands, the note, and room for the line to fall with its labels.
  return line * 12;
}

SectionGeometry LayOutSection(const QRectF& area, const PartitionSheet& sheet, double line,
                              double air_width) {
  SectionGeometry geometry;
  const QRectF drawn(area.topLeft(),
                     QSizeF(area.width(), std::max(area.height(), SectionLeastHeight(line))));
  const double left = drawn.left() + air_width;
  const double right = drawn.right() - air_width;
  // Comes before the plot's foot is set, as widened bands need a row for the note. In an area
  // narrower than two airs the bands get no width and plot's own width is negative, which
  // DrawSection tests for.
  const std::vector<double> widths =
      BandWidths(sheet.bands, std::max(0.0, right - left), line * 0.6, geometry.widened);
  geometry.any_widened =
      std::find(geometry.widened.begin(), geometry.widened.end(), true) != geometry.widened.end();
  const double plot_top = drawn.top() + line * 1.3;
  // Under the plot, the name and thickness rows end at 2.1 lines; the note, centred at 2.9, ends
  // at 3.4.
  const double plot_bottom = drawn.bottom() - line * (geometry.any_widened ? 3.5 : 2.3);
  geometry.plot = QRectF(QPointF(left, plot_top), QPointF(right, plot_bottom));

  std::vector<double> edges{left};
  for (const double width : widths) {
    geometry.bands.emplace_back(edges.back(), plot_top, width, plot_bottom - plot_top);
    edges.push_back(edges.back() + width);
  }

  const std::vector<double>& t = sheet.temperatures;
  // n bands have n + 1 edges, and an air on each side makes n + 3 temperatures: 5 for two bands.
  // With another count the line stays empty and only the bands are laid out.
  if (t.size() != sheet.bands.size() + 3) return geometry;
  const auto [low, high] = std::minmax_element(t.begin(), t.end());
  const double span = *high - *low;
  const double inset = line * 1.2;
  const double height = plot_bottom - plot_top - 2 * inset;
  const auto y_of = [&](double temperature) {
    // Equal temperatures would divide by zero, and the negated test catches NaN too; the line then
    // runs level at mid-height.
    if (!(span > 0) || !std::isfinite(span)) return (plot_top + plot_bottom) / 2;
    // The highest temperature lies at the top: from 20 down to 0, a 5 falls (20 - 5) / 20 = 0.75
    // of the height.
    return plot_top + inset + (*high - temperature) / span * height;
  };
  geometry.line.emplace_back(drawn.left(), y_of(t.front()));
  for (std::size_t i = 0; i < edges.size(); ++i)
    geometry.line.emplace_back(edges[i], y_of(t[i + 1]));
  geometry.line.emplace_back(drawn.right(), y_of(t.back()));
  return geometry;
}

void DrawSection(QPainter& painter, const QRectF& area, const PartitionSheet& sheet,
                 const SectionColours& colours) {
  // Paired with a restore on each way out, so the caller's clip, pen, brush and hints come back.
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const double line = metrics.height();
  const double air = std::max(area.width() * 0.12,
                              metrics.horizontalAdvance(QStringLiteral("-00.0 °C")) + line * 0.5);
  const SectionGeometry geometry = LayOutSection(area, sheet, line, air);
  const QRectF& plot = geometry.plot;
  painter.fillRect(area, colours.air);
  if (plot.width() < line) {
    painter.restore();
    return;
  }

  painter.setPen(colours.text);
  painter.drawText(QRectF(area.left(), area.top(), air, line * 1.2), Qt::AlignCenter,
                   QStringLiteral("Вътре"));
  painter.drawText(QRectF(plot.right(), area.top(), air, line * 1.2), Qt::AlignCenter,
                   QStringLiteral("Вън"));

  // The bands, each with its name and thickness under it where they fit.
  for (std::size_t i = 0; i < geometry.bands.size(); ++i) {
    const QRectF& band = geometry.bands[i];
    painter.fillRect(band, i % 2 ? colours.other_band : colours.band);
    painter.setPen(QPen(colours.outline, line * 0.04));
    painter.drawRect(band);
    if (geometry.widened[i]) {
      painter.setPen(QPen(colours.text, line * 0.06));
      DrawBreakMark(painter, QPointF(band.center().x(), plot.top()), line * 0.6);
    }
    // A band too narrow for two letters and the ellipsis goes without its name and thickness; in a
    // wider one they are shortened to the band's width.
    if (band.width() >= metrics.horizontalAdvance(QStringLiteral("Ab…"))) {
      painter.setPen(colours.text);
      const QRectF under(band.left(), plot.bottom() + line * 0.1, band.width(), line);
      painter.drawText(under, Qt::AlignCenter,
                       metrics.elidedText(sheet.bands[i].name, Qt::ElideRight, band.width()));
      painter.drawText(under.translated(0, line), Qt::AlignCenter,
                       metrics.elidedText(sheet.bands[i].thickness, Qt::ElideRight, band.width()));
    }
  }
  // The two surfaces.
  painter.setPen(QPen(colours.text, line * 0.12));
  // Drawn after the bands, whose outlines would otherwise cover them.
  painter.drawLine(plot.topLeft(), plot.bottomLeft());
  painter.drawLine(plot.topRight(), plot.bottomRight());

  if (geometry.any_widened) {
    const double y = plot.bottom() + line * 2.9;
    painter.setPen(QPen(colours.text, line * 0.06));
    DrawBreakMark(painter, QPointF(plot.left() + line * 0.4, y), line * 0.6);
    painter.drawText(QRectF(plot.left() + line, y - line / 2, plot.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("дебелината не е в мащаб"));
  }

  const std::vector<QPointF>& points = geometry.line;
  if (points.empty()) {
    painter.restore();
    return;
  }
  painter.setPen(QPen(colours.line, line * 0.12, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));

  // Labels: the air and the surfaces first, then the boundaries from the inside out.
  const std::vector<double>& t = sheet.temperatures;
  Labels labels(painter, colours, QRectF(area.left(), plot.top(), area.width(), plot.height()));
  const auto text = [&](std::size_t i) {
    return FigureText(Quantity::Temperature, t[i]) + QStringLiteral(" °C");
  };
  // The first label written keeps its room, so the order of these calls is the order of
  // importance. points and t have the same length here, so one index serves both.
  labels.Write(text(0), points.front(), Qt::AlignLeft | Qt::AlignBottom);
  labels.Write(text(t.size() - 1), points.back(), Qt::AlignRight | Qt::AlignBottom);
  labels.Write(text(1), points[1], Qt::AlignLeft);
  labels.Write(text(t.size() - 2), points[points.size() - 2], Qt::AlignRight);
  const double least = metrics.horizontalAdvance(QStringLiteral("0.0 °C"));
  // The first two and last two points have had their turn; three bands give 6 points, of which 2
  // and 3 remain. Adding to i avoids an unsigned subtraction.
  for (std::size_t i = 2; i + 2 < points.size(); ++i) {
    if (!labels.Crowded(points[i], least)) labels.Write(text(i), points[i], {});
  }
  painter.restore();
}

// Keeps a reference, so sheet has to outlive the widget; the accessible description is made once
// and does not follow later changes of the sheet.
SectionPicture::SectionPicture(const PartitionSheet& sheet, QWidget* parent)
    : QWidget(parent), sheet_(sheet) {
  setAccessibleName(QStringLiteral("Разрез на преградата"));
  setAccessibleDescription(SectionDescription(sheet));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize SectionPicture::sizeHint() const {
  const int line = fontMetrics().height();
  return {line * 36, line * 14};
}

// Rounded up so that the picture is not cut at the foot at this size: a line of 16 gives 256 by
// 192.
QSize SectionPicture::minimumSizeHint() const {
  const int line = fontMetrics().height();
  return {line * 16, static_cast<int>(std::ceil(SectionLeastHeight(line)))};
}

void SectionPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawSection(painter, rect(), sheet_, SectionColours::Of(palette()));
}

}  // namespace brevando
