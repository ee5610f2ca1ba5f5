/*
 * Stands in for the real window in memory, so that code written against WindowOperations runs
 * without a screen. Each call writes to plain public members, which a test can fill beforehand or
 * inspect afterwards. A text box or caption not yet set reads as empty, and a list not yet filled
 * counts zero lines.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "window_operations.h"

namespace brevando::testing {

struct Warning {
  std::u16string title;
  std::u16string text;
};

// A window that only remembers: what each control holds, where the focus went and which warning
// boxes were shown. List1 holds the catalogue, as on the real window.
class FakeWindow : public WindowOperations {
 public:
  FakeWindow() {
    for (std::u16string_view line : MaterialCatalogue) lists[ListBox::List1].emplace_back(line);
    // The combo starts on the first material, so a layer can be entered without choosing one.
    combo_text = MaterialCatalogue[0];
  }

  std::u16string Text(TextBox box) const override {
    const auto it = texts.find(box);
    return it == texts.end() ? std::u16string() : it->second;
  }
  void SetText(TextBox box, std::u16string_view text) override { texts[box] = text; }
  void SetFocus(TextBox box) override { focus = box; }

  std::u16string ComboText() const override { return combo_text; }
  void SetComboText(std::u16string_view text) override { combo_text = text; }
  void AddComboItem(std::u16string_view item) override { combo_items.emplace_back(item); }

  void AddListLine(ListBox list, std::u16string_view line) override {
    lists[list].emplace_back(line);
  }
  std::u16string_view ListLine(ListBox list, int index) const override {
    // The view points into the stored line and lasts only until that list changes. A missing list
    // or an index out of range, negative ones included, throws std::out_of_range.
    return lists.at(list).at(static_cast<std::size_t>(index));
  }
  int ListCount(ListBox list) const override {
    const auto it = lists.find(list);
    return it == lists.end() ? 0 : static_cast<int>(it->second.size());
  }
  void InsertListLines(ListBox list, int before,
                       std::span<const std::u16string_view> lines) override {
    auto& shown = lists[list];
    // An index equal to the list's size appends. The lines must not be views of this same list,
    // whose strings move during the insertion.
    shown.insert(shown.begin() + before, lines.begin(), lines.end());
  }
  void ClearList(ListBox list) override { lists[list].clear(); }
  void RemoveListLines(ListBox list, int first, int count) override {
    auto& lines = lists.at(list);
    lines.erase(lines.begin() + first, lines.begin() + first + count);
  }

  void SetCaption(Label label, std::u16string_view caption) override { captions[label] = caption; }
  std::u16string Caption(Label label) const override {
    const auto it = captions.find(label);
    return it == captions.end() ? std::u16string() : it->second;
  }

  void ShowWarning(std::u16string_view title, std::u16string_view text) override {
    warnings.push_back({std::u16string(title), std::u16string(text)});
    // A focus found after a warning was therefore set after it.
    focus.reset();  // the box takes the focus while it is open
  }

  // Creates the list empty if it is absent, which is why this cannot be const.
  std::vector<std::u16string>& List(ListBox list) { return lists[list]; }

  std::map<TextBox, std::u16string> texts;
  std::u16string combo_text;
  std::vector<std::u16string> combo_items;
  std::map<ListBox, std::vector<std::u16string>> lists;
  std::map<Label, std::u16string> captions;
  std::optional<TextBox> focus;
  std::vector<Warning> warnings;
};

}  // namespace brevando::testing
