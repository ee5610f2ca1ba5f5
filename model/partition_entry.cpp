/*
 * Turns the typed fields and the layer register into a partition record, and a stored partition
 * back into fields and register. On success the record goes to the callback and the layers are
 * cleared, while sizes and temperatures stay in their boxes; that is why EntryInProgress has to be
 * told which texts were last left there. A refused calculation leaves the register untouched.
 */
#include "partition_entry.h"

#include <utility>

#include "number_text.h"
#include "shown_building.h"

namespace brevando {

void Command1_Click(WindowOperations& window, LayerRegister& layers,
                    const ComputedPartition& computed) {
  // Zero layers are caught here for a message of their own, so NoLayer below is left with a
  // negative count.
  if (layers.LayerCount == 0) {
    Warn(window, u"Грешка:", u"Няма въведени данни поне за ", u"'Един' слой от преградата!");
    window.SetFocus(TextBox::Text1);
    return;
  }
  const PartitionTexts texts{window.Text(TextBox::Text1), window.Text(TextBox::Text2),
                             window.Text(TextBox::Text4), window.Text(TextBox::Text5)};
  PartitionRecord record;
  switch (CalculateRecord(layers, texts, record)) {
    case PartitionFault::None:
      break;
    case PartitionFault::EqualTemperatures:
      Warn(window, u"Невалидни температути:", u"Вътрешната и външната температури",
           u"не може да са РАВНИ !");
      window.SetText(TextBox::Text4, u"");
      window.SetText(TextBox::Text5, u"");
      window.SetFocus(TextBox::Text4);
      return;
    case PartitionFault::NoLayer:
    case PartitionFault::TooManyLayers:
    case PartitionFault::NotCalculable:
      Warn(window, u"Грешка:", u"Преградата не може да се пресметне:",
           u"проверете размерите и слоевете !");
      window.SetFocus(TextBox::Text1);
      return;
  }
  computed(std::move(record));
  layers.LayerCount = 0;
  window.SetCaption(Label::Label13, NumberText(layers.LayerCount));
  window.ClearList(ListBox::List3);
}

// The sizes are compared as text, so "2" retyped as "2.0" counts as an entry in progress.
bool EntryInProgress(const WindowOperations& window, const LayerRegister& layers,
                     const PartitionTexts& left) {
  return layers.LayerCount > 0 || !window.Text(TextBox::Text3).empty() ||
         window.Text(TextBox::Text1) != left.length || window.Text(TextBox::Text2) != left.height;
}

void FillEntry(WindowOperations& window, LayerRegister& layers, const PartitionInput& partition) {
  layers.LayerCount = 0;
  window.SetCaption(Label::Label13, NumberText(layers.LayerCount));
  window.ClearList(ListBox::List3);
  window.SetText(TextBox::Text1, partition.texts.length);
  window.SetText(TextBox::Text2, partition.texts.height);
  window.SetText(TextBox::Text4, partition.texts.inside);
  window.SetText(TextBox::Text5, partition.texts.outside);
  for (const LayerInput& layer : partition.layers) {
    // A count that has not moved after Command4_Click is the sign of a refusal; the function then
    // ends without moving the focus to the length.
    const std::int16_t entered = layers.LayerCount;
    window.SetComboText(layer.material);
    window.SetText(TextBox::Text3, layer.thickness);
    Command4_Click(window, layers);
    if (layers.LayerCount == entered) return;
  }
  window.SetFocus(TextBox::Text1);
}

void Command1_Click(WindowOperations& window, LayerRegister& layers, Building& building) {
  Command1_Click(window, layers, [&window, &building](PartitionRecord partition) {
    AppendPartition(window, building, std::move(partition));
  });
}

}  // namespace brevando
