#include "report.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "losses_sum.h"
#include "number_text.h"
#include "partition_sheet.h"
#include "qt_text.h"
#include "replacing_file.h"
#include "section_picture.h"
#include "surface_resistances.h"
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

// What the first page says of the building; a partition's own report has none of it.
struct Heading {
  QString file_name;
  std::optional<std::u16string> total;  // as "Сумирай всичко" gives it
  std::vector<std::optional<double>> shares;
};

// "18.12.2026 г.", whatever the locale.
QString BulgarianDate(QDate date) {
  return date.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" г.");
}

// The columns of a table, as shares of the page's width from the left.
using Columns = std::vector<double>;
const Columns SectionTableColumns = {0, 0.46, 0.58, 0.72, 0.86, 1.0};
const Columns SummaryColumns = {0, 0.05, 0.30, 0.45, 0.56, 0.65, 0.77, 0.89, 1.0};

QStringList SummaryHeadings() {
  return {"№", "Наименование", "L × H (m)", "A (m²)", "Слоеве", "U (W/m²K)", "Q (W)", "Дял (%)"};
}

QStringList SummaryCells(const Part& part, const std::optional<double>& share) {
  const PartitionRecord& partition = *part.partition;
  const auto typed = [](const std::u16string& text) {
    const QString trimmed = ToQString(text).trimmed();
    return trimmed.isEmpty() ? QStringLiteral("0") : trimmed;
  };
  return {QString::number(part.number),
          ToQString(partition.name),
          typed(partition.texts.length) + QStringLiteral(" × ") + typed(partition.texts.height),
          FigureText(Quantity::Area, partition.figures.A),
          QString::number(partition.layers.size()),
          FigureText(Quantity::Transmittance, partition.figures.U),
          ToQString(TrimmedNumberText(std::floor(partition.figures.Q))),
          share ? FigureText(Quantity::Share, *share) : QStringLiteral("—")};
}

QString SurfaceResistancesText() {
  return QStringLiteral(
             "Повърхностни съпротивления: Rsi = 1/αi = %1 m²K/W вътре, "
             "Rse = 1/αe = %2 m²K/W вън.")
      .arg(FigureText(Quantity::Resistance, InsideSurfaceResistance),
           FigureText(Quantity::Resistance, OutsideSurfaceResistance));
}

QString InputsText(const PartitionSheet& sheet) {
  return QStringLiteral("Дължина %1, височина/ширина %2, A = %3; вътре %4, вън %5, ΔT = %6")
      .arg(sheet.length, sheet.height, sheet.area, sheet.inside, sheet.outside, sheet.difference);
}

QString FiguresText(const PartitionSheet& sheet) {
  return QStringLiteral("ΣR = %1, Rобщо = %2 m²K/W;  U = %3 W/m²K;  q = %4 W/m²;  Загуби: %5 W")
      .arg(sheet.layer_resistance, sheet.total_resistance, sheet.U, sheet.heat_flux, sheet.loss);
}

// One piece of the report as it is placed: a line of text, a table's heading or row, a picture.
// Pieces that must stay on one page with the next say so; a table's heading comes again at the top
// of each page the table goes on to.
struct Piece {
  enum class Kind { Title, Line, BoldLine, TableHeading, TableRow, Picture, Gap };
  Kind kind;
  double height;
  QString text;                                // of a line
  QStringList cells;                           // of a table's heading or row
  const Columns* columns = nullptr;            // of a table's heading or row
  const PartitionRecord* partition = nullptr;  // of a picture
  int keep_with = 0;   // how many pieces after this one stay on its page, when they fit on one
  int keep_least = 1;  // how many of them stay with it when they do not
  int table = -1;      // the heading of the table a row belongs to
};

// Measures the report's pieces with the printer's fonts, places them on pages, and draws them.
class ReportLayout {
 public:
  explicit ReportLayout(QPrinter& printer)
      : printer_(printer),
        body_(ReportFont(9)),
        bold_(ReportFont(9, true)),
        title_(ReportFont(14, true)),
        body_metrics_(body_, &printer),
        bold_metrics_(bold_, &printer) {
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    width_ = page.width();
    line_ = body_metrics_.height() * 1.3;
    bottom_ = page.height() - 2 * line_;  // the foot below
  }

  void Title(const QString& text) { Add({Piece::Kind::Title, line_ * 1.6, text, {}}); }
  void Line(const QString& text, bool bold = false) {
    Add({bold ? Piece::Kind::BoldLine : Piece::Kind::Line, TextHeight(text, bold), text, {}});
  }
  void Gap(double lines) { Add({Piece::Kind::Gap, line_ * lines, {}, {}}); }
  void TableHeading(const QStringList& cells, const Columns& columns) {
    table_ = static_cast<int>(pieces_.size());
    Piece piece{Piece::Kind::TableHeading, RowHeight(cells, columns, true), {}, cells};
    piece.columns = &columns;
    Add(std::move(piece));
  }
  void TableRow(const QStringList& cells, const Columns& columns) {
    Piece piece{Piece::Kind::TableRow, RowHeight(cells, columns, false), {}, cells};
    piece.columns = &columns;
    piece.table = table_;
    Add(std::move(piece));
  }
  void Picture(const PartitionRecord& partition) {
    Piece piece{Piece::Kind::Picture, std::min(width_ * 0.45, bottom_ * 0.5) + line_, {}, {}};
    piece.partition = &partition;
    Add(std::move(piece));
  }
  // The last pieces added, from the one count back, stay together.
  void KeepLast(int count) {
    const std::size_t first = pieces_.size() - static_cast<std::size_t>(count);
    pieces_[first].keep_with = std::max(pieces_[first].keep_with, count - 1);
  }
  std::size_t Size() const { return pieces_.size(); }
  void KeepFrom(std::size_t first, int least) {
    pieces_[first].keep_with = static_cast<int>(pieces_.size() - first - 1);
    pieces_[first].keep_least = std::min(least, pieces_[first].keep_with);
  }

  // The page of each piece and its top on it; gives the number of pages.
  int Paginate() {
    tops_.assign(pieces_.size(), 0);
    pages_.assign(pieces_.size(), 1);
    int page = 1;
    double top = 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const Piece& piece = pieces_[i];
      double together = 0;
      for (std::size_t k = i; k <= i + static_cast<std::size_t>(piece.keep_with); ++k) {
        together += pieces_[k].height;
      }
      // Together when they fit on a page; otherwise the least of them.
      if (together > bottom_ && piece.keep_with > 0) {
        together = 0;
        for (std::size_t k = i; k <= i + static_cast<std::size_t>(piece.keep_least); ++k) {
          together += pieces_[k].height;
        }
      }
      if (top > 0 && top + together > bottom_) {
        ++page;
        top = 0;
        if (piece.table >= 0) top += pieces_[static_cast<std::size_t>(piece.table)].height;
      }
      tops_[i] = top;
      pages_[i] = page;
      top += piece.height;
    }
    page_count_ = page;
    return page;
  }

  // Gives false when the progress was cancelled.
  // device: the printer, or a PDF writer of the printer's page layout and resolution.
  bool Draw(QPainter& painter, QPagedPaintDevice& device, WorkProgress& progress) {
    painter_ = &painter;
    int page = 1;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      const Piece& piece = pieces_[i];
      if (pages_[i] != page) {
        Foot(page);
        page = pages_[i];
        device.newPage();
        if (!progress.KeepGoing(static_cast<std::size_t>(page - 1))) return false;
        if (piece.table >= 0) DrawPiece(pieces_[static_cast<std::size_t>(piece.table)], 0);
      }
      DrawPiece(piece, tops_[i]);
    }
    Foot(page);
    return true;
  }

  double Width() const { return width_; }
  double LineHeight() const { return line_; }

 private:
  void Add(Piece piece) { pieces_.push_back(std::move(piece)); }

  const QFontMetricsF& Metrics(bool bold) const { return bold ? bold_metrics_ : body_metrics_; }

  // A text wider than its room wraps, at words where it can and anywhere where it must.
  double WrappedHeight(const QString& text, double width, bool bold) const {
    const QFontMetricsF& metrics = Metrics(bold);
    if (metrics.horizontalAdvance(text) <= width) return metrics.height();
    return metrics
        .boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap | Qt::TextWrapAnywhere, text)
        .height();
  }

  double TextHeight(const QString& text, bool bold) const {
    return WrappedHeight(text, width_, bold) + (line_ - body_metrics_.height());
  }

  QRectF CellBox(const Columns& columns, std::size_t column, double top, double height) const {
    const double left = columns[column] * width_;
    const double right = columns[column + 1] * width_ - line_ * 0.4;
    return QRectF(left, top, right - left, height);
  }

  double RowHeight(const QStringList& cells, const Columns& columns, bool bold) const {
    double height = Metrics(bold).height();
    for (qsizetype column = 0; column < cells.size(); ++column) {
      const double width = CellBox(columns, static_cast<std::size_t>(column), 0, 0).width();
      height = std::max(height, WrappedHeight(cells[column], width, bold));
    }
    return height + (line_ - body_metrics_.height());
  }

  void DrawText(const QRectF& box, Qt::Alignment alignment, const QString& text) {
    painter_->drawText(box, alignment | Qt::TextWordWrap | Qt::TextWrapAnywhere, text);
  }

  void DrawPiece(const Piece& piece, double top) {
    const QRectF box(0, top, width_, piece.height);
    switch (piece.kind) {
      case Piece::Kind::Title:
        painter_->setFont(title_);
        DrawText(box, Qt::AlignLeft | Qt::AlignVCenter, piece.text);
        break;
      case Piece::Kind::Line:
      case Piece::Kind::BoldLine:
        painter_->setFont(piece.kind == Piece::Kind::BoldLine ? bold_ : body_);
        DrawText(box, Qt::AlignLeft | Qt::AlignVCenter, piece.text);
        break;
      case Piece::Kind::TableHeading:
      case Piece::Kind::TableRow: {
        const bool heading = piece.kind == Piece::Kind::TableHeading;
        painter_->setFont(heading ? bold_ : body_);
        for (qsizetype column = 0; column < piece.cells.size(); ++column) {
          const bool words = column == 0 || (piece.columns == &SummaryColumns && column == 1);
          DrawText(CellBox(*piece.columns, static_cast<std::size_t>(column), top, piece.height),
                   (words ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop, piece.cells[column]);
        }
        if (heading) {
          painter_->setPen(QPen(Qt::black, 0));
          painter_->drawLine(QPointF(0, top + piece.height), QPointF(width_, top + piece.height));
        }
        break;
      }
      case Piece::Kind::Picture:
        painter_->setFont(body_);
        DrawSection(*painter_, QRectF(0, top, width_, piece.height - line_),
                    MakeSheet(*piece.partition), PrintColours());
        break;
      case Piece::Kind::Gap:
        break;
    }
  }

  void Foot(int page) {
    painter_->setFont(body_);
    painter_->drawText(QRectF(0, bottom_ + line_, width_, line_),
                       Qt::AlignHCenter | Qt::AlignVCenter,
                       QStringLiteral("Страница %1 от %2").arg(page).arg(page_count_));
  }

  QPrinter& printer_;
  QFont body_, bold_, title_;
  QFontMetricsF body_metrics_, bold_metrics_;
  double width_ = 0, line_ = 0, bottom_ = 0;
  std::vector<Piece> pieces_;
  std::vector<double> tops_;
  std::vector<int> pages_;
  int page_count_ = 1;
  int table_ = -1;
  QPainter* painter_ = nullptr;
};

void LayTitle(ReportLayout& layout, QDate date, std::size_t partitions, const Heading* heading) {
  layout.Title(QStringLiteral("Brevando — топлинни загуби през преградите"));
  if (heading) {
    layout.Line(QStringLiteral("Файл: ") + (heading->file_name.isEmpty()
                                                ? QStringLiteral("сградата не е запазена")
                                                : heading->file_name));
  }
  layout.Line(QStringLiteral("Дата: %1    Прегради: %2").arg(BulgarianDate(date)).arg(partitions));
  layout.Line(QStringLiteral("Слоевете на всяка преграда са в реда на въвеждане, отвътре навън."));
  layout.Line(SurfaceResistancesText());
  layout.Gap(0.6);
}

void LaySummary(ReportLayout& layout, std::span<const Part> parts, const Heading& heading) {
  const std::size_t first = layout.Size();
  layout.Line(QStringLiteral("Обобщение"), true);
  layout.TableHeading(SummaryHeadings(), SummaryColumns);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    layout.TableRow(SummaryCells(parts[i], heading.shares[i]), SummaryColumns);
    if (i == 0) layout.KeepFrom(first, 2);
  }
  layout.Gap(0.3);
  layout.Line(
      QStringLiteral("Общо загуби на мощност: ") +
          (heading.total ? ToQString(*heading.total) : QStringLiteral("извън обхвата на числата")),
      true);
  layout.KeepLast(3);  // the last row, the gap and the total
  layout.Gap(1);
}

// The partition's heading, inputs, table and figures on one page when they fit; else its heading
// with the table's first row, and its last row with the figures.
void LayPartition(ReportLayout& layout, const Part& part, bool picture) {
  const PartitionSheet sheet = MakeSheet(*part.partition);
  const std::size_t first = layout.Size();
  layout.Line(PartitionTitle(part.number, part.partition->name), true);
  layout.Line(InputsText(sheet));
  layout.TableHeading(SectionColumns(), SectionTableColumns);
  for (const SectionRow& row : sheet.rows) layout.TableRow(SectionCells(row), SectionTableColumns);
  layout.Gap(0.2);
  layout.Line(FiguresText(sheet));
  layout.KeepLast(3);  // the last row, the gap and the figures
  layout.Gap(0.6);
  layout.KeepFrom(first, 3);  // the heading, the inputs, the table's heading and first row
  if (picture) layout.Picture(*part.partition);
}

bool Whole(const Outcome<Ending>& printed) {
  const auto* ending = std::get_if<Ending>(&printed);
  return ending && *ending == Ending::Whole;
}

// Draws the laid out report on the device: whole, or cancelled by the user at a page's end.
Outcome<Ending> Draw(ReportLayout& layout, QPagedPaintDevice& device, WorkProgress& progress) {
  QPainter painter;
  if (!painter.begin(&device)) return Fault{QStringLiteral("печатът не може да започне.")};
  if (!layout.Draw(painter, device, progress)) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
    painter.end();
    return Ending::Cancelled;
  }
  if (!painter.end()) return Fault{QStringLiteral("печатът не можа да завърши.")};
  return Ending::Whole;
}

// A report asked into a PDF file is written through a PDF writer into a file beside it, which
// takes the earlier file's place only when the whole report reached it.
Outcome<Ending> PrintToPdf(ReportLayout& layout, int pages, QPrinter& printer,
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
    drawn = Draw(layout, pdf, progress);
  }
  if (!Whole(drawn)) return drawn;
  progress.Finishing(QStringLiteral("Отчетът се записва..."));
  if (auto done = file.Commit(); std::holds_alternative<Fault>(done)) return std::get<Fault>(done);
  return Ending::Whole;
}

Outcome<Ending> PrintOnPrinter(ReportLayout& layout, int pages, QPrinter& printer,
                               QWidget* progress_parent) {
  if (!printer.isValid()) return Fault{QStringLiteral("принтерът не е достъпен.")};
  WorkProgress progress(progress_parent, QStringLiteral("Печат на отчета..."), pages);
  auto drawn = Draw(layout, printer, progress);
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

Outcome<Ending> Print(std::span<const Part> parts, bool pictures, QDate date,
                      const Heading* heading, QPrinter& printer, QWidget* progress_parent) {
  WidenMargins(printer);
  ReportLayout layout(printer);
  LayTitle(layout, date, parts.size(), heading);
  // An empty building has no summary and no total.
  if (heading && !parts.empty()) LaySummary(layout, parts, *heading);
  for (const Part& part : parts) LayPartition(layout, part, pictures);
  const int pages = layout.Paginate();
  const auto printed = printer.outputFileName().isEmpty()
                           ? PrintOnPrinter(layout, pages, printer, progress_parent)
                           : PrintToPdf(layout, pages, printer, progress_parent);
  WarnOfPrint(printed, printer, progress_parent);
  return printed;
}

}  // namespace

Outcome<Ending> PrintReport(const Building& building, const QString& file_name, QPrinter& printer,
                            QWidget* progress_parent, QDate date) {
  std::vector<Part> parts;
  parts.reserve(building.Partitions().size());
  int number = 0;
  for (const PartitionRecord& partition : building.Partitions())
    parts.push_back({&partition, ++number});
  const Heading heading{file_name, BuildingTotalText(building), LossShares(building)};
  return Print(parts, false, date, &heading, printer, progress_parent);
}

Outcome<Ending> PrintPartition(const PartitionRecord& partition, int number, QPrinter& printer,
                               QWidget* progress_parent, QDate date) {
  const Part part{&partition, number};
  return Print({&part, 1}, true, date, nullptr, printer, progress_parent);
}

}  // namespace brevando
