#include "work_progress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace brevando {
namespace {

// Once the modal dialog shows, Qt refuses a window manager's close of the window; before, the
// window's events come in while a worker runs, and its close must wait for the work too.
class CloseRefusal : public QObject {
 public:
  explicit CloseRefusal(QWidget& window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    return true;
  }
};

}  // namespace

WorkProgress::WorkProgress(QWidget* window, const QString& label, qsizetype steps)
    : dialog_(label, QStringLiteral("Отказ"), 0, static_cast<int>(steps), window) {
  dialog_.setWindowModality(Qt::WindowModal);
  // Shown by ShowWhenDue alone: Qt's own timer would show it at any later moment of the event
  // loop, over a message box too.
  dialog_.setMinimumDuration(std::numeric_limits<int>::max());
  dialog_.setAutoClose(false);
  dialog_.setAutoReset(false);
  dialog_.setValue(0);
  if (window) close_refusal_ = std::make_unique<CloseRefusal>(*window->window());
  clock_.start();
}

WorkProgress::~WorkProgress() {
  dialog_.hide();
}

void WorkProgress::ShowWhenDue() {
  if (!dialog_.isVisible() && clock_.elapsed() >= ShowAfterMs) Show();
}

void WorkProgress::Show() {
  dialog_.show();
  dialog_.raise();
}

bool WorkProgress::KeepGoing(std::size_t done) {
  ShowWhenDue();
  dialog_.setValue(static_cast<int>(done));
  if (dialog_.isVisible()) QCoreApplication::processEvents();
  return !dialog_.wasCanceled();
}

bool WorkProgress::Await(QThread& worker) {
  QEventLoop loop;
  QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
  QObject::connect(&dialog_, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
  if (!dialog_.isVisible() && !worker.isFinished()) {
    // The window paints meanwhile; what the user types waits until the dialog shows.
    QTimer due;
    due.setSingleShot(true);
    due.setTimerType(Qt::PreciseTimer);
    QObject::connect(&due, &QTimer::timeout, &loop, &QEventLoop::quit);
    due.start(std::max<int>(0, ShowAfterMs - static_cast<int>(clock_.elapsed())));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (worker.isFinished()) return true;
    Show();
  }
  while (!worker.isFinished() && !dialog_.wasCanceled()) loop.exec();
  return !dialog_.wasCanceled();
}

void WorkProgress::Finishing(const QString& label) {
  dialog_.setCancelButton(nullptr);
  dialog_.setLabelText(label);
  if (dialog_.isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace brevando
