#include "controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include "catalogue.h"
#include "control_palette.h"
#include "formula_picture.h"
#include "layout_fonts.h"
#include "list_box.h"
#include "qt_text.h"

namespace brevando {
namespace {

QRect Pixels(const TwipRect& rect) {
  return {brevando::Pixels(rect.left), brevando::Pixels(rect.top), brevando::Pixels(rect.width),
          brevando::Pixels(rect.height)};
}

// A field's name stops this far short of its box, as its unit starts this far beyond it.
constexpr int FieldNameGap = 2;

Qt::Alignment AlignmentOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      break;
    case TextAlignment::Centre:
      return Qt::AlignTop | Qt::AlignHCenter;
    case TextAlignment::FieldName:
    case TextAlignment::FieldUnit:
      break;
  }
  return Qt::AlignTop | Qt::AlignLeft;
}

QLabel* MakeLabel(const QString& caption, TextAlignment alignment, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(AlignmentOf(alignment));
  // Labels lie beneath the other controls: Command4 covers the right ends of Label6 and Label7.
  label->lower();
  return label;
}

QLineEdit* MakeTextBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setMaxLength(std::numeric_limits<int>::max());
  return box;
}

QComboBox* MakeComboBox(const QString& caption, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  // Typed characters go to the chooser's rule, which takes none; Delete, cutting and undoing type
  // no character and reach no rule. The text changes only by a pick or by the program.
  combo->lineEdit()->setReadOnly(true);
  combo->setEditText(caption);
  return combo;
}

ListBoxView* MakeListBox(QWidget* parent) {
  return new ListBoxView(parent);
}

QPushButton* MakeButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

// Keeps widget among the controls reached by a Handle, if its row gives it one.
template <typename Handle, typename Widget>
Widget* Keep(std::map<Handle, Widget*>& reached, const ControlHandle& handle, Widget* widget) {
  if (const Handle* value = std::get_if<Handle>(&handle)) reached.emplace(*value, widget);
  return widget;
}

QWidget* MakeControl(const ControlLayout& row, QWidget* parent, Form1Controls& controls) {
  const QString caption = ToQString(row.caption);
  switch (row.kind) {
    case ControlKind::Frame:
      return new QGroupBox(caption, parent);
    case ControlKind::Label:
      return Keep(controls.labels, row.handle, MakeLabel(caption, row.alignment, parent));
    case ControlKind::TextBox:
      return Keep(controls.text_boxes, row.handle, MakeTextBox(parent));
    case ControlKind::ComboBox:
      return controls.chooser = MakeComboBox(caption, parent);
    case ControlKind::ListBox:
      return Keep(controls.lists, row.handle, MakeListBox(parent));
    case ControlKind::PictureBox:
      return new FormulaPicture(parent);
    case ControlKind::CommandButton:
      return Keep(controls.buttons, row.handle, MakeButton(caption, parent));
  }
  return nullptr;
}

// A field label's piece is as tall as its box and in the box's font; its text starts as far down
// as a line edit centres its text, rounding the spare pixel downwards as QLineEdit does. A name
// starts where its label began, or as much further left as it takes to end short of its box.
void StandOnBoxTextLine(QLabel& piece, const ControlLayout& row) {
  const int top = (piece.height() - piece.fontMetrics().height() + 1) / 2;
  int left = 0;
  if (row.alignment == TextAlignment::FieldName) {
    const int room =
        piece.width() - FieldNameGap - piece.fontMetrics().horizontalAdvance(piece.text());
    left = std::clamp(brevando::Pixels(row.caption_left - row.rect.left), 0, std::max(room, 0));
  }
  piece.setContentsMargins(left, top, 0, 0);
}

void Place(QWidget& widget, const ControlLayout& row, const QPalette& window,
           const LayoutFonts& fonts) {
  widget.setObjectName(ToQString(row.name));
  widget.setGeometry(Pixels(row.rect));
  widget.setFont(fonts[row.font]);
  widget.setPalette(PaletteFor(row.colour, window));
  if (row.alignment == TextAlignment::FieldName || row.alignment == TextAlignment::FieldUnit) {
    StandOnBoxTextLine(dynamic_cast<QLabel&>(widget), row);
  }
}

// The built controls in the order of their places, skipping those that never take the focus.
void SetTabOrder(std::vector<std::pair<int, QWidget*>> controls) {
  std::ranges::stable_sort(controls, {}, &std::pair<int, QWidget*>::first);
  QWidget* previous = nullptr;
  for (const auto& control : controls) {
    QWidget* widget = control.second;
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

}  // namespace

Form1Controls BuildControls(QWidget& form) {
  const QPalette window = form.palette();
  const LayoutFonts fonts;
  // Controls are made in the window's font, so that what most of them measure while being made is
  // measured in a font they keep, not in the toolkit's default font and its bold.
  form.setFont(fonts[FontRole::WindowDefault]);
  Form1Controls controls;
  std::map<std::string_view, QWidget*> containers{{"", &form}};
  std::vector<std::pair<int, QWidget*>> built;
  for (const ControlLayout& row : Form1Layout) {
    QWidget* control = MakeControl(row, containers.at(row.container), controls);
    Place(*control, row, window, fonts);
    controls.named.emplace(row.name, control);
    if (row.kind == ControlKind::Frame) containers.emplace(row.name, control);
    built.emplace_back(row.tab, control);
  }

  ListBoxView& catalogue = controls[ListBox::List1];
  const std::vector<std::u16string_view> lines(MaterialCatalogue.begin(), MaterialCatalogue.end());
  catalogue.Lines().Append(lines);
  catalogue.setFocusPolicy(Qt::NoFocus);
  catalogue.hide();

  SetTabOrder(std::move(built));
  return controls;
}

}  // namespace brevando
