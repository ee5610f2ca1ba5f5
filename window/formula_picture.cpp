#include "formula_picture.h"

#include <QPainter>

namespace brevando {

constexpr int FocusMarkWidth = 2;

FormulaPicture::FormulaPicture(QWidget* parent)
    : QLabel(parent), sharp_(QStringLiteral(":/formula@2x.gif")) {
  setPixmap(QPixmap(QStringLiteral(":/formula.gif")));
  sharp_.setDevicePixelRatio(2);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::StrongFocus);
}

void FormulaPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap& shown = devicePixelRatioF() > 1 ? sharp_ : pixmap();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRect(QPoint(0, 0), pixmap().size()), shown);
  if (hasFocus()) {
    // A frame in the focus colour of the fields, along the edges, where the picture is blank.
    painter.setPen(QPen(palette().color(QPalette::Highlight), FocusMarkWidth));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

}  // namespace brevando
