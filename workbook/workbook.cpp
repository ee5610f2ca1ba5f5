/*
 * Turns a building into a two-sheet workbook and puts it at the given path. The sheets are filled
 * strictly downwards through Sheet, which shares one set of number formats between them, because
 * the library keeps only the current row in memory. The finished file is then read back from a
 * temporary folder and handed to ReplacingFile, whose Commit is the last step, so each earlier
 * failure returns before it.
 */
#include "workbook.h"

#include <xlsxwriter.h>

#ifndef _WIN32
#include <clocale>
#endif

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "building_figures.h"
#include "file_reason.h"
#include "losses_sum.h"
#include "number_text.h"
#include "qt_text.h"
#include "quantity_text.h"
#include "replacing_file.h"

namespace brevando {
namespace {

#ifndef _WIN32
// libxlsxwriter prints numbers with the C library, whose decimal mark follows the locale: 2.5 would
// be written "2,5" in a Bulgarian one, which no spreadsheet reads. While it lives, this thread
// prints numbers as the C locale does.
class CNumbers {
 public:
  CNumbers() {
    // Works on a copy because the global locale itself may not be the base of newlocale. On
    // success newlocale takes the copy over; on failure the copy is still ours to free.
    if (const locale_t current = duplocale(LC_GLOBAL_LOCALE)) {
      numbers_ = newlocale(LC_NUMERIC_MASK, "C", current);
      if (!numbers_) freelocale(current);
    }
    if (numbers_) before_ = uselocale(numbers_);
  }
  // The earlier locale goes back first: a locale still in use by the thread must not be freed.
  // uselocale acts on the calling thread, so the object has to end on the thread that made it.
  ~CNumbers() {
    if (!numbers_) return;
    uselocale(before_);
    freelocale(numbers_);
  }
  // A copy would free the same locale a second time.
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

 private:
  locale_t numbers_ = static_cast<locale_t>(nullptr);
  locale_t before_ = static_cast<locale_t>(nullptr);
};
#endif

// The library takes its strings as UTF-8. The size is passed along because a view need not end in
// a null.
std::string Utf8(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// The cells of one sheet, each number with the format of its quantity, made once per format.
class Sheet {
 public:
  Sheet(lxw_workbook& book, const char* name, std::map<std::string, lxw_format*>& formats,
        lxw_format& heading)
      : book_(book),
        sheet_(*workbook_add_worksheet(&book, name)),
        formats_(formats),
        heading_(heading) {}

  // Takes row 0 and freezes it, so data starts at row 1.
  void Headings(std::initializer_list<const char*> headings) {
    lxw_col_t column = 0;
    for (const char* text : headings) {
      worksheet_write_string(&sheet_, 0, column++, text, &heading_);
    }
    worksheet_freeze_panes(&sheet_, 1, 0);
  }

  // Empty text leaves the cell unwritten.
  void Text(lxw_row_t row, lxw_col_t column, const std::string& text,
            lxw_format* format = nullptr) {
    if (!text.empty()) worksheet_write_string(&sheet_, row, column, text.c_str(), format);
  }

  void Number(lxw_row_t row, lxw_col_t column, double value, const std::string& format) {
    worksheet_write_number(&sheet_, row, column, value, Format(format));
  }

  // The format depends on the value as well as the quantity, so two cells of one column may differ
  // in form.
  void Figure(lxw_row_t row, lxw_col_t column, Quantity quantity, double value) {
    Number(row, column, value, QuantityCellFormat(quantity, value));
  }

  void Widths(std::initializer_list<double> widths) {
    lxw_col_t column = 0;
    for (const double width : widths) {
      worksheet_set_column(&sheet_, column, column, width, nullptr);
      ++column;
    }
  }

 private:
  // Looking up a new key inserts a null pointer, so null means "not made yet", and the reference
  // lets the new format land in the map. The workbook owns the formats; the map only points to
  // them.
  lxw_format* Format(const std::string& number_format) {
    lxw_format*& format = formats_[number_format];
    if (!format) {
      format = workbook_add_format(&book_);
      format_set_num_format(format, number_format.c_str());
    }
    return format;
  }

  lxw_workbook& book_;
  lxw_worksheet& sheet_;
  std::map<std::string, lxw_format*>& formats_;
  lxw_format& heading_;
};

void WriteBuildingSheet(Sheet& sheet, const Building& building, lxw_format& bold) {
  sheet.Headings(
      {"№", "Наименование", "L (m)", "H (m)", "A (m²)", "Слоеве", "U (W/m²K)", "Q (W)", "Дял (%)"});
  const std::vector<std::optional<double>> shares = LossShares(building);
  lxw_row_t row = 1;
  for (std::size_t p = 0; p < building.Partitions().size(); ++p, ++row) {
    const PartitionRecord& partition = building.Partitions()[p];
    const PartitionFigures& figures = partition.figures;
    // Numbers start at 1 for the reader: p = 0 is shown as 1.
    sheet.Number(row, 0, static_cast<double>(p + 1), "0");
    sheet.Text(row, 1, Utf8(partition.name));
    // The sides are held as entered text, so they are parsed to become numeric cells.
    sheet.Number(row, 2, ParseNumber(partition.texts.length), "General");
    sheet.Number(row, 3, ParseNumber(partition.texts.height), "General");
    sheet.Figure(row, 4, Quantity::Area, figures.A);
    sheet.Number(row, 5, static_cast<double>(partition.layers.size()), "0");
    sheet.Figure(row, 6, Quantity::Transmittance, figures.U);
    // Rounds down, not to the nearest: 1234.9 is stored as 1234.
    sheet.Number(row, 7, std::floor(figures.Q), "0");
    // A partition without a share gets a blank cell, not a zero.
    if (shares[p]) sheet.Figure(row, 8, Quantity::Share, *shares[p]);
  }
  const std::optional<std::u16string> total = BuildingTotalText(building);
  // Leaves one blank row: three partitions fill rows 1 to 3, and the total goes to row 5.
  ++row;
  sheet.Text(row, 0, "Общо загуби на мощност (kW):", &bold);
  // The total arrives as text and is parsed back into a number. It stands in the Q column but in
  // kW, as its label says, while the cells above are in W. Without a total, a message takes its
  // place.
  if (total) {
    sheet.Number(row, 7, ParseNumber(*total), "General");
  } else {
    sheet.Text(row, 7, "извън обхвата на числата");
  }
}

void WriteLayerSheet(Sheet& sheet, const Building& building) {
  sheet.Headings({"Преграда", "Слой", "Материал", "d (m)", "λ (W/m.K)", "R (m²K/W)",
                  "θ вътрешна страна (°C)", "θ външна страна (°C)"});
  lxw_row_t row = 1;
  // The row counter is captured by reference and runs on across partitions, so the layers of all
  // of them form one unbroken table.
  ForEachLayerFigureRow(building, [&sheet, &row](const LayerFigureRow& layer) {
    sheet.Number(row, 0, static_cast<double>(layer.partition + 1), "0");
    sheet.Number(row, 1, static_cast<double>(layer.layer + 1), "0");
    sheet.Text(row, 2, Utf8(layer.material));
    sheet.Figure(row, 3, Quantity::Thickness, layer.thickness);
    sheet.Number(row, 4, layer.conductivity, "General");
    sheet.Figure(row, 5, Quantity::Resistance, layer.resistance);
    sheet.Figure(row, 6, Quantity::Temperature, layer.inner_face);
    sheet.Figure(row, 7, Quantity::Temperature, layer.outer_face);
    ++row;
  });
}

}  // namespace

Outcome<Done> WriteWorkbook(const Building& building, const QString& path) {
  // libxlsxwriter writes a file by name; it is written in a folder of its own and then takes the
  // earlier workbook's place in one step, so that a failure leaves that one whole and nothing
  // beside it.
  ReplacingFile target(path);
  // Opened before any other work, so that a fault here costs nothing.
  if (auto opened = target.Open(); std::holds_alternative<Fault>(opened)) return opened;
  // Removes the folder and its contents on every way out. It is declared before the file read from
  // it, so that file is closed first.
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return Fault{QStringLiteral("таблицата не може да се създаде.")};
  const QString written = scratch.filePath(QStringLiteral("book.xlsx"));
  {
#ifndef _WIN32
    // Must live until after workbook_close: numbers are printed both while rows are flushed and at
    // closing.
    const CNumbers numbers;
#endif
    const std::string name = QFile::encodeName(written).toStdString();
    lxw_workbook_options options{};
    // Each row is flushed when a later one begins, and cells can't be added to it afterwards. Both
    // writers therefore only move down.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(name.c_str(), &options);
    if (!book) return Fault{QStringLiteral("таблицата не може да се създаде.")};
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    // Shared by both sheets, since formats belong to the workbook.
    std::map<std::string, lxw_format*> formats;
    Sheet building_sheet(*book, "Сграда", formats, *bold);
    // Widths are in characters, one per heading, from the first column on.
    building_sheet.Widths({6, 30, 10, 10, 12, 8, 12, 14, 10});
    WriteBuildingSheet(building_sheet, building, *bold);
    Sheet layer_sheet(*book, "Слоеве", formats, *bold);
    layer_sheet.Widths({10, 7, 30, 10, 11, 11, 14, 14});
    WriteLayerSheet(layer_sheet, building);
    // Closing writes the file and frees the workbook even when it fails, so the sheets and formats
    // must not be used past this point.
    if (const lxw_error closed = workbook_close(book); closed != LXW_NO_ERROR) {
      return Fault{QStringLiteral("таблицата не можа да се запише: ") +
                   QString::fromUtf8(lxw_strerror(closed))};
    }
  }
  QFile file(written);
  if (!file.open(QIODevice::ReadOnly)) return Fault{FileSystemReason(file, errno)};
  const QByteArray bytes = file.readAll();
  // readAll reports no error of its own; a short read shows only in the size.
  if (bytes.size() != file.size()) return Fault{FileSystemReason(file, errno)};
  if (auto done = target.Write(bytes); std::holds_alternative<Fault>(done)) return done;
  return target.Commit();
}

}  // namespace brevando
