#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "building.h"
#include "window_operations.h"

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
  // Asks first when results would be lost, then opens this file, as one dropped on the window.
  bool OpenFileAsked(const QString& path);
  // Whether the window may close: asks when results would be lost.
  bool MayClose();
  // A building kept through a crash, shown unsaved and named by the file it came from, if any.
  // Gives what stops one of its partitions from being shown; then, and when the user stops it,
  // nothing changes.
  std::variant<BuildingShown, QString> ShowRecovered(std::span<const PartitionInput> partitions,
                                                     const QString& original);
  // The warning of a file that cannot be opened, with what is wrong with it.
  void ReportBadFile(const QString& path, const QString& why);

  bool Unsaved() const;
  const QString& CurrentFile() const { return current_; }
  // In place of the file dialogs; tests choose their files through it.
  void SetFileChooser(FileChooser chooser) { choose_ = std::move(chooser); }

 signals:
  // After each save and open: the building is now that of this file.
  void FileNamed(const QString& path);

 private:
  bool SaveTo(const QString& path);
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
