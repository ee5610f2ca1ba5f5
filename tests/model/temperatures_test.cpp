#include "temperatures.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "catalogue.h"
#include "layer_register.h"
#include "row_names.h"

namespace brevando {
namespace {

using testing::RowName;

constexpr std::size_t Asbestos = 17, Wool = 5, SolidBricks = 16;

struct Layer {
  std::size_t material;
  std::u16string_view thickness;
};

// The figures as "Пресметни" gives them, for a partition of 1 m by 1 m.
PartitionFigures Figures(const std::vector<Layer>& entered, double inside, double outside) {
  LayerRegister layers;
  for (const Layer& layer : entered) {
    layers.LayerLines[static_cast<std::size_t>(++layers.LayerCount)] =
        LayerLineText(MaterialCatalogue[layer.material], layer.thickness);
  }
  return CalculatePartition(layers, 1, 1, inside, outside);
}

struct TemperatureCase {
  const char* name;
  std::vector<Layer> layers;
  double inside, outside;
  // Worked by hand in fractions: Rsi = 1/8, Rse = 1/24, R = d/λ.
  double heat_flux;
  std::vector<double> boundaries;
};

class TemperaturesTest : public ::testing::TestWithParam<TemperatureCase> {};

// Doubles against exact fractions: a few units in the last place.
constexpr double Tolerance = 1e-12;

TEST_P(TemperaturesTest, FallThroughTheLayers) {
  const TemperatureCase& c = GetParam();
  const PartitionFigures figures = Figures(c.layers, c.inside, c.outside);
  const SectionTemperatures section = CalculateTemperatures(figures, c.inside);
  EXPECT_NEAR(section.heat_flux, c.heat_flux, Tolerance);
  ASSERT_EQ(section.boundaries.size(), c.boundaries.size());
  for (std::size_t i = 0; i < c.boundaries.size(); ++i) {
    EXPECT_NEAR(section.boundaries[i], c.boundaries[i], Tolerance) << "boundary " << i;
  }
  // The outside surface lies Rse above the outside air, at the same flux.
  EXPECT_NEAR(section.boundaries.back(), c.outside + section.heat_flux / 24, Tolerance);
}

// q = 34 · 258/1073 = 8772/1073; θ = 22 − q·1/8, 22 − q·43/24, 22 − q·4249/1032.
INSTANTIATE_TEST_SUITE_P(
    Partitions, TemperaturesTest,
    ::testing::Values(
        TemperatureCase{"WorkedWall",
                        {{Asbestos, u"25"}, {Wool, u"10"}},
                        22,
                        -12,
                        8.175209692451071,
                        {20.978098788443617, 7.352749301025163, -11.659366262814538}},
        TemperatureCase{"OneLayer",
                        {{SolidBricks, u"38"}},
                        22,
                        -12,
                        57.735849056603776,
                        {14.783018867924529, -9.59433962264151}},
        // Colder inside: the flux turns and the temperatures rise towards the outside.
        TemperatureCase{"ColderInside",
                        {{SolidBricks, u"38"}},
                        10,
                        22,
                        -20.37735849056604,
                        {12.547169811320755, 21.150943396226417}}),
    RowName);

// 200 layers of 1 cm wool: U = 1/(1/6 + 200/4.3), each boundary q·1/4.3 below the one before.
TEST(TemperaturesOfAFullRegister, StepEvenlyFromTheInsideSurfaceToTheOutside) {
  const std::vector<Layer> layers(MaxLayers, {Wool, u"1"});
  const SectionTemperatures section = CalculateTemperatures(Figures(layers, 22, -12), 22);
  ASSERT_EQ(section.boundaries.size(), std::size_t{MaxLayers} + 1);
  EXPECT_NEAR(section.heat_flux, 0.728389936062443, Tolerance);
  EXPECT_NEAR(section.boundaries[0], 21.908951257992193, Tolerance);
  EXPECT_NEAR(section.boundaries[1], 21.73955824960558, Tolerance);
  EXPECT_NEAR(section.boundaries[100], 4.969650419330732, 1e-11);
  EXPECT_NEAR(section.boundaries[200], -11.969650419330732, 1e-11);
}

}  // namespace
}  // namespace brevando
