// Saving a building over an earlier file from a child process that is killed at any moment of the
// save, or that may write only so much: the file on disk is always one of the two buildings, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "building.h"
#include "building_file.h"
#include "fake_window.h"
#include "large_building.h"
#include "outcomes.h"
#include "row_names.h"
#include "shown_building.h"
#include "worked_building.h"

namespace brevando {
namespace {

using Clock = std::chrono::steady_clock;
using testing::BuildingShown;
using testing::ShowBuilding;

// The later building has all 10,000 partitions and the earlier one half of them, so the two files
// differ in size as well as in content.
constexpr std::size_t Partitions = 10'000;
constexpr std::size_t Layers = 3;

QByteArray FileBytes(const std::vector<PartitionInput>& partitions) {
  testing::FakeWindow window;
  Building building;
  const auto shown = ShowBuilding(window, building, partitions);
  if (!std::holds_alternative<BuildingShown>(shown)) return {};
  return testing::WholeBytes(BuildingBytes(building));
}

// A file that cannot be opened reads as empty, and that matches neither building because SetUp
// requires both to hold bytes.
QByteArray ReadBack(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteEarlier(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Whatever a killed save left beside the file.
void RemoveAllBut(const QDir& folder, const QString& name) {
  // Hidden and system entries are listed too, because an unfinished file may carry a name that a
  // plain listing leaves out.
  for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (entry != name) QFile::remove(folder.filePath(entry));
  }
}

// The save in a child process; its exit status says whether the save reported success.
pid_t StartSave(const QString& path, const QByteArray& bytes) {
  const pid_t child = fork();
  if (child == 0) _exit(std::holds_alternative<Fault>(WriteBuildingFile(path, bytes)) ? 1 : 0);
  return child;
}

int WaitFor(pid_t child) {
  int status = 0;
  // EINTR means that a signal interrupted the wait, not that the child ended, so the wait is
  // repeated.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// The two files are made once per suite and shared through static pointers, while each test gets
// its own temporary folder with the earlier building already in it. FullDisk inherits the suite
// functions, so they run again for that suite.
class BuildingSave : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Variants 1 and 2 differ in every length: the first partition is "2.52" long in the earlier
    // building and "12.753" in the later.
    earlier_ = new QByteArray(FileBytes(testing::LargeBuilding(Partitions / 2, Layers, 1)));
    later_ = new QByteArray(FileBytes(testing::LargeBuilding(Partitions, Layers, 2)));
  }
  static void TearDownTestSuite() {
    delete earlier_;
    delete later_;
  }

  void SetUp() override {
    // Without these checks an empty building would equal a missing file, which ReadBack also gives
    // as empty, and ExpectWhole would pass.
    ASSERT_FALSE(earlier_->isEmpty());
    ASSERT_FALSE(later_->isEmpty());
    ASSERT_TRUE(folder_.isValid());
    WriteEarlier(path_, *earlier_);
  }

  // Byte for byte one of the two buildings, each of which parses whole.
  void ExpectWhole(int kill) {
    const QByteArray on_disk = ReadBack(path_);
    ASSERT_TRUE(on_disk == *earlier_ || on_disk == *later_)
        << "kill " << kill << ": " << on_disk.size() << " bytes on disk, neither building";
  }

  static const QByteArray* earlier_;
  static const QByteArray* later_;
  QTemporaryDir folder_;
  const QString name_ = QStringLiteral("house.brevando");
  // Must stay below folder_ and name_, since members are initialised in the order of declaration
  // and this one uses both.
  const QString path_ = QDir(folder_.path()).filePath(name_);
};

const QByteArray* BuildingSave::earlier_ = nullptr;
const QByteArray* BuildingSave::later_ = nullptr;

TEST_F(BuildingSave, KilledAtAnyMomentLeavesOneBuildingWhole) {
  for (const auto& [bytes, partitions] :
       {std::pair{earlier_, Partitions / 2}, {later_, Partitions}}) {
    const auto parsed = ParseBuilding(*bytes);
    ASSERT_TRUE(std::holds_alternative<std::vector<PartitionInput>>(parsed));
    ASSERT_EQ(std::get<std::vector<PartitionInput>>(parsed).size(), partitions);
  }
  // The median of a few whole saves, from fork to the child's end, spans the kill moments.
  std::vector<Clock::duration> saves;
  for (int i = 0; i < 5; ++i) {
    WriteEarlier(path_, *earlier_);
    const auto start = Clock::now();
    const int status = WaitFor(StartSave(path_, *later_));
    saves.push_back(Clock::now() - start);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(ReadBack(path_), *later_);
  }
  std::ranges::sort(saves);
  const Clock::duration save = saves[saves.size() / 2];

  std::mt19937_64 random(14);
  std::uniform_int_distribution<Clock::rep> moment(0, save.count());
  int killed_early = 0, killed_late = 0, finished = 0;
  for (int kill = 0; kill < 200; ++kill) {
    if (ReadBack(path_) != *earlier_) WriteEarlier(path_, *earlier_);
    const Clock::duration wait(moment(random));
    const pid_t child = StartSave(path_, *later_);
    std::this_thread::sleep_for(wait);
    ::kill(child, SIGKILL);
    const int status = WaitFor(child);
    ExpectWhole(kill);
    if (::testing::Test::HasFatalFailure()) return;
    if (WIFEXITED(status)) {
      ++finished;
    } else {
      ++(ReadBack(path_) == *earlier_ ? killed_early : killed_late);
    }
    RemoveAllBut(QDir(folder_.path()), name_);
  }
  // The moments reached into the save: some kills came before the new file was in place (on a
  // loaded machine the median save may come out short, so fewer of them land that early).
  EXPECT_GT(killed_early, 5) << "killed before the rename " << killed_early << ", after "
                              << killed_late << ", finished " << finished << ", save "
                              << std::chrono::duration<double, std::milli>(save).count() << " ms";
  EXPECT_GT(killed_late + finished, 0);
}

// A disk with room for only a share of the new file's bytes.
struct Room {
  const char* name;
  double share;
};

class FullDisk : public BuildingSave, public ::testing::WithParamInterface<Room> {};

TEST_P(FullDisk, ReportsTheFailureAndKeepsTheEarlierFile) {
  const auto room = static_cast<rlim_t>(GetParam().share * static_cast<double>(later_->size()));
  int reason[2];
  ASSERT_EQ(pipe(reason), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(reason[0]);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{room, room};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    const auto written = WriteBuildingFile(path_, *later_);
    const auto* problem = std::get_if<Fault>(&written);
    if (problem) {
      const QByteArray text = problem->reason.toUtf8();
      if (write(reason[1], text.data(), static_cast<std::size_t>(text.size())) < 0) _exit(3);
    }
    _exit(problem ? 1 : 0);
  }
  close(reason[1]);
  QByteArray text;
  char chunk[256];
  for (ssize_t n; (n = read(reason[0], chunk, sizeof chunk)) > 0;) text.append(chunk, n);
  close(reason[0]);
  const int status = WaitFor(child);

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the save did not report the full disk";
  EXPECT_FALSE(text.trimmed().isEmpty()) << "no reason given";
  EXPECT_EQ(ReadBack(path_), *earlier_);
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name_})
      << "the unfinished file was left beside the earlier one";
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rooms, FullDisk,
                         ::testing::Values(Room{"none", 0}, Room{"a_few_pages", 0.001},
                                           Room{"half", 0.5}, Room{"all_but_the_end", 0.999999}),
                         testing::RowName);

}  // namespace
}  // namespace brevando
