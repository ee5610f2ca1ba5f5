// The workbook file: it takes an earlier one's place whole, or not at all, with nothing left
// beside it; a failure says why in Bulgarian.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <string>
#include <variant>

#include "file_bytes.h"
#include "file_size_limit.h"
#include "workbook.h"
#include "worked_building.h"

namespace brevando {
namespace {

using testing::Bytes;
using testing::Write;

QString ReasonOf(const Outcome<Done>& written) {
  const auto* fault = std::get_if<Fault>(&written);
  return fault ? fault->reason : QString();
}

class WorkbookFiles : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
  QStringList Listing() const {
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir_;
  const Building building_ = testing::WorkedBuilding(3);
};

// A file of the user's named as a part of the workbook is no part of it.
TEST_F(WorkbookFiles, ReplacesAnEarlierWorkbookAndNothingElse) {
  ASSERT_TRUE(Write(Path("сграда.xlsx"), "an earlier workbook"));
  ASSERT_TRUE(Write(Path("сграда.xlsx.part"), "the user's own"));

  const auto written = WriteWorkbook(building_, Path("сграда.xlsx"));

  ASSERT_TRUE(std::holds_alternative<Done>(written)) << ReasonOf(written).toStdString();
  EXPECT_TRUE(Bytes(Path("сграда.xlsx")).startsWith("PK\x03\x04"));
  EXPECT_EQ(Bytes(Path("сграда.xlsx.part")), QByteArray("the user's own"));
  EXPECT_EQ(Listing(), QStringList({"сграда.xlsx", "сграда.xlsx.part"}));
}

TEST_F(WorkbookFiles, AMissingFolderIsToldInBulgarian) {
  const auto written = WriteWorkbook(building_, Path("няма/сграда.xlsx"));
  EXPECT_TRUE(ReasonOf(written).startsWith("няма такъв файл или папка"))
      << ReasonOf(written).toStdString();
  EXPECT_TRUE(Listing().isEmpty());
}

TEST_F(WorkbookFiles, AFolderInTheWayIsNoWorkbook) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("сграда.xlsx"));
  const auto written = WriteWorkbook(building_, Path("сграда.xlsx"));
  EXPECT_TRUE(ReasonOf(written).contains("папка")) << ReasonOf(written).toStdString();
  EXPECT_TRUE(Listing().isEmpty());
}

#ifdef Q_OS_UNIX
// The workbook grows past a file size limit, as on a full disk: the earlier one stays whole.
TEST_F(WorkbookFiles, AFullDiskKeepsTheEarlierWorkbook) {
  const QByteArray earlier = "an earlier workbook";
  ASSERT_TRUE(Write(Path("сграда.xlsx"), earlier));
  const Building large = testing::WorkedBuilding(2000);
  Outcome<Done> written = Done{};
  {
    testing::FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Set());
    written = WriteWorkbook(large, Path("сграда.xlsx"));
  }

  EXPECT_FALSE(ReasonOf(written).isEmpty());
  EXPECT_EQ(Bytes(Path("сграда.xlsx")), earlier);
  EXPECT_EQ(Listing(), QStringList({"сграда.xlsx"}));
}
#endif

}  // namespace
}  // namespace brevando
