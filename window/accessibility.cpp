#include "accessibility.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "qt_text.h"

namespace brevando {
namespace {

// A field and the label pieces that carry its name and its unit (none for the chooser).
struct LabelledField {
  std::string_view field;
  std::string_view name_label;
  std::string_view unit_label;
};

constexpr std::array<LabelledField, 6> LabelledFields = {{
    {"Text1", "Label3", "Label3Unit"},
    {"Text2", "Label4", "Label4Unit"},
    {"Combo1", "Label2", ""},
    {"Text3", "Label5", "Label5Unit"},
    {"Text4", "Label10", "Label10Unit"},
    {"Text5", "Label11", "Label11Unit"},
}};

// A caption that shows a figure, and the label before it that says what the figure is.
struct DescribedCaption {
  std::string_view caption;
  std::string_view describing_label;
};

constexpr std::array<DescribedCaption, 2> DescribedCaptions = {{
    {"Label13", "Label12"},
    {"Label9", "Label8"},
}};

struct SpokenText {
  std::string_view control;
  std::u16string_view name;  // empty: the control's own caption
  std::u16string_view description;
};

constexpr std::array<SpokenText, 5> SpokenTexts = {{
    {"Picture1", u"Формули",
     u"Сумарно съпротивление на топлопроводимост: R = Ri + ΣRλ + Re = 1/αi + Σ d/λ + 1/αe = "
     u"1/U. Топлинна мощност, загуби през преградата: Φo = Po = U·A·(θi − θe) = L·Δθ."},
    {"List3", u"Въведени слоеве на преградата", u""},
    {"List2", u"Загуби от всяка преграда", u""},
    {"Command5", u"", u"Изчиства размерите и въведените слоеве на преградата"},
    {"Command3", u"",
     u"Изчиства всички резултати и общите загуби, размерите и въведените слоеве на преградата"},
}};

// "Дължина:" and "(метри)" read as "Дължина (метри)".
QString LabelText(const QLabel& label) {
  QString text = label.text().trimmed();
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text;
}

void NameByLabel(const ControlNamed& control, const LabelledField& row) {
  QWidget& field = control(row.field);
  auto& name = dynamic_cast<QLabel&>(control(row.name_label));
  name.setBuddy(&field);
  QString spoken = LabelText(name);
  if (!row.unit_label.empty()) {
    auto& unit = dynamic_cast<QLabel&>(control(row.unit_label));
    unit.setBuddy(&field);
    spoken += QLatin1Char(' ') + LabelText(unit);
  }
  field.setAccessibleName(spoken);
  if (auto* chooser = qobject_cast<QComboBox*>(&field))
    chooser->lineEdit()->setAccessibleName(spoken);
}

}  // namespace

void DescribeForScreenReaders(const ControlNamed& control) {
  for (const LabelledField& row : LabelledFields) NameByLabel(control, row);
  for (const DescribedCaption& row : DescribedCaptions) {
    auto& describing = dynamic_cast<QLabel&>(control(row.describing_label));
    describing.setBuddy(&control(row.caption));
    control(row.caption).setAccessibleDescription(LabelText(describing));
  }
  for (const SpokenText& row : SpokenTexts) {
    QWidget& widget = control(row.control);
    if (!row.name.empty()) widget.setAccessibleName(ToQString(row.name));
    if (!row.description.empty()) widget.setAccessibleDescription(ToQString(row.description));
  }
  // A widget that is a window of its own is no child in its parent's accessibility tree, and a
  // window never shown is in no tree at all.
  QWidget& catalogue = control("List1");
  catalogue.setWindowFlag(Qt::Window);
  catalogue.hide();
}

}  // namespace brevando
