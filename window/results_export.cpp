/*
 * Takes the results out of the window's widgets, to the clipboard or to paper. For printing, texts
 * and fonts are first gathered into a ResultsPage, which a PageWriter then lays out from top to
 * bottom, so the drawing code touches no widget.
 */
#include "results_export.h"

#include "results_text.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace brevando {
namespace {

const QString DocumentName = QStringLiteral("Brevando");

// Draws text on the page from the top down, starting a new sheet when a line does not fit.
class PageWriter {
 public:
  // The painter's origin is already the corner of the printable area, so only the height of page_
  // is used.
  explicit PageWriter(QPrinter& printer)
      : printer_(printer),
        painter_(&printer),
        page_(printer.pageLayout().paintRectPixels(printer.resolution())) {}

  void Write(const QString& text, const QFont& font) {
    // Measured for the printer, since screen metrics would not fit its resolution.
    const QFontMetrics metrics(font, &printer_);
    // top_ > 0 keeps a line taller than the sheet from leaving an empty sheet before it.
    if (top_ > 0 && top_ + metrics.height() > page_.height()) {
      printer_.newPage();
      top_ = 0;
    }
    painter_.setFont(font);
    // drawText takes the baseline, hence the ascent.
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

// The list becomes the parent and deletes this object; the frame and labels are only referred to
// and must outlive its use.
ResultsExport::ResultsExport(QAbstractItemView& list, const QGroupBox& frame,
                             const QLabel& total_caption, const QLabel& total)
    : QObject(&list), list_(list), frame_(frame), total_caption_(total_caption), total_(total) {}

ResultsPage ResultsExport::Page() const {
  QFont heading_font = frame_.font();
  heading_font.setBold(true);
  // A total of blanks alone trims to empty, and PrintResults then leaves out its caption too.
  return {
      {DocumentName + QStringLiteral(" — ") + frame_.title(), heading_font},
      AllLines(list_),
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
  // The widgets are read only after the dialog is accepted.
  if (dialog.exec() == QDialog::Accepted) PrintResults(Page(), printer);
}

}  // namespace brevando
