/*
 * Puts the form into its starting state and clears it again. LayerCount and its display in Label13
 * are set together each time, and List1 must hold the material lines before any of these functions
 * runs.
 */
#include "start_and_clear.h"

#include "credit_line.h"
#include "number_text.h"

namespace brevando {

void Form_Load(WindowOperations& window, LayerRegister& layers) {
  window.SetText(TextBox::Text4, IntegerText(DefaultInsideTemperature));
  window.SetText(TextBox::Text5, IntegerText(DefaultOutsideTemperature));
  layers.LayerCount = 0;
  window.SetCaption(Label::Label13, NumberText(layers.LayerCount));
  window.ClearList(ListBox::List3);
  window.SetCaption(Label::Label1, CreditLineText(ScrambledCreditText, CreditMask));

  const int materials = window.ListCount(ListBox::List1);
  // The chooser shows the first material, which the loop also adds as its first item.
  window.SetComboText(window.ListLine(ListBox::List1, 0));
  for (int i = 0; i < materials; ++i) window.AddComboItem(window.ListLine(ListBox::List1, i));
}

// The temperatures in Text4 and Text5 stay as the user left them.
void Command5_Click(WindowOperations& window, LayerRegister& layers) {
  layers.LayerCount = 0;
  window.SetCaption(Label::Label13, NumberText(layers.LayerCount));
  window.SetComboText(window.ListLine(ListBox::List1, 0));
  window.SetText(TextBox::Text1, u"");
  window.SetText(TextBox::Text2, u"");
  window.SetText(TextBox::Text3, u"");
  window.ClearList(ListBox::List3);
  window.SetFocus(TextBox::Text1);
}

void Command3_Click(WindowOperations& window, LayerRegister& layers,
                    const std::function<void()>& clear_results) {
  // The results go first, so Command5_Click ends the work with the focus in Text1.
  clear_results();
  Command5_Click(window, layers);
}

}  // namespace brevando
