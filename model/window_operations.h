#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace brevando {

// The controls the handlers read and write. Named as on the window.
enum class TextBox { Text1, Text2, Text3, Text4, Text5 };
enum class ListBox { List1, List2, List3 };
enum class Label { Label1, Label9, Label13 };

// Everything the handlers may do to the window, and nothing more. The Qt window implements it; the
// tests fake it.
class WindowOperations {
 public:
  virtual ~WindowOperations() = default;

  virtual std::u16string Text(TextBox box) const = 0;
  virtual void SetText(TextBox box, std::u16string_view text) = 0;
  virtual void SetFocus(TextBox box) = 0;

  virtual std::u16string ComboText() const = 0;
  virtual void SetComboText(std::u16string_view text) = 0;
  virtual void AddComboItem(std::u16string_view item) = 0;

  virtual void AddListLine(ListBox list, std::u16string_view line) = 0;
  // The lines in this order, as one change of the list.
  virtual void AddListLines(ListBox list, std::span<const std::u16string_view> lines) {
    for (std::u16string_view line : lines) AddListLine(list, line);
  }
  // index is 0-based and below ListCount(list). The text stays valid until the list changes.
  virtual std::u16string_view ListLine(ListBox list, int index) const = 0;
  virtual int ListCount(ListBox list) const = 0;
  // Hands every line of the list, first to last, to read; each text is valid during its call.
  virtual void ReadListLines(ListBox list,
                             const std::function<void(std::u16string_view)>& read) const {
    const int count = ListCount(list);
    for (int index = 0; index < count; ++index) read(ListLine(list, index));
  }
  // Puts the lines in before the line at before (0-based, at most ListCount(list)), as one change.
  virtual void InsertListLines(ListBox list, int before,
                               std::span<const std::u16string_view> lines) = 0;
  virtual void ClearList(ListBox list) = 0;
  // Takes out count lines from first (0-based) on; the lines after them move up.
  virtual void RemoveListLines(ListBox list, int first, int count) = 0;

  virtual void SetCaption(Label label, std::u16string_view caption) = 0;
  virtual std::u16string Caption(Label label) const = 0;

  // A modal warning box with one OK button; returns when the user has closed it. text holds two
  // lines joined by "\r\n".
  virtual void ShowWarning(std::u16string_view title, std::u16string_view text) = 0;
};

// Joins the two lines of a warning box's text.
inline std::u16string WarningText(std::u16string_view first, std::u16string_view second) {
  std::u16string text(first);
  text += u"\r\n";
  text += second;
  return text;
}

// Shows a warning box with these two lines and returns when it has been closed.
inline void Warn(WindowOperations& window, std::u16string_view title, std::u16string_view first,
                 std::u16string_view second) {
  window.ShowWarning(title, WarningText(first, second));
}

}  // namespace brevando
