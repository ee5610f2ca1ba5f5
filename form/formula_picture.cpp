#include "formula_picture.h"

#include <QPainter>

#include "readable_colour.h"

namespace brevando {

constexpr int FocusMarkWidth = 2;
// The light window the formulas were drawn for, in black on a transparent ground.
constexpr QColor Card(0xEF, 0xEF, 0xEF);

FormulaPicture::FormulaPicture(QWidget* parent) : QLabel(parent) {
  setPixmap(QPixmap(QStringLiteral(":/formula.gif")));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::StrongFocus);
}

void FormulaPicture::paintEvent(QPaintEvent*) {
  const bool dense = devicePixelRatioF() > 1;
  // Read only where it is shown, so that ordinary screens start without it.
  if (dense && sharp_.isNull()) {
    sharp_.load(QStringLiteral(":/formula@2x.gif"));
    sharp_.setDevicePixelRatio(2);
  }
  QPainter painter(this);
  const QColor window = palette().color(QPalette::Window);
  // On a dark window the black formulas stand on a card of their own.
  if (ContrastRatio(window, Qt::black) < ContrastRatio(window, Qt::white)) {
    painter.fillRect(rect(), Card);
  }
  if (dense) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), pixmap().size()), sharp_);
  } else {
    // Pixel for pixel: the plain copy, which blends in one pass without Qt's thread pool.
    painter.drawPixmap(QPoint(0, 0), pixmap());
  }
  if (hasFocus()) {
    // A frame in the focus colour of the fields, along the edges, where the picture is blank.
    painter.setPen(QPen(palette().color(QPalette::Highlight), FocusMarkWidth));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

}  // namespace brevando
