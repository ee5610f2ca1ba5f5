#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class QWidget;

namespace brevando {

class ResultsActions;

// The building's menu: every command of the results, in their order, opened from anywhere in the
// window, with the right button over any control, the Menu key or Shift+F10 wherever the focus
// is. Opened by a key, it comes up at the control with the focus and its first command that can
// be chosen is highlighted, so that the arrow keys and Enter alone reach every entry. The menu is
// made of the commands as they are when it opens: a command added to them later is in it too.
class BuildingMenu : public QObject {
 public:
  BuildingMenu(QWidget& window, const ResultsActions& commands);
  ~BuildingMenu() override;

  QMenu& Menu() const { return *menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Open(const QPoint& at, bool by_key);
  void OpenAtFocus();

  QWidget& window_;
  const ResultsActions& commands_;
  QMenu* menu_;
};

}  // namespace brevando
