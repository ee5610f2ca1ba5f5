#include "scrolling_content.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace brevando {

// Room shown around a control scrolled into view, for its focus frame.
constexpr int FocusMargin = 4;

ScrollingContent::ScrollingContent(QWidget& window, QSize content_size)
    : QScrollArea(&window), window_(window), content_size_(content_size) {
  auto* content = new QWidget;
  content->setFixedSize(content_size);
  setWidget(content);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(this);

  window.installEventFilter(this);
  focus_ = connect(qApp, &QApplication::focusChanged, this,
                   [this](QWidget*, QWidget* focus) { ShowFocus(focus); });
  FitWindow();
}

// The controls are destroyed after the scroll area itself: their focus moving then must not
// reach it.
ScrollingContent::~ScrollingContent() {
  disconnect(focus_);
}

QWidget& ScrollingContent::Content() const {
  return *widget();
}

// A window manager frames the window only once it is shown, and the window learns how large its
// frame is when the manager moves it into the frame: the window then fits again, frame included.
bool ScrollingContent::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::Show) FollowScreen();
    if (event->type() == QEvent::Move && window_.isVisible() && FrameSize() != fitted_frame_) {
      FollowScreen();
    }
  }
  return QScrollArea::eventFilter(watched, event);
}

QSize ScrollingContent::FrameSize() const {
  return window_.frameGeometry().size() - window_.geometry().size();
}

// The screen and its free area are known once the window exists on a screen; both may change.
void ScrollingContent::FollowScreen() {
  QWindow* handle = window_.windowHandle();
  if (!handle) return;
  connect(handle, &QWindow::screenChanged, this, &ScrollingContent::FitWindow,
          Qt::UniqueConnection);
  FitWindow();
  const QRect available = window_.screen()->availableGeometry();
  if (window_.size() != content_size_ && !available.contains(window_.frameGeometry())) {
    window_.move(available.topLeft());
  }
}

namespace {

// The screen's free area in whole pixels of the screen. Its size in the window's units is rounded
// from the pixels, at a fractional scale (1.5) sometimes upwards: a window that wide would stand
// one pixel beyond the screen.
QSize FreeArea(const QScreen& screen) {
  const QSize free = screen.availableGeometry().size();
  const qreal ratio = screen.devicePixelRatio();
  const auto whole = [ratio](int units) {
    const qreal pixels = units * ratio;
    return pixels == std::floor(pixels) ? units : units - 1;
  };
  return {whole(free.width()), whole(free.height())};
}

}  // namespace

// As large as the content where the screen has room; where it has not, the content scrolls, and
// the scroll bar it needs is added to the other side where the screen has room for that, so that
// content too high for the screen scrolls only upwards and downwards.
void ScrollingContent::FitWindow() {
  QScreen* screen = window_.screen();
  disconnect(screen_area_);
  screen_area_ =
      connect(screen, &QScreen::availableGeometryChanged, this, &ScrollingContent::FitWindow);
  fitted_frame_ = FrameSize();
  const QSize room = FreeArea(*screen) - fitted_frame_;
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
  bool high = false;
  bool wide = false;
  // Twice: a bar for one side may make the other side need one.
  for (int pass = 0; pass < 2; ++pass) {
    high = content_size_.height() + (wide ? bar : 0) > room.height();
    wide = content_size_.width() + (high ? bar : 0) > room.width();
  }
  const QSize wanted = content_size_ + QSize(high ? bar : 0, wide ? bar : 0);
  window_.setFixedSize(wanted.boundedTo(room));
}

void ScrollingContent::ShowFocus(QWidget* focus) {
  if (!focus || !widget()->isAncestorOf(focus)) return;
  // The whole control, not only a text cursor inside it as ensureWidgetVisible() would.
  const QRect control(focus->mapTo(widget(), QPoint(0, 0)), focus->size());
  ensureVisible(control.center().x(), control.center().y(), control.width() / 2 + FocusMargin,
                control.height() / 2 + FocusMargin);
}

}  // namespace brevando
