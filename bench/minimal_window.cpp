// The floor of the start-up figures: the smallest Qt Widgets program with a window that shows a
// line of text, built with the same Qt and flags as Brevando, of the same size and with a title.
#include <QApplication>
#include <QLabel>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  brevando::bench::SignalFirstPaint(application);
  QLabel window(QStringLiteral("Brevando"));
  window.setWindowTitle(QStringLiteral(" Minimal"));
  window.setFixedSize(741, 586);
  window.show();
  return QApplication::exec();
}
