#pragma once

class QWidget;

namespace brevando {

class ResultsActions;

// "За програмата...": the program's name, its version as the application gives it, what it does,
// its licence and the project's address, in the standard About box.
void ShowAboutProgram(QWidget* parent);

// "За Qt...": Qt's own About box.
void ShowAboutQt(QWidget* parent);

// The building's menu shows both boxes over the window.
void OfferAboutBoxes(ResultsActions& actions, QWidget& window);

}  // namespace brevando
