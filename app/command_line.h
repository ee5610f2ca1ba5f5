#pragma once

#include <QStringList>

class QCoreApplication;

namespace brevando {

// Whether the command line asks only for the help or the version, which are printed without a
// window, and so without a display.
bool AsksOnlyForText(int argc, const char* const* argv);

// Reads the command line in Bulgarian: --help and --version print and end the program, as does
// an unknown option with its message; gives the building files named.
QStringList BuildingFilesNamed(QCoreApplication& application);

}  // namespace brevando
