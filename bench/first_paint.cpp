#include "first_paint.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace brevando::bench {
namespace {

class FirstPaint final : public QObject {
 public:
  FirstPaint(QApplication& application, int fd) : QObject(&application), fd_(fd) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window covered by its children, as by a scroll area, gets no paint event of its own: the
    // first widget painted tells that the first top-level window is being painted.
    if (event->type() == QEvent::Paint && qobject_cast<QWidget*>(watched) && !seen_) {
      seen_ = true;
      // The whole window is painted and flushed by the time the event loop comes round again.
      QTimer::singleShot(0, this, [this] {
        const char done = 1;
        if (write(fd_, &done, 1) != 1) _exit(2);
        QApplication::quit();
      });
    }
    return false;
  }

 private:
  int fd_;
  bool seen_ = false;
};

}  // namespace

void SignalFirstPaint(QApplication& application) {
  const QByteArray fd = qgetenv("BREVANDO_FIRST_PAINT_FD");
  if (fd.isEmpty()) return;
  application.installEventFilter(new FirstPaint(application, fd.toInt()));
}

}  // namespace brevando::bench
