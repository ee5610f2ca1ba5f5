// The printed report read back from its PDF file with poppler's tools: the worked partition's
// texts, a hundred partitions over numbered pages with no table row cut, the margins, the report of
// one partition with its picture, and Cancel, which leaves no file.

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>

#include "file_size_limit.h"
#include "losses_sum.h"
#include "number_text.h"
#include "outcomes.h"
#include "report.h"
#include "warning_boxes.h"
#include "worked_building.h"

using namespace brevando;
using brevando::testing::Whole;
using brevando::testing::WorkedBuilding;

namespace {

const QDate Day(2026, 12, 18);

// BREVANDO_KEEP_REPORTS=DIR keeps the printed files there, to look at.
QString KeptOr(const QTemporaryDir& dir, const QString& name) {
  const QString keep = qEnvironmentVariable("BREVANDO_KEEP_REPORTS");
  return keep.isEmpty() ? dir.filePath(name) : QDir(keep).filePath(name);
}

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of each line of the page's text, blank lines left out.
QStringList Lines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split('\n')) {
    if (!line.simplified().isEmpty()) lines << line.simplified();
  }
  return lines;
}

QStringList PageLines(const QString& pdf, int page) {
  const QString number = QString::number(page);
  return Lines(Run("pdftotext", {"-layout", "-f", number, "-l", number, pdf, "-"}));
}

int PageCount(const QString& pdf) {
  const QRegularExpressionMatch pages =
      QRegularExpression("Pages:\\s+(\\d+)").match(Run("pdfinfo", {pdf}));
  return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

void PdfPrinter(QPrinter& printer, const QString& pdf) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageSize(QPageSize(QPageSize::A4));
}

// The report of the worked partition, printed on the test's day into pdf.
bool PrintWorkedPartition(const QString& pdf) {
  QPrinter printer(QPrinter::HighResolution);
  PdfPrinter(printer, pdf);
  return Whole(PrintReport(WorkedBuilding(), "worked.brevando", printer, nullptr, Day));
}

// The worked partition's table as pdftotext lays it out.
const QStringList WorkedRows = {
    "Място / слой d (m) λ (W/m.K) R (m²K/W) θ (°C)",
    "Въздух вътре 22.0",
    "Rsi = 1/αi 0.125",
    "Вътрешна повърхност 21.0",
    "1. Азбестов картон 0.25 0.150 1.667",
    "Граница 1–2 7.4",
    "2. Вата 0.10 0.043 2.326",
    "Външна повърхност -11.7",
    "Rse = 1/αe 0.042",
    "Въздух вън -12.0",
};

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT

 private slots:
  void workedPartition() {
    QTemporaryDir dir;
    const QString pdf = KeptOr(dir, "worked.pdf");
    QVERIFY(PrintWorkedPartition(pdf));
#ifdef Q_OS_WIN
    QSKIP("poppler's tools, which read the report back, run on Linux only");
#endif
    QStringList expected = {
        "Brevando — топлинни загуби през преградите",
        "Файл: worked.brevando",
        "Дата: 18.12.2026 г. Прегради: 1",
        "Слоевете на всяка преграда са в реда на въвеждане, отвътре навън.",
        "Повърхностни съпротивления: Rsi = 1/αi = 0.125 m²K/W вътре, Rse = 1/αe = 0.042 m²K/W "
        "вън.",
        "Обобщение",
        "№ Наименование L × H (m) A (m²) Слоеве U (W/m²K) Q (W) Дял (%)",
        "1 5 × 2.5 12.50 2 0.240 102 100.0",
        "Общо загуби на мощност: 0.102 kW",
        "Преграда 1",
        "Дължина 5 m, височина/ширина 2.5 m, A = 12.50 m²; вътре 22 °C, вън -12 °C, ΔT = 34.0 K",
    };
    expected += WorkedRows;
    expected += {"ΣR = 3.992, Rобщо = 4.159 m²K/W; U = 0.240 W/m²K; q = 8.18 W/m²; Загуби: 102 W",
                 "Страница 1 от 1"};
    QCOMPARE(PageLines(pdf, 1), expected);
  }

  // The title in bold, taller than the lines under it and with more room under it than between
  // them.
  void titleStandsApart() {
    QTemporaryDir dir;
    const QString pdf = KeptOr(dir, "title.pdf");
    QVERIFY(PrintWorkedPartition(pdf));
#ifdef Q_OS_WIN
    QSKIP("poppler's tools, which read the report back, run on Linux only");
#endif
    QVERIFY(Run("pdffonts", {pdf}).contains(QRegularExpression("-Bold\\s")));
    // The top and bottom of the first lines on the page, from their words' boxes.
    QList<std::pair<double, double>> lines;
    static const QRegularExpression Word(
        R"re(<word xMin="\S+" yMin="(\S+)" xMax="\S+" yMax="(\S+)">)re");
    for (const QRegularExpressionMatch& word :
         Word.globalMatch(Run("pdftotext", {"-bbox", "-l", "1", pdf, "-"}))) {
      const std::pair<double, double> box{word.captured(1).toDouble(), word.captured(2).toDouble()};
      if (lines.isEmpty() || lines.last().first != box.first) lines << box;
      if (lines.size() == 3) break;
    }
    QCOMPARE(lines.size(), 3);
    const double title_height = lines[0].second - lines[0].first;
    const double line_height = lines[1].second - lines[1].first;
    const double under_title = lines[1].first - lines[0].second;
    const double between_lines = lines[2].first - lines[1].second;
    QVERIFY2(title_height > line_height * 1.3, qPrintable(QString::number(title_height)));
    QVERIFY2(
        under_title > between_lines,
        qPrintable(
            QString("%1 under the title, %2 between lines").arg(under_title).arg(between_lines)));
  }

  // Every page numbered of all; each row of each table whole on one line of one page, and a
  // table going on over a page under its header again. The summary comes first with the total as
  // "Сумирай всичко" gives it; no partition's heading ends a page and no figures line starts one.
  void hundredPartitions() {
#ifdef Q_OS_WIN
    QSKIP("poppler's tools, which read the report back, run on Linux only");
#endif
    QTemporaryDir dir;
    const QString pdf = KeptOr(dir, "hundred.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    Building building = WorkedBuilding(100);
    building.SetName(16, u"Северна стена на втория етаж, до стълбището");
    QVERIFY(Whole(PrintReport(building, "hundred.brevando", printer, nullptr, Day)));
    const int pages = PageCount(pdf);
    QVERIFY(pages > 5);
    QStringList all;
    static const QRegularExpression Heading("^Преграда \\d+( — .*)?$");
    for (int page = 1; page <= pages; ++page) {
      QStringList lines = PageLines(pdf, page);
      QCOMPARE(lines.last(), QString("Страница %1 от %2").arg(page).arg(pages));
      lines.removeLast();
      // A page that goes on with a table starts with its header.
      if (WorkedRows.mid(1).contains(lines.first())) QCOMPARE(lines.first(), WorkedRows.first());
      QVERIFY2(!lines.first().startsWith("ΣR = "), qPrintable(QString::number(page)));
      QVERIFY2(!Heading.match(lines.last()).hasMatch(), qPrintable(QString::number(page)));
      all += lines;
    }
    for (const QString& row : WorkedRows.mid(1)) QCOMPARE(all.count(row), 100);
    QCOMPARE(all.filter(Heading).size(), 100);
    QVERIFY(all.contains("Преграда 17 — Северна стена на втория етаж, до стълбището"));
    // A long name wraps in its cell.
    QCOMPARE(all.filter(QRegularExpression("^\\d+ 5 × 2.5 12.50 2 0.240 102 1.0$")).size(), 99);
    const qsizetype named = all.indexOf("17 Северна стена на втория 5 × 2.5 12.50 2 0.240 102 1.0");
    QVERIFY(named > 0);
    QCOMPARE(all[named + 1], QString("етаж, до стълбището"));
    const qsizetype total = all.indexOf("Общо загуби на мощност: " +
                                        QString::fromStdU16String(*BuildingTotalText(building)));
    QVERIFY(total > 100 && total < all.indexOf("Преграда 1"));
  }

  // A partition longer than a page keeps its heading with its inputs, its table's heading and
  // first row, and its last row with its figures.
  void aLongPartitionKeepsItsEnds() {
#ifdef Q_OS_WIN
    QSKIP("poppler's tools, which read the report back, run on Linux only");
#endif
    const Building building =
        testing::BuildingOf({testing::WorkedPartitionInput(), testing::ManyLayeredInput(MaxLayers),
                             testing::WorkedPartitionInput()});
    QTemporaryDir dir;
    const QString pdf = KeptOr(dir, "long.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    QVERIFY(Whole(PrintReport(building, {}, printer, nullptr, Day)));
    const int pages = PageCount(pdf);
    QVERIFY(pages >= 5);
    bool heading_seen = false, figures_seen = false;
    for (int page = 1; page <= pages; ++page) {
      const QStringList lines = PageLines(pdf, page);
      const qsizetype heading = lines.indexOf("Преграда 2");
      if (heading >= 0) {
        heading_seen = true;
        QVERIFY2(heading + 3 < lines.size(), qPrintable(QString::number(page)));
        QVERIFY(lines[heading + 1].startsWith("Дължина 4 m"));
        QCOMPARE(lines[heading + 2], WorkedRows.first());
        QCOMPARE(lines[heading + 3], QString("Въздух вътре 20.0"));
      }
      const qsizetype last_row = lines.indexOf("Въздух вън -15.0");
      if (last_row >= 0) {
        figures_seen = true;
        QVERIFY2(last_row + 1 < lines.size() - 1, qPrintable(QString::number(page)));
        QVERIFY(lines[last_row + 1].startsWith("ΣR = "));
      }
    }
    QVERIFY(heading_seen && figures_seen);
  }

  // Figures no building has are written whole: a summary cell or a line too wide for its room
  // wraps, and nothing is cut or elided.
  void wideFiguresWrap() {
#ifdef Q_OS_WIN
    QSKIP("poppler's tools, which read the report back, run on Linux only");
#endif
    PartitionInput input = testing::ManyLayeredInput(2);
    input.texts.length = u"1.92E12";
    input.texts.height = u"1.92E12";
    input.texts.inside = u"123456789";
    const Building building = testing::BuildingOf({input});
    QTemporaryDir dir;
    const QString pdf = KeptOr(dir, "wide.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    QVERIFY(Whole(PrintReport(building, {}, printer, nullptr, Day)));
    // In the order it was written, so that a wrapped cell's lines come one after the other.
    QString text = Run("pdftotext", {"-raw", pdf, "-"});
    text.remove(QRegularExpression("\\s"));
    const QString loss = QString::fromStdU16String(
        TrimmedNumberText(std::floor(building.Partitions()[0].figures.Q)));
    QVERIFY2(loss.size() > 15, qPrintable(loss));
    QVERIFY2(text.count(loss) >= 2, qPrintable(loss));  // in the summary and the figures line
    QVERIFY(text.contains("вътре123456789°C"));
    QVERIFY(text.contains("A=3.69·10²⁴m²"));
    QVERIFY(!text.contains("…"));
  }

  // Margins of at least 15 mm on every side, whatever the printer had: no word within them.
  void margins() {
#ifdef Q_OS_WIN
    QSKIP("poppler's tools, which read the report back, run on Linux only");
#endif
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    printer.setPageMargins(QMarginsF(3.5, 3.5, 3.5, 3.5), QPageLayout::Millimeter);
    QVERIFY(Whole(PrintReport(WorkedBuilding(30), {}, printer, nullptr, Day)));
    const QString boxes = Run("pdftotext", {"-bbox", pdf, "-"});
    const double margin = 15 / 25.4 * 72, width = 595.28, height = 841.89;  // A4, points
    const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\"");
    int words = 0;
    for (auto match = word.globalMatch(boxes); match.hasNext(); ++words) {
      const QRegularExpressionMatch box = match.next();
      QVERIFY(box.captured(1).toDouble() >= margin);
      QVERIFY(box.captured(2).toDouble() >= margin);
      QVERIFY(box.captured(3).toDouble() <= width - margin);
      QVERIFY(box.captured(4).toDouble() <= height - margin);
    }
    QVERIFY(words > 1000);
  }

  void onePartitionWithItsPicture() {
    QTemporaryDir dir;
    const QString pdf = KeptOr(dir, "partition.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    QVERIFY(Whole(PrintPartition(WorkedBuilding().Partitions()[0], 3, printer, nullptr, Day)));
#ifdef Q_OS_WIN
    QSKIP("poppler's tools, which read the report back, run on Linux only");
#endif
    const QStringList lines = PageLines(pdf, 1);
    QVERIFY(lines.contains("Преграда 3"));
    for (const QString& row : WorkedRows) QVERIFY2(lines.contains(row), qPrintable(row));
    // The picture's writing: the air on both sides and the names under the bands.
    const QString text = lines.join('\n');
    QVERIFY2(text.contains("Вътре") && text.contains("Вън") && text.contains("0.25 m"),
             qPrintable(text));
    QVERIFY(!text.contains("Общо загуби"));
  }

  // A second report into the same PDF takes the first one's place, its mode kept.
  void printingTwiceToTheSamePdf() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QVERIFY(PrintWorkedPartition(pdf));
    QVERIFY(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    QVERIFY(Whole(PrintReport(WorkedBuilding(3), {}, printer, nullptr, Day)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"report.pdf"}));
#ifdef Q_OS_UNIX  // Windows has no such modes
    const auto kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QCOMPARE(QFileInfo(pdf).permissions() & 0x7077, kept);  // owner, group, others
#endif
#ifndef Q_OS_WIN
    QVERIFY(PageLines(pdf, 1).join(' ').contains("Прегради: 3"));
#endif
  }

  // A report cut short by a full disk leaves the earlier PDF whole, nothing beside it, and says
  // why.
  void aFullDiskLeavesTheEarlierPdfWhole() {
#ifndef Q_OS_UNIX
    QSKIP("a full disk is made with a file size limit, which Windows does not have");
#else
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QVERIFY(PrintWorkedPartition(pdf));
    QFile earlier_file(pdf);
    QVERIFY(earlier_file.open(QIODevice::ReadOnly));
    const QByteArray earlier = earlier_file.readAll();
    earlier_file.close();
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    testing::WarningCloser boxes;
    Outcome<Ending> printed = Ending::Whole;
    {
      testing::FileSizeLimit limit(static_cast<rlim_t>(earlier.size()));
      QVERIFY(limit.Set());
      printed = PrintReport(WorkedBuilding(60), {}, printer, nullptr, Day);
    }
    QVERIFY(std::holds_alternative<Fault>(printed));
    QVERIFY(earlier_file.open(QIODevice::ReadOnly));
    QCOMPARE(earlier_file.readAll(), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"report.pdf"}));
    QCOMPARE(boxes.seen.size(), std::size_t{1});
    QCOMPARE(boxes.seen.front().title, QString("Грешка при печат:"));
#endif
  }

  // An empty building's report has no total that would read as out of range.
  void anEmptyBuildingHasNoTotal() {
#ifdef Q_OS_WIN
    QSKIP("poppler's tools, which read the report back, run on Linux only");
#endif
    QTemporaryDir dir;
    const QString pdf = dir.filePath("empty.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    QVERIFY(Whole(PrintReport(Building(), {}, printer, nullptr, Day)));
    const QString text = PageLines(pdf, 1).join('\n');
    QVERIFY2(!text.contains("извън обхвата"), qPrintable(text));
  }

  // Cancel in the progress dialog stops the report: false, and neither the file nor a part of it.
  void cancelLeavesNoFile() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    QWidget window;
    window.show();
    bool shown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(widget);
            progress && progress->isVisible()) {
          shown = true;
          progress->cancel();
        }
      }
    });
    poll.start(20);
    QVERIFY(!Whole(PrintReport(WorkedBuilding(5000), {}, printer, &window, Day)));
    QVERIFY(shown);
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(printer.outputFileName(), pdf);
  }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
