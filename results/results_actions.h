#pragma once

#include <QAbstractItemModel>
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <array>

class QAbstractItemView;

namespace brevando {

// The commands of the results list, each one lasting action: in the list's context menu and the
// window's building menu (building_menu.h), in that order, and reached by its shortcut. The
// details, copy and remove keys work while the list has the focus, the keys of the building's
// partitions, of its history, of its files, of printing and of quitting anywhere in the window.
// Whoever owns the results connects their triggered().
class ResultsActions : public QObject {
  Q_OBJECT

 public:
  enum class Command {
    Details,
    Name,
    Reuse,
    Change,
    Copy,
    Print,
    Remove,
    Undo,
    Redo,
    NewBuilding,
    Save,
    SaveAs,
    SaveWorkbook,
    Open,
    Recent,
    Help,
    AboutProgram,
    AboutQt,
    Quit,
    Count
  };

  explicit ResultsActions(QAbstractItemView& list);

  QAction& operator[](Command command) const {
    return *actions_[static_cast<std::size_t>(command)];
  }
  // The commands in the menu's order, with the separators between their groups.
  QList<QAction*> Entries() const;
  // The files of "Последни сгради", newest first; with none the entry is off.
  void SetRecentFiles(const QStringList& files);

 signals:
  void RecentChosen(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction& Add(Command command, const QString& text, const QList<QKeySequence>& keys,
               Qt::ShortcutContext context);
  void AddSeparator();
  void EnableForLines();

  QAbstractItemView& list_;
  // Read by themselves: their signals may come while the list is being destroyed.
  QPointer<QAbstractItemModel> lines_;
  QPointer<QItemSelectionModel> selection_;
  QMenu recent_;  // "Последни сгради"
  std::array<QAction*, static_cast<std::size_t>(Command::Count)> actions_{};
};

}  // namespace brevando
