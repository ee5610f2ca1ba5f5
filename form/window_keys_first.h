#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

namespace brevando {

// A field takes some keys for its own editing before the window's shortcuts hear them: a line
// edit undoes its typing on Ctrl+Z and deletes a character on Ctrl+D. Watching a control, this
// lets the window's shortcuts have these keys, so that the building's commands answer them from
// every control.
class WindowKeysFirst : public QObject {
 public:
  WindowKeysFirst(QList<QKeySequence> keys, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QKeySequence> keys_;
};

}  // namespace brevando
