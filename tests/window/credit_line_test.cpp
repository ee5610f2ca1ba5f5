// The credit line decoder: hexadecimal pairs, the mask, and the Windows-1251 code page.

#include "credit_line.h"

#include <QtTest>

#include "table_row.h"

using namespace brevando;
using brevando::testing::Row;

// Checks that scrambled credit lines and single Windows-1251 codes become the right Unicode
// characters. Qt Test runs each test slot once for every row its _data slot adds. The first pair
// drives whole strings through CreditLineText; the second looks up single codes, so a wrong
// character can be told from a wrong pair or mask.
class CreditLineTest : public QObject {
  Q_OBJECT

 private slots:
  void decode_data() {
    QTest::addColumn<QString>("scrambled");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("expected");
    Row("empty", "", 0xB7, "");
    Row("one digit dropped", "4", 0, "");
    Row("ASCII pairs", "4272", 0, "Br");
    Row("odd length drops the last digit", "42727", 0, "Br");
    // The mask works as an exclusive or: 0xF5 ^ 0xB7 = 0x42 and 0xC5 ^ 0xB7 = 0x72, the pairs of
    // the rows above.
    Row("mask applied to every pair", "F5C5", 0xB7, "Br");
    Row("first digit high", "0F", 0, "\x0F");
    Row("Cyrillic capitals and small letters", "C0DFE0FF", 0, "АЯая");
    Row("dash, numero and Yo", "97B9A8B8", 0, "—№Ёё");
    Row("mask giving codes above 0x7F", "77", 0xB7, "А");
  }

  void decode() {
    QFETCH(QString, scrambled);
    QFETCH(int, mask);
    QFETCH(QString, expected);
    const std::u16string text = scrambled.toStdU16String();
    const std::u16string line = CreditLineText(text, static_cast<std::uint8_t>(mask));
    QCOMPARE(QString::fromStdU16String(line), expected);
  }

  void codePage_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("character");
    Row("0x00", 0x00, 0x0000);
    Row("0x7F", 0x7F, 0x007F);
    Row("0x80 Dje", 0x80, 0x0402);
    Row("0x88 euro", 0x88, 0x20AC);
    Row("0x97 em dash", 0x97, 0x2014);
    // A code without a character keeps its own value.
    Row("0x98 unassigned", 0x98, 0x0098);
    Row("0xA0 no-break space", 0xA0, 0x00A0);
    Row("0xA8 Yo", 0xA8, 0x0401);
    Row("0xB9 numero", 0xB9, 0x2116);
    Row("0xBF yi", 0xBF, 0x0457);
    Row("0xC0 A", 0xC0, 0x0410);
    Row("0xFF ya", 0xFF, 0x044F);
  }

  void codePage() {
    QFETCH(int, code);
    QFETCH(int, character);
    QCOMPARE(int(Windows1251Character(static_cast<std::uint8_t>(code))), character);
  }
};

QTEST_MAIN(CreditLineTest)
#include "credit_line_test.moc"
