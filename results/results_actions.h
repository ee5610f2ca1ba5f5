#pragma once

#include <QAbstractItemModel>
#include <QAction>
#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>
#include <array>

class QAbstractItemView;

namespace brevando {

// The commands of the results list, each one lasting action: in the list's context menu, in that
// order, and reached by its shortcut. The copy and remove keys work while the list has the focus,
// the file keys anywhere in the window. Whoever owns the results connects their triggered().
class ResultsActions : public QObject {
  Q_OBJECT

 public:
  enum class Command {
    Details,
    Name,
    Copy,
    Print,
    Remove,
    Save,
    SaveAs,
    SaveWorkbook,
    Open,
    AboutProgram,
    AboutQt,
    Count
  };

  explicit ResultsActions(QAbstractItemView& list);

  QAction& operator[](Command command) const {
    return *actions_[static_cast<std::size_t>(command)];
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction& Add(Command command, const QString& text, const QKeySequence& keys,
               Qt::ShortcutContext context);
  void AddSeparator();
  void EnableForLines();

  QAbstractItemView& list_;
  // Read by themselves: their signals may come while the list is being destroyed.
  QPointer<QAbstractItemModel> lines_;
  QPointer<QItemSelectionModel> selection_;
  std::array<QAction*, static_cast<std::size_t>(Command::Count)> actions_{};
};

}  // namespace brevando
