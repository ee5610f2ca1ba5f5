#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>
#include <cstddef>
#include <memory>

class QThread;
class QWidget;

namespace brevando {

// How long work ends: whole, or cancelled by the user. Its faults come as a Fault beside it.
enum class Ending { Whole, Cancelled };

// The progress of long work, with "Отказ": shown once the work has taken ShowAfterMs, and modal
// to the window meanwhile. It lives only while the work runs: whoever reports a fault of the work
// lets it go first, so that no progress ever covers a message. The window does not close under
// the work, before the dialog shows either.
class WorkProgress {
 public:
  static constexpr int ShowAfterMs = 150;

  WorkProgress(QWidget* window, const QString& label, qsizetype steps);
  ~WorkProgress();
  WorkProgress(const WorkProgress&) = delete;
  WorkProgress& operator=(const WorkProgress&) = delete;

  void SetSteps(qsizetype steps) { dialog_.setMaximum(static_cast<int>(steps)); }
  // Tells how far the work on the window's thread is, and lets the window's events in once the
  // dialog shows; false once the user has cancelled.
  bool KeepGoing(std::size_t done);
  // Lets the window's events in while the worker runs, the user's input only once the dialog
  // shows; true when the worker finished, false when the user cancelled first.
  bool Await(QThread& worker);
  // From here on the work cannot be cancelled, and the dialog says that it is finishing.
  void Finishing(const QString& label);

 private:
  void ShowWhenDue();
  void Show();

  QProgressDialog dialog_;
  QElapsedTimer clock_;
  std::unique_ptr<QObject> close_refusal_;
};

}  // namespace brevando
