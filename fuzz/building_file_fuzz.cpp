// Any bytes as a building file. A file the reader accepts is shown on the fake window; a building
// shown whole is saved, and its file must be read and shown again to the same results lines and
// saved again to the same bytes: what a save writes, opening gives back.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "building.h"
#include "building_file.h"
#include "fake_window.h"
#include "fuzz_text.h"
#include "shown_building.h"
#include "worked_building.h"

namespace {

using brevando::Building;
using brevando::ListBox;
using brevando::PartitionInput;
using brevando::fuzzing::Fail;
using brevando::testing::BuildingShown;

struct Shown {
  brevando::testing::FakeWindow window;
  Building building;
};

// The file's partitions, or nothing when the reader refuses them. A refusal must say why.
std::optional<std::vector<PartitionInput>> Read(const QByteArray& bytes) {
  auto parsed = brevando::ParseBuilding(bytes);
  if (const auto* problem = std::get_if<brevando::Fault>(&parsed)) {
    if (problem->reason.isEmpty()) Fail("a file refused without a reason", u"");
    return std::nullopt;
  }
  return std::get<std::vector<PartitionInput>>(std::move(parsed));
}

QByteArray Saved(const Building& building) {
  auto bytes = brevando::BuildingBytes(building);
  if (const auto* problem = std::get_if<brevando::Fault>(&bytes)) {
    Fail("a building shown cannot be saved", problem->reason.toStdU16String());
  }
  return *std::get<std::optional<QByteArray>>(std::move(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto partitions = Read(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!partitions) return 0;
  Shown first;
  first.window.SetCaption(brevando::Label::Label9, u"0.102 kW");
  const auto shown = brevando::testing::ShowBuilding(first.window, first.building, *partitions);
  if (const auto* fault = std::get_if<brevando::BuildingFault>(&shown)) {
    // Nothing changes, and the fault can be told.
    if (first.window.ListCount(ListBox::List2) != 0 || !first.building.Empty() ||
        first.window.Caption(brevando::Label::Label9) != u"0.102 kW") {
      Fail("a building that cannot be shown changed the window", u"");
    }
    if (brevando::FaultText(*fault).reason.isEmpty()) Fail("a fault without a text", u"");
    return 0;
  }
  if (std::get<BuildingShown>(shown) != BuildingShown::Whole) Fail("not shown whole", u"");
  if (first.building.Partitions().size() != partitions->size()) {
    Fail("the building does not hold every partition", u"");
  }
  if (first.window.Caption(brevando::Label::Label9) != u" ") Fail("the total is still shown", u"");

  const QByteArray saved = Saved(first.building);
  const auto reread = Read(saved);
  if (!reread) Fail("a saved building is refused", u"");
  Shown second;
  if (!std::holds_alternative<BuildingShown>(
          brevando::testing::ShowBuilding(second.window, second.building, *reread))) {
    Fail("a saved building cannot be shown", u"");
  }
  const auto& lines = first.window.List(ListBox::List2);
  const auto& again = second.window.List(ListBox::List2);
  if (lines != again) {
    for (std::size_t i = 0; i < lines.size() && i < again.size(); ++i) {
      if (lines[i] != again[i])
        Fail("a results line differs after saving", lines[i] + u" | " + again[i]);
    }
    Fail("the results differ in length after saving", u"");
  }
  if (Saved(second.building) != saved) Fail("saved again, the file differs", u"");
  return 0;
}
