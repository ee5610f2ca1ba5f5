#include "partition_details.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "report.h"
#include "section_picture.h"

namespace brevando {
namespace {

QLabel* AddPair(QGridLayout& grid, int row, int column, const QString& name, const QString& value) {
  auto* caption = new QLabel(name);
  auto* shown = new QLabel(value);
  shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
  caption->setBuddy(shown);
  grid.addWidget(caption, row, 2 * column);
  grid.addWidget(shown, row, 2 * column + 1);
  return shown;
}

// Beside the main window, on its right where the screen has room, else on its left; tall enough
// for the table of a partition of a few layers, and no larger than the screen.
void PlaceBeside(QWidget& window, const QWidget& main_window) {
  const QRect main = main_window.frameGeometry();
  const QScreen* screen = main_window.screen();
  const QRect room = screen ? screen->availableGeometry() : QRect();
  const int line = window.fontMetrics().height();
  QSize size(line * 46, line * 52);
  if (!room.isEmpty()) size = size.boundedTo(room.size() * 9 / 10);
  window.resize(size);
  QPoint at(main.right() + 1, main.top());
  if (!room.isEmpty() && at.x() + size.width() > room.right()) {
    at.setX(std::max(room.left(), main.left() - size.width()));
  }
  window.move(at);
}

}  // namespace

void FillSectionTable(QTableWidget& table, const PartitionSheet& sheet) {
  const QStringList columns = SectionColumns();
  table.setColumnCount(static_cast<int>(columns.size()));
  table.setHorizontalHeaderLabels(columns);
  table.setRowCount(static_cast<int>(sheet.rows.size()));
  int row = 0;
  for (const SectionRow& section_row : sheet.rows) {
    const QString* texts[] = {&section_row.place, &section_row.thickness, &section_row.conductivity,
                              &section_row.resistance, &section_row.temperature};
    for (int column = 0; column < 5; ++column) {
      auto* item = new QTableWidgetItem(*texts[column]);
      if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table.setItem(row, column, item);
    }
    ++row;
  }
}

PartitionDetails::PartitionDetails(PartitionRecord partition, int number, QWidget* main_window)
    : QWidget(main_window, Qt::Window),
      partition_(std::move(partition)),
      number_(number),
      sheet_(MakeSheet(partition_)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("PartitionDetails"));
  SetNumber(number);
  if (main_window) setWindowIcon(main_window->windowIcon());

  auto* layout = new QVBoxLayout(this);
  auto* inputs = new QGridLayout;
  AddPair(*inputs, 0, 0, QStringLiteral("Дължина:"), sheet_.length);
  AddPair(*inputs, 1, 0, QStringLiteral("Височина/Ширина:"), sheet_.height);
  AddPair(*inputs, 2, 0, QStringLiteral("Площ A:"), sheet_.area);
  AddPair(*inputs, 0, 1, QStringLiteral("Вътре θi:"), sheet_.inside);
  AddPair(*inputs, 1, 1, QStringLiteral("Вън θe:"), sheet_.outside);
  AddPair(*inputs, 2, 1, QStringLiteral("ΔT:"), sheet_.difference);
  inputs->setColumnStretch(4, 1);
  layout->addLayout(inputs);

  auto* order = new QLabel(QStringLiteral(
      "Слоевете са в реда на въвеждане и се смятат отвътре навън: първият е до вътрешния въздух."));
  order->setWordWrap(true);
  layout->addWidget(order);

  auto* splitter = new QSplitter(Qt::Vertical);
  auto* picture = new SectionPicture(sheet_, splitter);
  picture->setObjectName(QStringLiteral("SectionPicture"));
  table_ = new QTableWidget(splitter);
  table_->setObjectName(QStringLiteral("SectionTable"));
  table_->setAccessibleName(QStringLiteral("Слоеве, съпротивления и температури"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  FillSectionTable(*table_, sheet_);
  // The figures' columns as wide as their headings or a figure of seven characters; measuring
  // every cell of a long partition would cost more than the rest of the window.
  const QFontMetrics metrics = table_->fontMetrics();
  const QStringList columns = SectionColumns();
  for (int column = 1; column < table_->columnCount(); ++column) {
    table_->setColumnWidth(column, std::max(metrics.horizontalAdvance(columns[column]),
                                            metrics.horizontalAdvance(QStringLiteral("-0000.00"))) +
                                       metrics.height());
  }
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table_->verticalHeader()->setDefaultSectionSize(metrics.height() * 3 / 2);
  splitter->addWidget(picture);
  splitter->addWidget(table_);
  layout->addWidget(splitter, 1);

  auto* figures = new QGridLayout;
  AddPair(*figures, 0, 0, QStringLiteral("ΣR на слоевете:"), sheet_.layer_resistance + " m²K/W");
  AddPair(*figures, 1, 0, QStringLiteral("Rобщо = Rsi + ΣR + Rse:"),
          sheet_.total_resistance + " m²K/W");
  AddPair(*figures, 0, 1, QStringLiteral("U = 1/Rобщо:"), sheet_.U + " W/m²K")
      ->setObjectName(QStringLiteral("U"));
  AddPair(*figures, 1, 1, QStringLiteral("q = U·ΔT:"), sheet_.heat_flux + " W/m²");
  AddPair(*figures, 2, 1, QStringLiteral("Загуби Q:"), sheet_.loss + " W")
      ->setObjectName(QStringLiteral("Loss"));
  figures->setColumnStretch(4, 1);
  layout->addLayout(figures);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* print = new QPushButton(QStringLiteral("Печат на преградата..."));
  print->setObjectName(QStringLiteral("PrintPartition"));
  connect(print, &QPushButton::clicked, this, &PartitionDetails::Print);
  auto* close_button = new QPushButton(QStringLiteral("Затвори"));
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(print);
  buttons->addWidget(close_button);
  layout->addLayout(buttons);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  if (main_window) PlaceBeside(*this, *main_window);
}

void PartitionDetails::SetNumber(int number) {
  number_ = number;
  setWindowTitle(QStringLiteral("Преграда %1 — подробно").arg(number));
}

void PartitionDetails::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintPartition(partition_, number_, printer, this);
}

PartitionDetails& PartitionDetailsWindows::Show(const Building& building, std::size_t partition) {
  if (windows_.size() < building.Partitions().size()) windows_.resize(building.Partitions().size());
  QPointer<PartitionDetails>& window = windows_.at(partition);
  if (!window) {
    window = new PartitionDetails(building.Partitions()[partition], static_cast<int>(partition) + 1,
                                  &main_window_);
  }
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

void PartitionDetailsWindows::Remove(std::span<const std::size_t> partitions) {
  for (const std::size_t partition : partitions) {
    if (partition >= windows_.size()) continue;
    if (windows_[partition]) windows_[partition]->close();
    windows_.erase(windows_.begin() + static_cast<std::ptrdiff_t>(partition));
  }
  for (std::size_t partition = 0; partition < windows_.size(); ++partition) {
    if (windows_[partition]) windows_[partition]->SetNumber(static_cast<int>(partition) + 1);
  }
}

void PartitionDetailsWindows::CloseAll() {
  for (const QPointer<PartitionDetails>& window : windows_) {
    if (window) window->close();
  }
  windows_.clear();
}

PartitionDetails* PartitionDetailsWindows::Window(std::size_t partition) const {
  return partition < windows_.size() ? windows_[partition].data() : nullptr;
}

}  // namespace brevando
