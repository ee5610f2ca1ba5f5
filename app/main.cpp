#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Brevando"));
  brevando::Form1 form;
  form.show();
  return QApplication::exec();
}
