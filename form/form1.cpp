#include "form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QString>

#include "accessibility.h"
#include "key_press_hook.h"
#include "key_rules.h"
#include "layout.h"
#include "list_box.h"
#include "losses_sum.h"
#include "naming_and_workbook.h"
#include "partition.h"
#include "qt_text.h"
#include "report.h"
#include "results_export.h"
#include "scrolling_content.h"
#include "start_and_clear.h"
#include "window_icon.h"

namespace brevando {

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(ToQString(Form1Window.name));
  setWindowTitle(ToQString(Form1Window.caption));
  setWindowIcon(WindowIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  auto* content = new ScrollingContent(
      *this, QSize(Pixels(Form1Window.client_width), Pixels(Form1Window.client_height)));

  controls_ = BuildControls(content->Content());
  DescribeForScreenReaders(
      [this](std::string_view name) -> QWidget& { return ControlNamed(name); });
  ConnectButtons();
  InstallKeyPressHooks();
  ConnectResultsActions();
  Form_Load(*this, layers_);
}

QWidget& Form1::ControlNamed(std::string_view name) const {
  return *findChild<QWidget*>(ToQString(name));
}

void Form1::ConnectResultsActions() {
  ListBoxView& results = controls_[ListBox::List2];
  // Both are owned by List2, whose menu and keys they serve.
  auto* text = new ResultsExport(results);
  auto* actions = actions_ = new ResultsActions(results);
  files_ = new BuildingFiles(*this, *this, building_);
  const auto on = [actions](ResultsActions::Command command, auto receiver, auto handler) {
    connect(&(*actions)[command], &QAction::triggered, receiver, handler);
  };
  using Command = ResultsActions::Command;
  on(Command::Copy, text, &ResultsExport::Copy);
  on(Command::Details, this, &Form1::ShowSelectedDetails);
  on(Command::Print, this, &Form1::PrintReport);
  on(Command::Remove, this, &Form1::RemoveSelectedPartitions);
  on(Command::Save, files_, &BuildingFiles::Save);
  on(Command::SaveAs, files_, &BuildingFiles::SaveAs);
  on(Command::Open, files_, &BuildingFiles::Open);
  on(Command::Name, this, [this] {
    if (const std::optional<std::size_t> partition = SelectedPartition()) {
      AskPartitionName(*this, building_, *details_, *partition);
    }
  });
  on(Command::SaveWorkbook, this,
     [this] { SaveWorkbook(*this, building_, files_->CurrentFile()); });
  (*actions)[Command::SaveWorkbook].setVisible(WritesWorkbooks());

  details_ = std::make_unique<PartitionDetailsWindows>(
      *this, [this](std::size_t partition, const QString& name) {
        NamePartition(building_, *details_, partition, name);
      });
  connect(&results, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& line) { ShowDetails(line.row()); });
  // The list is emptied when the results are cleared and when a building file replaces them.
  connect(results.model(), &QAbstractItemModel::modelAboutToBeReset, this,
          [this] { details_->CloseAll(); });
}

void Form1::ShowDetails(int line) {
  if (const std::optional<std::size_t> partition = building_.PartitionAt(line)) {
    details_->Show(building_, *partition);
  }
}

void Form1::ShowSelectedDetails() {
  const QModelIndexList lines = controls_[ListBox::List2].selectionModel()->selectedIndexes();
  if (!lines.isEmpty()) ShowDetails(lines.first().row());
}

std::optional<std::size_t> Form1::SelectedPartition() const {
  const QModelIndexList lines = controls_[ListBox::List2].selectionModel()->selectedIndexes();
  if (lines.isEmpty()) return std::nullopt;
  return building_.PartitionAt(lines.first().row());
}

void Form1::PrintReport() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Brevando"));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) {
    const QString file = files_->CurrentFile();
    brevando::PrintReport(building_, file.isEmpty() ? QString() : QFileInfo(file).fileName(),
                          printer, this);
  }
}

void Form1::RemoveSelectedPartitions() {
  std::vector<int> lines;
  for (const QModelIndex& index : controls_[ListBox::List2].selectionModel()->selectedIndexes()) {
    lines.push_back(index.row());
  }
  std::vector<std::size_t> partitions;
  for (const int line : lines) {
    if (const std::optional<std::size_t> partition = building_.PartitionAt(line)) {
      partitions.push_back(*partition);
    }
  }
  details_->Remove(partitions);
  RemovePartitions(*this, building_, lines);
}

void Form1::closeEvent(QCloseEvent* event) {
  if (files_->MayClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void Form1::ConnectButtons() {
  auto on_click = [this](Button button, auto handler) {
    connect(&controls_[button], &QPushButton::clicked, this, handler);
  };
  on_click(Button::Command1, [this] { Command1_Click(*this, layers_, building_); });
  on_click(Button::Command2, [this] { Command2_Click(*this); });
  on_click(Button::Command3, [this] { Command3_Click(*this, layers_, building_); });
  on_click(Button::Command4, [this] { Command4_Click(*this, layers_); });
  on_click(Button::Command5, [this] { Command5_Click(*this, layers_); });
}

void Form1::InstallKeyPressHooks() {
  InstallKeyPressHook(controls_[TextBox::Text1],
                      [this](std::int16_t& key) { Text1_KeyPress(key); });
  InstallKeyPressHook(controls_[TextBox::Text2],
                      [this](std::int16_t& key) { Text2_KeyPress(key); });
  InstallKeyPressHook(controls_[TextBox::Text3],
                      [this](std::int16_t& key) { Text3_KeyPress(key); });
  InstallKeyPressHook(controls_[TextBox::Text4],
                      [this](std::int16_t& key) { Text4_KeyPress(key); });
  InstallKeyPressHook(controls_[TextBox::Text5],
                      [this](std::int16_t& key) { Text5_KeyPress(key); });
  InstallKeyPressHook(*controls_.chooser, [this](std::int16_t& key) { Combo1_KeyPress(key); });
}

// The rules read the field's text where it lies: a key costs the same in a field of any length.
void Form1::Text1_KeyPress(std::int16_t& KeyAscii) {
  SizeFilter(KeyAscii, View(controls_[TextBox::Text1].text()));
}
void Form1::Text2_KeyPress(std::int16_t& KeyAscii) {
  SizeFilter(KeyAscii, View(controls_[TextBox::Text2].text()));
}
void Form1::Text3_KeyPress(std::int16_t& KeyAscii) {
  SizeFilter(KeyAscii, View(controls_[TextBox::Text3].text()));
}
void Form1::Text4_KeyPress(std::int16_t& KeyAscii) {
  TemperatureFilter(KeyAscii, View(controls_[TextBox::Text4].text()));
}
void Form1::Text5_KeyPress(std::int16_t& KeyAscii) {
  TemperatureFilter(KeyAscii, View(controls_[TextBox::Text5].text()));
}
void Form1::Combo1_KeyPress(std::int16_t& KeyAscii) {
  ChooserFilter(KeyAscii);
}

std::u16string Form1::Text(TextBox box) const {
  return controls_[box].text().toStdU16String();
}

void Form1::SetText(TextBox box, std::u16string_view text) {
  controls_[box].setText(ToQString(text));
}

void Form1::SetFocus(TextBox box) {
  controls_[box].setFocus();
}

std::u16string Form1::ComboText() const {
  return controls_.chooser->currentText().toStdU16String();
}

// The list's selection follows the text, so the arrow keys and the drop-down start from the
// material shown.
void Form1::SetComboText(std::u16string_view text) {
  const QString shown = ToQString(text);
  const int item = controls_.chooser->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (item >= 0) controls_.chooser->setCurrentIndex(item);
  controls_.chooser->setEditText(shown);
}

void Form1::AddComboItem(std::u16string_view item) {
  controls_.chooser->addItem(ToQString(item));
}

void Form1::AddListLine(ListBox list, std::u16string_view line) {
  controls_[list].Lines().Append({&line, 1});
}

void Form1::AddListLines(ListBox list, std::span<const std::u16string_view> lines) {
  controls_[list].Lines().Append(lines);
}

std::u16string_view Form1::ListLine(ListBox list, int index) const {
  return controls_[list].Lines().Line(index);
}

int Form1::ListCount(ListBox list) const {
  return controls_[list].Lines().Count();
}

// The list is looked up once for all its lines: the base class's loop would look it up per line.
void Form1::ReadListLines(ListBox list,
                          const std::function<void(std::u16string_view)>& read) const {
  const ListLines& lines = controls_[list].Lines();
  for (int row = 0; row < lines.Count(); ++row) read(lines.Line(row));
}

void Form1::ClearList(ListBox list) {
  controls_[list].Lines().Clear();
}

void Form1::RemoveListLines(ListBox list, int first, int count) {
  controls_[list].Lines().Remove(first, count);
}

void Form1::SetCaption(Label label, std::u16string_view caption) {
  controls_[label].setText(ToQString(caption));
}

std::u16string Form1::Caption(Label label) const {
  return controls_[label].text().toStdU16String();
}

// The text keeps its "\r\n": a plain-text message box shows it as two lines.
void Form1::ShowWarning(std::u16string_view title, std::u16string_view text) {
  QMessageBox box(QMessageBox::Warning, ToQString(title), ToQString(text), QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace brevando
