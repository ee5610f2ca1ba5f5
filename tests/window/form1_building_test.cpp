// The building behind the results list as the user meets it: saving and opening through the menu
// and the shortcuts, the window's caption, taking out a partition, bad files and the question
// asked before unsaved results would be lost.

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtGlobal>
#include <deque>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "building_file.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "form1_driver.h"
#include "partition_details.h"
#include "qt_translation.h"
#include "results_actions.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

// Chooses the files the dialogs would, and remembers that it was asked.
struct Chooser {
  // The function handed out holds a pointer to this object and reads the path at each call, so a
  // test may change it between two dialogs without installing the chooser again. An empty path
  // stands for a cancelled dialog. The object must stay in place while the form can still call it.
  QString path;
  // Counts cancelled dialogs too, since it goes up before the path is returned.
  int asked = 0;
  BuildingFiles::FileChooser operator()() {
    return [this](BuildingFiles::Purpose, const QString&) {
      ++asked;
      return path;
    };
  }
};

// Adds the bricks partition, whose lines are BricksBlock. Text4 and Text5 are not typed, so the
// loss of 623 W holds only while the temperatures there are the ones the form starts with or the
// worked partition uses.
void CalculateBricks(QWidget& form) {
  Type(form, "Text1", "4");
  Type(form, "Text2", "2.7");
  EnterLayer(form, "Плътни тухли", "38");
  Click(form, "Command1");
}

const QStringList BricksBlock = {
    " ", "-----Преграда-----", " ", "Плътни тухли:", "   L = 4 m,   W/H = 2.7 m,  D = 0.38m.",
    " ", "Загуби:  623 W"};

// The control takes the focus before the keys are sent, so a shortcut is looked up from where the
// user would be standing.
void PressIn(QWidget& form, const QString& control, const QKeySequence& keys) {
  QWidget& widget = Find(form, control);
  widget.setFocus();
  QTest::keySequence(&widget, keys);
}

// The commands belong to a ResultsActions object that is a child of List2, so the list must have
// one before this is called.
QAction* ListCommand(QWidget& form, ResultsActions::Command command) {
  return &(*Find(form, "List2").findChild<ResultsActions*>())[command];
}

// The row counts lines of the list from zero, not partitions; any line of a block stands for its
// whole partition.
void SelectLine(QWidget& form, int row) {
  auto& list = Find<QAbstractItemView>(form, "List2");
  list.setCurrentIndex(list.model()->index(row, 0));
}

// A file of one partition whose fields and layers are these JSON texts.
QByteArray OnePartition(const QByteArray& partition) {
  // The text goes between the brackets as it is, so several partitions can be passed in one
  // argument, already joined by commas.
  return R"({"format": "brevando-building", "version": 1, "partitions": [)" + partition + "]}";
}

// The arguments are raw JSON, with the quotes of a text included, so a row can also pass a bare
// number or an escape. The height and the outside temperature of -12 are fixed; a row that wants
// equal temperatures passes "-12" as the inside one.
QByteArray Partition(const QByteArray& length, const QByteArray& inside, const QByteArray& layers) {
  return R"({"length": )" + length + R"(, "height": "2.5", "inside": )" + inside +
         R"(, "outside": "-12", "layers": )" + layers + "}";
}

// The thickness is kept as a quoted text of its own, so that rows can swap it by replacing "10"
// together with its quotes and touch nothing else.
const QByteArray Wool = R"({"material": "Вата                         - 0.043 W/m.K", )"
                        R"("thickness": "10"})";

// A count of 0 gives "[]", a list that is present but empty.
QByteArray Layers(int count, const QByteArray& layer = Wool) {
  QByteArrayList layers;
  for (int i = 0; i < count; ++i) layers << layer;
  return "[" + layers.join(", ") + "]";
}

// Two partitions, the second one bad in one way.
QByteArray SecondBad(const QByteArray& partition) {
  // The first partition is a good one, so an error message must count to "преграда 2" and the good
  // partition before it must not reach the screen either. With a good argument the result is
  // simply a building of two partitions.
  return OnePartition(Partition(R"("5")", R"("22")", Layers(1)) + ", " + partition);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the table whose
// rows the slot of the same name is run with. Rows share nothing but the fresh folder in dir_, so
// each opens its own form and installs its own file chooser.
class Form1BuildingTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before every test and every row of a table. Replacing the pointer deletes
  // the previous folder with its files, so checks of the folder's whole content can rely on it
  // starting empty.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  // The close prompt's buttons and the file dialogs are Qt's own, in Bulgarian.
  void qtsOwnButtonsSpeakBulgarian() {
    // The translation has to be in place before the box is built, because its standard buttons
    // take their texts when they are created.
    LoadQtTranslation(*qApp);
    QMessageBox box(QMessageBox::Warning, "Brevando", "?",
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QStringList buttons;
    // The ampersand only marks the shortcut letter. The texts are sorted afterwards so that the
    // comparison does not rest on the order in which the buttons are returned.
    for (QAbstractButton* button : box.buttons()) buttons << button->text().remove('&');
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Запазване", "Отказ", "Отхвърляне"}));
  }

  void menuOffersTheBuildingsCommands() {
    OpenForm1 form;
    QVERIFY(form.active());
    QStringList commands;
    // The menu's commands are the list's own actions, and they are compared in order, so moving a
    // command fails here as well as renaming it.
    for (QAction* action : Find(*form, "List2").actions()) commands << action->text();
    QCOMPARE(commands, MenuCommands);
  }

  // The suffix comes after the dialog, which asked only about the name as typed: a building of
  // the fuller name stays as it was unless the user says to replace it.
  void replacesABuildingOfTheFullerNameOnlyWhenTold() {
    OpenForm1 form;
    QVERIFY(form.active());
    const QString typed = dir_->filePath("Къща 1.2");
    const QString fuller = typed + ".brevando";
    const QByteArray earlier = "an earlier building";
    QVERIFY(Write(fuller, earlier));
    int shown = 0;
    // The first call gives the typed name and later ones an empty path, a cancelled dialog.
    // Without that second answer, refusing to replace the file would lead back to the same name
    // and the same question without end.
    form->Files().SetFileChooser(
        [&](BuildingFiles::Purpose, const QString&) { return ++shown == 1 ? typed : QString(); });
    CalculateWorkedPartition(*form);
    {
      // Held open as a person reads it; Return keeps the file.
      WarningCloser answers({QMessageBox::No}, 1000);
      QVERIFY(!form->Files().SaveAs());
      QCOMPARE(answers.seen.size(), std::size_t{1});
      QVERIFY(answers.seen[0].on_top);
      QVERIFY(!answers.seen[0].progress_shown);
      QVERIFY(answers.seen[0].closed_by_return);
    }
    QCOMPARE(shown, 2);  // back to the dialog, which was then closed
    // Refusing and then cancelling must leave both sides alone: the earlier file byte for byte,
    // and the results still marked as unsaved.
    QCOMPARE(Bytes(fuller), earlier);
    QVERIFY(form->Files().Unsaved());

    // Starting the count again makes the chooser give the typed name once more, this time with Yes
    // as the answer to the question.
    shown = 0;
    {
      WarningCloser answers({QMessageBox::Yes});
      QVERIFY(form->Files().SaveAs());
    }
    QVERIFY(Bytes(fuller) != earlier);
    QVERIFY(!form->Files().Unsaved());
    QCOMPARE(ShownTitle(*form), QString(" Brevando — Къща 1.2.brevando"));
  }

  // Both file keys work wherever the focus is.
  void savesAndOpensFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    // One row for each kind of place the focus can be, since a control that takes keys itself
    // could keep the shortcut from the form.
    for (const char* control :
         {"Text1", "Text3", "Text5", "Combo1", "List2", "List3", "Command1"}) {
      Row(control, QString(control));
    }
  }

  void savesAndOpensFromEveryControl() {
    QFETCH(QString, control);
    OpenForm1 form;
    QVERIFY(form.active());
    Chooser chooser{dir_->filePath("house.brevando")};
    form->Files().SetFileChooser(chooser());
    QCOMPARE(ShownTitle(*form), QString(" Brevando"));
    CalculateWorkedPartition(*form);

    // The building has no file yet, so the first save has to go through the dialog.
    PressIn(*form, control, QKeySequence::Save);
    QCOMPARE(chooser.asked, 1);
    // The parser returns one of several alternatives, and index 0 is taken here as a building that
    // was read.
    QVERIFY(ParseBuilding(Bytes(chooser.path)).index() == 0);
    QCOMPARE(ShownTitle(*form), QString(" Brevando — house.brevando"));

    // Puts a total into Label9, so that the blank expected there after opening is not just the
    // state the form began with.
    Click(*form, "Command2");
    CalculateBricks(*form);
    PressIn(*form, control, QKeySequence::Save);  // to the current file, without asking
    QCOMPARE(chooser.asked, 1);

    // Clearing empties the list but not the file, which holds both partitions by now. Opening it
    // must bring back both blocks, and that also shows that the second save, which asked nothing,
    // really wrote the bricks.
    Click(*form, "Command3");
    QCOMPARE(Lines(*form, "List2"), QStringList());
    // The emptied list is not what the file holds: the prompt asks before it goes.
    WarningCloser answers({QMessageBox::Discard});
    PressIn(*form, control, QKeySequence::Open);
    QCOMPARE(answers.seen.size(), std::size_t{1});
    QCOMPARE(chooser.asked, 2);
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock + BricksBlock);
    QCOMPARE(Caption(*form, "Label9"), QString(" "));
    QCOMPARE(ShownTitle(*form), QString(" Brevando — house.brevando"));
  }

  void saveAsAsksEvenWithACurrentFile() {
    OpenForm1 form;
    QVERIFY(form.active());
    Chooser chooser{dir_->filePath("first.brevando")};
    form->Files().SetFileChooser(chooser());
    CalculateWorkedPartition(*form);
    PressIn(*form, "Text1", QKeySequence::Save);
    // The installed function reads the path from the chooser at each call, so changing the field
    // is enough to make the next dialog give another file.
    chooser.path = dir_->filePath("second.brevando");
    PressIn(*form, "Text1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(chooser.asked, 2);
    // Nothing was calculated between the two saves, so the files must match byte for byte; what is
    // written may not depend on the file's name.
    QCOMPARE(Bytes(dir_->filePath("second.brevando")), Bytes(dir_->filePath("first.brevando")));
    QCOMPARE(ShownTitle(*form), QString(" Brevando — second.brevando"));
  }

  // The partition being entered and the temperatures stay; the results and the total are the
  // file's.
  void openingLeavesThePartitionBeingEnteredAlone() {
    const QString path = dir_->filePath("worked.brevando");
    QVERIFY(Write(path, Bytes(QStringLiteral("worked.brevando"))));
    OpenForm1 form;
    QVERIFY(form.active());
    Chooser chooser{path};
    form->Files().SetFileChooser(chooser());
    // The bricks calculated below are unsaved when the other building is opened, so the question
    // comes and is answered with Discard.
    WarningCloser answers({QMessageBox::Discard});
    CalculateBricks(*form);
    Click(*form, "Command2");
    // From here on the form holds a half-entered partition and a changed temperature. None of it
    // is in the results, so opening has to leave it as it is.
    Type(*form, "Text1", "3");
    EnterLayer(*form, "Корк", "4");
    Type(*form, "Text4", "18");

    PressIn(*form, "Text3", QKeySequence::Open);

    QCOMPARE(answers.seen.size(), std::size_t{1});
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
    QCOMPARE(Caption(*form, "Label9"), QString(" "));
    QCOMPARE(Caption(*form, "Label13"), QString(" 1"));
    QCOMPARE(Lines(*form, "List3").size(), 2);
    QCOMPARE(FieldText(*form, "Text1"), QString("3"));
    QCOMPARE(FieldText(*form, "Text4"), QString("18"));
  }

  void removesTheWholeBlockOfTheSelectedLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("by_menu");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("total");
    Row("first line of the first block, Delete", 0, false, BricksBlock, QString("0.623 kW"));
    Row("loss line of the first block, menu", 8, true, BricksBlock, QString("0.623 kW"));
    Row("first line of the second block, Delete", 9, false, WorkedPartitionBlock,
        QString("0.102 kW"));
    Row("last line, menu", 15, true, WorkedPartitionBlock, QString("0.102 kW"));
  }

  void removesTheWholeBlockOfTheSelectedLine() {
    QFETCH(int, line);
    QFETCH(bool, by_menu);
    QFETCH(QStringList, left);
    QFETCH(QString, total);
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    CalculateBricks(*form);
    // The total is asked for before the removal and not again after it, so the removal itself has
    // to bring Label9 up to date.
    Click(*form, "Command2");
    QCOMPARE(Caption(*form, "Label9"), QString("0.725 kW"));
    SelectLine(*form, line);
    if (by_menu) {
      QAction* remove = ListCommand(*form, ResultsActions::Command::Remove);
      QVERIFY(remove->isEnabled());
      remove->trigger();
    } else {
      PressIn(*form, "List2", QKeySequence::Delete);
    }
    QCOMPARE(Lines(*form, "List2"), left);
    QCOMPARE(Caption(*form, "Label9"), total);
  }

  // "Наименувай..." asks for the name with the event loop running, the details window shows it,
  // the file keeps it, and the results list does not change.
  void namesThePartitionOfTheSelectedLine_data() {
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
  }

  void namesThePartitionOfTheSelectedLine() {
    QFETCH(bool, accepted);
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    CalculateBricks(*form);
    const QStringList lines = Lines(*form, "List2");
    SelectLine(*form, 12);
    QAction* name = ListCommand(*form, ResultsActions::Command::Name);
    QVERIFY(name->isEnabled());
    // The details window is opened before the naming, so that its title is seen to change while it
    // is open.
    ListCommand(*form, ResultsActions::Command::Details)->trigger();
    auto* details = form->findChild<PartitionDetails*>();
    QVERIFY(details);
    QString asked;
    // Triggering the command does not return until the dialog is closed, so its answers are queued
    // first and run from the dialog's own event loop. The captured locals are still alive then,
    // because the trigger below is still waiting.
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY(QApplication::activeModalWidget());
      auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      asked = dialog->labelText();
      auto* field = dialog->findChild<QLineEdit*>();
      // The field stops at the same 100 characters that the file reader allows, so a name typed
      // here can be read back from the file.
      QCOMPARE(field->maxLength(), 100);
      field->setText("Северна стена");
      if (accepted) {
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
    name->trigger();
    QCOMPARE(asked, QString("Наименование на преграда 2:"));
    QCOMPARE(Lines(*form, "List2"), lines);
    const QString title =
        accepted ? "Преграда 2 — Северна стена — подробно" : "Преграда 2 — подробно";
    QCOMPARE(details->windowTitle(), title);
    Chooser chooser{dir_->filePath("named.brevando")};
    form->Files().SetFileChooser(chooser());
    QVERIFY(form->Files().SaveAs());
    QCOMPARE(Bytes(chooser.path).contains("\"name\": \"Северна стена\""), accepted);
    // A named partition makes the file version 2; after Cancel neither the name nor that number
    // may be written.
    QCOMPARE(Bytes(chooser.path).contains("\"version\": 2"), accepted);
    // After Cancel there is no naming step to undo.
    if (!accepted) return;
    // Naming is a step of the building's history: undone, the name goes and the building is
    // unsaved; done again, it is as saved.
    QAction* undo = ListCommand(*form, ResultsActions::Command::Undo);
    QCOMPARE(undo->text(), QString("Отмени: наименуване на преграда 2"));
    undo->trigger();
    QCOMPARE(details->windowTitle(), QString("Преграда 2 — подробно"));
    QVERIFY(form->isWindowModified());
    ListCommand(*form, ResultsActions::Command::Redo)->trigger();
    QCOMPARE(details->windowTitle(), title);
    QVERIFY(!form->isWindowModified());
    QCOMPARE(Lines(*form, "List2"), lines);
  }

  void removingWithNothingSelectedDoesNothing() {
    OpenForm1 form;
    QVERIFY(form.active());
    PressIn(*form, "List2", QKeySequence::Delete);  // an empty list
    CalculateWorkedPartition(*form);
    // The list has lines now, but calculating leaves none of them selected, so Delete has nothing
    // to work on and the menu command is disabled.
    PressIn(*form, "List2", QKeySequence::Delete);
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
    QVERIFY(!ListCommand(*form, ResultsActions::Command::Remove)->isEnabled());
  }

  // Closing with unsaved results asks first; Save closes only when the save succeeded.
  void closingAsksForUnsavedResults_data() {
    QTest::addColumn<bool>("results");
    QTest::addColumn<bool>("saved_before");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    // Stands in the rows where no box may appear, so it is never used as an answer.
    const int none = QMessageBox::NoButton;
    Row("save", true, false, int(QMessageBox::Save), QString("closing.brevando"), true, true, true);
    // An empty choice cancels the file dialog. The save then fails, and the form has to stay open
    // with its results.
    Row("save, the file dialog cancelled", true, false, int(QMessageBox::Save), QString(), true,
        false, false);
    Row("discard", true, false, int(QMessageBox::Discard), QString(), true, true, false);
    Row("cancel", true, false, int(QMessageBox::Cancel), QString(), true, false, false);
    Row("no results", false, false, none, QString(), false, true, false);
    // The file exists here because it was saved before closing, not because closing wrote it.
    Row("results saved", true, true, none, QString("closing.brevando"), false, true, true);
  }

  void closingAsksForUnsavedResults() {
    QFETCH(bool, results);
    QFETCH(bool, saved_before);
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    OpenForm1 form;
    QVERIFY(form.active());
    // The empty name is kept apart, because filePath would turn it into the folder's own path,
    // which is no longer a cancelled dialog.
    Chooser chooser{chosen.isEmpty() ? QString() : dir_->filePath(chosen)};
    form->Files().SetFileChooser(chooser());
    if (results) CalculateWorkedPartition(*form);
    if (saved_before) QVERIFY(form->Files().Save());
    WarningCloser answers({QMessageBox::StandardButton(answer)});

    // The result tells whether the window accepted the closing; it is false when the question was
    // cancelled or the save did not succeed.
    const bool did_close = form->close();

    QCOMPARE(did_close, closed);
    QCOMPARE(answers.seen.empty(), !asked);
    if (asked) {
      const ShownWarning& box = answers.seen.front();
      QCOMPARE(box.text, QString("Резултатите не са запазени. Да се запазят ли?"));
      QCOMPARE(box.buttons.size(), 3);
    }
    QCOMPARE(QFile::exists(dir_->filePath("closing.brevando")), written);
    if (written) {
      QCOMPARE(std::get<std::vector<PartitionInput>>(ParseBuilding(Bytes(chooser.path))).size(),
               std::size_t{1});
    }
  }

  // Each bad file gets a box naming the file and what is wrong, and nothing on screen changes.
  void badFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("what");
    // A whole, valid building, which several rows copy and damage in one place. The replacements
    // need the exact spelling and spacing of this file: if the searched text were missing, the
    // copy would stay good and the row would fail.
    const QByteArray good = Bytes(QStringLiteral("worked.brevando"));
    Row("not JSON", QByteArray("Дължина 5 m"), QString("файлът не е JSON"));
    Row("another format", QByteArray(R"({"format": "text", "version": 1, "partitions": []})"),
        QString("не е сграда на Brevando"));
    Row("a JSON array", QByteArray("[1, 2]"), QString("не е сграда на Brevando"));
    Row("a newer version", QByteArray(good).replace("\"version\": 1", "\"version\": 3"),
        QString("по-нова версия на Brevando (версия 3 на файла, а тази програма чете до версия 2"));
    Row("a version that is no number",
        QByteArray(good).replace("\"version\": 1", "\"version\": \"1\""),
        QString("неправилен номер на версията"));
    Row("truncated", good.left(good.size() / 2), QString("файлът е непълен"));
    // In UTF-8 the byte C2 must be followed by one from 80 to BF. C0 is outside that range, so the
    // text is broken at once, while the JSON around it stays intact.
    Row("not UTF-8", QByteArray(good).replace("Вата", "\xc2\xc0\xd2\xc0"),
        QString("не е в кодировка UTF-8"));
    Row("unknown material",
        SecondBad(Partition(R"("5")", R"("22")",
                            R"([{"material": "Злато - 0.1 W/m.K", "thickness": "1"}])")),
        QString("преграда 2, слой 1: материалът не е от каталога"));
    Row("a size the field would not let in", SecondBad(Partition(R"("5,5")", R"("22")", Layers(1))),
        QString("преграда 2: „5,5“ не може да се въведе в полето „Дължина“"));
    Row("a temperature the field would not let in",
        SecondBad(Partition(R"("5")", R"("-2-2")", Layers(1))),
        QString("преграда 2: „-2-2“ не може да се въведе в полето „Вътре“"));
    // The quotes are part of the searched text, so only the thickness changes and the material's
    // own numbers stay.
    Row("a thickness the field would not let in",
        SecondBad(Partition(R"("5")", R"("22")",
                            Layers(1, QByteArray(Wool).replace("\"10\"", "\"-10\"")))),
        QString("преграда 2, слой 1: дебелината „-10“ не може да се въведе в полето"));
    Row("a number where a text belongs", SecondBad(Partition("5", R"("22")", Layers(1))),
        QString("преграда 2: „length“ трябва да е текст"));
    // Partition writes the length first, so cutting out the key, its value and the comma leaves
    // valid JSON that begins with the height.
    Row("a missing text",
        SecondBad(Partition(R"("5")", R"("22")", Layers(1)).replace(R"("length": "5", )", "")),
        QString("преграда 2: липсва текстът „length“"));
    Row("version 0", QByteArray(good).replace("\"version\": 1", "\"version\": 0"),
        QString("неправилен номер на версията"));
    Row("a size of -2.5", SecondBad(Partition(R"("-2.5")", R"("22")", Layers(1))),
        QString("преграда 2: „-2.5“ не може да се въведе в полето „Дължина“"));
    // The cut comes after the first comma of the file, where another key must follow. An object
    // that merely stops is reported as incomplete, not as something other than JSON.
    Row("cut after a comma", good.left(good.indexOf(',') + 1), QString("файлът е непълен"));
    Row("empty", QByteArray(), QString("файлът е празен"));
    // The file holds the six-character escape, which JSON reads as a control character. The
    // message has to show it as an escape again, so that it can be seen.
    Row("a control character", SecondBad(Partition("\"5\\u0007\"", R"("22")", Layers(1))),
        QString("преграда 2: „5\\u0007“ не може да се въведе"));
    // On the second line there are two blanks, the quoted letter in places 3 to 5, the colon in 6,
    // a blank in 7 and x in 8. The Cyrillic letter takes two bytes, so counting bytes would give
    // 9: the message counts characters.
    Row("not JSON on its second line", QByteArray("{\n  \"в\": x}"),
        QString("файлът не е JSON (ред 2, знак 8"));
    // Without its closing brace the partition can take one more key; the rows below add the name
    // and close it again.
    const QByteArray named = Partition(R"("5")", R"("22")", Layers(1)).chopped(1);
    Row("a name that is no text", SecondBad(named + ", \"name\": 7}"),
        QString("преграда 2: „name“ трябва да е текст"));
    // One character past the limit. The letter takes two bytes in UTF-8, so the file holds 202
    // bytes of name, but the message speaks of characters.
    Row("a name of 101 characters",
        SecondBad(named + ", \"name\": \"" + QString(101, QChar(0x44f)).toUtf8() + "\"}"),
        QString("преграда 2: името е по-дълго от 100 знака"));
    Row("no layer", SecondBad(Partition(R"("5")", R"("22")", Layers(0))),
        QString("преграда 2: няма нито един слой"));
    Row("201 layers", SecondBad(Partition(R"("5")", R"("22")", Layers(201))),
        QString("преграда 2: има 201 слоя, а една преграда може да има най-много 200"));
    // Unlike "-10", this text passes as input for the field and fails only once it is read as a
    // number. Both layers are zero, and the message names the first.
    Row("a thickness that reads as zero",
        SecondBad(Partition(R"("5")", R"("22")",
                            Layers(2, QByteArray(Wool).replace("\"10\"", "\"0.0\"")))),
        QString("преграда 2, слой 1: дебелината е нула"));
    // The inside temperature equals the fixed outside one of -12.
    Row("equal temperatures", SecondBad(Partition(R"("5")", R"("-12")", Layers(1))),
        QString("преграда 2: вътрешната и външната температури са равни"));
    // 400 nines are digits like any others, but the number is far beyond the largest double, about
    // 1.8e308, so the fault shows only in the calculation.
    Row("a result that is not finite",
        SecondBad(Partition('"' + QByteArray(400, '9') + '"', R"("22")", Layers(1))),
        QString("преграда 2: не може да се пресметне"));
    // One partition more than the limit of 100,000, each of them good, so that only their number
    // is wrong.
    QByteArray many =
        OnePartition(QByteArrayList(100'001, Partition(R"("5")", R"("22")", Layers(1))).join(", "));
    Row("100,001 partitions", many,
        QString("файлът има 100001 прегради, а една сграда може да има най-много 100000"));
    // JSON allows blanks after its end, so the building would still be valid. The 67,108,864
    // blanks alone make 64 MB, and the building before them takes the file over the limit.
    Row("larger than 64 MB", good + QByteArray(64 * 1024 * 1024, ' '),
        QString("файлът е по-голям от 64 MB"));
  }

  void badFilesChangeNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, what);
    const QString path = dir_->filePath("bad.brevando");
    QVERIFY(Write(path, bytes));
    const QString good = dir_->filePath("good.brevando");
    QVERIFY(Write(good, Bytes(QStringLiteral("worked.brevando"))));
    OpenForm1 form;
    QVERIFY(form.active());
    // The form starts from an opened building with one more partition on top, so the checks at the
    // end can tell an untouched screen from one emptied or filled with part of the bad file.
    QVERIFY(form->Files().OpenFile(good));
    CalculateBricks(*form);
    Click(*form, "Command2");
    const QStringList shown = Lines(*form, "List2");
    WarningCloser answers;

    QVERIFY(!form->Files().OpenFile(path));

    QCOMPARE(answers.seen.size(), std::size_t{1});
    const ShownWarning& box = answers.seen.front();
    QCOMPARE(box.title, QString("Грешка във файла:"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)), qPrintable(box.text));
    QVERIFY2(box.text.contains(what), qPrintable(box.text));
    QCOMPARE(Lines(*form, "List2"), shown);
    QCOMPARE(Caption(*form, "Label9"), QString("0.725 kW"));
    // Bricks were added after the file was opened.
    QCOMPARE(ShownTitle(*form), QString(" Brevando — good.brevando*"));
    // The current file must not move to the bad one, or the next save would go over it.
    QCOMPARE(form->Files().CurrentFile(), good);
  }

  // Whether closing asks follows every change since the building was saved or opened.
  void closingAsksAfterEveryChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("asked");
    Row("opened, nothing changed", QString("none"), false);
    Row("saved, then one partition removed", QString("remove after save"), true);
    Row("opened, every partition removed", QString("remove all"), true);
    Row("opened, then cleared", QString("clear"), true);
    Row("opened, one partition more", QString("add"), true);
  }

  void closingAsksAfterEveryChange() {
    QFETCH(QString, change);
    QFETCH(bool, asked);
    const QString path = dir_->filePath("two.brevando");
    // Both partitions are good here; the helper only supplies the first one.
    QVERIFY(Write(path, SecondBad(Partition(R"("4")", R"("20")", Layers(2)))));
    OpenForm1 form;
    QVERIFY(form.active());
    QVERIFY(form->Files().OpenFile(path));
    Chooser chooser{path};
    form->Files().SetFileChooser(chooser());
    // The bricks make a third partition, and the save takes them in, so the removal that follows
    // is the only unsaved change.
    if (change == "remove after save") {
      CalculateBricks(*form);
      QVERIFY(form->Files().Save());
    }
    if (change.startsWith("remove")) {
      SelectLine(*form, 0);
      PressIn(*form, "List2", QKeySequence::Delete);
    }
    // The file has two partitions, so a second removal empties the list. The line is selected
    // again because the test does not count on what stays selected after the first.
    if (change == "remove all") {
      SelectLine(*form, 0);
      PressIn(*form, "List2", QKeySequence::Delete);
      QCOMPARE(Lines(*form, "List2"), QStringList());
    }
    if (change == "clear") Click(*form, "Command3");
    if (change == "add") CalculateBricks(*form);
    WarningCloser answers({QMessageBox::Cancel});

    // Cancel is the only answer given, so the form stays open exactly when it asked.
    QCOMPARE(form->close(), !asked);
    QCOMPARE(answers.seen.size(), std::size_t(asked ? 1 : 0));
  }

  // The commands that need a selected line follow the selection, after a removal and a clear too;
  // those that need lines follow the list.
  void commandsFollowTheSelection() {
    OpenForm1 form;
    QVERIFY(form.active());
    using Command = ResultsActions::Command;
    const auto enabled = [&form](Command command) {
      return ListCommand(*form, command)->isEnabled();
    };
    CalculateWorkedPartition(*form);
    CalculateBricks(*form);
    Find<QAbstractItemView>(*form, "List2").clearSelection();
    QVERIFY(!enabled(Command::Remove) && !enabled(Command::Details));
    QVERIFY(enabled(Command::Copy) && enabled(Command::Print));
    SelectLine(*form, 0);
    QVERIFY(enabled(Command::Remove) && enabled(Command::Details));
    PressIn(*form, "List2", QKeySequence::Delete);
    QCOMPARE(Lines(*form, "List2"), BricksBlock);
    // Whether a line is selected after a removal is left open; the commands only have to agree
    // with what the list reports.
    const bool selected = Find<QAbstractItemView>(*form, "List2").selectionModel()->hasSelection();
    QCOMPARE(enabled(Command::Remove), selected);
    QCOMPARE(enabled(Command::Details), selected);
    QVERIFY(enabled(Command::Copy));
    SelectLine(*form, 1);
    QVERIFY(enabled(Command::Remove));
    Click(*form, "Command3");
    QVERIFY(!enabled(Command::Remove) && !enabled(Command::Details));
    QVERIFY(!enabled(Command::Copy) && !enabled(Command::Print));
  }

  // The details window of a partition taken out of the results list closes with it.
  void removingAPartitionClosesItsDetails() {
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    CalculateBricks(*form);
    SelectLine(*form, 9);
    ListCommand(*form, ResultsActions::Command::Details)->trigger();
    // Counts the details windows among all top-level windows by their title, leaving out the form
    // itself, menus and hidden windows.
    const auto visible_details = [] {
      int count = 0;
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "Form1" && window->isVisible() &&
            !qobject_cast<QMenu*>(window) && window->windowTitle().contains("Преграда")) {
          ++count;
        }
      }
      return count;
    };
    QCOMPARE(visible_details(), 1);
    SelectLine(*form, 9);
    PressIn(*form, "List2", QKeySequence::Delete);
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
    // The window may close only once events are handled, so the check is repeated until it holds
    // or the time runs out.
    QTRY_COMPARE(visible_details(), 0);
  }

  // A name chosen without the program's suffix gets it, dots in the name or not.
  void savedNamesEndInTheSuffix_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    Row("no suffix", QString("Къща"), QString("Къща.brevando"));
    // What follows the last dot is not a suffix of the program's, so nothing is cut off and the
    // suffix is added after "1.2".
    Row("a dot in the name", QString("Къща 1.2"), QString("Къща 1.2.brevando"));
    Row("another suffix", QString("къща.json"), QString("къща.json.brevando"));
    Row("the suffix", QString("къща.brevando"), QString("къща.brevando"));
  }

  void savedNamesEndInTheSuffix() {
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    Chooser chooser{dir_->filePath(chosen)};
    form->Files().SetFileChooser(chooser());
    QVERIFY(form->Files().SaveAs());
    // The folder began empty, so this also shows that no second file was left under the name as it
    // was chosen.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList({saved}));
    QCOMPARE(form->Files().CurrentFile(), dir_->filePath(saved));
  }

  // Saving over a file keeps its mode and, where the program may (as root), its owner and group.
  void savingOverAFileKeepsItsOwnerAndMode() {
#ifndef Q_OS_UNIX
    QSKIP("owners and modes are Unix's");
#else
    const QString path = dir_->filePath("shared.brevando");
    QVERIFY(Write(path, Bytes(QStringLiteral("worked.brevando"))));
    // The mode is set explicitly, whatever the umask gave the new file, so that the save has a
    // known mode to carry over.
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
    // Giving a file to another user takes root's rights, so the owner and group are set and
    // checked only then.
    const bool root = geteuid() == 0;
    if (root) QCOMPARE(chown(QFile::encodeName(path).constData(), 4321, 4321), 0);
    OpenForm1 form;
    QVERIFY(form.active());
    QVERIFY(form->Files().OpenFile(path));
    CalculateBricks(*form);
    QVERIFY(form->Files().Save());
    struct stat saved {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &saved), 0);
    // The mask drops the bits for the kind of file and keeps the permissions with the set-id and
    // sticky bits.
    QCOMPARE(saved.st_mode & 07777, mode_t{0640});
    if (root) {
      QCOMPARE(saved.st_uid, uid_t{4321});
      QCOMPARE(saved.st_gid, gid_t{4321});
    }
#endif
  }

  // A file that cannot be written gets the reason; the earlier file stays whole.
  void unwritableFilesLeaveTheEarlierOneWhole_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("full_disk");
    Row("a folder that vanished", QString("gone/house.brevando"), false);
    Row("a file where a folder should be", QString("plain/house.brevando"), false);
    Row("a full disk", QString("house.brevando"), true);
  }

  void unwritableFilesLeaveTheEarlierOneWhole() {
    QFETCH(QString, target);
    QFETCH(bool, full_disk);
    // An ordinary file named like the folder that the second row wants to save into. It is written
    // for every row, so it also appears in the final listing.
    QVERIFY(Write(dir_->filePath("plain"), "a file"));
    const QString path = dir_->filePath(target);
    const QByteArray earlier = Bytes(QStringLiteral("worked.brevando"));
    // Only this row has an earlier file to protect; in the others the target's folder does not
    // exist.
    if (full_disk) QVERIFY(Write(path, earlier));
    OpenForm1 form;
    QVERIFY(form.active());
    Chooser chooser{path};
    form->Files().SetFileChooser(chooser());
    // Three partitions make the new file much larger than the earlier one of a single partition,
    // so that it is sure to pass the size limit set below.
    for (int i = 0; i < 3; ++i) CalculateWorkedPartition(*form);
    WarningCloser answers;

    bool saved = false;
    if (full_disk) {
#ifdef Q_OS_UNIX
      // Files may grow to half the earlier file: the new one, three times as large, cannot.
      FileSizeLimit limit(static_cast<rlim_t>(earlier.size() / 2));
      QVERIFY(limit.Set());
      saved = form->Files().Save();
#else
      QSKIP("a full disk is made with a file size limit, which Windows does not have");
#endif
    } else {
      saved = form->Files().Save();
    }

    QVERIFY(!saved);
    QCOMPARE(answers.seen.size(), std::size_t{1});
    QCOMPARE(answers.seen.front().title, QString("Грешка при запис:"));
    QVERIFY(answers.seen.front().text.contains(QDir::toNativeSeparators(path)));
    // The star stays and no file name appears: a save that failed must not make its target the
    // current file.
    QCOMPARE(ShownTitle(*form), QString(" Brevando*"));
    QVERIFY(form->Files().Unsaved());
    if (full_disk) QCOMPARE(Bytes(path), earlier);
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // found.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             full_disk ? QStringList({"house.brevando", "plain"}) : QStringList({"plain"}));
  }

 private:
  // Owns the folder of the running test; Qt deletes the folder with its files when the object
  // goes.
  std::unique_ptr<QTemporaryDir> dir_;
};

// Supplies main with a QApplication, which the widgets need. The class with Q_OBJECT is defined in
// a source file, so its moc output has to be included after it.
QTEST_MAIN(Form1BuildingTest)
#include "form1_building_test.moc"
