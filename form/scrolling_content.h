#pragma once

#include <QMetaObject>
#include <QScrollArea>
#include <QSize>

namespace brevando {

// The window's content, laid out in fixed pixels. On a screen whose available area holds the
// content, the window is exactly the content's size and nothing scrolls. On a smaller one the
// window shrinks to the available area, in whole pixels of the screen, and the content scrolls,
// following the focus, so that every control can still be reached; where only the height is
// short, the window widens by the vertical scroll bar if the screen has room, and nothing scrolls
// sideways. Either way the user cannot resize the window.
class ScrollingContent : public QScrollArea {
 public:
  ScrollingContent(QWidget& window, QSize content_size);
  ~ScrollingContent() override;

  QWidget& Content() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize FrameSize() const;
  void FitWindow();
  void FollowScreen();
  void ShowFocus(QWidget* focus);

  QWidget& window_;
  QSize content_size_;
  QSize fitted_frame_;
  QMetaObject::Connection screen_area_;
  QMetaObject::Connection focus_;
};

}  // namespace brevando
