#include "running_mark.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace brevando {

void MarkAsRunning() {
#ifdef _WIN32
  // The handle stays open until the process ends; Windows then closes it, and the name goes with
  // the last program that held it. Every running copy holds it.
  CreateMutexW(nullptr, FALSE, L"Local\\Brevando");
#endif
}

}  // namespace brevando
