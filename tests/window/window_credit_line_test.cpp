// The credit line decoder: hexadecimal pairs, the mask, and the Windows-1251 code page.

#include <QtTest>

#include "credit_line.h"

using namespace brevando;

// Qt Test calls each slot once per row of the table made by the slot of the same name with _data
// added; a slot without such a table runs once.
class CreditLineTest : public QObject {
  Q_OBJECT

 private slots:
  void decode_data() {
    QTest::addColumn<QString>("scrambled");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << 0xB7 << "";
    QTest::newRow("one digit dropped") << "4" << 0 << "";
    QTest::newRow("ASCII pairs") << "4272" << 0 << "Br";
    // Five digits make the pairs 42 and 72; the 7 left over has no partner and gives no character.
    QTest::newRow("odd length drops the last digit") << "42727" << 0 << "Br";
    // The mask is an exclusive or on the pair's value: F5 with B7 gives 42, "B", and C5 with B7
    // gives 72, "r".
    QTest::newRow("mask applied to every pair") << "F5C5" << 0xB7 << "Br";
    QTest::newRow("first digit high") << "0F" << 0 << "\x0F";
    QTest::newRow("Cyrillic capitals and small letters") << "C0DFE0FF" << 0 << "АЯая";
    QTest::newRow("dash, numero and Yo") << "97B9A8B8" << 0 << "—№Ёё";
    // 77 with B7 gives C0, the capital А of Windows-1251, so the code page must be applied after
    // the mask, not before.
    QTest::newRow("mask giving codes above 0x7F") << "77" << 0xB7 << "А";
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
    QTest::newRow("0x00") << 0x00 << 0x0000;
    QTest::newRow("0x7F") << 0x7F << 0x007F;
    QTest::newRow("0x80 Dje") << 0x80 << 0x0402;
    QTest::newRow("0x88 euro") << 0x88 << 0x20AC;
    QTest::newRow("0x97 em dash") << 0x97 << 0x2014;
    // Windows-1251 gives 0x98 no character; the code is expected back unchanged.
    QTest::newRow("0x98 unassigned") << 0x98 << 0x0098;
    QTest::newRow("0xA0 no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("0xA8 Yo") << 0xA8 << 0x0401;
    QTest::newRow("0xB9 numero") << 0xB9 << 0x2116;
    QTest::newRow("0xBF yi") << 0xBF << 0x0457;
    // From here to 0xFF the letters run without a gap, each code plus 0x350: 0xC0 gives 0x0410,
    // 0xFF gives 0x044F.
    QTest::newRow("0xC0 A") << 0xC0 << 0x0410;
    QTest::newRow("0xFF ya") << 0xFF << 0x044F;
  }

  void codePage() {
    QFETCH(int, code);
    QFETCH(int, character);
    QCOMPARE(int(Windows1251Character(static_cast<std::uint8_t>(code))), character);
  }

  // The built-in text is made only of the digits it may hold, one pair per character.
  void builtInTextIsHexPairs() {
    // The decoder drops an odd last digit without a sign, so a lost digit has to be caught here.
    QCOMPARE(ScrambledCreditText.size() % 2, size_t(0));
    for (char16_t digit : ScrambledCreditText) {
      QVERIFY((digit >= u'0' && digit <= u'9') || (digit >= u'A' && digit <= u'F'));
    }
  }
};

QTEST_MAIN(CreditLineTest)
#include "window_credit_line_test.moc"
