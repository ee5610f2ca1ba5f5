#include "report.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <optional>
#include <span>

#include "losses_sum.h"
#include "partition_sheet.h"
#include "qt_text.h"
#include "replacing_file.h"
#include "section_picture.h"
#include "work_progress.h"

namespace brevando {
namespace {

constexpr double LeastMargin = 15;  // mm

// Every margin of the page at least LeastMargin.
void WidenMargins(QPrinter& printer) {
  const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
  printer.setPageMargins(
      QMarginsF(std::max(margins.left(), LeastMargin), std::max(margins.top(), LeastMargin),
                std::max(margins.right(), LeastMargin), std::max(margins.bottom(), LeastMargin)),
      QPageLayout::Millimeter);
}

QFont ReportFont(double points, bool bold = false) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Black on white whatever the screen's palette.
SectionColours PrintColours() {
  return {Qt::white,
          Qt::black,
          QColor(0xe4, 0xe4, 0xe4),
          QColor(0xc4, 0xc4, 0xc4),
          QColor(0x60, 0x60, 0x60),
          QColor(0x10, 0x40, 0xa0)};
}

struct Part {
  const PartitionRecord* partition;
  int number;
};

// Lays the report out from the top of each page down and, given a painter, draws it. A first run
// without one counts the pages, which the second writes in each page's foot.
class ReportWriter {
 public:
  ReportWriter(QPagedPaintDevice& printer, QPainter* painter, int page_count,
               WorkProgress* progress)
      : printer_(printer),
        painter_(painter),
        page_count_(page_count),
        progress_(progress),
        body_(ReportFont(9)),
        bold_(ReportFont(9, true)),
        title_(ReportFont(14, true)) {
    const QRectF page = printer.pageLayout().paintRectPixels(printer.logicalDpiX());
    width_ = page.width();
    line_ = QFontMetricsF(body_, &printer).height() * 1.3;
    bottom_ = page.height() - 2 * line_;  // the foot below
    columns_ = {0, 0.46, 0.58, 0.72, 0.86, 1.0};
  }

  int Pages() const { return page_; }
  bool Cancelled() const { return cancelled_; }

  void Title(QDate date, std::size_t partitions) {
    Room(line_ * 6);
    if (painter_) {
      painter_->setFont(title_);
      Text(QRectF(0, top_, width_, line_ * 1.6), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("Brevando — топлинни загуби през преградите"));
      painter_->setFont(body_);
      Text(Line(1.6), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("Дата: %1    Прегради: %2")
               .arg(date.toString(Qt::ISODate))
               .arg(partitions));
      Text(Line(2.6), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("Слоевете на всяка преграда са в реда на въвеждане, отвътре навън."));
      Text(Line(3.6), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("Повърхностни съпротивления: Rsi = 1/αi = 0.125 m²K/W вътре, "
                          "Rse = 1/αe = 0.0417 m²K/W вън."));
    }
    top_ += line_ * 5.2;
  }

  // The partition's heading, inputs and table, kept with its first row, the rows one by one, the
  // figures and, when asked, the picture.
  void Partition(const Part& part, bool picture) {
    if (cancelled_) return;
    const std::size_t layers = part.partition->layer_lines.size();
    std::optional<PartitionSheet> sheet;
    if (painter_) sheet = MakeSheet(*part.partition);
    Room(line_ * 4);
    if (painter_) {
      painter_->setFont(bold_);
      Text(Line(0), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("Преграда %1").arg(part.number));
      painter_->setFont(body_);
      Text(Line(1), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("Дължина %1, височина/ширина %2, A = %3; вътре %4, вън %5, ΔT = %6")
               .arg(sheet->length, sheet->height, sheet->area, sheet->inside, sheet->outside,
                    sheet->difference));
    }
    top_ += 2 * line_;
    table_ = true;
    TableHeader();
    const std::size_t rows = 2 * layers + 5;
    for (std::size_t row = 0; row < rows; ++row) {
      Room(line_);
      if (painter_) Row(sheet->rows[row]);
      top_ += line_;
    }
    table_ = false;
    Room(line_ * 1.6);
    if (painter_) {
      Text(Line(0.2), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("ΣR = %1, Rобщо = %2 m²K/W;  U = %3 W/m²K;  q = %4 W/m²;  Загуби: %5 W")
               .arg(sheet->layer_resistance, sheet->total_resistance, sheet->U, sheet->heat_flux,
                    sheet->loss));
    }
    top_ += line_ * 1.8;
    if (picture) {
      const double height = std::min(width_ * 0.45, bottom_ * 0.5);
      Room(height);
      if (painter_) {
        painter_->setFont(body_);
        DrawSection(*painter_, QRectF(0, top_, width_, height), *sheet, PrintColours());
      }
      top_ += height + line_;
    }
  }

  void Total(const std::optional<std::u16string>& total) {
    Room(line_ * 2);
    if (painter_) {
      painter_->setFont(bold_);
      Text(Line(0.5), Qt::AlignLeft | Qt::AlignVCenter,
           QStringLiteral("Общо загуби на мощност: ") +
               (total ? ToQString(*total) : QStringLiteral("извън обхвата на числата")));
    }
    top_ += line_ * 2;
  }

  void Finish() { Foot(); }

 private:
  QRectF Line(double at) const { return QRectF(0, top_ + at * line_, width_, line_); }

  void Text(const QRectF& box, Qt::Alignment alignment, const QString& text) {
    const QFontMetricsF metrics(painter_->font(), painter_->device());
    painter_->drawText(box, alignment | Qt::TextSingleLine,
                       metrics.elidedText(text, Qt::ElideRight, box.width()));
  }

  void TableHeader() {
    Room(line_ * 2);  // with its first row
    if (painter_) {
      painter_->setFont(bold_);
      const QStringList columns = SectionColumns();
      Cells({QStringLiteral("Място / слой"), columns[1], columns[2], columns[3], columns[4]});
      painter_->setFont(body_);
      painter_->setPen(QPen(Qt::black, 0));
      painter_->drawLine(QPointF(0, top_ + line_), QPointF(width_, top_ + line_));
    }
    top_ += line_;
  }

  void Row(const SectionRow& row) {
    Cells({row.place, row.thickness, row.conductivity, row.resistance, row.temperature});
  }

  void Cells(const std::array<QString, 5>& cells) {
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const double left = columns_[column] * width_;
      const double right = columns_[column + 1] * width_ - line_ * 0.4;
      Text(QRectF(left, top_, right - left, line_),
           (column ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, cells[column]);
    }
  }

  // A new page when the next height would not fit on this one; a table goes on under its header.
  void Room(double height) {
    if (top_ == 0 || top_ + height <= bottom_) return;
    Foot();
    ++page_;
    top_ = 0;
    if (painter_) {
      printer_.newPage();
      if (progress_) cancelled_ = !progress_->KeepGoing(static_cast<std::size_t>(page_ - 1));
    }
    if (table_) TableHeader();
  }

  void Foot() {
    if (!painter_) return;
    painter_->setFont(body_);
    Text(QRectF(0, bottom_ + line_, width_, line_), Qt::AlignHCenter | Qt::AlignVCenter,
         QStringLiteral("Страница %1 от %2").arg(page_).arg(page_count_));
  }

  QPagedPaintDevice& printer_;
  QPainter* painter_;
  int page_count_;
  WorkProgress* progress_;
  QFont body_, bold_, title_;
  double width_ = 0, line_ = 0, bottom_ = 0, top_ = 0;
  std::array<double, 6> columns_{};
  int page_ = 1;
  bool table_ = false;
  bool cancelled_ = false;
};

void Lay(ReportWriter& writer, std::span<const Part> parts, bool pictures, QDate date,
         const std::optional<std::optional<std::u16string>>& total) {
  writer.Title(date, parts.size());
  for (const Part& part : parts) {
    writer.Partition(part, pictures);
    if (writer.Cancelled()) return;
  }
  if (total) writer.Total(*total);
  writer.Finish();
}

using Total = std::optional<std::optional<std::u16string>>;

bool Whole(const Outcome<Ending>& printed) {
  const auto* ending = std::get_if<Ending>(&printed);
  return ending && *ending == Ending::Whole;
}

// Draws the report on the device: whole, or cancelled by the user at a page's end.
Outcome<Ending> Draw(std::span<const Part> parts, bool pictures, QDate date, const Total& total,
                     QPagedPaintDevice& device, int pages, WorkProgress& progress) {
  QPainter painter;
  if (!painter.begin(&device)) {
    return Fault{QStringLiteral("печатът не може да започне.")};
  }
  ReportWriter writer(device, &painter, pages, &progress);
  Lay(writer, parts, pictures, date, total);
  if (writer.Cancelled()) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
    painter.end();
    return Ending::Cancelled;
  }
  if (!painter.end()) return Fault{QStringLiteral("печатът не можа да завърши.")};
  return Ending::Whole;
}

// A report asked into a PDF file is written through a PDF writer into a file beside it, which
// takes the earlier file's place only when the whole report reached it.
Outcome<Ending> PrintToPdf(std::span<const Part> parts, bool pictures, QDate date,
                           const Total& total, QPrinter& printer, int pages,
                           QWidget* progress_parent) {
  ReplacingFile file(printer.outputFileName());
  if (auto opened = file.Open(); std::holds_alternative<Fault>(opened)) {
    return std::get<Fault>(opened);
  }
  WorkProgress progress(progress_parent, QStringLiteral("Печат на отчета..."), pages);
  Outcome<Ending> drawn = Ending::Whole;
  {
    QPdfWriter pdf(&file.Device());
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    pdf.setCreator(QStringLiteral("Brevando"));
    pdf.setTitle(printer.docName());
    drawn = Draw(parts, pictures, date, total, pdf, pages, progress);
  }
  if (!Whole(drawn)) return drawn;
  progress.Finishing(QStringLiteral("Отчетът се записва..."));
  if (auto done = file.Commit(); std::holds_alternative<Fault>(done)) return std::get<Fault>(done);
  return Ending::Whole;
}

Outcome<Ending> PrintOnPrinter(std::span<const Part> parts, bool pictures, QDate date,
                               const Total& total, QPrinter& printer, int pages,
                               QWidget* progress_parent) {
  if (!printer.isValid()) return Fault{QStringLiteral("принтерът не е достъпен.")};
  WorkProgress progress(progress_parent, QStringLiteral("Печат на отчета..."), pages);
  auto drawn = Draw(parts, pictures, date, total, printer, pages, progress);
  if (Whole(drawn) && printer.printerState() == QPrinter::Error) {
    return Fault{QStringLiteral("принтерът съобщи за грешка.")};
  }
  return drawn;
}

// The box of a print that failed, once its progress is gone.
void WarnOfPrint(const Outcome<Ending>& printed, const QPrinter& printer, QWidget* parent) {
  const auto* fault = std::get_if<Fault>(&printed);
  if (!fault) return;
  const QString where =
      printer.outputFileName().isEmpty()
          ? QStringLiteral("Отчетът не може да се отпечата на принтера ") + printer.printerName()
          : QStringLiteral("Отчетът не може да се запише във файла ") +
                QDir::toNativeSeparators(printer.outputFileName());
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Грешка при печат:"),
                  where + QStringLiteral("\r\n") + fault->reason, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Outcome<Ending> Print(std::span<const Part> parts, bool pictures, QDate date, const Total& total,
                      QPrinter& printer, QWidget* progress_parent) {
  WidenMargins(printer);
  ReportWriter counter(printer, nullptr, 0, nullptr);
  Lay(counter, parts, pictures, date, total);
  const int pages = counter.Pages();
  const bool to_file = !printer.outputFileName().isEmpty();
  const auto printed =
      to_file ? PrintToPdf(parts, pictures, date, total, printer, pages, progress_parent)
              : PrintOnPrinter(parts, pictures, date, total, printer, pages, progress_parent);
  WarnOfPrint(printed, printer, progress_parent);
  return printed;
}

}  // namespace

Outcome<Ending> PrintReport(const Building& building, QPrinter& printer, QWidget* progress_parent,
                            QDate date) {
  std::vector<Part> parts;
  parts.reserve(building.Partitions().size());
  int number = 0;
  for (const PartitionRecord& partition : building.Partitions())
    parts.push_back({&partition, ++number});
  // An empty building has no total to give.
  const Total total = building.Empty() ? Total() : Total(BuildingTotalText(building));
  return Print(parts, false, date, total, printer, progress_parent);
}

Outcome<Ending> PrintPartition(const PartitionRecord& partition, int number, QPrinter& printer,
                               QWidget* progress_parent, QDate date) {
  const Part part{&partition, number};
  return Print({&part, 1}, true, date, std::nullopt, printer, progress_parent);
}

}  // namespace brevando
