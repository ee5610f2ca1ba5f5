#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#ifdef BREVANDO_ATSPI
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

#include "layout.h"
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
  std::u16string_view name;  // empty: the control's own caption; a button shows its caption still
  std::u16string_view description;
};

constexpr std::array<SpokenText, 5> SpokenTexts = {{
    {"Picture1", u"Формули",
     u"Сумарно съпротивление на топлопроводимост: R = Ri + ΣRλ + Re = 1/αi + Σ d/λ + 1/αe = "
     u"1/U. Топлинна мощност, загуби през преградата: Φo = Po = U·A·(θi − θe) = L·Δθ."},
    {"List3", u"Въведени слоеве на преградата", u""},
    {"List2", u"Загуби от всяка преграда", u""},
    {"Command5", u"Изчисти преградата", u"Изчиства размерите и въведените слоеве на преградата"},
    {"Command3", u"Изчисти всички резултати",
     u"Изчиства всички резултати и общите загуби, размерите и въведените слоеве на преградата"},
}};

// "Дължина:" and "(метри)" read as "Дължина (метри)".
QString LabelText(const QLabel& label) {
  QString text = label.text().trimmed();
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text;
}

// Orca speaks only the first label of a field's labelled-by relation, which lists the labels in
// the order they stand among their siblings: the name is put before the unit, and the unit is
// also the field's description ("Дължина: text. метри."), which Orca speaks after it.
void NameByLabel(const ControlNamed& control, const LabelledField& row) {
  QWidget& field = control(row.field);
  auto& name = dynamic_cast<QLabel&>(control(row.name_label));
  name.setBuddy(&field);
  QString spoken = LabelText(name);
  if (!row.unit_label.empty()) {
    auto& unit = dynamic_cast<QLabel&>(control(row.unit_label));
    unit.setBuddy(&field);
    const QString unit_text = LabelText(unit);
    spoken += QLatin1Char(' ') + unit_text;
    field.setAccessibleDescription(
        QString(unit_text).remove(QLatin1Char('(')).remove(QLatin1Char(')')));
    unit.lower();
    name.lower();
  }
  field.setAccessibleName(spoken);
  if (auto* chooser = qobject_cast<QComboBox*>(&field))
    chooser->lineEdit()->setAccessibleName(spoken);
}

constexpr std::u16string_view WindowName = u"Brevando";

// The program's window as a screen reader expects an application's window: a frame, named
// without the blank its caption starts with.
QAccessibleInterface* WindowAsFrame(const QString&, QObject* object) {
  auto* window = qobject_cast<QWidget*>(object);
  if (!window || !window->isWindow() || window->objectName() != ToQString(Form1Window.name)) {
    return nullptr;
  }
  return new QAccessibleWidget(window, QAccessible::Window);
}

// The path by which the AT-SPI bridge gives a screen reader the object.
QString ObjectPath(QAccessibleInterface& object) {
  return QStringLiteral("/org/a11y/atspi/accessible/") +
         QString::number(QAccessible::uniqueId(&object));
}

// An event of AT-SPI's object:kind:detail on source, as a screen reader receives it, sent on the
// connection the bridge opened to the accessibility bus.
void SendObjectEvent(QAccessibleInterface& source, const QString& kind, const QString& detail,
                     int detail1, const QVariant& data) {
#ifdef BREVANDO_ATSPI
  const QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected()) return;
  QDBusMessage event = QDBusMessage::createSignal(
      ObjectPath(source), QStringLiteral("org.a11y.atspi.Event.Object"), kind);
  event << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(data)) << QVariantMap();
  bus.send(event);
#else
  (void)source;
  (void)kind;
  (void)detail;
  (void)detail1;
  (void)data;
#endif
}

// Qt 6.4's AT-SPI bridge puts the object itself where AT-SPI's change of a description carries
// the new text, which leaves a screen reader nothing to speak; the change goes out once more as
// AT-SPI has it.
void SendDescriptionChange(QWidget& widget, const QString& description) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&widget);
  if (!QAccessible::isActive() || !spoken) return;
  SendObjectEvent(*spoken, QStringLiteral("PropertyChange"),
                  QStringLiteral("accessible-description"), 0, description);
}

// Each of so many lines that come or go at once is told; a larger change, a building opened or
// cleared, is read anew when the list next takes the focus.
constexpr int TellEachLineUpTo = 1000;

// Qt 6.4's bridge tells no line that comes into a list or leaves it: each is told as AT-SPI's
// child added or removed, at its place, with the line itself.
void SendChildrenChanged(QWidget& list, const QString& change, int first, int last) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&list);
  if (!QAccessible::isActive() || !spoken || last - first >= TellEachLineUpTo) return;
#ifdef BREVANDO_ATSPI
  const QString bus_name = QDBusConnection(QStringLiteral("a11y")).baseService();
  for (int row = first; row <= last; ++row) {
    QAccessibleInterface* line = spoken->child(row);
    if (!line) continue;
    QDBusArgument reference;
    reference.beginStructure();
    reference << bus_name << QDBusObjectPath(ObjectPath(*line));
    reference.endStructure();
    SendObjectEvent(*spoken, QStringLiteral("ChildrenChanged"), change, row,
                    QVariant::fromValue(reference));
  }
#else
  (void)change;
  (void)first;
  (void)last;
#endif
}

// A list's lines are told as they are appended, and while they are still there when they go.
void TellLinesComingAndGoing(QWidget& list) {
  const QAbstractItemModel& lines = *dynamic_cast<QAbstractItemView&>(list).model();
  QObject::connect(&lines, &QAbstractItemModel::rowsInserted, &list,
                   [&list](const QModelIndex&, int first, int last) {
                     SendChildrenChanged(list, QStringLiteral("add"), first, last);
                   });
  QObject::connect(&lines, &QAbstractItemModel::rowsAboutToBeRemoved, &list,
                   [&list](const QModelIndex&, int first, int last) {
                     SendChildrenChanged(list, QStringLiteral("remove"), first, last);
                   });
  QObject::connect(&lines, &QAbstractItemModel::modelAboutToBeReset, &list, [&list, &lines] {
    SendChildrenChanged(list, QStringLiteral("remove"), 0, lines.rowCount() - 1);
  });
}

// A screen reader speaks what changes on the control with the focus, and the focus stays on a
// button after its command: the button's description tells the result. It is emptied first, so
// that a result equal to the one before is told again.
void Tell(QWidget& button, const QString& result) {
  button.setAccessibleDescription(QString());
  button.setAccessibleDescription(result);
  if (!result.isEmpty()) SendDescriptionChange(button, result);
}

// "Пресметни" tells the loss of the block it appended, the last line of the block; the
// description goes when the results list loses lines.
void TellEachNewLoss(const ControlNamed& control) {
  auto& results = dynamic_cast<QAbstractItemView&>(control("List2"));
  QWidget& calculate = control("Command1");
  const QAbstractItemModel& lines = *results.model();
  QObject::connect(&lines, &QAbstractItemModel::rowsInserted, &calculate,
                   [&calculate, &lines](const QModelIndex&, int, int last) {
                     Tell(calculate, lines.index(last, 0).data().toString());
                   });
  const auto forget = [&calculate] { calculate.setAccessibleDescription(QString()); };
  QObject::connect(&lines, &QAbstractItemModel::rowsRemoved, &calculate, forget);
  QObject::connect(&lines, &QAbstractItemModel::modelReset, &calculate, forget);
}

// "Сумирай всичко" tells the total under its caption, once its handler has shown it; "Изчисти" of
// the results empties both.
void TellTheTotal(const ControlNamed& control) {
  auto& sum = dynamic_cast<QPushButton&>(control("Command2"));
  auto& clear = dynamic_cast<QPushButton&>(control("Command3"));
  const auto& caption = dynamic_cast<const QLabel&>(control("Label8"));
  const auto& total = dynamic_cast<const QLabel&>(control("Label9"));
  const auto tell = [&sum, &caption, &total] {
    const QString shown = total.text().trimmed();
    Tell(sum, shown.isEmpty() ? QString() : caption.text() + QLatin1Char(' ') + shown);
  };
  // Queued: the buttons' handlers are connected after these, and run first this way.
  QObject::connect(&sum, &QPushButton::clicked, &sum, tell, Qt::QueuedConnection);
  QObject::connect(&clear, &QPushButton::clicked, &sum, tell, Qt::QueuedConnection);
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
  TellEachNewLoss(control);
  TellTheTotal(control);
  for (const char* list : {"List2", "List3"}) TellLinesComingAndGoing(control(list));
  // The controls stand on the window, which has no name of its own in the layout.
  QWidget& window = *control("Picture1").window();
  QAccessible::installFactory(WindowAsFrame);
  window.setAccessibleName(ToQString(WindowName));
  // A widget that is a window of its own is no child in its parent's accessibility tree, and a
  // window never shown is in no tree at all.
  QWidget& catalogue = control("List1");
  catalogue.setWindowFlag(Qt::Window);
  catalogue.hide();
}

}  // namespace brevando
