// A partition reused and changed in place, every change of the building undone and done again,
// and the caption's mark of unsaved results, as the user meets them on the window.

#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "building_files.h"
#include "fake_window.h"
#include "form1_driver.h"
#include "partition_entry.h"
#include "qt_text.h"
#include "results_actions.h"
#include "table_row.h"
#include "typed_partition.h"

using namespace brevando;
using namespace brevando::testing;
using Command = ResultsActions::Command;

namespace {

// The actions object is a child of List2, so the lookup goes through the list; the reference stays
// valid as long as the window does.
QAction& Action(QWidget& form, Command command) {
  return (*Find(form, "List2").findChild<ResultsActions*>())[command];
}

// The key goes where the focus is, as a user's key does.
void PressIn(QWidget& form, const QString& control, const QKeySequence& keys) {
  QWidget& widget = Find(form, control);
  // A message box closed a moment ago may still hold the activation.
  form.activateWindow();
  // Qt gives keyboard focus only within the active window, so the wait comes before setFocus. It
  // throws because QVERIFY in a helper would return from the helper alone and let the test go on.
  if (!QTest::qWaitForWindowActive(&form)) throw std::logic_error("the window is not active");
  widget.setFocus();
  // The focus can land on another widget than the one asked for, or on none; the named control
  // gets the keys only when nothing has the focus.
  QWidget* focus = QApplication::focusWidget();
  QTest::keySequence(focus ? focus : &widget, keys);
}

// Takes a line of List2 counted from 0, not a partition number. Commands work on the partition
// whose block holds that line: after EnterThree, rows 0 to 8 mean partition 1 and rows 9 to 17
// partition 2.
void SelectLine(QWidget& form, int row) {
  auto& list = Find<QAbstractItemView>(form, "List2");
  list.setCurrentIndex(list.model()->index(row, 0));
}

// Leaves the entry uncalculated, so a caller can look at the layer list before clicking Command1.
// The temperatures are not typed; the window's 22 and -12 stay in force.
void EnterBricks(QWidget& form, const QString& length) {
  Type(form, "Text1", length);
  Type(form, "Text2", "2.7");
  EnterLayer(form, "Плътни тухли", "38");
  EnterLayer(form, "Корк", "4");
}

// The block a fresh entry of these texts and layers gives, through the model on the fake window.
QStringList FreshBlock(const PartitionTexts& texts, const std::vector<LayerInput>& layers) {
  // Window, register and building are all new, so List2 ends up with this one block and nothing
  // from the form under test can leak into the expected lines.
  FakeWindow window;
  LayerRegister entered;
  Building building;
  TypePartition(window, entered, {texts, layers});
  Command1_Click(window, entered, building);
  QStringList lines;
  for (const std::u16string& line : window.List(ListBox::List2)) lines << ToQString(line);
  return lines;
}

// The worked partition, then bricks, then the worked partition again; the total summed.
void EnterThree(QWidget& form) {
  // Leaves 27 lines in List2, three blocks of 9. The outer two are the same, so a test that
  // touches the wrong block shows up against the bricks in the middle.
  CalculateWorkedPartition(form);
  EnterBricks(form, "4");
  Click(form, "Command1");
  CalculateWorkedPartition(form);
  Click(form, "Command2");
}

// Rows count from 0, so the worked block takes rows 0 to 8. The bricks have two layers as well,
// which makes their block 9 lines long too, rows 9 to 17.
constexpr int BricksFirstLine = 9;  // the worked partition's block is 9 lines long

}  // namespace

// Each test function opens its own window, so no building or history passes from one to the next.
// A function with a partner ending in _data runs once for each row that the partner adds.
class Form1HistoryTest : public QObject {
  Q_OBJECT

 private slots:
  // The register, the count and the layer list come out as typing the layers gives them.
  void reuseEntersTheLayersAsTypingThem() {
    OpenForm1 form;
    QVERIFY(form.active());
    EnterBricks(*form, "4");
    // Taken before Command1 is clicked, while the typed layers are still the current entry; these
    // are what the reuse has to bring back.
    const QStringList typed = Lines(*form, "List3");
    const QString count = Caption(*form, "Label13");
    Click(*form, "Command1");
    CalculateWorkedPartition(*form);
    const QStringList results = Lines(*form, "List2");

    // Row 2 is the blank line under the heading of the bricks' block, which stands first here; a
    // line without data still picks its partition.
    SelectLine(*form, 2);
    PressIn(*form, "List2", QKeySequence(Qt::CTRL | Qt::Key_D));

    QCOMPARE(Lines(*form, "List3"), typed);
    QCOMPARE(Caption(*form, "Label13"), count);
    QCOMPARE(FieldText(*form, "Text1"), QString("4"));
    QCOMPARE(FieldText(*form, "Text2"), QString("2.7"));
    QCOMPARE(FieldText(*form, "Text4"), QString("22"));
    // Reusing only fills the entry; the results stay as they were until Command1 is clicked.
    QCOMPARE(Lines(*form, "List2"), results);
    QCOMPARE(FocusName(), QString("Text1"));
    Type(*form, "Text1", "6");
    Click(*form, "Command1");
    // Skipping the lines that were there before leaves just the appended block. Catalogue entries
    // 16 and 6 have to be the bricks and the cork that EnterBricks picks, or the blocks differ.
    QCOMPARE(
        Lines(*form, "List2").mid(results.size()),
        FreshBlock({u"6", u"2.7", u"22", u"-12"}, {{std::u16string(MaterialCatalogue[16]), u"38"},
                                                   {std::u16string(MaterialCatalogue[6]), u"4"}}));
  }

  void reuseAsksBeforeReplacingAnEntry_data() {
    QTest::addColumn<int>("answer");
    Row("Cancel keeps the entry", int(QMessageBox::Cancel));
    Row("OK replaces it", int(QMessageBox::Ok));
  }

  void reuseAsksBeforeReplacingAnEntry() {
    QFETCH(int, answer);
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    Type(*form, "Text1", "7");
    EnterLayer(*form, "Корк", "3");
    // Has to exist before the key is pressed, since the question comes up and is answered while
    // PressIn is still running.
    WarningCloser answers({QMessageBox::StandardButton(answer)});
    SelectLine(*form, 0);
    PressIn(*form, "List2", QKeySequence(Qt::CTRL | Qt::Key_D));

    QCOMPARE(answers.seen.size(), std::size_t{1});
    QCOMPARE(answers.seen.front().text,
             QString("Въведената преграда ще бъде заменена. Продължаване?"));
    // The pending entry has length 7 and one layer, the worked partition length 5 and two. Field
    // and layer count together show that the entry was either replaced whole or kept whole.
    const bool replaced = answer == QMessageBox::Ok;
    QCOMPARE(FieldText(*form, "Text1"), QString(replaced ? "5" : "7"));
    QCOMPARE(Caption(*form, "Label13"), QString(replaced ? " 2" : " 1"));
  }

  // Block 2 is replaced where it stands by the block a fresh entry gives; the total is summed
  // again; the caption and "Пресметни" say what is changed while it is.
  void changeReplacesTheBlockInPlace() {
    OpenForm1 form;
    QVERIFY(form.active());
    EnterThree(*form);
    const QStringList before = Lines(*form, "List2");
    const QString total = Caption(*form, "Label9");
    // Row 13, the measurements of the first layer in the bricks' block. F2 is then pressed in
    // Text3, so the command has to go by the list's current line and not by the focus.
    SelectLine(*form, BricksFirstLine + 4);
    PressIn(*form, "Text3", Qt::Key_F2);
    QCOMPARE(ShownTitle(*form), QString(" Brevando* — промяна на преграда 2"));
    QVERIFY(Find(*form, "Command1").accessibleDescription().contains("преграда 2"));

    // A warning changes nothing, and the change stays open.
    Type(*form, "Text4", "-12");
    // The partition was calculated at 22 and -12, so -12 in Text4 makes both temperatures equal
    // and Command1 answers with a warning.
    WarningCloser answers;
    Click(*form, "Command1");
    QCOMPARE(answers.seen.size(), std::size_t{1});
    QCOMPARE(Lines(*form, "List2"), before);
    QCOMPARE(ShownTitle(*form), QString(" Brevando* — промяна на преграда 2"));

    // The warning emptied both temperatures.
    Type(*form, "Text4", "20");
    Type(*form, "Text5", "-12");
    Type(*form, "Text1", "8");
    Click(*form, "Command1");
    const QStringList changed =
        FreshBlock({u"8", u"2.7", u"20", u"-12"}, {{std::u16string(MaterialCatalogue[16]), u"38"},
                                                   {std::u16string(MaterialCatalogue[6]), u"4"}});
    QStringList expected = before;
    // The index stays the same because each removal moves the following lines up; 9 is the length
    // of the old block. The new lines then go in at rising indexes, which keeps their order.
    for (int i = 0; i < 9; ++i) expected.removeAt(BricksFirstLine);
    for (int i = 0; i < changed.size(); ++i) expected.insert(BricksFirstLine + i, changed[i]);
    QCOMPARE(Lines(*form, "List2"), expected);
    // Command2 is not clicked again, so the change itself has to renew the total. The area doubles
    // from 10.8 to 21.6 square metres while the temperature difference only falls from 34 to 32
    // degrees, so the sum must move.
    QVERIFY(Caption(*form, "Label9") != total);
    QCOMPARE(ShownTitle(*form), QString(" Brevando*"));
    QVERIFY(Find(*form, "Command1").accessibleDescription().isEmpty() ||
            !Find(*form, "Command1").accessibleDescription().contains("заменя"));
    QCOMPARE(Action(*form, Command::Undo).text(), QString("Отмени: промяна на преграда 2"));

    // A line edit has its own undo on Ctrl+Z. With the focus in Text1 the building's undo must
    // still win, and one step has to bring back both the block and the total.
    PressIn(*form, "Text1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Lines(*form, "List2"), before);
    QCOMPARE(Caption(*form, "Label9"), total);
    PressIn(*form, "Text1", QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(Lines(*form, "List2"), expected);
  }

  void changeEndsEachWay_data() {
    // Holds the object name of a button to click, or one of the words "Delete" and "open", which
    // changeEndsEachWay handles in branches of their own.
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("block_stays");
    Row("Изчисти преградата", QString("Command5"), true);
    Row("Изчисти всички резултати", QString("Command3"), false);
    Row("removing the partition", QString("Delete"), false);
    Row("opening a file", QString("open"), false);
  }

  void changeEndsEachWay() {
    QFETCH(QString, way);
    QFETCH(bool, block_stays);
    OpenForm1 form;
    QVERIFY(form.active());
    EnterThree(*form);
    const QStringList before = Lines(*form, "List2");
    SelectLine(*form, BricksFirstLine);
    PressIn(*form, "List2", Qt::Key_F2);
    QVERIFY(form->History().Changing());
    // Stands ready for a question about unsaved results; whether one comes up is not checked here.
    WarningCloser answers({QMessageBox::Discard});

    if (way == "Delete") {
      PressIn(*form, "List2", Qt::Key_Delete);
    } else if (way == "open") {
      // The path is relative, so the test has to run in the directory that holds worked.brevando.
      QVERIFY(form->Files().OpenFile(QStringLiteral("worked.brevando")));
    } else {
      Click(*form, way);
    }

    QVERIFY(!form->History().Changing());
    QVERIFY(!ShownTitle(*form).contains("промяна"));
    if (block_stays) QCOMPARE(Lines(*form, "List2"), before);
    // The next partition is a new one.
    const QStringList now = Lines(*form, "List2");
    // Empties whatever the ended change left in the fields. If the change were still open, the
    // next Command1 would replace partition 2 instead of adding a block at the end.
    Click(*form, "Command5");
    CalculateWorkedPartition(*form);
    QCOMPARE(Lines(*form, "List2"), now + WorkedPartitionBlock);
  }

  // Each command's text names the step it undoes or does again; clearing comes back exactly.
  void undoTextsNameTheStep() {
    OpenForm1 form;
    QVERIFY(form.active());
    // The same two action objects serve the whole test; their texts and enabled state change in
    // place with each step.
    QAction& undo = Action(*form, Command::Undo);
    QAction& redo = Action(*form, Command::Redo);
    QCOMPARE(undo.text(), QString("Отмени"));
    QVERIFY(!undo.isEnabled());
    EnterThree(*form);
    const QStringList three = Lines(*form, "List2");
    const QString total = Caption(*form, "Label9");
    // EnterThree ends with a click on Command2, yet the latest step is still the third partition:
    // summing the total is no step of its own.
    QCOMPARE(undo.text(), QString("Отмени: добавяне на преграда 3"));
    SelectLine(*form, 0);
    PressIn(*form, "List2", Qt::Key_Delete);
    QCOMPARE(undo.text(), QString("Отмени: премахване на преграда 1"));
    Click(*form, "Command3");
    QCOMPARE(undo.text(), QString("Отмени: изчистване на резултатите"));
    QVERIFY(Lines(*form, "List2").isEmpty());

    undo.trigger();
    QCOMPARE(redo.text(), QString("Върни: изчистване на резултатите"));
    // Only the clearing is undone so far, so partition 1 is still missing: what shows is the old
    // list from row 9 on, 18 lines.
    QCOMPARE(Lines(*form, "List2"), three.mid(9));
    undo.trigger();
    QCOMPARE(Lines(*form, "List2"), three);
    QCOMPARE(Caption(*form, "Label9"), total);
    QCOMPARE(redo.text(), QString("Върни: премахване на преграда 1"));
    // Both redo keys are used, one for each step: Ctrl+Y removes partition 1 again and
    // Ctrl+Shift+Z clears the rest, which leaves nothing to redo.
    PressIn(*form, "Text2", QKeySequence(Qt::CTRL | Qt::Key_Y));
    PressIn(*form, "Text2", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QVERIFY(Lines(*form, "List2").isEmpty());
    QVERIFY(!redo.isEnabled());
    QCOMPARE(redo.text(), QString("Върни"));
  }

  // Undoing back to what was saved is saved again; a new building forgets the file, and undoing
  // it brings the file back.
  void unsavedMarkFollowsTheSavedState() {
    QTemporaryDir dir;
    OpenForm1 form;
    QVERIFY(form.active());
    const QString path = dir.filePath("house.brevando");
    // Answers with the path at once, so Save on a building without a file needs no dialog.
    form->Files().SetFileChooser([&path](BuildingFiles::Purpose, const QString&) { return path; });
    QCOMPARE(ShownTitle(*form), QString(" Brevando"));
    CalculateWorkedPartition(*form);
    QCOMPARE(ShownTitle(*form), QString(" Brevando*"));
    QVERIFY(form->Files().Save());
    QCOMPARE(ShownTitle(*form), QString(" Brevando — house.brevando"));
    EnterBricks(*form, "4");
    Click(*form, "Command1");
    QCOMPARE(ShownTitle(*form), QString(" Brevando — house.brevando*"));
    QVERIFY(form->Files().Unsaved());
    // The mark has to come from comparing with the saved step, not from a flag that every change
    // sets; otherwise this undo would leave the asterisk.
    PressIn(*form, "Text1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(ShownTitle(*form), QString(" Brevando — house.brevando"));
    QVERIFY(!form->Files().Unsaved());

    PressIn(*form, "Text1", QKeySequence(Qt::CTRL | Qt::Key_N));
    QVERIFY(Lines(*form, "List2").isEmpty());
    // The empty building is marked although it has no results, because it differs from the saved
    // step; the file name is gone from the caption.
    QCOMPARE(ShownTitle(*form), QString(" Brevando*"));
    QCOMPARE(Action(*form, Command::Undo).text(), QString("Отмени: нова сграда"));
    PressIn(*form, "Text1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
    QCOMPARE(ShownTitle(*form), QString(" Brevando — house.brevando"));
  }

  // Opening is undone too: the earlier building and its file come back.
  void openingIsUndone() {
    OpenForm1 form;
    QVERIFY(form.active());
    EnterBricks(*form, "4");
    Click(*form, "Command1");
    const QStringList earlier = Lines(*form, "List2");
    QVERIFY(form->Files().OpenFile(QStringLiteral("worked.brevando")));
    QCOMPARE(Lines(*form, "List2"), WorkedPartitionBlock);
    QCOMPARE(Action(*form, Command::Undo).text(), QString("Отмени: отваряне на worked.brevando"));
    // The bricks were never saved, so the history is the one place they can come back from. They
    // return without a file name and with the mark.
    Action(*form, Command::Undo).trigger();
    QCOMPARE(Lines(*form, "List2"), earlier);
    QCOMPARE(form->Files().CurrentFile(), QString());
    QCOMPARE(ShownTitle(*form), QString(" Brevando*"));
  }

  void everyShortcutFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("command");
    QTest::addColumn<QKeySequence>("keys");
    const struct {
      const char* name;
      Command command;
      QKeySequence keys;
    } shortcuts[] = {
        {"Ctrl+D", Command::Reuse, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"F2", Command::Change, QKeySequence(Qt::Key_F2)},
        {"Ctrl+Z", Command::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"Ctrl+Shift+Z", Command::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"Ctrl+Y", Command::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"Ctrl+N", Command::NewBuilding, QKeySequence(Qt::CTRL | Qt::Key_N)},
    };
    // 13 controls by 6 shortcuts give 78 rows, each tagged with control and key, as in "Text1
    // Ctrl+D".
    for (const char* control :
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Combo1", "List2", "List3", "Command1",
          "Command2", "Command3", "Command4", "Command5"}) {
      for (const auto& shortcut : shortcuts) {
        const QByteArray tag = QByteArray(control) + " " + shortcut.name;
        Row(tag.constData(), QString(control), int(shortcut.command), shortcut.keys);
      }
    }
  }

  void everyShortcutFromEveryControl() {
    QFETCH(QString, control);
    QFETCH(int, command);
    QFETCH(QKeySequence, keys);
    OpenForm1 form;
    QVERIFY(form.active());
    CalculateWorkedPartition(*form);
    CalculateWorkedPartition(*form);
    // One of two partitions is undone so that every command has something to act on: a step to
    // undo, a step to redo, and a block whose line is selected for Reuse and Change.
    Action(*form, Command::Undo).trigger();
    SelectLine(*form, 0);
    // Created after the undo above, so that trigger is not counted in the Ctrl+Z rows.
    QSignalSpy triggered(&Action(*form, Command(command)), &QAction::triggered);
    PressIn(*form, control, keys);
    // Exactly one: none would mean that the control swallowed the key or that two shortcuts
    // clashed, as Qt triggers neither action of an ambiguous pair.
    QCOMPARE(triggered.size(), 1);
  }
};

// The test class is declared in a .cpp file, so the moc output has to be included below it for the
// meta-object to be built.
QTEST_MAIN(Form1HistoryTest)
#include "form1_history_test.moc"
