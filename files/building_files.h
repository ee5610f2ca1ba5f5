#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

#include "building.h"
#include "fault.h"
#include "window_operations.h"
#include "work_progress.h"

class QWidget;

namespace brevando {

// Saving and opening the building of the results list, the file the window shows in its caption,
// and the question asked before unsaved results would be lost.
class BuildingFiles : public QObject {
  Q_OBJECT

 public:
  enum class Purpose { Save, Open };
  // The path the user chose, or an empty text when the user cancelled.
  using FileChooser = std::function<QString(Purpose purpose, const QString& current)>;

  // The window's caption as it stands now is the one the file's name is added to.
  BuildingFiles(QWidget& window, WindowOperations& operations, Building& building);

  // To the current file, or to one the user chooses when there is none.
  bool Save();
  // To a file the user chooses.
  bool SaveAs();
  // Asks first when results would be lost, then opens a file the user chooses.
  void Open();
  // Opens this file, as from the command line; a bad file is reported and changes nothing.
  bool OpenFile(const QString& path);
  // Whether the window may close: asks when results would be lost.
  bool MayClose();

  bool Unsaved() const;
  const QString& CurrentFile() const { return current_; }
  // In place of the file dialogs; tests choose their files through it.
  void SetFileChooser(FileChooser chooser) { choose_ = std::move(chooser); }

 private:
  bool SaveTo(const QString& path);
  // The work of saving and opening, whose faults the caller reports once its progress is gone.
  Outcome<Ending> Write(const QString& path);
  Outcome<Ending> Read(const QString& path);
  // Asks whether to save results that would be lost: true when they are saved or may go.
  bool ResultsMayGo();
  void Warn(const QString& title, const QString& path, const QString& first, const QString& why);
  void SetCurrent(const QString& path);

  QWidget& window_;
  WindowOperations& operations_;
  Building& building_;
  QString current_;
  const QString caption_;
  std::uint64_t saved_changes_;
  FileChooser choose_;
};

}  // namespace brevando
