#include "dropped_buildings.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace brevando {
namespace {

// The first building file among those dragged, if any.
QString DraggedBuilding(const QMimeData& dragged) {
  for (const QUrl& url : dragged.urls()) {
    if (url.isLocalFile() &&
        url.fileName().endsWith(QStringLiteral(".brevando"), Qt::CaseInsensitive)) {
      return url.toLocalFile();
    }
  }
  return {};
}

class DroppedBuildings final : public QObject {
 public:
  DroppedBuildings(QWidget& window, std::function<void(const QString&)> open)
      : QObject(&window), open_(std::move(open)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto& drop = *static_cast<QDropEvent*>(event);
    const QString path = DraggedBuilding(*drop.mimeData());
    if (path.isEmpty()) return false;
    drop.acceptProposedAction();
    if (type == QEvent::Drop) {
      QMetaObject::invokeMethod(
          this, [this, path] { open_(path); }, Qt::QueuedConnection);
    }
    return true;
  }

 private:
  std::function<void(const QString&)> open_;
};

}  // namespace

void OpenDroppedBuildings(QWidget& window, std::function<void(const QString& path)> open) {
  window.setAcceptDrops(true);
  window.installEventFilter(new DroppedBuildings(window, std::move(open)));
}

}  // namespace brevando
