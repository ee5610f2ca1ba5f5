// The recovery file's bytes: a building file that also names the building's own file, whatever
// characters that name holds, read back whole; and what makes one damaged.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <variant>

#include "building_file.h"
#include "fake_window.h"
#include "large_building.h"
#include "recovery_file.h"
#include "row_names.h"
#include "worked_building.h"

namespace brevando {
namespace {

// original is the path handed to RecoveryBytes. QString's == treats null and empty as equal, so
// the case with QString() passes whether the name comes back null or empty.
struct NameCase {
  const char* name;
  QString original;
};

class RecoveryName : public ::testing::TestWithParam<NameCase> {};

// Takes the building through memory and disk: shown in a window, turned into bytes, parsed as a
// plain building file, then written and read back as a recovery file.
TEST_P(RecoveryName, ComesBackWithTheWholeBuilding) {
  const auto partitions = testing::LargeBuilding(25, 3);
  testing::FakeWindow window;
  Building building;
  ASSERT_TRUE(std::holds_alternative<testing::BuildingShown>(
      testing::ShowBuilding(window, building, partitions)));
  const auto bytes = RecoveryBytes(building, GetParam().original);
  // ASSERT ends the test here; with EXPECT, the std::get below would throw on a variant that holds
  // another alternative.
  ASSERT_TRUE(std::holds_alternative<QByteArray>(bytes));
  // Still a building file that opens as any other.
  const auto parsed = ParseBuilding(std::get<QByteArray>(bytes));
  ASSERT_TRUE(std::holds_alternative<std::vector<PartitionInput>>(parsed));

  QTemporaryDir dir;
  const QString path = dir.filePath("1-1.brevando");
  ASSERT_TRUE(std::holds_alternative<Done>(WriteBuildingFile(path, std::get<QByteArray>(bytes))));
  const auto read = ReadRecovery(path);
  ASSERT_TRUE(std::holds_alternative<RecoveredBuilding>(read));
  const RecoveredBuilding& recovered = std::get<RecoveredBuilding>(read);
  EXPECT_EQ(recovered.original, GetParam().original);
  // The sizes must match before the loop, which indexes both vectors by the same p.
  ASSERT_EQ(recovered.partitions.size(), partitions.size());
  for (std::size_t p = 0; p < partitions.size(); ++p) {
    EXPECT_EQ(recovered.partitions[p].texts.length, partitions[p].texts.length);
    EXPECT_EQ(recovered.partitions[p].layers, partitions[p].layers);
  }
}

// Quotes, backslashes and line breaks have to be escaped inside a JSON string, and braces there
// must not be taken for structure.
INSTANTIATE_TEST_SUITE_P(
    Names, RecoveryName,
    ::testing::Values(NameCase{"none", QString()},
                      NameCase{"plain", QStringLiteral("/home/ana/house.brevando")},
                      NameCase{"cyrillic_and_blanks", QStringLiteral("/home/ана/Къща 2.brevando")},
                      NameCase{"quotes_backslashes_braces",
                               QStringLiteral("C:\\Users\\\"ана\"\\{къща}.brevando")},
                      NameCase{"a_line_break", QStringLiteral("/tmp/a\nb.brevando")}),
    testing::RowName);

struct DamageCase {
  const char* name;
  QByteArray bytes;
  const char* reason;  // a part of the fault's text
};

class DamagedRecovery : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRecovery, GivesTheFault) {
  QTemporaryDir dir;
  const QString path = dir.filePath("1-1.brevando");
  // Written with QFile directly, so the damaged bytes reach the disk exactly as the case gives
  // them. Closing flushes them before ReadRecovery opens the same path.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(GetParam().bytes);
  file.close();
  const auto read = ReadRecovery(path);
  ASSERT_TRUE(std::holds_alternative<Fault>(read));
  EXPECT_TRUE(std::get<Fault>(read).reason.contains(QString::fromUtf8(GetParam().reason)))
      << std::get<Fault>(read).reason.toStdString();
}

// Holds no partitions and stops before the object's closing brace. Alone it is therefore the
// cut-short case; with , "original": 5} appended to a copy it becomes complete JSON whose only
// fault is a number where the name belongs.
const QByteArray Empty = R"({"format": "brevando-building", "version": 1, "partitions": [])";

INSTANTIATE_TEST_SUITE_P(Files, DamagedRecovery,
                         ::testing::Values(DamageCase{"cut_short", Empty, "файлът е непълен"},
                                           DamageCase{
                                               "a_name_that_is_no_text",
                                               QByteArray(Empty).append(R"(, "original": 5})"),
                                               "името на файла на сградата не е текст"},
                                           DamageCase{"empty", QByteArray(), "файлът е празен"}),
                         testing::RowName);

}  // namespace
}  // namespace brevando
