// A random session on the real window: characters of every kind typed into the six filtered
// controls, caret and editing keys, picks in the chooser, clicks on all five buttons, warning
// boxes closed as they come. Each click also runs the model's handler on a fake window holding
// the same texts, and after every action the real window must show what the model computed and
// keep what a user relies on. The loss of each new block and the total are also worked out here,
// from the layers the window took and the texts of its fields, without the model's code.
//
// BREVANDO_SESSION_ACTIONS (20000 by default) and BREVANDO_SESSION_SEED set the session; its
// figures are printed at the end.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string_view>

#include "catalogue.h"
#include "fake_window.h"
#include "form1.h"
#include "key_rules.h"
#include "layer_register.h"
#include "losses_sum.h"
#include "number_oracle.h"
#include "partition.h"
#include "partition_entry.h"
#include "qt_text.h"
#include "session_checks.h"
#include "session_input.h"
#include "shown_building.h"
#include "start_and_clear.h"
#include "warning_boxes.h"

using namespace brevando;
using namespace brevando::testing;

namespace {

// The offscreen platform notes every window feature it lacks, thousands of times in a session.
QtMessageHandler test_handler = nullptr;
void WithoutPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!text.startsWith("This plugin does not support")) test_handler(type, context, text);
}

std::u16string ToModel(const QString& text) {
  return text.toStdU16String();
}

}  // namespace

class Form1RandomSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void randomSession();

 private:
  [[nodiscard]] bool Setup();
  int KeyTarget();
  void ClickInto(int control);
  QString Press(const Key& key);
  QString Pick(bool with_the_mouse);
  QString Click(int button);
  QString CheckAfterClick(int button, std::size_t warnings_before, const QStringList& list2_before);
  QString CheckFigures(int button, const QStringList& texts, int layers_before,
                       const Blocks& added);
  QString CheckAlways();
  void Plan();
  QString Act();
  void Record(const QString& action);

  std::mt19937 random_;
  int control_ = 0;
  std::deque<std::function<QString()>> planned_;  // actions of a run, one at a time
  std::unique_ptr<Form1> form_;
  std::array<QLineEdit*, 5> fields_{};
  QComboBox* combo_ = nullptr;
  std::array<QPushButton*, 5> buttons_{};
  QAbstractItemView* list2_ = nullptr;
  QAbstractItemView* list3_ = nullptr;
  QLabel* label9_ = nullptr;
  QLabel* label13_ = nullptr;

  FakeWindow model_;
  LayerRegister model_layers_;
  Building model_building_;
  WarningCloser closer_;

  std::vector<double> losses_;  // of the blocks in List2, read from their lines
  struct Layer {
    double thickness;  // m
    double conductivity;
  };
  std::vector<Layer> layers_taken_;  // the partition's layers, as the window took them
  QStringList recent_;
  std::map<QString, long> figures_;
  int most_layers_ = 0;
  int most_results_ = 0;
  qsizetype longest_field_ = 0;
};

namespace {

template <typename Control>
Control* Named(QWidget& form, const char* name) {
  auto* control = form.findChild<Control*>(name);
  if (!control) qFatal("Form1 has no %s", name);
  return control;
}

QString ControlName(int control) {
  return control < 5 ? QString("Text%1").arg(control + 1) : QString("Combo1");
}

QStringList Lines(const QAbstractItemView& list) {
  QStringList lines;
  const QAbstractItemModel& shown = *list.model();
  for (int row = 0; row < shown.rowCount(); ++row) lines << shown.index(row, 0).data().toString();
  return lines;
}

QStringList ModelLines(FakeWindow& model, ListBox list) {
  QStringList lines;
  for (const std::u16string& line : model.List(list)) lines << ToQString(line);
  return lines;
}

// The number at the start of a field's text, as the program reads it: no digits read as 0, and
// "5-3" (digits typed in front of a "-") as 5. Beyond the range of a double only by hundreds of
// digits: before the point, infinity; after it, zero.
double FieldNumber(const QString& text) {
  const QByteArray ascii = text.toLatin1();
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.cbegin(), ascii.cend(), value);
  if (error == std::errc::result_out_of_range) {
    const bool negative = ascii.startsWith('-');
    const qsizetype point = ascii.indexOf('.');
    const bool large = (point < 0 ? ascii.size() : point) > 300;
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
    if (negative) value = -value;
  }
  return value;
}

// The conductivity a material line ends in: "...   - 0.022 W/m.K".
double Conductivity(const QString& line) {
  return ShownNumber(line.mid(31, line.size() - 31 - 6)).value_or(0);
}

}  // namespace

// False when the window never becomes active, as on an X server without a window manager.
bool Form1RandomSessionTest::Setup() {
  form_ = std::make_unique<Form1>();
  form_->show();
  if (!QTest::qWaitForWindowActive(form_.get())) return false;
  for (int i = 0; i < 5; ++i) {
    fields_[i] = Named<QLineEdit>(*form_, qPrintable(QString("Text%1").arg(i + 1)));
    buttons_[i] = Named<QPushButton>(*form_, qPrintable(QString("Command%1").arg(i + 1)));
  }
  combo_ = Named<QComboBox>(*form_, "Combo1");
  list2_ = Named<QAbstractItemView>(*form_, "List2");
  list3_ = Named<QAbstractItemView>(*form_, "List3");
  label9_ = Named<QLabel>(*form_, "Label9");
  label13_ = Named<QLabel>(*form_, "Label13");
  Form_Load(model_, model_layers_);
  // Digits, which every field would take, should a paste get through.
  QGuiApplication::clipboard()->setText("12345");
  return true;
}

void Form1RandomSessionTest::Record(const QString& action) {
  recent_ << action;
  if (recent_.size() > 40) recent_.removeFirst();
}

// The control the keys go to: the one with the focus, which the handlers move as well, or else
// the one the user last clicked into.
int Form1RandomSessionTest::KeyTarget() {
  QWidget* focus = QApplication::focusWidget();
  for (int i = 0; i < 5; ++i) {
    if (focus == fields_[i]) control_ = i;
  }
  if (focus && (focus == combo_ || focus == combo_->lineEdit())) control_ = 5;
  return control_;
}

void Form1RandomSessionTest::ClickInto(int control) {
  QWidget* target = control < 5 ? static_cast<QWidget*>(fields_[control]) : combo_->lineEdit();
  const int x = static_cast<int>(random_() % static_cast<unsigned>(target->width()));
  QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(x, target->height() / 2));
  control_ = control;
  ++figures_["clicks into " + ControlName(control)];
}

// Whether the field's rule lets the key's characters through into text.
bool RuleLetsThrough(int field, const QString& typed, const QString& text) {
  bool passes = true;
  for (const QChar unit : typed) {
    auto KeyAscii = static_cast<std::int16_t>(unit.unicode());
    if (field < 3) {
      SizeFilter(KeyAscii, text.toStdU16String());
    } else {
      TemperatureFilter(KeyAscii, text.toStdU16String());
    }
    passes = passes && KeyAscii != 0;
  }
  return passes;
}

QString Form1RandomSessionTest::Press(const Key& key) {
  const int control = KeyTarget();
  QWidget* target = control < 5 ? static_cast<QWidget*>(fields_[control]) : combo_;
  Record(QString("%1 into %2").arg(Describe(key), ControlName(control)));
  const QString combo_before = combo_->currentText();
  const QString field_before = control < 5 ? fields_[control]->text() : QString();
  QTest::sendKeyEvent(QTest::Click, target, key.key, key.text, key.modifiers);
  ++figures_[QString("keys: ") + key.kind];
  ++figures_["keys into " + ControlName(control)];

  if (combo_->currentText() != combo_before) {
    return "the chooser's text changed to " + combo_->currentText();
  }
  if (control < 5) {
    // Delete and the caret keys type nothing; a key that types something the rule swallows, and
    // pasting, leave the text alone.
    const bool types = !key.text.isEmpty() && key.key != Qt::Key_Delete;
    const bool swallowed = types && !RuleLetsThrough(control, key.text, field_before);
    if ((swallowed || key.kind == std::string_view("clipboard")) &&
        fields_[control]->text() != field_before) {
      return fields_[control]->objectName() + " changed to " + fields_[control]->text();
    }
  }
  return {};
}

QString Form1RandomSessionTest::Pick(bool with_the_mouse) {
  const int row = static_cast<int>(random_() % static_cast<unsigned>(combo_->count()));
  if (with_the_mouse) {
    combo_->showPopup();
    QAbstractItemView* view = combo_->view();
    const QModelIndex item = view->model()->index(row, 0);
    view->scrollTo(item);
    const QPoint centre = view->visualRect(item).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    ++figures_["picks from the list"];
    if (combo_->currentText() != combo_->itemText(row)) return "the pick did not show";
  } else {
    QTest::keyClick(combo_, row % 2 ? Qt::Key_Down : Qt::Key_Up);
    ++figures_["picks by arrow keys"];
  }
  return {};
}

QString Form1RandomSessionTest::Click(int button) {
  // The model sees the texts the window holds at the moment of the click.
  for (int i = 0; i < 5; ++i) model_.texts[static_cast<TextBox>(i)] = ToModel(fields_[i]->text());
  model_.combo_text = ToModel(combo_->currentText());
  const std::size_t warnings_before = closer_.seen.size();
  const QStringList list2_before = Lines(*list2_);
  QStringList texts;
  for (QLineEdit* field : fields_) texts << field->text();
  texts << combo_->currentText();
  const int layers_before = label13_->text().trimmed().toInt();

  QTest::mouseClick(buttons_[button], Qt::LeftButton);
  switch (button) {
    case 0:
      Command1_Click(model_, model_layers_, model_building_);
      break;
    case 1:
      Command2_Click(model_);
      break;
    case 2:
      Command3_Click(model_, model_layers_, [this] { ClearResults(model_, model_building_); });
      break;
    case 3:
      Command4_Click(model_, model_layers_);
      break;
    default:
      Command5_Click(model_, model_layers_);
  }
  ++figures_[QString("clicks on Command%1").arg(button + 1)];
  const QString error = CheckAfterClick(button, warnings_before, list2_before);
  if (!error.isEmpty()) return error;
  const QStringList list2 = Lines(*list2_);
  const Blocks added = ReadBlocks(list2.mid(button == 2 ? 0 : list2_before.size()));
  return CheckFigures(button, texts, layers_before, added);
}

// The layers the window takes one by one, and the figures of the block and the total it shows.
QString Form1RandomSessionTest::CheckFigures(int button, const QStringList& texts,
                                             int layers_before, const Blocks& added) {
  if (button == 0) {
    // U = 1 / (R inside + the layers' D / conductivity + R outside), with R inside 1/24 and R
    // outside 1/8 m2K/W; the loss L * W * U * (inside - outside), in whole watts, rounded down.
    double resistance = 0;
    for (const Layer& layer : layers_taken_) resistance += layer.thickness / layer.conductivity;
    const double U = 1 / ((1.0 / 24 + resistance) + 1.0 / 8);
    const double difference = FieldNumber(texts[3]) - FieldNumber(texts[4]);
    const double loss = (FieldNumber(texts[0]) * FieldNumber(texts[1]) * U) * difference;
    const bool calculable = !layers_taken_.empty() && difference != 0 &&
                            std::isfinite(resistance) && std::isfinite(difference) &&
                            std::isfinite(loss);
    if (added.losses.size() != (calculable ? 1u : 0u)) {
      return calculable ? "no block for a partition that has a loss" : "a block without a loss";
    }
    if (calculable && added.losses.front() != RoundedTo15Digits(std::floor(loss))) {
      return QString("the loss shows %1 W, not %2 W")
          .arg(added.losses.front(), 0, 'g', 17)
          .arg(std::floor(loss), 0, 'g', 17);
    }
  }
  const int layers = label13_->text().trimmed().toInt();
  if (button == 3 && layers == layers_before + 1) {
    layers_taken_.push_back({FieldNumber(texts[2]) / 100, Conductivity(texts[5])});
  } else if (layers == 0) {
    layers_taken_.clear();
  }
  if (static_cast<qsizetype>(layers_taken_.size()) != layers) {
    return "the layer count is not the layers taken";
  }

  if (button == 1 && !losses_.empty() && label9_->text().endsWith(" kW")) {
    // The losses' sum in kilowatts, to the watt.
    double watts = 0;
    for (double loss : losses_) watts += loss;
    const double kilowatts = std::nearbyint(watts) / 1000;
    const auto shown = ShownNumber(label9_->text().chopped(3));
    if (!shown || *shown != RoundedTo15Digits(kilowatts)) {
      return QString("the total %1 is not the sum %2 W")
          .arg(label9_->text())
          .arg(watts, 0, 'g', 17);
    }
  }
  return {};
}

QString Form1RandomSessionTest::CheckAfterClick(int button, std::size_t warnings_before,
                                                const QStringList& list2_before) {
  const auto model_warnings = model_.warnings.size();
  if (closer_.seen.size() - warnings_before != (model_warnings > 0 ? 1 : 0)) {
    return "the window and the model disagree on a warning";
  }
  if (model_warnings > 0) {
    const Warning& warning = model_.warnings.back();
    if (closer_.seen.back().title != ToQString(warning.title) ||
        closer_.seen.back().text != ToQString(warning.text)) {
      return "another warning than the model's: " + closer_.seen.back().title;
    }
    ++figures_["warnings: " + ToQString(warning.title)];
    model_.warnings.clear();
  }

  const QStringList list2 = Lines(*list2_);
  if (list2 != ModelLines(model_, ListBox::List2)) return "List2 differs from the model's";
  if (Lines(*list3_) != ModelLines(model_, ListBox::List3)) return "List3 differs from the model's";
  if (label13_->text() != ToQString(model_.captions[Label::Label13])) return "Label13 differs";
  if (label9_->text() != ToQString(model_.captions[Label::Label9])) return "Label9 differs";
  for (int i = 0; i < 5; ++i) {
    if (fields_[i]->text() != ToQString(model_.Text(static_cast<TextBox>(i)))) {
      return fields_[i]->objectName() + " differs from the model's";
    }
  }
  if (combo_->currentText() != ToQString(model_.combo_text)) return "Combo1 differs";

  const QStringList list3 = Lines(*list3_);
  if (button == 3 && !list3.isEmpty() && !IsDimensionLine(list3.last())) {
    return "List3 shows " + list3.last();
  }

  // The results list grows by whole blocks, or is emptied by Command3.
  if (button == 2) {
    if (!list2.isEmpty()) return "List2 kept lines after Command3";
    losses_.clear();
  } else if (list2.size() != list2_before.size()) {
    if (button != 0 || list2.mid(0, list2_before.size()) != list2_before) {
      return "List2 changed other than by a new block";
    }
    const Blocks added = ReadBlocks(list2.mid(list2_before.size()));
    if (!added.error.isEmpty()) return "a broken block: " + added.error;
    if (added.losses.size() != 1) return "more than one block at once";
    losses_.push_back(added.losses.front());
    ++figures_["blocks appended"];
  }

  // The total in kilowatts is the sum of the loss lines.
  if (button == 1 && !losses_.empty() && model_warnings == 0) {
    double watts = 0;
    for (double loss : losses_) watts += loss;
    const QString caption = label9_->text();
    if (!caption.endsWith(" kW")) return "no total in Label9";
    const auto shown = ShownNumber(caption.chopped(3));
    if (!shown || std::abs(*shown - watts / 1000) > 5e-15 * std::abs(watts / 1000)) {
      return QString("the total %1 is not the sum %2 W").arg(caption).arg(watts, 0, 'g', 17);
    }
  }
  return {};
}

QString Form1RandomSessionTest::CheckAlways() {
  bool counted = false;
  const int layers = label13_->text().trimmed().toInt(&counted);
  if (!counted || layers < 0 || layers > MaxLayers) return "Label13 shows " + label13_->text();
  if (list3_->model()->rowCount() != 2 * layers) return "List3 does not hold two lines per layer";
  most_layers_ = std::max(most_layers_, layers);
  most_results_ = std::max(most_results_, list2_->model()->rowCount());
  for (int i = 0; i < 5; ++i) {
    longest_field_ = std::max(longest_field_, fields_[i]->text().size());
    const std::u16string text = ToModel(fields_[i]->text());
    if (!(i < 3 ? TypableSize(text) : TypableTemperature(text))) {
      return fields_[i]->objectName() + " holds " + fields_[i]->text();
    }
  }
  const std::u16string chosen = ToModel(combo_->currentText());
  if (std::find(MaterialCatalogue.begin(), MaterialCatalogue.end(), chosen) ==
      MaterialCatalogue.end()) {
    return "Combo1 shows " + combo_->currentText();
  }
  return {};
}

// Now and then the user does something on purpose, one action at a time: enters a run of
// layers, so that partitions reach the register's limit, or empties both temperature fields
// and calculates, which the two equal temperatures refuse.
void Form1RandomSessionTest::Plan() {
  const unsigned roll = random_() % 4000;
  if (roll < 2) {
    ++figures_["runs of layers"];
    for (unsigned layer = random_() % 250; layer-- > 0;) {
      planned_.push_back([this] {
        Record("click into Text3");
        ClickInto(2);
        return QString();
      });
      planned_.push_back([this] { return Press({Qt::Key_7, {}, "7", "digit"}); });
      planned_.push_back([this] {
        Record("click Command4");
        return Click(3);
      });
    }
  } else if (roll < 3) {
    ++figures_["temperatures emptied"];
    // A layer first, so that the temperatures are what the calculation meets.
    for (int field : {0, 1, 2}) {
      planned_.push_back([this, field] {
        Record("click into " + ControlName(field));
        ClickInto(field);
        return Press({Qt::Key_5, {}, "5", "digit"});
      });
    }
    planned_.push_back([this] {
      Record("click Command4");
      return Click(3);
    });
    for (int field : {3, 4}) {
      planned_.push_back([this, field] {
        Record("click into " + ControlName(field));
        ClickInto(field);
        return Press({Qt::Key_End, {}, "", "caret"});
      });
      for (qsizetype i = fields_[field]->text().size(); i-- > 0;) {
        planned_.push_back([this] { return Press({Qt::Key_Backspace, {}, "\b", "Backspace"}); });
      }
    }
    planned_.push_back([this] {
      Record("click Command1");
      return Click(0);
    });
  }
}

// One action of the user.
QString Form1RandomSessionTest::Act() {
  if (planned_.empty()) Plan();
  if (!planned_.empty()) {
    const auto action = std::move(planned_.front());
    planned_.pop_front();
    return action();
  }
  std::mt19937& random = random_;
  const unsigned roll = random() % 100;
  if (roll < 6) {
    // Mostly the thickness and the sizes, which the layers need, and often one still empty.
    static constexpr int Controls[] = {0, 0, 1, 1, 2, 2, 2, 3, 4, 5};
    int control = Controls[random() % std::size(Controls)];
    for (int size = 0; size < 3 && random() % 2 == 0; ++size) {
      if (fields_[size]->text().remove('.').remove('0').isEmpty()) control = size;
    }
    Record("click into " + ControlName(control));
    ClickInto(control);
  } else if (roll < 70) {
    return Press(TypedKey(random));
  } else if (roll < 80) {
    return Press(EditingKey(random));
  } else if (roll < 87) {
    const bool with_the_mouse = random() % 4 == 0;
    Record(with_the_mouse ? "pick with the mouse" : "pick with an arrow key");
    return Pick(with_the_mouse);
  } else {
    // Out of 32: Command4 16, Command1 8, Command2 5, Command5 2, Command3 1.
    const unsigned pick = random() % 32;
    const int button = pick < 16 ? 3 : pick < 24 ? 0 : pick < 29 ? 1 : pick < 31 ? 4 : 2;
    Record(QString("click Command%1").arg(button + 1));
    return Click(button);
  }
  return {};
}

void Form1RandomSessionTest::randomSession() {
  const long actions = qEnvironmentVariableIsSet("BREVANDO_SESSION_ACTIONS")
                           ? qEnvironmentVariable("BREVANDO_SESSION_ACTIONS").toLong()
                           : 20000;
  const unsigned seed = qEnvironmentVariableIsSet("BREVANDO_SESSION_SEED")
                            ? qEnvironmentVariable("BREVANDO_SESSION_SEED").toUInt()
                            : 20261218;
  test_handler = qInstallMessageHandler(WithoutPlatformNotes);
  qInfo("Random session: seed %u, %ld actions", seed, actions);
  random_.seed(seed);
  QVERIFY2(Setup(), "the window did not become active");
  QElapsedTimer clock;
  clock.start();

  for (long action = 0; action < actions; ++action) {
    QString error = Act();
    if (error.isEmpty()) error = CheckAlways();
    if (!error.isEmpty()) {
      QFAIL(qPrintable(QString("seed %1, action %2: %3\nlast actions:\n  %4")
                           .arg(seed)
                           .arg(action)
                           .arg(error, recent_.join("\n  "))));
    }
  }

  const double seconds = clock.nsecsElapsed() / 1e9;
  qInfo("%ld actions in %.1f s (%.0f per second)", actions, seconds, actions / seconds);
  for (const auto& [what, count] : figures_) qInfo("  %-45s %ld", qPrintable(what), count);
  qInfo("  most layers in a partition: %d, longest results list: %d lines, longest field: %lld",
        most_layers_, most_results_, static_cast<long long>(longest_field_));
}

QTEST_MAIN(Form1RandomSessionTest)
#include "form1_random_session_test.moc"
