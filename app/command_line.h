#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace brevando {

// What the command line asks for, read before any window is made, and so without a display.
struct CommandLine {
  enum class Ask { Window, Help, Version, UsageError };
  Ask ask = Ask::Window;
  QString file;   // the building to open with the window, when one is named
  QString error;  // for a usage error: the message, in Bulgarian
};

// Reads the arguments, the program's name first: --help, -h, -?, --version, -v, at most one file;
// "--" ends the options.
CommandLine ReadCommandLine(const QStringList& arguments);

// The status the program ends with after a usage error.
inline constexpr int UsageErrorStatus = 2;

// Prints the help or the version in Bulgarian and ends the program, or prints a usage error and
// gives UsageErrorStatus.
int AnswerWithoutWindow(const CommandLine& command, QCoreApplication& application);

}  // namespace brevando
