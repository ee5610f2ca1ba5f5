#pragma once

class QApplication;

namespace brevando::bench {

// When the start-up probe asks for it (BREVANDO_FIRST_PAINT_FD names a pipe), writes one byte to
// that pipe once the first top-level window has been painted, and then quits the application.
void SignalFirstPaint(QApplication& application);

}  // namespace brevando::bench
