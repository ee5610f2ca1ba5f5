// The recovery file of a large building, on Qt's offscreen platform with Form1 shown: what writing
// it costs the writer's thread, what the window's thread pays for the copy it hands over, and the
// longest the event loop waits while the user types and adds a partition every second, with the
// recovery file kept and without.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <variant>

#include "building.h"
#include "building_file.h"
#include "fake_window.h"
#include "form1.h"
#include "large_building.h"
#include "offscreen.h"
#include "recovery_file.h"
#include "worked_building.h"

namespace brevando::bench {
namespace {

constexpr std::size_t Partitions = 10'000;
constexpr std::size_t Layers = 3;
constexpr int TypingMs = 6000;
constexpr int KeyEveryMs = 40;  // a fast typist
constexpr int ChangeEveryMs = 1000;

double Ms(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Gaps {
  double longest_typing = 0;  // ms, between two ticks with no change of the building in between
  double longest_change = 0;  // ms, a gap that holds "Пресметни" at this building itself
  int writes = 0;             // recovery files written while typing
};

// Types into Text1 and adds a partition every second, for TypingMs; a timer of 0 ms measures how
// long the event loop was away between its turns.
Gaps Type(Form1& form) {
  auto& text1 = *form.findChild<QLineEdit*>(QStringLiteral("Text1"));
  auto& add_layer = *form.findChild<QPushButton*>(QStringLiteral("Command4"));
  auto& calculate = *form.findChild<QPushButton*>(QStringLiteral("Command1"));
  Gaps gaps;
  bool changed = false;
  QElapsedTimer since_tick;
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const double gap = Ms(since_tick);
    double& longest = changed ? gaps.longest_change : gaps.longest_typing;
    longest = std::max(longest, gap);
    changed = false;
    since_tick.restart();
  });
  QTimer keys;
  keys.setInterval(KeyEveryMs);
  int typed = 0;
  QDateTime last_written;
  QObject::connect(&keys, &QTimer::timeout, [&] {
    const QFileInfo recovery(form.RecoveryFile());
    if (recovery.exists() && recovery.lastModified() != last_written) {
      last_written = recovery.lastModified();
      ++gaps.writes;
    }
    if (++typed % (ChangeEveryMs / KeyEveryMs) == 0) {
      form.SetText(TextBox::Text1, u"5");
      form.SetText(TextBox::Text3, u"10");
      add_layer.click();
      calculate.click();
      changed = true;
      return;
    }
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent key(type, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
      QApplication::sendEvent(&text1, &key);
    }
  });
  QEventLoop loop;
  QTimer::singleShot(TypingMs, &loop, &QEventLoop::quit);
  since_tick.start();
  probe.start();
  keys.start();
  loop.exec();
  return gaps;
}

int Run() {
  QTemporaryDir dir;
  const auto partitions = testing::LargeBuilding(Partitions, Layers);
  testing::FakeWindow fake;
  Building building;
  testing::ShowBuilding(fake, building, partitions);

  QElapsedTimer timer;
  timer.start();
  const Building copy = building;
  const double copy_ms = Ms(timer);
  timer.restart();
  const auto bytes = std::get<QByteArray>(RecoveryBytes(copy, dir.filePath("house.brevando")));
  const double bytes_ms = Ms(timer);
  timer.restart();
  WriteBuildingFile(dir.filePath("recovery.brevando"), bytes);
  const double write_ms = Ms(timer);

  const QString file = dir.filePath("house.brevando");
  WriteBuildingFile(file, *std::get<std::optional<QByteArray>>(BuildingBytes(building)));
  Gaps kept;
  Gaps not_kept;
  for (const bool recovery : {false, true}) {
    Form1 form;
    ShowAndSettle(form);
    form.Files().OpenFile(file);
    form.SetText(TextBox::Text2, u"2.5");
    if (recovery) form.KeepRecoverable(dir.filePath("recovery"));
    (recovery ? kept : not_kept) = Type(form);
  }

  std::printf("The recovery file at %zu partitions of %zu layers (%.1f MB)\n", Partitions, Layers,
              static_cast<double>(bytes.size()) / 1e6);
  std::printf("  on the writer's thread: bytes %.1f ms, written %.1f ms\n", bytes_ms, write_ms);
  std::printf("  on the window's thread: the copy handed over %.1f ms\n", copy_ms);
  std::printf("Typing a key every %d ms and adding a partition every %d ms, for %d s:\n",
              KeyEveryMs, ChangeEveryMs, TypingMs / 1000);
  std::printf("  longest event-loop gap, recovery kept:     %6.1f ms (%d files written)\n",
              kept.longest_typing, kept.writes);
  std::printf("  longest event-loop gap, no recovery:       %6.1f ms\n", not_kept.longest_typing);
  std::printf("  longest gap holding \"Пресметни\" itself:   %6.1f ms kept, %.1f ms not\n",
              kept.longest_change, not_kept.longest_change);
  return 0;
}

}  // namespace
}  // namespace brevando::bench

int main(int argc, char** argv) {
  brevando::bench::ChooseOffscreen();
  QApplication application(argc, argv);
  return brevando::bench::Run();
}
