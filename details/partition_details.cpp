/*
 * Builds the window that shows one partition in detail, and keeps the list of such windows in step
 * with the order of a building's partitions. The window turns its record into a sheet once, and
 * its labels, table, picture and copied text all read that sheet; afterwards only the name and the
 * number change. A name typed by the user leaves through Named, and the stored name changes only
 * when SetName is called. The list holds guarded pointers by partition index, so a window that was
 * closed and deleted leaves a null slot that Show can fill again.
 */
#include "partition_details.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "qt_text.h"
#include "report.h"
#include "section_picture.h"

namespace brevando {
namespace {

// Counts columns in pairs: pair 1 takes grid columns 2 and 3. The labels get their parent when the
// grid is added to the window's layout.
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
  // Without a screen the room is empty, and both limits below are skipped.
  const QRect room = screen ? screen->availableGeometry() : QRect();
  const int line = window.fontMetrics().height();
  // Measured in line heights, so the window grows with the font: a line of 16 pixels gives 736 by
  // 832.
  QSize size(line * 46, line * 52);
  if (!room.isEmpty()) size = size.boundedTo(room.size() * 9 / 10);
  window.resize(size);
  QPoint at(main.right() + 1, main.top());
  // With room for x from 0 to 1919, a main window from 900 to 1699 and a width of 736, the right
  // side does not fit and x becomes 900 - 736 = 164. A main window starting at 500 would give
  // -236, so x stops at 0 and the two overlap.
  if (!room.isEmpty() && at.x() + size.width() > room.right()) {
    at.setX(std::max(room.left(), main.left() - size.width()));
  }
  window.move(at);
}

// The figures' columns as wide as their headings or their widest figure, measured on the texts of
// the most characters only: the figures' digits are of one width.
void FitFigureColumns(QTableWidget& table, const PartitionSheet& sheet) {
  // Two passes: the first finds the greatest character count of each column, the second measures
  // only the cells that reach it. Column 0 is left out of both, since it stretches.
  const QFontMetrics metrics = table.fontMetrics();
  const QStringList columns = SectionColumns();
  std::vector<qsizetype> longest(static_cast<std::size_t>(columns.size()), 0);
  for (const SectionRow& row : sheet.rows) {
    const QStringList cells = SectionCells(row);
    for (qsizetype column = 1; column < columns.size(); ++column) {
      qsizetype& most = longest[static_cast<std::size_t>(column)];
      most = std::max(most, cells[column].size());
    }
  }
  std::vector<int> widths;
  // Column 0 gets a width too, unused, so that the indexes here match the table's columns.
  for (const QString& heading : columns) widths.push_back(metrics.horizontalAdvance(heading));
  for (const SectionRow& row : sheet.rows) {
    const QStringList cells = SectionCells(row);
    for (qsizetype column = 1; column < columns.size(); ++column) {
      const auto at = static_cast<std::size_t>(column);
      if (cells[column].size() == longest[at]) {
        widths[at] = std::max(widths[at], metrics.horizontalAdvance(cells[column]));
      }
    }
  }
  for (qsizetype column = 1; column < columns.size(); ++column) {
    // One line height is added as padding around the text.
    table.setColumnWidth(static_cast<int>(column),
                         widths[static_cast<std::size_t>(column)] + metrics.height());
  }
}

}  // namespace

void FillSectionTable(QTableWidget& table, const PartitionSheet& sheet) {
  const QStringList columns = SectionColumns();
  // The column count comes first, because heading labels are set only for columns that exist.
  table.setColumnCount(static_cast<int>(columns.size()));
  table.setHorizontalHeaderLabels(columns);
  table.setRowCount(static_cast<int>(sheet.rows.size()));
  int row = 0;
  for (const SectionRow& section_row : sheet.rows) {
    const QStringList texts = SectionCells(section_row);
    // Five is the number of texts SectionCells gives; the two must change together.
    for (int column = 0; column < 5; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table owns the item from here on.
      table.setItem(row, column, item);
    }
    ++row;
  }
}

// Empty cells keep their tabs, so each figure stays under its heading: the inside air is its name,
// four tabs and the temperature.
QString SectionTableText(const PartitionSheet& sheet) {
  QString text = SectionColumns().join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (const SectionRow& row : sheet.rows) {
    text += SectionCells(row).join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return text;
}

// The sheet is made from partition_, not from the parameter, which has been moved from by then;
// partition_ must therefore stay declared before sheet_. A null main_window is allowed and leaves
// out the icon and the placing.
PartitionDetails::PartitionDetails(PartitionRecord partition, int number, QWidget* main_window)
    : QDialog(main_window, Qt::Window),
      partition_(std::move(partition)),
      number_(number),
      sheet_(MakeSheet(partition_)) {
  // Closing deletes the window, which is what empties its slot in PartitionDetailsWindows.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("PartitionDetails"));
  if (main_window) setWindowIcon(main_window->windowIcon());

  auto* window_layout = new QVBoxLayout(this);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes through its fields and the table
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* naming = new QHBoxLayout;
  auto* name_caption = new QLabel(QStringLiteral("&Наименование:"));
  name_field_ = new QLineEdit(ToQString(partition_.name));
  name_field_->setObjectName(QStringLiteral("PartitionName"));
  name_field_->setMaxLength(static_cast<int>(MaxNameLength));
  name_caption->setBuddy(name_field_);
  // editingFinished comes on Enter and again when the field loses focus, so the text is compared
  // with the stored name to keep an unchanged one quiet. The name is not stored here: that waits
  // for SetName.
  connect(name_field_, &QLineEdit::editingFinished, this, [this] {
    if (name_field_->text() != ToQString(partition_.name)) emit Named(name_field_->text());
  });
  naming->addWidget(name_caption);
  naming->addWidget(name_field_, 1);
  layout->addLayout(naming);

  auto* inputs = new QGridLayout;
  AddPair(*inputs, 0, 0, QStringLiteral("Дължина:"), sheet_.length);
  AddPair(*inputs, 1, 0, QStringLiteral("Височина/Ширина:"), sheet_.height);
  AddPair(*inputs, 2, 0, QStringLiteral("Площ A:"), sheet_.area)
      ->setObjectName(QStringLiteral("Area"));
  AddPair(*inputs, 0, 1, QStringLiteral("Вътре θi:"), sheet_.inside);
  AddPair(*inputs, 1, 1, QStringLiteral("Вън θe:"), sheet_.outside);
  AddPair(*inputs, 2, 1, QStringLiteral("ΔT:"), sheet_.difference);
  // The two pairs fill columns 0 to 3; the empty column 4 takes the spare width and keeps values
  // next to their captions.
  inputs->setColumnStretch(4, 1);
  layout->addLayout(inputs);

  auto* order = new QLabel(QStringLiteral(
      "Слоевете са в реда на въвеждане и се смятат отвътре навън: първият е до вътрешния въздух."));
  order->setWordWrap(true);
  layout->addWidget(order);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setChildrenCollapsible(false);
  auto* picture = new SectionPicture(sheet_, splitter);
  picture->setObjectName(QStringLiteral("SectionPicture"));
  table_ = new QTableWidget(splitter);
  table_->setObjectName(QStringLiteral("SectionTable"));
  table_->setAccessibleName(QStringLiteral("Слоеве, съпротивления и температури"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  // Filling creates the columns, so it must come before their widths and the stretching of column
  // 0 are set.
  FillSectionTable(*table_, sheet_);
  FitFigureColumns(*table_, sheet_);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() * 3 / 2);
  // Works only while the table itself has the focus, so Ctrl+C in the name field still copies the
  // name's text. It copies the whole table, whatever rows are selected.
  auto* copy = new QShortcut(QKeySequence::Copy, table_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, &PartitionDetails::CopyTable);
  // Adding a widget that is already in the splitter moves it to the end, so these two calls put
  // the picture above the table.
  splitter->addWidget(picture);
  splitter->addWidget(table_);
  layout->addWidget(splitter, 1);

  auto* figures = new QGridLayout;
  // The sheet keeps these figures bare, so their units are added here; the inputs above already
  // carry theirs.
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
  // The content's layout has to be in place before the scroll area takes the widget.
  scroll->setWidget(content);
  window_layout->addWidget(scroll, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* print = new QPushButton(QStringLiteral("Печат на преградата..."));
  print->setObjectName(QStringLiteral("PrintPartition"));
  connect(print, &QPushButton::clicked, this, &PartitionDetails::Print);
  auto* close_button = new QPushButton(QStringLiteral("Затвори"));
  close_button->setObjectName(QStringLiteral("CloseDetails"));
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  // Enter in the name field names the partition; it presses no button.
  for (QPushButton* button : {print, close_button}) button->setAutoDefault(false);
  buttons->addWidget(print);
  buttons->addWidget(close_button);
  window_layout->addLayout(buttons);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  // The number is already stored; this call is for the title.
  SetNumber(number);
  if (main_window) PlaceBeside(*this, *main_window);
}

void PartitionDetails::SetNumber(int number) {
  number_ = number;
  ShowTitle();
}

// setText does not emit editingFinished, so a name set from here is not sent out again through
// Named. The sheet holds no name and needs no rebuilding.
void PartitionDetails::SetName(const std::u16string& name) {
  partition_.name = name;
  name_field_->setText(ToQString(name));
  ShowTitle();
}

void PartitionDetails::ShowTitle() {
  setWindowTitle(PartitionTitle(number_, partition_.name) + QStringLiteral(" — подробно"));
}

void PartitionDetails::CopyTable() const {
  QGuiApplication::clipboard()->setText(SectionTableText(sheet_));
}

void PartitionDetails::Print() {
  QPrinter printer(QPrinter::HighResolution);
  // The document name also becomes the title inside a PDF file.
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The outcome is not looked at here, because PrintPartition shows its own warning when printing
  // fails.
  PrintPartition(partition_, number_, printer, this);
}

PartitionDetails& PartitionDetailsWindows::Show(const Building& building, std::size_t partition) {
  // The list only grows here; the new slots are null until their windows are opened.
  if (windows_.size() < building.Partitions().size()) windows_.resize(building.Partitions().size());
  QPointer<PartitionDetails>& window = windows_.at(partition);
  if (!window) {
    window = new PartitionDetails(building.Partitions()[partition], static_cast<int>(partition) + 1,
                                  &main_window_);
    PartitionDetails* shown = window;
    QObject::connect(shown, &PartitionDetails::Named, shown, [this, shown](const QString& name) {
      // The index is looked up when the name arrives, not captured when the window opens, because
      // Remove shifts the slots: a window opened for partition 4 reports 3 once partition 1 is
      // gone.
      const auto at = std::find(windows_.begin(), windows_.end(), shown);
      if (named_ && at != windows_.end())
        named_(static_cast<std::size_t>(at - windows_.begin()), name);
    });
  }
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

void PartitionDetailsWindows::Remove(std::span<const std::size_t> partitions) {
  std::vector<std::size_t> taken(partitions.begin(), partitions.end());
  // From the highest down, so that an erased slot does not shift those still to go. For 1 and 3,
  // going upwards would erase 1 and then hit what had been 4.
  std::ranges::sort(taken, std::greater<>());
  // A partition given twice would otherwise take its neighbour's slot with it.
  taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
  for (const std::size_t partition : taken) {
    // The list may be shorter than the building, as it grows only in Show.
    if (partition >= windows_.size()) continue;
    // Closed before the slot goes: erasing drops only the pointer and would leave the window open.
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
  // A closed window is deleted only later, by the event loop, so its pointer is not null yet;
  // clearing keeps Show from finding it.
  windows_.clear();
}

void PartitionDetailsWindows::Rename(std::size_t partition, const std::u16string& name) {
  // A partition without an open window needs nothing, since Show takes the name from the building.
  if (PartitionDetails* window = Window(partition)) window->SetName(name);
}

// Null both for an index past the list and for a window that is not open.
PartitionDetails* PartitionDetailsWindows::Window(std::size_t partition) const {
  return partition < windows_.size() ? windows_[partition].data() : nullptr;
}

}  // namespace brevando
