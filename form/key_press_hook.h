#pragma once

#include <cstdint>
#include <functional>

class QComboBox;
class QLineEdit;

namespace brevando {

using KeyPressHandler = std::function<void(std::int16_t& KeyAscii)>;

// Each character typed into edit first goes to handler, which may swallow it by setting it to 0.
// Every other way into the text is closed (CloseWaysIn).
void InstallKeyPressHook(QLineEdit& edit, KeyPressHandler handler);

// The same for an editable combo box: its edit field and the combo itself. Make the combo editable
// first; an edit field it gets later is not watched.
void InstallKeyPressHook(QComboBox& combo, KeyPressHandler handler);

}  // namespace brevando
