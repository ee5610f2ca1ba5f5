#include <QString>
#include <QtTest>
#include <cstdint>
#include <string>

#include "key_rules.h"
#include "table_row.h"

namespace {

enum class Rule { Size, Temperature, Chooser };

constexpr int Backspace = 8;
constexpr int Enter = 13;

}  // namespace

Q_DECLARE_METATYPE(Rule)

namespace brevando {

class KeyFiltersTest : public QObject {
  Q_OBJECT

 private slots:
  void judgesOneCharacter_data();
  void judgesOneCharacter();
  void typableTexts_data();
  void typableTexts();
};

namespace {

using testing::Row;

QString Digits(int count) {
  return QString(count, u'1');
}

}  // namespace

void KeyFiltersTest::judgesOneCharacter_data() {
  QTest::addColumn<Rule>("rule");
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("typed");
  QTest::addColumn<bool>("passes");

  const Rule size = Rule::Size;
  Row("size: digit into empty field", size, "", '7', true);
  Row("size: point into empty field", size, "", '.', true);
  Row("size: minus into empty field", size, "", '-', false);
  Row("size: second point", size, "2.5", '.', false);
  Row("size: point after point", size, ".", '.', false);
  Row("size: sixth character", size, "12345", '6', true);
  Row("size: seventh digit", size, "123456", '7', false);
  Row("size: first point as seventh character", size, "123456", '.', true);
  Row("size: digit at length 7", size, "123456.", '7', true);
  Row("size: digit at length 8", size, "123456.7", '7', true);
  Row("size: digit at length 6 with a point", size, "12.345", '6', false);
  Row("size: Backspace at length 6", size, "12.345", Backspace, true);
  Row("size: Backspace into empty field", size, "", Backspace, true);
  Row("size: comma", size, "4", ',', false);
  Row("size: letter", size, "4", 'a', false);
  Row("size: blank", size, "4", ' ', false);
  Row("size: Enter", size, "4", Enter, false);
  Row("size: Escape", size, "4", 27, false);
  Row("size: Ctrl+V character", size, "4", 22, false);
  Row("size: digit 0", size, "4", '0', true);
  Row("size: digit 9", size, "4", '9', true);
  Row("size: slash below the digits", size, "4", '/', false);
  Row("size: colon above the digits", size, "4", ':', false);
  Row("size: low byte is a digit", size, "", 0x0131, false);
  Row("size: low byte is a point", size, "", 0x012E, false);
  Row("size: Cyrillic letter", size, "", 0x0430, false);
  Row("size: negative code", size, "", -1, false);
  Row("size: code 0", size, "", 0, false);
  Row("size: digit at length 262", size, "123456." + Digits(255), '5', true);
  Row("size: digit at length 300", size, "123456." + Digits(293), '5', true);
  Row("size: second point at length 300", size, "123456." + Digits(293), '.', false);
  Row("size: second point, first at 256", size, Digits(255) + ".", '.', false);

  const Rule temperature = Rule::Temperature;
  Row("temperature: minus into empty field", temperature, "", '-', true);
  Row("temperature: minus after digits", temperature, "22", '-', false);
  Row("temperature: minus after point", temperature, ".", '-', false);
  Row("temperature: second minus", temperature, "-", '-', false);
  Row("temperature: point after minus", temperature, "-", '.', true);
  Row("temperature: digit after minus", temperature, "-", '5', true);
  Row("temperature: digit into empty field", temperature, "", '7', true);
  Row("temperature: second point", temperature, "-1.2", '.', false);
  Row("temperature: digit at length 6", temperature, "-12345", '6', false);
  Row("temperature: point at length 6", temperature, "-12345", '.', true);
  Row("temperature: Backspace", temperature, "-12345", Backspace, true);
  Row("temperature: Enter into empty field", temperature, "", Enter, false);
  Row("temperature: letter", temperature, "2", 'e', false);
  Row("temperature: low byte is a minus", temperature, "", 0x012D, false);
  Row("temperature: minus at length 256", temperature, Digits(256), '-', false);
  Row("temperature: digit at length 262", temperature, "123456." + Digits(255), '5', true);
  Row("temperature: second point, first at 256", temperature, Digits(255) + ".", '.', false);

  const Rule chooser = Rule::Chooser;
  Row("chooser: Backspace", chooser, "", Backspace, false);
  Row("chooser: digit", chooser, "", '7', false);
  Row("chooser: point", chooser, "", '.', false);
  Row("chooser: letter", chooser, "", 'B', false);
  Row("chooser: Enter", chooser, "", Enter, false);
  Row("chooser: Cyrillic letter", chooser, "", 0x0411, false);
}

void KeyFiltersTest::judgesOneCharacter() {
  QFETCH(Rule, rule);
  QFETCH(QString, before);
  QFETCH(int, typed);
  QFETCH(bool, passes);

  auto KeyAscii = static_cast<std::int16_t>(typed);
  const std::u16string text = before.toStdU16String();
  switch (rule) {
    case Rule::Size:
      SizeFilter(KeyAscii, text);
      break;
    case Rule::Temperature:
      TemperatureFilter(KeyAscii, text);
      break;
    case Rule::Chooser:
      ChooserFilter(KeyAscii);
      break;
  }
  QCOMPARE(KeyAscii, static_cast<std::int16_t>(passes ? typed : 0));
}

void KeyFiltersTest::typableTexts_data() {
  QTest::addColumn<Rule>("rule");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("typable");
  const Rule size = Rule::Size;
  Row("size: empty", size, "", true);
  Row("size: digits and a point", size, "12.5", true);
  Row("size: past six behind a seventh point", size, "123456.789", true);
  Row("size: two points", size, "1.2.3", false);
  Row("size: minus", size, "-1", false);
  Row("size: comma", size, "1,5", false);
  Row("size: Cyrillic letter", size, QString::fromUtf16(u"1а"), false);
  const Rule temperature = Rule::Temperature;
  Row("temperature: negative", temperature, "-12.5", true);
  Row("temperature: digits typed in front of the minus", temperature, "5-3", true);
  Row("temperature: two minuses", temperature, "--1", false);
  Row("temperature: two points", temperature, "-1.2.3", false);
  Row("temperature: blank", temperature, "1 ", false);
}

void KeyFiltersTest::typableTexts() {
  QFETCH(Rule, rule);
  QFETCH(QString, text);
  QFETCH(bool, typable);
  const std::u16string typed = text.toStdU16String();
  QCOMPARE(rule == Rule::Size ? TypableSize(typed) : TypableTemperature(typed), typable);
}

}  // namespace brevando

QTEST_APPLESS_MAIN(brevando::KeyFiltersTest)
#include "key_rules_test.moc"
