/*
 * Builds the window's controls from the rows of Form1Layout, in table order. Each row is made into
 * a widget by its kind, then given its name, place, font and palette; a label that belongs to a
 * field becomes two widgets. Frames are remembered as they are made, so a frame's row must come
 * before the rows inside it. The object names set on the way are how the later steps find the
 * widgets, so the tab order is set last, once all of them exist and their focus policies are
 * final.
 */
#include "controls.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <limits>
#include <vector>

#include "catalogue.h"
#include "layout.h"
#include "qt_text.h"

namespace brevando {
namespace {

const QString FormulaPicture = QStringLiteral(":/formula.gif");

QRect Pixels(const TwipRect& rect) {
  // Qualified, because a plain Pixels in here finds this function first and not the one for a
  // single measure.
  return {brevando::Pixels(rect.left), brevando::Pixels(rect.top), brevando::Pixels(rect.width),
          brevando::Pixels(rect.height)};
}

// "MS Sans Serif" and "Courier New" where the system has them, otherwise Cyrillic-capable
// families of about the same metrics; the monospaced one stays monospaced.
QFont FontFor(FontRole role) {
  QFont font;
  // A new QFont starts from the application's font, so whatever that might bring along is reset.
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  font.setWeight(QFont::Normal);
  if (role == FontRole::C) {
    // Qt tries the families in this order; the style hint guides its choice if none is installed.
    font.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
  } else {
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
  }
  switch (role) {
    case FontRole::WindowDefault:
      // The size the layout's widths were drawn for: every caption fits its control.
      font.setPointSizeF(8.25);
      break;
    // These two differ in family, not in size.
    case FontRole::A:
    case FontRole::C:
      font.setPointSizeF(9.75);
      break;
    case FontRole::B:
      font.setPointSizeF(12);
      font.setWeight(QFont::Bold);
      break;
  }
  return font;
}

// A palette keeps separate brushes for each group. Setting all three keeps the colour the same
// when the window loses the focus or the control is disabled.
void CopyRole(QPalette& palette, QPalette::ColorRole to, QPalette::ColorRole from) {
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setBrush(group, to, palette.brush(group, from));
  }
}

// Qt hands a frame's WindowText, its caption colour, down to everything inside the frame, so
// every control states its own.
QPalette PaletteFor(ColourRole role, const QPalette& window) {
  QPalette palette = window;
  // The values stay the same, but setting them marks the role as the control's own, and a marked
  // role is not inherited from the frame.
  CopyRole(palette, QPalette::WindowText, QPalette::WindowText);
  switch (role) {
    case ColourRole::Default:
      break;
    case ColourRole::ActiveTitleBar:
      CopyRole(palette, QPalette::WindowText, QPalette::Highlight);
      break;
    case ColourRole::InactiveTitleBar:
      CopyRole(palette, QPalette::WindowText, QPalette::Dark);
      break;
    case ColourRole::Red:
      palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
      break;
    case ColourRole::ButtonFace:
      // Base is the background of entry fields and lists, so this role changes the ground and
      // leaves the text colour alone.
      CopyRole(palette, QPalette::Base, QPalette::Button);
      break;
  }
  return palette;
}

QLabel* MakeLabel(const QString& caption, TextAlignment alignment, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  // Left to itself, QLabel guesses the format and may read a caption as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignTop |
                      (alignment == TextAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
  // Labels lie beneath the other controls: Command4 covers the right ends of Label6 and Label7.
  label->lower();
  return label;
}

QWidget* MakePicture(QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setPixmap(QPixmap(FormulaPicture));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A QLabel takes no focus by default; with this the picture gets a place in the tab order.
  picture->setFocusPolicy(Qt::StrongFocus);
  return picture;
}

QWidget* MakeTextBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  // QLineEdit stops at 32767 characters unless told otherwise.
  box->setMaxLength(std::numeric_limits<int>::max());
  return box;
}

QWidget* MakeComboBox(const QString& caption, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // Must come first: the completer and the edit text belong to the edit field, which does not
  // exist until the combo is editable.
  combo->setEditable(true);
  // Enter would otherwise add the typed text to the list, and the default completer would finish
  // words while the user types.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->setEditText(caption);
  return combo;
}

QWidget* MakeListBox(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSortingEnabled(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return list;
}

QWidget* MakeButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  // In a dialog Qt makes push buttons auto-default, and Enter in a field could then click one.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QWidget* MakeControl(const ControlLayout& row, QWidget* parent) {
  const QString caption = ToQString(row.caption);
  switch (row.kind) {
    case ControlKind::Frame:
      return new QGroupBox(caption, parent);
    case ControlKind::Label:
      return MakeLabel(caption, row.alignment, parent);
    case ControlKind::TextBox:
      return MakeTextBox(parent);
    case ControlKind::ComboBox:
      return MakeComboBox(caption, parent);
    case ControlKind::ListBox:
      return MakeListBox(parent);
    case ControlKind::PictureBox:
      return MakePicture(parent);
    case ControlKind::CommandButton:
      return MakeButton(caption, parent);
  }
  // Reached only for a kind without a case above. AddControl dereferences the result, so a new
  // kind needs its case here.
  return nullptr;
}

void Place(QWidget& widget, std::string_view name, const TwipRect& rect, const ControlLayout& row,
           const QPalette& window) {
  // The name is what findChild looks for, here and when the frames are collected.
  widget.setObjectName(ToQString(name));
  widget.setGeometry(Pixels(rect));
  widget.setFont(FontFor(row.font));
  // Derived from the form's palette and not the parent's, so a coloured frame does not tint what
  // it holds.
  widget.setPalette(PaletteFor(row.colour, window));
}

// One row of the table gives two labels with the same font, colour and alignment: the name keeps
// the row's own name and the unit adds "Unit" to it, as in Label3 and Label3Unit.
void AddFieldLabel(const ControlLayout& row, std::string_view box, QWidget* parent,
                   const QPalette& window) {
  const FieldLabelPieces pieces = SplitFieldLabel(row, ControlNamed(box));
  Place(*MakeLabel(ToQString(pieces.name.caption), row.alignment, parent), row.name,
        pieces.name.rect, row, window);
  const std::string unit_name = std::string(row.name) + "Unit";
  Place(*MakeLabel(ToQString(pieces.unit.caption), row.alignment, parent), unit_name,
        pieces.unit.rect, row, window);
}

void AddControl(const ControlLayout& row, QWidget* parent, const QPalette& window) {
  const auto field = std::ranges::find(FieldLabels, row.name, &FieldLabel::label);
  if (field != FieldLabels.end()) {
    AddFieldLabel(row, field->box, parent, window);
  } else {
    Place(*MakeControl(row, parent), row.name, row.rect, row, window);
  }
}

void SetTabOrder(QWidget& form) {
  std::vector<const ControlLayout*> rows;
  // Pointers are sorted, so the table keeps its own order, on which parents and stacking depend.
  for (const ControlLayout& row : Form1Layout) rows.push_back(&row);
  std::ranges::sort(rows, {}, &ControlLayout::tab);

  QWidget* previous = nullptr;
  for (const ControlLayout* row : rows) {
    auto* widget = form.findChild<QWidget*>(ToQString(row->name));
    // Widgets that take no focus are skipped without becoming previous: for a field, a label and a
    // button, the field is linked straight to the button. Each row's name must belong to a widget
    // on the form, since the result is used unchecked.
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

}  // namespace

void BuildControls(QWidget& form) {
  const QPalette window = form.palette();
  // The form is entered first, as the parent of rows that name no container.
  QHash<QString, QWidget*> containers{{QString(), &form}};
  for (const ControlLayout& row : Form1Layout) {
    // A container not yet entered gives a null parent, and the control would end up outside the
    // form.
    QWidget* parent = containers.value(ToQString(row.container));
    AddControl(row, parent, window);
    if (row.kind == ControlKind::Frame) {
      containers.insert(ToQString(row.name), form.findChild<QWidget*>(ToQString(row.name)));
    }
  }

  auto* catalogue = form.findChild<QListWidget*>("List1");
  for (std::u16string_view line : MaterialCatalogue) catalogue->addItem(ToQString(line));
  // Done before SetTabOrder, which then leaves the hidden list out of the chain.
  catalogue->setFocusPolicy(Qt::NoFocus);
  catalogue->hide();

  SetTabOrder(form);
}

}  // namespace brevando
