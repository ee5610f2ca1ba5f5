// The program's own start, as app/main.cpp does it, able to tell the start-up probe of its first
// paint on platforms without windows to watch.
#include <QApplication>

#include "desktop_look.h"
#include "first_paint.h"
#include "font_check.h"
#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  brevando::bench::SignalFirstPaint(application);
  brevando::SetUpApplication(application);
  brevando::Form1 form;
  form.show();
  brevando::CheckCaptionFonts(form);
  return QApplication::exec();
}
