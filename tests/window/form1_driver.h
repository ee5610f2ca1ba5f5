#pragma once

// Drives the real window as a user would: key clicks into fields, mouse clicks on buttons and on
// the chooser's drop-down; warning_boxes.h reads and closes the warning boxes as they come up.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "form1.h"
#include "warning_boxes.h"

namespace brevando::testing {

template <typename Control = QWidget>
Control& Find(QWidget& form, const QString& name) {
  auto* control = form.findChild<Control*>(name);
  if (!control) throw std::logic_error("no control " + name.toStdString());
  return *control;
}

inline QStringList Lines(QWidget& form, const QString& list) {
  QStringList lines;
  const QAbstractItemModel& model = *Find<QAbstractItemView>(form, list).model();
  for (int row = 0; row < model.rowCount(); ++row) lines << model.index(row, 0).data().toString();
  return lines;
}

inline QString FieldText(QWidget& form, const QString& field) {
  return Find<QLineEdit>(form, field).text();
}

inline QString Caption(QWidget& form, const QString& label) {
  return Find<QLabel>(form, label).text();
}

// The caption as the window shows it: "[*]" is the mark of unsaved results, "*" while they are.
inline QString ShownTitle(const QWidget& window) {
  QString title = window.windowTitle();
  return title.replace(QStringLiteral("[*]"),
                       window.isWindowModified() ? QStringLiteral("*") : QString());
}

inline QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

// Empties the field with Backspace and types text, one key at a time.
inline void Type(QWidget& form, const QString& field, const QString& text) {
  auto& edit = Find<QLineEdit>(form, field);
  QTest::mouseClick(&edit, Qt::LeftButton);
  QTest::keyClick(&edit, Qt::Key_End);
  while (!edit.text().isEmpty()) QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClicks(&edit, text);
}

inline void Click(QWidget& form, const QString& button) {
  QTest::mouseClick(&Find<QPushButton>(form, button), Qt::LeftButton);
}

// Material lines start with the name filled with blanks to 29 characters and "- ".
inline int MaterialRow(QComboBox& combo, const QString& name) {
  return combo.findText(name.leftJustified(29) + "- ", Qt::MatchStartsWith);
}

// Opens the drop-down of Combo1 and clicks the line of the material.
inline void PickMaterial(QWidget& form, const QString& name) {
  auto& combo = Find<QComboBox>(form, "Combo1");
  const int row = MaterialRow(combo, name);
  if (row < 0) throw std::logic_error("no material " + name.toStdString());
  combo.showPopup();
  QAbstractItemView* view = combo.view();
  const QModelIndex item = view->model()->index(row, 0);
  view->scrollTo(item);
  const QPoint centre = view->visualRect(item).center();
  QTest::mouseMove(view->viewport(), centre);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
  if (combo.view()->isVisible()) throw std::logic_error("the drop-down did not close");
}

inline void EnterLayer(QWidget& form, const QString& material, const QString& thickness) {
  PickMaterial(form, material);
  Type(form, "Text3", thickness);
  Click(form, "Command4");
}

// The partition of 5 m by 2.5 m with 25 cm of asbestos board and 10 cm of wool, calculated at
// 22 and -12 degrees: a loss of 102 W.
inline void CalculateWorkedPartition(QWidget& form) {
  Type(form, "Text1", "5");
  Type(form, "Text2", "2.5");
  EnterLayer(form, "Азбестов картон", "25");
  EnterLayer(form, "Вата", "10");
  Click(form, "Command1");
}

inline const QStringList WorkedPartitionBlock = {
    " ",
    "-----Преграда-----",
    " ",
    "Азбестов картон:",
    "   L = 5 m,   W/H = 2.5 m,  D = 0.25m.",
    "Вата:",
    "   L = 5 m,   W/H = 2.5 m,  D = 0.1m.",
    " ",
    "Загуби:  102 W",
};

// A fresh window, shown and active, for each test function.
class OpenForm1 {
 public:
  OpenForm1() : form_(std::make_unique<Form1>()) { form_->show(); }
  [[nodiscard]] bool active() { return QTest::qWaitForWindowActive(form_.get()); }
  Form1& operator*() { return *form_; }
  Form1* operator->() { return form_.get(); }
  Form1* get() { return form_.get(); }

 private:
  std::unique_ptr<Form1> form_;
};

// The results list's context menu, top to bottom; separators have no text.
inline const QStringList MenuCommands = {"Подробно...",
                                         "Наименувай...",
                                         "",
                                         "Нова преграда като тази",
                                         "Промени преградата",
                                         "",
                                         "Копирай",
                                         "Печат...",
                                         "",
                                         "Премахни преградата",
                                         "",
                                         "Отмени",
                                         "Върни",
                                         "",
                                         "Нова сграда",
                                         "Запази...",
                                         "Запази като...",
                                         "Запази като таблица...",
                                         "Отвори...",
                                         "Последни сгради",
                                         "",
                                         "Помощ...",
                                         "За програмата...",
                                         "За Qt...",
                                         "",
                                         "Изход"};

}  // namespace brevando::testing
