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

#include "outcomes.h"
#include "report.h"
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
  return Whole(PrintReport(WorkedBuilding(), printer, nullptr, Day));
}

// The worked partition's table as pdftotext lays it out.
const QStringList WorkedRows = {
    "Място / слой d (m) λ (W/m.K) R (m²K/W) θ (°C)",
    "Въздух вътре 22.0",
    "Rsi = 1/αi 0.125",
    "Вътрешна повърхност 21.0",
    "1. Азбестов картон 0.25 0.150 1.67",
    "Граница 1–2 7.4",
    "2. Вата 0.1 0.043 2.33",
    "Външна повърхност -11.7",
    "Rse = 1/αe 0.0417",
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
        "Дата: 2026-12-18 Прегради: 1",
        "Слоевете на всяка преграда са в реда на въвеждане, отвътре навън.",
        "Повърхностни съпротивления: Rsi = 1/αi = 0.125 m²K/W вътре, Rse = 1/αe = 0.0417 m²K/W "
        "вън.",
        "Преграда 1",
        "Дължина 5 m, височина/ширина 2.5 m, A = 12.5 m²; вътре 22.0 °C, вън -12.0 °C, ΔT = 34.0 K",
    };
    expected += WorkedRows;
    expected += {"ΣR = 3.99, Rобщо = 4.16 m²K/W; U = 0.240 W/m²K; q = 8.18 W/m²; Загуби: 102 W",
                 "Общо загуби на мощност: 0.102 kW", "Страница 1 от 1"};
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
  // table going on over a page under its header again.
  void hundredPartitions() {
#ifdef Q_OS_WIN
    QSKIP("poppler's tools, which read the report back, run on Linux only");
#endif
    QTemporaryDir dir;
    const QString pdf = KeptOr(dir, "hundred.pdf");
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, pdf);
    QVERIFY(Whole(PrintReport(WorkedBuilding(100), printer, nullptr, Day)));
    const int pages = PageCount(pdf);
    QVERIFY(pages > 5);
    QStringList all;
    for (int page = 1; page <= pages; ++page) {
      QStringList lines = PageLines(pdf, page);
      QCOMPARE(lines.last(), QString("Страница %1 от %2").arg(page).arg(pages));
      lines.removeLast();
      // A page that goes on with a table starts with its header.
      if (WorkedRows.mid(1).contains(lines.first())) QCOMPARE(lines.first(), WorkedRows.first());
      all += lines;
    }
    for (const QString& row : WorkedRows.mid(1)) QCOMPARE(all.count(row), 100);
    QCOMPARE(all.filter(QRegularExpression("^Преграда \\d+$")).size(), 100);
    QCOMPARE(all.last(), QString("Общо загуби на мощност: 10.2 kW"));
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
    QVERIFY(Whole(PrintReport(WorkedBuilding(30), printer, nullptr, Day)));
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
    QVERIFY(!Whole(PrintReport(WorkedBuilding(5000), printer, &window, Day)));
    QVERIFY(shown);
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(printer.outputFileName(), pdf);
  }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
