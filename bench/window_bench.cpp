// The window's own figures, on Qt's offscreen platform with Form1 shown and its events delivered:
// the cost of one more partition as the results list grows, the sum command over a long results
// list, the memory of a results line, and a rejected key in a long field.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure_table.h"
#include "form1.h"
#include "key_press_hook.h"
#include "number_text.h"
#include "offscreen.h"
#include "peak_heap.h"

namespace brevando::bench {
namespace {

// The block of a partition of one layer, as Command1_Click appends it.
const std::u16string_view Block[] = {u" ",
                                     u"-----Преграда-----",
                                     u" ",
                                     u"Азбестов картон:",
                                     u"   L = 5 m,   W/H = 2.5 m,  D = 0.25m.",
                                     u" ",
                                     u"Загуби:  102 W"};

constexpr std::u16string_view LossMark = u"Загуби:";

template <typename Control>
Control& Find(QWidget& form, const char* name) {
  return *form.findChild<Control*>(QLatin1String(name));
}

void FillResults(Form1& form, int blocks) {
  form.ClearList(ListBox::List2);
  for (int block = 0; block < blocks; ++block) {
    for (std::u16string_view line : Block) form.AddListLine(ListBox::List2, line);
  }
  QApplication::processEvents();
}

// One partition of one layer, entered and calculated by the buttons, and the events that follow
// until the window is drawn again.
void AppendBlocks(benchmark::State& state, Form1& form, int blocks) {
  FillResults(form, blocks);
  form.SetText(TextBox::Text1, u"5");
  form.SetText(TextBox::Text2, u"2.5");
  form.SetText(TextBox::Text4, u"22");
  form.SetText(TextBox::Text5, u"-12");
  auto& enter = Find<QPushButton>(form, "Command4");
  auto& calculate = Find<QPushButton>(form, "Command1");
  for (auto _ : state) {
    form.SetText(TextBox::Text3, u"25");
    enter.click();
    calculate.click();
    QApplication::processEvents();
  }
}

void SumOnTheWindow(benchmark::State& state, Form1& form, int blocks) {
  FillResults(form, blocks);
  auto& sum = Find<QPushButton>(form, "Command2");
  for (auto _ : state) sum.click();
}

// The same scan over the same lines in a vector: find the mark, read the figure, show the total.
void SumOverAVector(benchmark::State& state, int blocks) {
  std::vector<std::u16string> lines;
  for (int block = 0; block < blocks; ++block) {
    for (std::u16string_view line : Block) lines.emplace_back(line);
  }
  for (auto _ : state) {
    double watts = 0;
    for (const std::u16string& line : lines) {
      if (line.find(LossMark) == std::u16string::npos) continue;
      std::u16string_view figure(line);
      figure.remove_prefix(8);
      figure.remove_suffix(1);
      watts += ParseNumber(figure);
    }
    const std::u16string total = LeadingZeroText(std::nearbyint(watts / 1000 * 1000) / 1000);
    benchmark::DoNotOptimize(total.data());
  }
}

// Large blocks come straight from mmap and are counted apart.
std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

void AddMemoryRow(Form1& form, int blocks) {
  form.ClearList(ListBox::List2);
  QApplication::processEvents();
  const std::size_t window_before = HeapInUse();
  FillResults(form, blocks);
  const std::size_t window_after = HeapInUse();

  const std::size_t vector_before = HeapInUse();
  std::vector<std::u16string> lines;
  lines.reserve(static_cast<std::size_t>(blocks) * std::size(Block));
  for (int block = 0; block < blocks; ++block) {
    for (std::u16string_view line : Block) lines.emplace_back(line);
  }
  const std::size_t vector_after = HeapInUse();

  const double count = static_cast<double>(blocks) * std::size(Block);
  AddMeasuredRow("heap per results line, " + std::to_string(blocks) + " blocks", "B",
                 static_cast<double>(window_after - window_before) / count,
                 static_cast<double>(vector_after - vector_before) / count, 2);
  form.ClearList(ListBox::List2);
  QApplication::processEvents();
}

QStringList BlockLines(int blocks) {
  QStringList lines;
  for (int block = 0; block < blocks; ++block) {
    for (std::u16string_view line : Block) {
      lines << QString::fromUtf16(line.data(), static_cast<qsizetype>(line.size()));
    }
  }
  return lines;
}

// "Копирай" of the results list with no line selected, as the user triggers it.
QAction& CopyCommand(Form1& form) {
  for (QAction* action : Find<QWidget>(form, "List2").actions()) {
    if (action->text() == QStringLiteral("Копирай")) return *action;
  }
  throw std::logic_error("no copy command");
}

void CopyFromTheWindow(benchmark::State& state, QAction& copy) {
  for (auto _ : state) copy.trigger();
}

// The floor: the same lines, held as strings beforehand, joined into one text and set on the
// clipboard.
void CopyJoinedLines(benchmark::State& state, const QStringList& lines) {
  for (auto _ : state) QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void AddCopyMemoryRow(Form1& form, int blocks) {
  FillResults(form, blocks);
  QAction& copy = CopyCommand(form);
  const QStringList lines = BlockLines(blocks);
  QGuiApplication::clipboard()->clear();
  const std::size_t program = PeakHeap([&copy] { copy.trigger(); });
  QGuiApplication::clipboard()->clear();
  const std::size_t floor =
      PeakHeap([&lines] { QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n'))); });
  QGuiApplication::clipboard()->clear();
  AddMeasuredRow("copy, " + std::to_string(blocks) + " blocks: peak heap", "B",
                 static_cast<double>(program), static_cast<double>(floor), 2);
}

// A key the size rule rejects, typed into a field of 100,000 digits; the floor is a field of the
// same text in the same window behind a hook whose handler rejects the key without looking at the
// field.
void TypeRejectedKey(benchmark::State& state, QLineEdit& edit) {
  for (auto _ : state) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&edit, &key);
  }
}

}  // namespace
}  // namespace brevando::bench

int main(int argc, char** argv) {
  using namespace brevando;
  using namespace brevando::bench;
  ChooseOffscreen();
  QApplication application(argc, argv);
  Form1 form;
  ShowAndSettle(form);

  AddMemoryRow(form, 100'000);

  AddPair(
      "append a block: at 10,000 blocks against at 10", 1.5,
      [&form](benchmark::State& state) { AppendBlocks(state, form, 10'000); },
      [&form](benchmark::State& state) { AppendBlocks(state, form, 10); }, 5);
  AddPair(
      "append a block: at 100,000 blocks against at 10", 1.2,
      [&form](benchmark::State& state) { AppendBlocks(state, form, 100'000); },
      [&form](benchmark::State& state) { AppendBlocks(state, form, 10); }, 5);
  for (int blocks : {10'000, 100'000}) {
    AddPair(
        "Command2_Click, " + std::to_string(blocks) + " blocks, List2 against a vector", 2,
        [&form, blocks](benchmark::State& state) { SumOnTheWindow(state, form, blocks); },
        [blocks](benchmark::State& state) { SumOverAVector(state, blocks); }, 20);
  }
  for (int blocks : {10'000, 100'000}) AddCopyMemoryRow(form, blocks);
  // Each copy variant fills the list for its own size first: the variants run interleaved.
  for (int blocks : {10'000, 100'000}) {
    auto lines = std::make_shared<QStringList>(BlockLines(blocks));
    AddPair(
        "copy, " + std::to_string(blocks) + " blocks, List2 against joined strings", 2,
        [&form, blocks](benchmark::State& state) {
          FillResults(form, blocks);
          CopyFromTheWindow(state, CopyCommand(form));
        },
        [lines](benchmark::State& state) { CopyJoinedLines(state, *lines); }, 20);
  }
  const std::string sum = "Command2_Click, ";
  const std::string large = "100000 blocks, List2 against a vector";
  const std::string small = "10000 blocks, List2 against a vector";
  AddGrowthRow({"Command2_Click growth, 10,000 to 100,000 blocks", sum + large + " | program",
                sum + small + " | program", sum + large + " | floor", sum + small + " | floor"});

  const QString long_field(100'000, QLatin1Char('1'));
  auto& text1 = *form.findChild<QLineEdit*>(QStringLiteral("Text1"));
  text1.setText(long_field);
  // In the same window, so that the key meets the same shortcuts on its way to the field.
  QLineEdit blind(text1.parentWidget());
  blind.setMaxLength(long_field.size());
  blind.setText(long_field);
  InstallKeyPressHook(blind, [](std::int16_t& KeyAscii) { KeyAscii = 0; });
  AddPair(
      "rejected key into 100,000 characters", 1.1,
      [&text1](benchmark::State& state) { TypeRejectedKey(state, text1); },
      [&blind](benchmark::State& state) { TypeRejectedKey(state, blind); });

  return RunFigures(argc, argv, {"--benchmark_repetitions=5"});
}
