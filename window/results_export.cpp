#include "results_export.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace brevando {
namespace {

const QString CopyCommand = QStringLiteral("Копирай");
const QString PrintCommand = QStringLiteral("Печат...");
const QString DocumentName = QStringLiteral("Brevando");

QStringList Lines(QModelIndexList rows) {
  std::ranges::sort(rows, {}, &QModelIndex::row);
  QStringList lines;
  for (const QModelIndex& row : rows) lines << row.data(Qt::DisplayRole).toString();
  return lines;
}

QModelIndexList AllRows(const QAbstractItemView& list) {
  QModelIndexList rows;
  const QAbstractItemModel& model = *list.model();
  for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
    rows << model.index(row, 0, list.rootIndex());
  }
  return rows;
}

// Draws text on the page from the top down, starting a new sheet when a line does not fit.
class PageWriter {
 public:
  explicit PageWriter(QPrinter& printer)
      : printer_(printer),
        painter_(&printer),
        page_(printer.pageLayout().paintRectPixels(printer.resolution())) {}

  void Write(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font, &printer_);
    if (top_ > 0 && top_ + metrics.height() > page_.height()) {
      printer_.newPage();
      top_ = 0;
    }
    painter_.setFont(font);
    painter_.drawText(QPoint(0, top_ + metrics.ascent()), text);
    top_ += metrics.lineSpacing();
  }

  void Skip(const QFont& font) { top_ += QFontMetrics(font, &printer_).lineSpacing() / 2; }

 private:
  QPrinter& printer_;
  QPainter painter_;
  QRect page_;
  int top_ = 0;
};

}  // namespace

QString ResultsText(const QAbstractItemView& list) {
  QModelIndexList rows = list.selectionModel()->selectedIndexes();
  if (rows.isEmpty()) rows = AllRows(list);
  return Lines(rows).join(QLatin1Char('\n'));
}

void PrintResults(const ResultsPage& page, QPrinter& printer) {
  PageWriter writer(printer);
  writer.Write(page.heading.text, page.heading.font);
  writer.Skip(page.heading.font);
  for (const QString& line : page.lines) writer.Write(line, page.line_font);
  if (!page.total.text.isEmpty()) {
    writer.Skip(page.line_font);
    writer.Write(page.total_caption.text, page.total_caption.font);
    writer.Write(page.total.text, page.total.font);
  }
}

ResultsExport::ResultsExport(QAbstractItemView& list, const QGroupBox& frame,
                             const QLabel& total_caption, const QLabel& total)
    : QObject(&list),
      list_(list),
      viewport_(list.viewport()),
      frame_(frame),
      total_caption_(total_caption),
      total_(total) {
  list.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&list, &QWidget::customContextMenuRequested, this, &ResultsExport::ShowMenu);
  list.installEventFilter(this);
  list.viewport()->installEventFilter(this);
}

ResultsPage ResultsExport::Page() const {
  QFont heading_font = frame_.font();
  heading_font.setBold(true);
  return {
      {DocumentName + QStringLiteral(" — ") + frame_.title(), heading_font},
      Lines(AllRows(list_)),
      list_.font(),
      {total_caption_.text(), total_caption_.font()},
      {total_.text().trimmed(), total_.font()},
  };
}

void ResultsExport::Copy() const {
  QGuiApplication::clipboard()->setText(ResultsText(list_));
}

void ResultsExport::Print() const {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(DocumentName);
  QPrintDialog dialog(&printer, list_.window());
  if (dialog.exec() == QDialog::Accepted) PrintResults(Page(), printer);
}

bool ResultsExport::eventFilter(QObject* watched, QEvent* event) {
  // The menu acts on the lines the user chose: the right button does not change the selection.
  if (watched == viewport_ && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    return true;
  }
  if (watched == &list_ &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    event->accept();
    if (event->type() == QEvent::KeyPress) Copy();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void ResultsExport::ShowMenu(const QPoint& position) {
  const bool has_lines = list_.model()->rowCount(list_.rootIndex()) > 0;
  QMenu menu(&list_);
  QAction* copy = menu.addAction(CopyCommand, this, &ResultsExport::Copy);
  copy->setShortcut(QKeySequence::Copy);
  copy->setShortcutVisibleInContextMenu(true);
  copy->setEnabled(has_lines);
  menu.addAction(PrintCommand, this, &ResultsExport::Print)->setEnabled(has_lines);
  menu.exec(list_.viewport()->mapToGlobal(position));
}

}  // namespace brevando
