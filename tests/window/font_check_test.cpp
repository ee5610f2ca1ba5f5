// The start-up check of the fonts: no box with the usual fonts, and with FONTS=latin-only, under a
// font configuration of one font without Cyrillic letters, one warning box naming the package.

#include <QFontDatabase>
#include <QtTest>

#include "font_check.h"
#include "form1.h"
#include "warning_boxes.h"

using namespace brevando;
using namespace brevando::testing;

class FontCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void warnsOnlyWithoutCyrillicLetters() {
    const bool latin_only = qEnvironmentVariable("FONTS") == "latin-only";
    if (latin_only) {
      QVERIFY(QFontDatabase::families(QFontDatabase::Latin).contains("DejaVu Math TeX Gyre"));
      QCOMPARE(QFontDatabase::families(QFontDatabase::Cyrillic), QStringList());
    }
    Form1 form;
    form.show();
    WarningCloser closer;
    CheckCaptionFonts(form);
    QCOMPARE(closer.seen.size(), latin_only ? std::size_t(1) : std::size_t(0));
    if (!latin_only) return;
    const ShownWarning& warning = closer.seen.front();
    QCOMPARE(warning.icon, QMessageBox::Warning);
    QCOMPARE(warning.text.count("fonts-dejavu-core"), 4);
    QVERIFY(warning.text.contains("Install the package"));
    QVERIFY(warning.text.contains(QString::fromUtf16(u"Инсталирайте пакета")));
  }
};

QTEST_MAIN(FontCheckTest)
#include "font_check_test.moc"
