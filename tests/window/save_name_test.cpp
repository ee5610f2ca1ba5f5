// The file a save dialog's answer stands for, with the program's suffix added; a file of that
// fuller name, which the dialog never asked about, is replaced only when the user says so.

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <deque>

#include "qt_translation.h"
#include "save_name.h"
#include "table_row.h"
#include "warning_boxes.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

// The dialog's answers, one per showing (empty once they run out), and where each showing started.
struct Dialog {
  std::deque<QString> answers;
  QStringList starts;
  std::function<QString(const QString&)> operator()() {
    return [this](const QString& start) {
      starts << start;
      if (answers.empty()) return QString();
      QString answer = answers.front();
      answers.pop_front();
      return answer;
    };
  }
};

}  // namespace

class SaveNameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { LoadQtTranslation(*qApp); }

  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    for (const char* name : {"Къща 1.2.brevando", "Къща.BREVANDO", "Къща 1.2"}) {
      QFile file(dir_->filePath(QString::fromUtf8(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
  }

  // answers: the dialog's, with "|"; replies: to the question, "Y" or "N", one letter each.
  void savesUnderTheNameTheUserMeant_data() {
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("replies");
    QTest::addColumn<QString>("expected");  // empty: given up
    QTest::addColumn<int>("showings");
    Row("the suffix typed, over a file", "Къща 1.2.brevando", "", "Къща 1.2.brevando", 1);
    Row("the suffix in capitals", "Къща.BREVANDO", "", "Къща.BREVANDO", 1);
    Row("no suffix, no file of the fuller name", "Нова", "", "Нова.brevando", 1);
    Row("a file of the fuller name, replaced", "Къща 1.2", "Y", "Къща 1.2.brevando", 1);
    Row("a file of the fuller name kept, then given up", "Къща 1.2", "N", "", 2);
    Row("a file of the fuller name kept, then another name", "Къща 1.2|Друга", "N",
        "Друга.brevando", 2);
    Row("kept twice, then replaced", "Къща 1.2|Къща 1.2", "NY", "Къща 1.2.brevando", 2);
    Row("given up at once", "", "", "", 1);
  }

  void savesUnderTheNameTheUserMeant() {
    QFETCH(QString, answers);
    QFETCH(QString, replies);
    QFETCH(QString, expected);
    QFETCH(int, showings);
    Dialog dialog;
    for (const QString& answer : answers.split('|', Qt::SkipEmptyParts)) {
      dialog.answers.push_back(dir_->filePath(answer));
    }
    std::deque<Answer> given;
    for (QChar reply : replies) given.push_back(reply == 'Y' ? QMessageBox::Yes : QMessageBox::No);
    WarningCloser closer(given);
    QWidget window;
    const QString start = dir_->filePath("Сграда.brevando");

    const QString chosen = ChosenSaveName(window, "Запази сградата", "brevando", start, dialog());

    QCOMPARE(chosen, expected.isEmpty() ? QString() : dir_->filePath(expected));
    QCOMPARE(dialog.starts.size(), showings);
    QCOMPARE(dialog.starts.front(), start);
    // After "No" the dialog starts again from the name it would have replaced.
    if (showings > 1) QCOMPARE(dialog.starts[1], dir_->filePath("Къща 1.2.brevando"));
    QCOMPARE(static_cast<int>(closer.seen.size()), static_cast<int>(replies.size()));
    for (const ShownWarning& question : closer.seen) {
      QCOMPARE(question.title, QString("Запази сградата"));
      QCOMPARE(question.text,
               QString("Къща 1.2.brevando вече съществува.\nИскате ли да го замените?"));
      QCOMPARE(question.icon, QMessageBox::Warning);
    }
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_MAIN(SaveNameTest)
#include "save_name_test.moc"
