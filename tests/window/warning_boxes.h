#pragma once

// A hand that reads each message box as it opens and answers it, as the user would: with the
// next of the answers given, or else with the box's first button. Held boxes stay open with the
// event loop running, as a person reads them, and are then answered with Return.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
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
  // For a held box, at the end of the hold: whether it was the modal widget on top, whether any
  // progress dialog showed, and whether Return closed it.
  bool on_top = false;
  bool progress_shown = false;
  bool closed_by_return = false;
  qint64 shown_after_ms = 0;  // since the hand began to watch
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
  explicit WarningCloser(std::deque<Answer> answers = {}, int hold_ms = 0)
      : answers_(std::move(answers)), hold_ms_(hold_ms) {
    clock_.start();
    qApp->installEventFilter(this);
  }
  ~WarningCloser() override { qApp->removeEventFilter(this); }

  std::vector<ShownWarning> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show && !box->buttons().isEmpty()) Read(*box);
    return false;
  }

 private:
  void Read(QMessageBox& box) {
    ShownWarning warning{box.windowTitle(), box.text(), box.icon(), {}, box.isModal()};
    warning.shown_after_ms = clock_.elapsed();
    for (QAbstractButton* button : box.buttons()) warning.buttons << button->text();
    if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
      warning.shown_lines = label->sizeHint().height() / label->fontMetrics().height();
    }
    seen.push_back(warning);
    QPointer<QAbstractButton> answer = box.buttons().front();
    if (!answers_.empty()) {
      answer = answers_.front().In(box);
      answers_.pop_front();
    }
    QPointer<QMessageBox> shown(&box);
    if (!answer) {
      // An answer the box does not offer: the test fails now, and the box goes.
      QTest::qFail(qPrintable(QStringLiteral("the box „%1“ offers no such answer").arg(box.text())),
                   __FILE__, __LINE__);
      QMetaObject::invokeMethod(
          &box,
          [shown] {
            if (shown) shown->done(QMessageBox::NoButton);
          },
          Qt::QueuedConnection);
      return;
    }
    if (hold_ms_ <= 0) {
      QMetaObject::invokeMethod(
          answer,
          [answer] {
            if (answer) answer->click();
          },
          Qt::QueuedConnection);
      return;
    }
    const std::size_t index = seen.size() - 1;
    QTimer::singleShot(hold_ms_, this, [this, shown, answer, index] {
      if (!shown || !answer) return;
      ShownWarning& held = seen[index];
      held.on_top = QApplication::activeModalWidget() == shown;
      for (QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<QProgressDialog*>(widget) && widget->isVisible())
          held.progress_shown = true;
      }
      if (answer.data() == static_cast<QAbstractButton*>(shown->defaultButton()) ||
          shown->buttons().size() == 1) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == shown ? focus : shown.data(), Qt::Key_Return);
        held.closed_by_return = !shown || !shown->isVisible();
      }
      if (shown && shown->isVisible()) answer->click();
    });
  }

  std::deque<Answer> answers_;
  int hold_ms_;
  QElapsedTimer clock_;
};

}  // namespace brevando::testing
