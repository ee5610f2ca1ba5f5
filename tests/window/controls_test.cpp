// The controls as built from the layout table: where each stands, captions, fonts, colours,
// stacking and the tab order.

#include <QFontInfo>
#include <QGroupBox>
#include <QScrollBar>
#include <QStyleOptionGroupBox>

#include "catalogue.h"
#include "form1_driver.h"
#include "layout.h"
#include "readable_colour.h"
#include "table_row.h"

using namespace brevando;
using namespace brevando::testing;

Q_DECLARE_METATYPE(brevando::TextBox)

namespace {

// The squared distance in RGB, from 0 for equal colours to 3 * 255 * 255 = 195,075 between black
// and white. No root is taken, so limits are compared as squares too. Alpha is ignored.
int ColourDistance(const QColor& a, const QColor& b) {
  const int red = a.red() - b.red();
  const int green = a.green() - b.green();
  const int blue = a.blue() - b.blue();
  return red * red + green * green + blue * blue;
}

// The pixel that stands out most from the background: the fullest stroke of the text.
QColor StrongestInk(const QImage& image, const QColor& background) {
  // Smoothed edges of letters are blends of text and background, so the farthest pixel comes
  // nearest to the true text colour. An image with no text gives the background itself.
  QColor strongest = background;
  int greatest = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      const int distance = ColourDistance(pixel, background);
      if (distance > greatest) {
        greatest = distance;
        strongest = pixel;
      }
    }
  }
  return strongest;
}

// The width of a label that no other control covers: only buttons lie over labels.
int UncoveredWidth(const QLabel& label) {
  // QRect::right() is the last column inside, so 1 is added to get the edge: x 10 and width 100
  // give 109 + 1 = 110.
  int right = label.geometry().right() + 1;
  for (auto* sibling :
       label.parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    // The leftmost overlapping button decides: one at x 80 over a label at x 10 leaves 70 pixels.
    if (sibling->geometry().intersects(label.geometry())) right = qMin(right, sibling->x());
  }
  return right - label.x();
}

// Where a control shows something: a label's text, on its line and as its alignment places it;
// any other control as a whole.
QRect Shown(const QWidget& control) {
  const auto* label = qobject_cast<const QLabel*>(&control);
  if (!label) return control.geometry();
  // contentsRect() is in the label's own coordinates; moving it by pos() puts it in the parent's,
  // where geometry() of the other controls lies.
  const QRect room = label->contentsRect().translated(label->pos());
  const int width = label->fontMetrics().horizontalAdvance(label->text());
  // The centre of a QRect is rounded down, which the 1 makes up for: in a room of columns 0 to 99
  // it is 49, so a text 40 wide starts at 49 + 1 - 20 = 30.
  const int left =
      label->alignment() & Qt::AlignHCenter ? room.center().x() + 1 - width / 2 : room.left();
  return QRect(left, room.top(), width, label->fontMetrics().height());
}

}  // namespace

// Tests that depend on visibility, focus or painted pixels open the window through OpenForm1 and
// first require it to be active. Those that need just geometry, fonts or texts build a plain
// Form1.
class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  // What every control shows lies inside its frame (the frames inside the window), clear of the
  // others of the frame, but for the labels that lie under a button.
  void controlsStandApart_data() {
    QTest::addColumn<QString>("name");
    // The rows come from the layout table itself, so a control added there is tested without a new
    // row. List1 is left out because it is not visible, as list1HoldsTheCatalogueUnseen checks.
    for (const ControlLayout& row : Form1Layout) {
      if (row.name != "List1") Row(row.name.data(), QString::fromLatin1(row.name));
    }
  }

  void controlsStandApart() {
    QFETCH(QString, name);
    OpenForm1 form;
    QVERIFY(form.active());
    QWidget& control = Find(*form, name);
    QVERIFY(control.isVisible());
    QVERIFY2(control.parentWidget()->rect().contains(Shown(control)),
             qPrintable(control.parentWidget()->objectName()));
    for (QWidget* other :
         control.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == &control || !other->isVisible()) continue;
      // Both orders are tried because a pair is met twice: once in the label's row and once in the
      // button's.
      const bool label_and_button =
          (qobject_cast<QLabel*>(&control) && qobject_cast<QPushButton*>(other)) ||
          (qobject_cast<QLabel*>(other) && qobject_cast<QPushButton*>(&control));
      QVERIFY2(label_and_button || !Shown(*other).intersects(Shown(control)),
               qPrintable(other->objectName()));
    }
  }

  void fieldLabelsReadNameBoxUnit_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    Row("Label3", "Label3", "Text1", "Дължина:", "(метри)");
    Row("Label4", "Label4", "Text2", "Височина/Ширина:", "(метри)");
    Row("Label5", "Label5", "Text3", "Дебелина:", "(Сантиметри)");
    Row("Label10", "Label10", "Text4", "Вътре:", "(градуси)");
    // The leading space is part of the caption, which is compared exactly.
    Row("Label11", "Label11", "Text5", " Вън:", "(градуси)");
  }

  void fieldLabelsReadNameBoxUnit() {
    QFETCH(QString, label);
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, unit);
    Form1 form;
    auto& name_piece = Find<QLabel>(form, label);
    // The unit is a label of its own, found under the name of the first piece with "Unit" added:
    // "Label3" goes with "Label3Unit".
    auto& unit_piece = Find<QLabel>(form, label + "Unit");
    const QRect field = Find(form, box).geometry();
    QCOMPARE(name_piece.text(), name);
    QCOMPARE(unit_piece.text(), unit);
    QCOMPARE(name_piece.y(), field.y());
    // right() is the last column a piece covers, so the strict comparisons rule out even one
    // shared column.
    QVERIFY(name_piece.geometry().right() < field.left());
    QVERIFY(unit_piece.geometry().left() > field.right());
  }

  // Each piece of a field label leaves room beyond its text in either substitute family, within its
  // frame and clear of the other controls.
  void fieldLabelPiecesLeaveRoom_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("slack");  // pixels
    for (const char* piece : {"Label3", "Label3Unit", "Label4", "Label4Unit", "Label5",
                              "Label5Unit", "Label10", "Label10Unit", "Label11", "Label11Unit"}) {
      for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
        // The frame's edge and Text3 leave Label5's name no more.
        const bool bounded = QByteArray(piece) == "Label5" && QByteArray(family) == "DejaVu Sans";
        Row((QByteArray(piece) + " in " + family).constData(), piece, family, bounded ? 2 : 4);
      }
    }
  }

  void fieldLabelPiecesLeaveRoom() {
    QFETCH(QString, piece);
    QFETCH(QString, family);
    QFETCH(int, slack);
    Form1 form;
    auto& label = Find<QLabel>(form, piece);
    QFont font = label.font();
    font.setFamilies({family});
    // QFontInfo names the family really used. If the requested one is not installed Qt picks
    // another, and the row fails here instead of measuring the wrong letters.
    QCOMPARE(QFontInfo(font).family(), family);
    // A text 60 pixels wide with a slack of 4 needs a label of at least 64.
    QVERIFY(QFontMetrics(font).horizontalAdvance(label.text()) + slack <= label.width());
    QWidget& frame = *label.parentWidget();
    QVERIFY(frame.rect().contains(label.geometry()));
    for (auto* other : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == &label) continue;
      // Whole rectangles are compared here, not just the part with text, and buttons get no
      // exception as they do in controlsStandApart.
      QVERIFY2(!other->geometry().intersects(label.geometry()), qPrintable(other->objectName()));
    }
  }

  // With the substitute fonts every caption must still show whole, and above its bottom edge.
  void captionsShowWhole_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label2", "Label3", "Label3Unit", "Label4", "Label4Unit", "Label5",
                             "Label5Unit", "Label6", "Label7", "Label14", "Label12", "Label10",
                             "Label10Unit", "Label11", "Label11Unit", "Label8"}) {
      Row(name, name);
    }
  }

  void captionsShowWhole() {
    QFETCH(QString, name);
    Form1 form;
    auto& label = Find<QLabel>(form, name);
    // Counts the width up to the first button that covers the label, so a caption that runs on
    // beneath a button fails even if the label itself is wide enough.
    QVERIFY2(label.fontMetrics().horizontalAdvance(label.text()) <= UncoveredWidth(label),
             qPrintable(label.text()));
    QVERIFY(label.fontMetrics().height() <= label.height());
  }

  void buttonCaptionsFit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    Row("Command1", "Command1", "Пресметни");
    Row("Command2", "Command2", "Сумирай всичко");
    Row("Command3", "Command3", "Изчисти");
    Row("Command4", "Command4", "Въведи Слоя...");
    Row("Command5", "Command5", "Изчисти");
  }

  void buttonCaptionsFit() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Form1 form;
    auto& button = Find<QPushButton>(form, name);
    QCOMPARE(button.text(), caption);
    // The style's margin is added once to the width of the text: a caption of 70 pixels with a
    // margin of 6 needs a button of 76.
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    QVERIFY(button.fontMetrics().horizontalAdvance(caption) + margin <= button.width());
  }

  void frameCaptionsFit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    Row("Frame1", "Frame1", "Параметри на преградата (таван, стена, прозорец...)");
    Row("Frame2", "Frame2", "Загуби от всяка преграда (прозорец, стена..)");
    Row("Frame3", "Frame3", "Температурна разлика");
  }

  // The caption stays within the frame and above the first control inside it.
  void frameCaptionsFit() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Form1 form;
    auto& frame = Find<QGroupBox>(form, name);
    QCOMPARE(frame.title(), caption);
    // QGroupBox keeps its own filling of the style option protected, so the title and the parts to
    // lay out are set by hand. The style needs both to place the caption.
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    // A narrower rectangle would mean that the style cut the caption to fit the frame.
    QVERIFY(title.width() >= frame.fontMetrics().horizontalAdvance(caption));
    QVERIFY(title.right() < frame.width());
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // The title's rectangle and the children's positions are both in the frame's coordinates, so
      // they compare directly.
      QVERIFY2(title.bottom() < child->y(), qPrintable(child->objectName()));
    }
  }

  // Label9 bold, Combo1 monospaced, every font with the Cyrillic letters.
  void fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("monospaced");
    Row("Frame1", "Frame1", false, false);
    Row("Frame2", "Frame2", false, false);
    Row("Frame3", "Frame3", false, false);
    Row("Label8", "Label8", false, false);
    Row("Label9", "Label9", true, false);
    Row("Combo1", "Combo1", false, true);
    Row("Label3 in Frame1", "Label3", false, false);
    Row("Text4 in Frame3", "Text4", false, false);
    Row("List2 in Frame2", "List2", false, false);
    Row("Label1 on the window", "Label1", false, false);
  }

  void fonts() {
    QFETCH(QString, name);
    QFETCH(bool, bold);
    QFETCH(bool, monospaced);
    Form1 form;
    const QFont font = Find(form, name).font();
    QCOMPARE(font.bold(), bold);
    QVERIFY(!font.italic());
    // fixedPitch() is asked of the font that was matched, not of the one requested, so a
    // monospaced family replaced by a proportional one is noticed.
    QCOMPARE(QFontInfo(font).fixedPitch(), monospaced);
    QVERIFY(QFontMetrics(font).inFontUcs4(U'Ж'));
  }

  // Inside a frame, a control shows the window's own font, as Label1 on the window does, rather
  // than the frame's.
  void framesKeepTheirFontToThemselves_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frame");
    Row("Label3 in Frame1", "Label3", "Frame1");
    Row("Text4 in Frame3", "Text4", "Frame3");
    Row("List2 in Frame2", "List2", "Frame2");
  }

  void framesKeepTheirFontToThemselves() {
    QFETCH(QString, name);
    QFETCH(QString, frame);
    Form1 form;
    const QFont font = Find(form, name).font();
    QCOMPARE(font, Find(form, "Label1").font());
    // Keeps the comparison above meaningful: if the frame had the same font as the window, a
    // control that inherited it would pass as well.
    QVERIFY(font != Find(form, frame).font());
  }

  // What the eye sees: text pixels in the colour of the control's role, and never a frame's
  // caption colour on a control inside it. The title-bar colours and the red of the note are shown
  // in the shade of their hue that reads at 4.5:1 against the window.
  void textColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette::ColorRole>("role");
    // Rows that name a palette role pass an invalid colour here, and it is not read for them.
    QTest::addColumn<QColor>("fixed");  // the hue when role is NoRole
    Row("Frame1", "Frame1", QPalette::Highlight, QColor());
    Row("Frame2", "Frame2", QPalette::Highlight, QColor());
    Row("Frame3", "Frame3", QPalette::Highlight, QColor());
    Row("Label1", "Label1", QPalette::Dark, QColor());
    Row("Label6", "Label6", QPalette::NoRole, QColor(255, 0, 0));
    Row("Label7", "Label7", QPalette::NoRole, QColor(255, 0, 0));
    Row("Label14", "Label14", QPalette::NoRole, QColor(255, 0, 0));
    Row("Label3", "Label3", QPalette::WindowText, QColor());
    Row("Label8", "Label8", QPalette::WindowText, QColor());
    Row("Label11Unit", "Label11Unit", QPalette::WindowText, QColor());
  }

  void textColours() {
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, fixed);
    OpenForm1 form;
    QVERIFY(form.active());
    const QPalette window = QApplication::palette();
    const QColor background = window.color(QPalette::Window);
    const bool title_bar = role == QPalette::Highlight || role == QPalette::Dark;
    const bool shaded = title_bar || role == QPalette::NoRole;
    // Label6 has no role, so its red goes through ReadableOn; Label1 takes the palette's Dark
    // through it as well; Label3 expects the palette's WindowText unchanged.
    const QColor expected = role == QPalette::NoRole ? ReadableOn(fixed, background)
                            : title_bar              ? ReadableOn(window.color(role), background)
                                                     : window.color(role);
    QWidget& control = Find(*form, name);
    // The grab of a frame includes the controls inside it, so it is kept to the top 20 pixels,
    // where the caption stands, lest stronger ink further down be picked.
    const QImage image = control.grab(QRect(0, 0, control.width(), 20)).toImage();
    const QColor ink = StrongestInk(image, background);
    // The distance is squared, hence 40 * 40 = 1600. A difference of 23 in each channel gives 1587
    // and passes; 24 gives 1728 and fails.
    QVERIFY2(ColourDistance(ink, expected) < 40 * 40, qPrintable(ink.name()));
    if (shaded) {
      // The contrast is measured on the palette's colour, because the ink in the image may be a
      // blend with the background.
      const QColor text = control.palette().color(QPalette::WindowText);
      QVERIFY2(ContrastRatio(text, background) >= ReadableContrast, qPrintable(text.name()));
    }
    for (auto other : {QPalette::WindowText, QPalette::Highlight, QPalette::Dark}) {
      // A role with the very colour expected cannot be told from it and is skipped. For Label3
      // that is WindowText, so its ink must lie nearer to it than to Highlight or Dark.
      if (window.color(other) == expected) continue;
      QVERIFY2(ColourDistance(ink, expected) < ColourDistance(ink, window.color(other)),
               qPrintable(ink.name()));
    }
  }

  void listsHaveButtonFaceBackground_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    Row("List2 empty", "List2", 0);
    Row("List2 full", "List2", 60);
    Row("List3 empty", "List3", 0);
    Row("List3 full", "List3", 10);
  }

  void listsHaveButtonFaceBackground() {
    QFETCH(QString, name);
    QFETCH(int, lines);
    OpenForm1 form;
    QVERIFY(form.active());
    auto& list = Find<QAbstractItemView>(*form, name);
    const ListBox box = name == "List2" ? ListBox::List2 : ListBox::List3;
    // Each line holds a single space, so the list fills and scrolls without any letter falling on
    // the pixel sampled below.
    for (int line = 0; line < lines; ++line) form->AddListLine(box, u" ");
    const QImage image = list.viewport()->grab().toImage();
    const QColor button_face = QApplication::palette().color(QPalette::Button);
    // If the theme gave both roles one colour, the comparison below could not tell a button face
    // from an ordinary list background.
    QVERIFY(button_face != QApplication::palette().color(QPalette::Base));
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 3).rgb(), button_face.rgb());
    // The scroll bar may appear only after events are processed, so the check is retried for a
    // while. Both full lists are expected to overflow and both empty ones not to.
    QTRY_COMPARE(list.verticalScrollBar()->isVisible(), lines > 0);
  }

  // A text box keeps whatever the program puts into it; only the key filters limit typing.
  void textBoxesHaveNoLengthLimit_data() {
    QTest::addColumn<TextBox>("box");
    QTest::addColumn<QString>("name");
    Row("Text1", TextBox::Text1, "Text1");
    Row("Text3", TextBox::Text3, "Text3");
    Row("Text5", TextBox::Text5, "Text5");
  }

  void textBoxesHaveNoLengthLimit() {
    QFETCH(TextBox, box);
    QFETCH(QString, name);
    Form1 form;
    // Longer than the 32,767 characters a QLineEdit takes by default, so this fails unless the
    // form raises that limit.
    const std::u16string text(40000, u'7');
    form.SetText(box, text);
    QCOMPARE(form.Text(box), text);
    QCOMPARE(Find<QLineEdit>(form, name).text().size(), qsizetype(40000));
  }

  void command4CoversTheInstructionLines_data() {
    QTest::addColumn<QString>("label");
    Row("Label6", "Label6");
    Row("Label7", "Label7");
  }

  void command4CoversTheInstructionLines() {
    QFETCH(QString, label);
    Form1 form;
    auto& frame = Find(form, "Frame1");
    // The & of two rectangles is their common part, which is empty if they do not meet. Its centre
    // is then a point that lies in both controls.
    const QRect overlap = Find(form, label).geometry() & Find(form, "Command4").geometry();
    QVERIFY(!overlap.isEmpty());
    // childAt() returns the topmost child at a point, so this tests the stacking order and not
    // just the positions. The point is in Frame1's coordinates, like the two geometries.
    QCOMPARE(frame.childAt(overlap.center())->objectName(), QString("Command4"));
  }

  void picture1ShowsTheFormula() {
    Form1 form;
    auto& picture = Find<QLabel>(form, "Picture1");
    QCOMPARE(picture.pixmap().size(), QSize(397, 183));
    QCOMPARE(picture.frameShape(), QFrame::NoFrame);
  }

  void list1HoldsTheCatalogueUnseen() {
    OpenForm1 form;
    QVERIFY(form.active());
    auto& list = Find<QAbstractItemView>(*form, "List1");
    QVERIFY(!list.isVisible());
    QCOMPARE(list.focusPolicy(), Qt::NoFocus);
    const QStringList lines = Lines(*form, "List1");
    // The sizes are compared first, and a mismatch ends the test, so the loop does not index past
    // the end of the catalogue.
    QCOMPARE(lines.size(), qsizetype(MaterialCatalogue.size()));
    for (int row = 0; row < lines.size(); ++row) {
      QCOMPARE(lines[row], QStringView(MaterialCatalogue[row]).toString());
    }
  }

  void firstFocusIsPicture1() {
    OpenForm1 form;
    QVERIFY(form.active());
    QCOMPARE(FocusName(), QString("Picture1"));
  }

  void tabOrder_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("expected");
    // Starts with the control after Picture1, which has the focus at first, and ends with
    // Picture1, so the 14 key presses make one full round.
    const QStringList forward = {"Combo1",   "Text1",    "Text2",    "Text3",    "List2",
                                 "Command2", "Command3", "Command4", "Command1", "Text4",
                                 "Text5",    "Command5", "List3",    "Picture1"};
    // Skips Picture1, the last of the forward list, and runs from List3 back to Combo1. Picture1
    // is then added at the end, where the backward round closes.
    QStringList backward(forward.rbegin() + 1, forward.rend());
    backward << "Picture1";
    Row("Tab", Qt::KeyboardModifiers(), forward);
    Row("Shift+Tab", Qt::KeyboardModifiers(Qt::ShiftModifier), backward);
  }

  void tabOrder() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, expected);
    OpenForm1 form;
    QVERIFY(form.active());
    QCOMPARE(FocusName(), QString("Picture1"));
    QStringList visited;
    for (qsizetype step = 0; step < expected.size(); ++step) {
      // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
      const Qt::Key key = modifiers.testFlag(Qt::ShiftModifier) ? Qt::Key_Backtab : Qt::Key_Tab;
      // The key goes to whichever control has the focus at that step, so one wrong step shows in
      // every later name as well.
      QTest::keyClick(QApplication::focusWidget(), key, modifiers);
      visited << FocusName();
    }
    QCOMPARE(visited, expected);
  }

  void framesAndLabelsNeverTakeFocus() {
    OpenForm1 form;
    QVERIFY(form.active());
    QList<QWidget*> captions;
    for (auto* frame : form->findChildren<QGroupBox*>()) captions << frame;
    for (auto* label : form->findChildren<QLabel*>()) {
      // Picture1 is a QLabel too, but it belongs to the tab order and takes the focus, so it is
      // left out.
      if (label->objectName() != "Picture1") captions << label;
    }
    for (QWidget* caption : captions) {
      // The click falls close to the corner of the frame or label, away from the controls in the
      // middle of a frame.
      QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(2, 2));
      QVERIFY2(QApplication::focusWidget() != caption, qPrintable(caption->objectName()));
    }
  }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
