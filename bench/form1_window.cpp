// The program's own start, as app/main.cpp does it, able to tell the start-up probe of its first
// paint on platforms without windows to watch.
#include <QApplication>

#include "desktop_look.h"
#include "first_paint.h"
#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brevando"));
  brevando::bench::SignalFirstPaint(application);
  brevando::UseOwnLook(application);
  brevando::Form1 form;
  form.show();
  return QApplication::exec();
}
