#pragma once

#include <QWidget>
#include <map>
#include <string_view>

#include "layout.h"
#include "window_operations.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brevando {

class ListBoxView;

// The controls that Form1 and the handlers reach, as the builder made them: each by the handle its
// row of the layout gives it, and the chooser, the only combo box.
struct Form1Controls {
  std::map<TextBox, QLineEdit*> text_boxes;
  std::map<ListBox, ListBoxView*> lists;
  std::map<Label, QLabel*> labels;
  std::map<Button, QPushButton*> buttons;
  QComboBox* chooser = nullptr;
  // Every control, by its name in the layout.
  std::map<std::string_view, QWidget*> named;

  QLineEdit& operator[](TextBox box) const { return *text_boxes.at(box); }
  ListBoxView& operator[](ListBox list) const { return *lists.at(list); }
  QLabel& operator[](Label label) const { return *labels.at(label); }
  QPushButton& operator[](Button button) const { return *buttons.at(button); }
};

// Creates the controls of the layout table as children of form, each named as in the table, with
// its geometry, caption, font, colour, tab order and stacking.
Form1Controls BuildControls(QWidget& form);

}  // namespace brevando
