#include "window_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <memory>

namespace brevando {
namespace {

// Up to 128 pixels, the most a title bar, task bar or task switcher shows of a window's own icon;
// larger views take the desktop's theme icon. The X11 platform sends every size of the window icon
// before the window is mapped.
QIcon ReadWindowIcon() {
  QIcon icon(QStringLiteral(":/icon.png"));
  const QDir resources(QStringLiteral(":/"));
  for (const QString& file : resources.entryList({QStringLiteral("icon-*.png")})) {
    const int size = QStringView(file).sliced(5).chopped(4).toInt();  // icon-SIZE.png
    icon.addFile(resources.filePath(file), QSize(size, size));
  }
  return icon;
}

// Hands every question on to the icon of the files, read at the first question. Copies share it.
class DeferredIconEngine final : public QIconEngine {
 public:
  DeferredIconEngine() : icon_(std::make_shared<QIcon>()) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  DeferredIconEngine(const DeferredIconEngine& other) = default;

  const QIcon& Icon() {
    if (icon_->isNull()) *icon_ = ReadWindowIcon();
    return *icon_;
  }

  std::shared_ptr<QIcon> icon_;
};

}  // namespace

QIcon WindowIcon() {
  return QIcon(new DeferredIconEngine);
}

}  // namespace brevando
