#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "building.h"
#include "building_files.h"
#include "controls.h"
#include "layer_register.h"
#include "partition_details.h"
#include "results_actions.h"
#include "window_operations.h"

namespace brevando {

// The program's one window: builds its controls from the layout, lets the handlers reach them
// through the window operations, and passes every click and typed character on to its handler.
class Form1 : public QWidget, public WindowOperations {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  std::u16string Text(TextBox box) const override;
  void SetText(TextBox box, std::u16string_view text) override;
  void SetFocus(TextBox box) override;

  std::u16string ComboText() const override;
  void SetComboText(std::u16string_view text) override;
  void AddComboItem(std::u16string_view item) override;

  void AddListLine(ListBox list, std::u16string_view line) override;
  void AddListLines(ListBox list, std::span<const std::u16string_view> lines) override;
  std::u16string_view ListLine(ListBox list, int index) const override;
  int ListCount(ListBox list) const override;
  void ReadListLines(ListBox list,
                     const std::function<void(std::u16string_view)>& read) const override;
  void ClearList(ListBox list) override;
  void RemoveListLines(ListBox list, int first, int count) override;

  void SetCaption(Label label, std::u16string_view caption) override;
  std::u16string Caption(Label label) const override;

  void ShowWarning(std::u16string_view title, std::u16string_view text) override;

  // Saving and opening the building of the results list.
  BuildingFiles& Files() { return *files_; }
  // The building's commands; the program connects those that need nothing of the building.
  ResultsActions& Actions() { return *actions_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget& ControlNamed(std::string_view name) const;
  void ConnectButtons();
  void ConnectResultsActions();
  void RemoveSelectedPartitions();
  // The details window of the partition whose block holds the line.
  void ShowDetails(int line);
  void ShowSelectedDetails();
  std::optional<std::size_t> SelectedPartition() const;
  void PrintReport();
  void InstallKeyPressHooks();

  void Text1_KeyPress(std::int16_t& KeyAscii);
  void Text2_KeyPress(std::int16_t& KeyAscii);
  void Text3_KeyPress(std::int16_t& KeyAscii);
  void Text4_KeyPress(std::int16_t& KeyAscii);
  void Text5_KeyPress(std::int16_t& KeyAscii);
  void Combo1_KeyPress(std::int16_t& KeyAscii);

  LayerRegister layers_;
  Building building_;
  Form1Controls controls_;
  BuildingFiles* files_ = nullptr;
  ResultsActions* actions_ = nullptr;
  std::unique_ptr<PartitionDetailsWindows> details_;
};

}  // namespace brevando
