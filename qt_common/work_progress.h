#pragma once

#include <QProgressDialog>
#include <QString>
#include <cstddef>

class QWidget;

namespace brevando {

// The progress of long work on the window's thread, with "Отказ": shown only once the work has
// taken half a second, and modal to the window meanwhile.
class WorkProgress {
 public:
  WorkProgress(QWidget* window, const QString& label, qsizetype steps);

  void SetSteps(qsizetype steps) { dialog_.setMaximum(static_cast<int>(steps)); }
  // Tells how far the work is; false once the user has cancelled it.
  bool KeepGoing(std::size_t done);

 private:
  QProgressDialog dialog_;
};

}  // namespace brevando
