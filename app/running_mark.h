#pragma once

namespace brevando {

// While the program runs, Windows knows it by a named mutex, Local\Brevando, which its installer
// and uninstaller look for before they replace or remove brevando.exe. Elsewhere it does nothing.
void MarkAsRunning();

}  // namespace brevando
