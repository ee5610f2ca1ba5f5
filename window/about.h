#pragma once

class QWidget;

namespace brevando {

// "За програмата...": the program's name, its version as the application gives it, what it does,
// its licence and the project's address, in the standard About box.
void ShowAboutProgram(QWidget* parent);

// "За Qt...": Qt's own About box.
void ShowAboutQt(QWidget* parent);

}  // namespace brevando
