#include "work_progress.h"

namespace brevando {

WorkProgress::WorkProgress(QWidget* window, const QString& label, qsizetype steps)
    : dialog_(label, QStringLiteral("Отказ"), 0, static_cast<int>(steps), window) {
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setMinimumDuration(500);
  dialog_.setAutoClose(false);
  dialog_.setAutoReset(false);
  dialog_.setValue(0);
}

bool WorkProgress::KeepGoing(std::size_t done) {
  dialog_.setValue(static_cast<int>(done));
  return !dialog_.wasCanceled();
}

}  // namespace brevando
