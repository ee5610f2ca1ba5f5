// The About box of the program: its version as the application gives it, its licence and the
// project's address; and Qt's own About box, each reached from the results list's menu.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "about.h"
#include "form1.h"

namespace brevando {
namespace {

// Shows the box through show(), reads the message box that comes up and closes it.
QString ShownText(const std::function<void()>& show) {
  QString text;
  QTimer::singleShot(0, [&text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->windowTitle() + "\n" + box->text();
    box->accept();
  });
  show();
  return text;
}

QAction* MenuCommand(Form1& form, const QString& text) {
  for (QAction* action : form.findChild<QWidget*>("List2")->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void aboutNamesVersionLicenceAndAddress() {
    QCoreApplication::setApplicationVersion("9.8.7");
    const QString text = ShownText([] { ShowAboutProgram(nullptr); });
    QVERIFY2(text.startsWith("За програмата\n"), qPrintable(text));
    for (const char* part : {"Brevando 9.8.7", "GPL-3.0-or-later", BREVANDO_HOMEPAGE}) {
      QVERIFY2(text.contains(part), qPrintable(part));
    }
  }

  void theResultsMenuOffersBoth_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("about the program") << "За програмата..."
                                       << "За програмата";
    QTest::newRow("about Qt") << "За Qt..."
                              << "За Qt";
  }

  void theResultsMenuOffersBoth() {
    QFETCH(QString, command);
    QFETCH(QString, title);
    Form1 form;
    OfferAboutBoxes(form.Actions(), form);
    QAction* action = MenuCommand(form, command);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    const QString text = ShownText([action] { action->trigger(); });
    QVERIFY2(text.startsWith(title + "\n"), qPrintable(text));
  }
};

}  // namespace brevando

QTEST_MAIN(brevando::AboutTest)
#include "about_test.moc"
