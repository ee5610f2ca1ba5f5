#include "formula_picture.h"

#include <QPainter>

namespace brevando {

constexpr int FocusMarkWidth = 2;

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
