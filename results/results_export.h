#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;

namespace brevando {

// The results leaving the program as text, on the clipboard. The list's lines and selection stay
// as they are; the printed report is report.h's.
class ResultsExport : public QObject {
  Q_OBJECT

 public:
  explicit ResultsExport(QAbstractItemView& list);

  void Copy() const;

 private:
  QAbstractItemView& list_;
};

}  // namespace brevando
