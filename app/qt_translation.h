#pragma once

class QCoreApplication;

namespace brevando {

// Qt's own texts in Bulgarian: the buttons of message boxes, the file and print dialogs, the
// command line's help. From the program's resources where it carries them (Windows), otherwise
// from the system's Qt translations (Debian's qt6-translations-l10n); without them, in English.
void LoadQtTranslation(QCoreApplication& application);

}  // namespace brevando
