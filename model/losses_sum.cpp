#include "losses_sum.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "building.h"
#include "number_text.h"

namespace brevando {

namespace {
constexpr std::u16string_view LossMark = u"Загуби:";

// The figure of a loss line, and 0 for any other line.
double LineWatts(std::u16string_view figure) {
  if (figure.find(LossMark) == std::u16string_view::npos) return 0;
  // The number reader stops at the " W" behind the figure.
  figure.remove_prefix(std::min<std::size_t>(figure.size(), 8));
  return ParseNumber(figure);
}

// Whole watts, halves to even, rounded on the double itself: no integer type holds every total
// the fields allow. The watts go to kilowatts and back first, which is not the same double for
// every sum: 501.5 W comes back as 501.49999999999994 and shows as 0.501 kW. Nothing when the
// total is beyond the range of a double.
std::optional<std::u16string> TotalText(double watts) {
  const double kilowatts = std::nearbyint(watts / 1000 * 1000) / 1000;
  if (!std::isfinite(kilowatts)) return std::nullopt;
  return LeadingZeroText(kilowatts) + u" kW";
}

}  // namespace

void AppendLossLine(std::u16string& text, double Q) {
  text += LossMark;
  text += u' ';
  AppendNumberText(text, std::floor(Q));
  text += u" W";
}

void Command2_Click(WindowOperations& window) {
  const int count = window.ListCount(ListBox::List2);
  if (count < 1) return;

  double watts = 0;
  window.ReadListLines(ListBox::List2,
                       [&watts](std::u16string_view line) { watts += LineWatts(line); });
  const std::optional<std::u16string> total = TotalText(watts);
  if (!total) {
    Warn(window, u"Грешка:", u"Общите загуби са извън", u"обхвата на числата !");
    return;
  }
  window.SetCaption(Label::Label9, *total);
}

namespace {

// The watts of each partition's loss line, as "Сумирай всичко" reads them, and their sum.
double BlockWatts(const Building& building, std::vector<double>* each = nullptr) {
  double watts = 0;
  std::u16string line;
  for (const PartitionRecord& partition : building.Partitions()) {
    line.clear();
    AppendLossLine(line, partition.figures.Q);
    const double block = LineWatts(line);
    if (each) each->push_back(block);
    watts += block;
  }
  return watts;
}

}  // namespace

std::optional<std::u16string> BuildingTotalText(const Building& building) {
  if (building.Empty()) return std::nullopt;
  return TotalText(BlockWatts(building));
}

std::vector<std::optional<double>> LossShares(const Building& building) {
  std::vector<double> each;
  each.reserve(building.Partitions().size());
  const double watts = BlockWatts(building, &each);
  std::vector<std::optional<double>> shares;
  shares.reserve(each.size());
  for (const double block : each) {
    const double share = block / watts * 100;
    shares.push_back(std::isfinite(share) ? std::optional<double>(share) : std::nullopt);
  }
  return shares;
}

}  // namespace brevando
