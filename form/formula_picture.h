#pragma once

#include <QLabel>
#include <QPixmap>

namespace brevando {

// Picture1: the formulas panel, 397 x 183 in the window's units on every screen. On screens of
// high pixel density it shows the picture drawn at twice the size, so the formulas stay sharp;
// with the focus it draws the style's focus mark around the picture. On a dark window it draws
// the formulas on a light card.
class FormulaPicture : public QLabel {
 public:
  explicit FormulaPicture(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap sharp_;
};

}  // namespace brevando
