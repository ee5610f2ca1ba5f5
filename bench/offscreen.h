#pragma once

#include <QApplication>
#include <QByteArray>

namespace brevando::bench {

// The window benchmarks draw offscreen unless the platform is named.
inline void ChooseOffscreen() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A window shown and laid out, as the benchmarks start from.
template <typename Window>
void ShowAndSettle(Window& window) {
  window.show();
  QApplication::processEvents();
}

}  // namespace brevando::bench
