#pragma once

// Bare controls with the key-press hook installed, as Form1 installs it, and ways to reach them.

#include <QComboBox>
#include <QLineEdit>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QtTest>
#include <cstdint>

#include "catalogue.h"

namespace brevando::testing {

inline QString MaterialLine(int index) {
  return QStringView(MaterialCatalogue[static_cast<std::size_t>(index)]).toString();
}

inline void LetEverythingPass(std::int16_t&) {}

// An editable chooser holding the first three material lines, showing the first.
inline void FillChooser(QComboBox& combo) {
  combo.setEditable(true);
  combo.addItems({MaterialLine(0), MaterialLine(1), MaterialLine(2)});
  combo.setCurrentIndex(0);
}

enum class Target { Edit, Chooser, ChooserEdit };

inline constexpr Target AllTargets[] = {Target::Edit, Target::Chooser, Target::ChooserEdit};

inline const char* TargetName(Target target) {
  switch (target) {
    case Target::Edit:
      return "line edit";
    case Target::Chooser:
      return "chooser";
    case Target::ChooserEdit:
      break;
  }
  return "chooser's edit field";
}

inline void SendKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    const QString& text) {
  QTest::sendKeyEvent(QTest::Click, &widget, key, text, modifiers);
}

}  // namespace brevando::testing

Q_DECLARE_METATYPE(brevando::testing::Target)
