// A second floor for the start-up figures: Brevando's 37 controls as the toolkit's stock widgets,
// at their places, with their captions, fonts, picture and material lines, in the same style, and
// nothing else: no handlers, no key rules, no accessible names, no colours, no scrolling, no icon.
// Brevando against it is the cost of the program itself; it against the minimal window is the
// cost of the controls.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyleFactory>
#include <map>
#include <string_view>

#include "catalogue.h"
#include "first_paint.h"
#include "layout.h"
#include "qt_text.h"

namespace {

using namespace brevando;

QFont StockFont(FontRole role) {
  QFont font;
  if (role == FontRole::Chooser) {
    font.setFamilies({"Liberation Mono", "DejaVu Sans Mono"});
  } else {
    font.setFamilies({"Liberation Sans", "DejaVu Sans"});
  }
  font.setPointSizeF(role == FontRole::WindowDefault ? 8.25 : role == FontRole::Total ? 12 : 9.75);
  font.setBold(role == FontRole::Total);
  return font;
}

QWidget* StockControl(const ControlLayout& row, QWidget* parent) {
  const QString caption = ToQString(row.caption);
  switch (row.kind) {
    case ControlKind::Frame:
      return new QGroupBox(caption, parent);
    case ControlKind::Label:
      return new QLabel(caption, parent);
    case ControlKind::TextBox:
      return new QLineEdit(parent);
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      for (std::u16string_view line : MaterialCatalogue) combo->addItem(ToQString(line));
      return combo;
    }
    case ControlKind::ListBox:
      return new QListWidget(parent);
    case ControlKind::PictureBox: {
      auto* picture = new QLabel(parent);
      picture->setPixmap(QPixmap(QStringLiteral(":/formula.gif")));
      return picture;
    }
    case ControlKind::CommandButton:
      return new QPushButton(caption, parent);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  brevando::bench::SignalFirstPaint(application);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QWidget window;
  window.setWindowTitle(ToQString(Form1Window.caption));
  window.setFixedSize(Pixels(Form1Window.client_width), Pixels(Form1Window.client_height));
  std::map<std::string_view, QWidget*> containers{{"", &window}};
  for (const ControlLayout& row : Form1Layout) {
    QWidget* control = StockControl(row, containers.at(row.container));
    control->setGeometry(Pixels(row.rect.left), Pixels(row.rect.top), Pixels(row.rect.width),
                         Pixels(row.rect.height));
    control->setFont(StockFont(row.font));
    if (row.kind == ControlKind::Frame) containers.emplace(row.name, control);
    if (row.name == "List1") {
      for (std::u16string_view line : MaterialCatalogue) {
        static_cast<QListWidget*>(control)->addItem(ToQString(line));
      }
      control->hide();
    }
  }
  window.show();
  return QApplication::exec();
}
