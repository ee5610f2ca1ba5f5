#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "building_history.h"
#include "fault.h"
#include "window_operations.h"
#include "work_progress.h"

class QWidget;

namespace brevando {

// Saving and opening the building of the results list, the file the window shows in its caption
// with the mark of unsaved results, and the question asked before unsaved results would be lost.
class BuildingFiles : public QObject {
  Q_OBJECT

 public:
  enum class Purpose { Save, Open };
  // The path the user chose, or an empty text when the user cancelled.
  using FileChooser = std::function<QString(Purpose purpose, const QString& current)>;

  // The window's caption as it stands now is the one the file's name is added to.
  BuildingFiles(QWidget& window, WindowOperations& operations, BuildingHistory& history);

  // To the current file, or to one the user chooses when there is none.
  bool Save();
  // To a file the user chooses.
  bool SaveAs();
  // Asks first when results would be lost, then opens a file the user chooses.
  void Open();
  // Opens this file, as from the command line; a bad file is reported and changes nothing.
  bool OpenFile(const QString& path);
  // Asks first when results would be lost, then opens this file, as one dropped on the window.
  bool OpenFileAsked(const QString& path);
  // A building kept through a crash, shown unsaved and named by the file it came from, if any:
  // true when it is shown, false when the user stopped it; on a fault of one of its partitions,
  // and when stopped, nothing changes.
  Outcome<bool> ShowRecovered(std::span<const PartitionInput> partitions, const QString& original);
  // The warning of a file that cannot be opened, with what is wrong with it.
  void ReportBadFile(const QString& path, const QString& why);

  // Asks whether to save results that would be lost: true when they are saved or may go.
  bool ResultsMayGo();
  bool Unsaved() const;
  const QString& CurrentFile() const { return history_.File(); }
  // Said in the caption after the file's name, while it holds.
  void SetCaptionNote(const QString& note);
  // In place of the file dialogs; tests choose their files through it.
  void SetFileChooser(FileChooser chooser) { choose_ = std::move(chooser); }

 signals:
  // The building's file changed: saved, opened, or a step done or undone.
  void FileNamed(const QString& path);
  // The results became saved, or unsaved.
  void UnsavedChanged();

 private:
  bool SaveTo(const QString& path);
  // The work of saving and opening, whose faults the caller reports once its progress is gone;
  // nothing read when the user cancelled.
  Outcome<Ending> Write(const QString& path);
  Outcome<std::optional<std::vector<PartitionRecord>>> Read(const QString& path);
  void Warn(const QString& title, const QString& path, const QString& first, const QString& why);
  void ShowCaption();

  QWidget& window_;
  WindowOperations& operations_;
  BuildingHistory& history_;
  const QString caption_;
  QString note_;
  FileChooser choose_;
};

}  // namespace brevando
