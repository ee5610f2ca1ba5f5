#pragma once

#include "fake_window.h"
#include "layer_register.h"
#include "partition.h"

namespace brevando::testing {

// Types a partition as a user does: its sizes, each layer's material and thickness followed by
// "Въведи Слоя...", then its temperatures.
inline void TypePartition(FakeWindow& window, LayerRegister& layers, const PartitionInput& input) {
  window.SetText(TextBox::Text1, input.texts.length);
  window.SetText(TextBox::Text2, input.texts.height);
  for (const LayerInput& layer : input.layers) {
    window.SetComboText(layer.material);
    window.SetText(TextBox::Text3, layer.thickness);
    Command4_Click(window, layers);
  }
  window.SetText(TextBox::Text4, input.texts.inside);
  window.SetText(TextBox::Text5, input.texts.outside);
}

}  // namespace brevando::testing
