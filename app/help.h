#pragma once

#include <QString>

class QWidget;

namespace brevando {

class ResultsActions;

// "Помощ за Brevando": the steps of entering a partition, what each figure of the results means,
// the building's commands and the table of every key, in a window of its own beside the main one
// (Esc or "Затвори" closes it). Shown again, the same window comes to the front.
void ShowHelp(QWidget& window, const ResultsActions& commands);

// The help's text, as rich text.
QString HelpText(const ResultsActions& commands);

// "Помощ..." (F1) shows the help over the window.
void OfferHelp(ResultsActions& commands, QWidget& window);

}  // namespace brevando
