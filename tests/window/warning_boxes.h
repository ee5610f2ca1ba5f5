#pragma once

// A hand that reads each message box as it opens and answers it, as the user would: with the
// next of the answers given, or else with the box's first button.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <deque>
#include <utility>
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

// A box's standard button, or a button of its own by its text.
struct Answer {
  Answer(QMessageBox::StandardButton button) : button(button) {}
  Answer(const char* text) : text(QString::fromUtf8(text)) {}

  QAbstractButton* In(QMessageBox& box) const {
    if (text.isEmpty()) return box.button(button);
    for (QAbstractButton* shown : box.buttons()) {
      if (shown->text().remove('&') == text) return shown;
    }
    return nullptr;
  }

  QMessageBox::StandardButton button = QMessageBox::NoButton;
  QString text;
};

// Watches for message boxes while it lives.
class WarningCloser : public QObject {
 public:
  explicit WarningCloser(std::deque<Answer> answers = {}) : answers_(std::move(answers)) {
    qApp->installEventFilter(this);
  }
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
      QAbstractButton* answer = box->buttons().front();
      if (!answers_.empty()) {
        answer = answers_.front().In(*box);
        answers_.pop_front();
      }
      if (answer) {
        QMetaObject::invokeMethod(
            answer, [answer] { answer->click(); }, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  std::deque<Answer> answers_;
};

}  // namespace brevando::testing
