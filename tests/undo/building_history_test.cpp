// The building's history against a plain list of partitions: random sequences of every change
// and of undoing and doing again, and after every step the results list shows exactly the
// blocks of the oracle's partitions.

#include "building_history.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fake_window.h"
#include "large_building.h"
#include "losses_sum.h"
#include "partition_entry.h"
#include "typed_partition.h"
#include "utf8.h"

namespace brevando {
namespace {

using testing::FakeWindow;

// A partition as a fresh entry makes it: the record and the block "Пресметни" appends.
struct Entered {
  PartitionRecord record;
  std::vector<std::u16string> block;
};

Entered Enter(const PartitionInput& input) {
  FakeWindow window;
  LayerRegister layers;
  Building building;
  testing::TypePartition(window, layers, input);
  Command1_Click(window, layers, building);
  return {building.Partitions().at(0), window.List(ListBox::List2)};
}

// Partitions of one to four layers, each entered once.
const std::vector<Entered>& Pool() {
  static const std::vector<Entered> pool = [] {
    std::vector<Entered> entered;
    for (int variant = 0; variant < 4; ++variant) {
      for (const PartitionInput& input : testing::LargeBuilding(8, 1 + variant % 4, variant)) {
        entered.push_back(Enter(input));
      }
    }
    return entered;
  }();
  return pool;
}

// What the building should be: the partitions by their place in the pool, and the file.
// What a step does to the total: "Пресметни" leaves it, a removal or a change sums a total
// shown again, clearing, opening and a new building empty it.
enum class TotalRule { Kept, SummedAgain, Emptied };

struct OracleState {
  std::vector<std::size_t> partitions;
  QString file;
  TotalRule rule = TotalRule::Emptied;
  std::u16string total;  // as the window shows it, or blank
};

bool Shows(std::u16string_view total) {
  return total.find_first_not_of(u' ') != std::u16string_view::npos;
}

class Oracle {
 public:
  const OracleState& Now() const { return states_[at_]; }
  void Did(OracleState state, TotalRule rule) {
    states_.resize(at_ + 1);
    state.rule = rule;
    states_.push_back(std::move(state));
    ++at_;
    TotalAfterStep();
  }
  void Summed(std::u16string total) {
    if (!states_[at_].partitions.empty()) states_[at_].total = std::move(total);
  }
  void Undid() { at_ -= at_ > 0 ? 1 : 0; }
  // A total shown after the step was done is not part of it; undoing the next step gives it back.
  void Redid() {
    if (at_ + 1 == states_.size()) return;
    ++at_;
    TotalAfterStep();
  }
  std::size_t Steps() const { return at_; }

  void TotalAfterStep() {
    OracleState& state = states_[at_];
    state.total = states_[at_ - 1].total;
    if (state.rule == TotalRule::Emptied) {
      state.total = u" ";
    } else if (state.rule == TotalRule::SummedAgain && Shows(state.total)) {
      state.total = state.partitions.empty() ? u" " : Sum(state);
    }
  }
  static std::u16string Sum(const OracleState& state) {
    FakeWindow window;
    window.List(ListBox::List2) = Lines(state);
    Command2_Click(window);
    return window.Caption(Label::Label9);
  }

  std::vector<std::u16string> Lines() const { return Lines(Now()); }
  static std::vector<std::u16string> Lines(const OracleState& state) {
    std::vector<std::u16string> lines;
    for (std::size_t partition : state.partitions) {
      const auto& block = Pool()[partition].block;
      lines.insert(lines.end(), block.begin(), block.end());
    }
    return lines;
  }

 private:
  std::vector<OracleState> states_{OracleState{}};
  std::size_t at_ = 0;
};

class Session {
 public:
  explicit Session(unsigned seed) : random_(seed) {}

  std::size_t Below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  // One random step on both; gives its name.
  const char* Step() {
    OracleState next = oracle_.Now();
    auto& partitions = next.partitions;
    switch (Below(9)) {
      case 0: {
        const std::size_t added = Below(Pool().size());
        history_.Computed(Pool()[added].record);
        partitions.push_back(added);
        oracle_.Did(next, TotalRule::Kept);
        return "add";
      }
      case 1: {
        if (partitions.empty()) return "remove nothing";
        std::vector<std::size_t> taken;
        for (std::size_t i = partitions.size(); i-- > 0;) {
          if (Below(3) == 0 || (taken.empty() && i == 0)) taken.push_back(i);
        }
        for (std::size_t i : taken) partitions.erase(partitions.begin() + i);
        history_.Remove(taken);
        oracle_.Did(next, TotalRule::SummedAgain);
        return "remove";
      }
      case 2: {
        if (partitions.empty()) return "change nothing";
        const std::size_t changed = Below(partitions.size());
        const std::size_t now = Below(Pool().size());
        history_.StartChange(changed);
        history_.Computed(Pool()[now].record);
        partitions[changed] = now;
        oracle_.Did(next, TotalRule::SummedAgain);
        return "change";
      }
      case 3: {
        const bool something = !partitions.empty() || Shows(next.total);
        history_.Clear();
        partitions.clear();
        if (something) oracle_.Did(next, TotalRule::Emptied);
        return "clear";
      }
      case 4: {
        std::vector<PartitionRecord> records;
        partitions.clear();
        for (std::size_t i = Below(5); i > 0; --i) {
          partitions.push_back(Below(Pool().size()));
          records.push_back(Pool()[partitions.back()].record);
        }
        next.file = QStringLiteral("house%1.brevando").arg(Below(3));
        history_.Open(std::move(records), next.file);
        oracle_.Did(next, TotalRule::Emptied);
        return "open";
      }
      case 5: {
        const bool something = !partitions.empty() || !next.file.isEmpty() || Shows(next.total);
        history_.NewBuilding();
        partitions.clear();
        next.file.clear();
        if (something) oracle_.Did(next, TotalRule::Emptied);
        return "new";
      }
      case 6:
        // Not a step of the history: the total it shows is undone with the step after it.
        Command2_Click(window_);
        oracle_.Summed(Oracle::Sum(oracle_.Now()));
        return "sum";
      case 7:
        history_.Undo();
        oracle_.Undid();
        return "undo";
      default:
        history_.Redo();
        oracle_.Redid();
        return "redo";
    }
  }

  ::testing::AssertionResult Agrees() const {
    if (window_.lists.count(ListBox::List2) ? window_.lists.at(ListBox::List2) != oracle_.Lines()
                                            : !oracle_.Lines().empty()) {
      return ::testing::AssertionFailure() << "List2 differs";
    }
    if (building_.Partitions().size() != oracle_.Now().partitions.size()) {
      return ::testing::AssertionFailure() << "the building differs";
    }
    // Blank is blank, whether the window never showed a total or had one emptied.
    const std::u16string shown = window_.Caption(Label::Label9);
    if (Shows(shown) != Shows(oracle_.Now().total) ||
        (Shows(shown) && shown != oracle_.Now().total)) {
      return ::testing::AssertionFailure()
             << "Label9 shows " << testing::Utf8(window_.Caption(Label::Label9)) << ", not "
             << testing::Utf8(oracle_.Now().total);
    }
    if (history_.File() != oracle_.Now().file) {
      return ::testing::AssertionFailure() << "the file is " << history_.File().toStdString();
    }
    return ::testing::AssertionSuccess();
  }

  std::size_t Steps() const { return oracle_.Steps(); }
  QUndoStack& Stack() { return history_.Stack(); }
  void UndoAll() {
    while (history_.Stack().canUndo()) history_.Undo();
    while (oracle_.Steps() > 0) oracle_.Undid();
  }
  // As many steps as were undone.
  void RedoAll() {
    for (std::size_t i = 0; i < redo_steps_; ++i) {
      history_.Redo();
      oracle_.Redid();
    }
  }
  void KeepFinal() { redo_steps_ = oracle_.Steps(); }
  const FakeWindow& Window() const { return window_; }

 private:
  std::mt19937 random_;
  FakeWindow window_;
  Building building_;
  BuildingHistory history_{window_, building_};
  Oracle oracle_;
  std::size_t redo_steps_ = 0;
};

TEST(BuildingHistory, TenThousandRandomSessionsShowTheOraclesBlocks) {
  for (unsigned seed = 1; seed <= 10'000; ++seed) {
    Session session(seed);
    const std::size_t steps = 1 + session.Below(12);
    for (std::size_t i = 0; i < steps; ++i) {
      const char* step = session.Step();
      ASSERT_TRUE(session.Agrees()) << "seed " << seed << ", step " << i << ": " << step;
    }
    session.KeepFinal();
    const std::vector<std::u16string> final_lines = session.Window().lists.count(ListBox::List2)
                                                        ? session.Window().lists.at(ListBox::List2)
                                                        : std::vector<std::u16string>{};
    ASSERT_EQ(static_cast<std::size_t>(session.Stack().index()), session.Steps())
        << "seed " << seed;
    session.UndoAll();
    ASSERT_TRUE(session.Agrees()) << "seed " << seed << ": undoing every step";
    ASSERT_TRUE(session.Window().lists.count(ListBox::List2) == 0 ||
                session.Window().lists.at(ListBox::List2).empty())
        << "seed " << seed;
    session.RedoAll();
    ASSERT_TRUE(session.Agrees()) << "seed " << seed << ": doing every step again";
    ASSERT_EQ(session.Window().lists.count(ListBox::List2)
                  ? session.Window().lists.at(ListBox::List2)
                  : std::vector<std::u16string>{},
              final_lines)
        << "seed " << seed;
  }
}

// Whoever watches the building's change counter hears of every step, undone or done again too.
TEST(BuildingHistory, CountsEveryChangeUndoAndRedoIncluded) {
  FakeWindow window;
  Building building;
  BuildingHistory history(window, building);
  std::uint64_t seen = building.Changes();
  const auto changed = [&] {
    const bool counted = building.Changes() > seen;
    seen = building.Changes();
    return counted;
  };
  history.Computed(Pool()[0].record);
  EXPECT_TRUE(changed());
  history.Remove({0});
  EXPECT_TRUE(changed());
  history.Undo();
  EXPECT_TRUE(changed());
  history.Redo();
  EXPECT_TRUE(changed());
  history.Undo();
  history.StartChange(0);
  history.Computed(Pool()[1].record);
  EXPECT_TRUE(changed());
  history.Undo();
  EXPECT_TRUE(changed());
  history.Open({Pool()[2].record}, QStringLiteral("house.brevando"));
  EXPECT_TRUE(changed());
  history.Undo();
  EXPECT_TRUE(changed());
  EXPECT_EQ(window.List(ListBox::List2), Pool()[0].block);
}

}  // namespace
}  // namespace brevando
