#pragma once

// A hand that reads each warning box as it opens and closes it with its first button, as the
// user would.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <vector>

namespace brevando::testing {

struct ShownWarning {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  bool modal = false;
  int shown_lines = 0;  // lines the box's text takes on screen
};

// Watches for message boxes while it lives.
class WarningCloser : public QObject {
 public:
  WarningCloser() { qApp->installEventFilter(this); }
  ~WarningCloser() override { qApp->removeEventFilter(this); }

  std::vector<ShownWarning> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show && !box->buttons().isEmpty()) {
      ShownWarning warning{box->windowTitle(), box->text(), box->icon(), {}, box->isModal(), 0};
      for (QAbstractButton* button : box->buttons()) warning.buttons << button->text();
      if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
        warning.shown_lines = label->sizeHint().height() / label->fontMetrics().height();
      }
      seen.push_back(warning);
      QAbstractButton* first = box->buttons().front();
      QMetaObject::invokeMethod(
          first, [first] { first->click(); }, Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace brevando::testing
