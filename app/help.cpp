/*
 * Puts the help together from a fixed text and from the live menu commands, and shows it in a
 * dialog that does not block the main window. ShowHelp makes the dialog on the first call and
 * finds it again by object name on later ones. The command list and the table of keys come from
 * ResultsActions, so they follow the menu without changes here.
 */
#include "help.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "results_actions.h"
#include "shortcut_table.h"

namespace brevando {
namespace {

// HTML for QTextBrowser, decoded as UTF-8 in HelpText. A closing bracket directly followed by a
// straight double quote would end the raw string, so the text quotes with „ and “.
const char* const Steps = R"(
<h2>Как се въвежда преграда</h2>
<ol>
<li>Въведете дължината след „Дължина:“ и височината (ширината) след „Височина/Ширина:“, в метри,
с точка за десетичен знак: <code>2.5</code>.</li>
<li>За всеки слой, от вътрешната към външната страна: изберете материал под „Избери материал:“
(Alt+Down отваря списъка, стрелките избират), въведете дебелината в сантиметри след „Дебелина:“ и
натиснете „Въведи Слоя...“. „Брой слоя на преградата:“ показва колко слоя са въведени.</li>
<li>Проверете температурите „Вътре:“ и „Вън:“, в градуси.</li>
<li>„Пресметни“ добавя преградата към резултатите вдясно; следващата преграда започва отначало.</li>
<li>„Сумирай всичко“ показва общите загуби на всички прегради под „Общо загуби на мощност:“.</li>
</ol>
<p>„Изчисти“ в лявата рамка отменя въвежданата преграда; „Изчисти“ в рамката на резултатите
изтрива и всички резултати.</p>
<h2>Какво значат числата</h2>
<ul>
<li><b>L</b>: дължината на преградата, в метри; <b>W/H</b>: височината или ширината ѝ, в метри.</li>
<li><b>D</b>: дебелината на слоя, в метри.</li>
<li><b>Загуби</b>: топлинната мощност, която излиза през преградата, във ватове:
Φ = U·A·(θi − θe), където A = L·W/H е площта, а U = 1/R е коефициентът на топлопреминаване.</li>
<li><b>R</b> = 1/αi + Σ d/λ + 1/αe: сумарното съпротивление на преградата; d е дебелината на слой,
λ — топлопроводността на материала му (W/m.K, до името му в списъка).</li>
<li><b>Общо загуби на мощност</b>: сборът на загубите на всички прегради, в киловати.</li>
</ul>
<p>„Подробно...“ показва за избраната преграда таблица и разрез: съпротивленията, U, топлинния
поток и температурата на всяка граница между слоевете.</p>
<h2>Командите на сградата</h2>
<p>Менюто на сградата се отваря с десния бутон на мишката навсякъде в прозореца, с клавиша Menu
или с Shift+F10; от клавиатурата първата команда е осветена, стрелките и Enter избират. Резултатите
са сграда, която се запазва във файл (.brevando) и се отваря отново.</p>
)";

// The commands in the menu's order, each with its keys where it has any.
QString Commands(const ResultsActions& commands) {
  QString list = QStringLiteral("<ul>");
  for (const QAction* command : commands.Entries()) {
    // Separators are actions too and would give empty list items.
    if (command->isSeparator()) continue;
    list += QStringLiteral("<li>") + command->text().toHtmlEscaped() + QStringLiteral("</li>");
  }
  return list + QStringLiteral("</ul>");
}

QString Keys(const ResultsActions& commands) {
  QString table = QStringLiteral(
      "<h2>Клавиши</h2><table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
      "<tr><th>Клавиши</th><th>Действие</th></tr>");
  for (const Shortcut& row : ShortcutTable(commands)) {
    // Both cells are filled by one arg call, so a percent sign with a digit in the keys is not
    // taken for a placeholder.
    table += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                 .arg(row.keys.toHtmlEscaped(), row.what.toHtmlEscaped());
  }
  return table + QStringLiteral("</table>");
}

}  // namespace

QString HelpText(const ResultsActions& commands) {
  return QString::fromUtf8(Steps) + Commands(commands) + Keys(commands);
}

void ShowHelp(QWidget& window, const ResultsActions& commands) {
  // The name must match the one set below; otherwise each call would make another dialog.
  auto* help = window.findChild<QDialog*>(QStringLiteral("Help"), Qt::FindDirectChildrenOnly);
  if (!help) {
    // The window owns the dialog. Closing only hides it, as it is not set to delete itself on
    // close, so the next call finds it with its text already built. Commands changed after the
    // first showing therefore do not appear in it.
    help = new QDialog(&window);
    help->setObjectName(QStringLiteral("Help"));
    help->setWindowTitle(QStringLiteral("Помощ за Brevando"));
    auto* text = new QTextBrowser(help);
    text->setAccessibleName(QStringLiteral("Помощ за Brevando"));
    text->setHtml(HelpText(commands));
    auto* buttons = new QDialogButtonBox(help);
    buttons->addButton(QStringLiteral("Затвори"), QDialogButtonBox::RejectRole);
    // The button box only emits rejected; this connection is what closes the dialog. Esc reaches
    // reject through QDialog itself.
    QObject::connect(buttons, &QDialogButtonBox::rejected, help, &QDialog::reject);
    auto* layout = new QVBoxLayout(help);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Sized from the font, about 90 average characters by 40 lines: with 7 and 16 pixels that is
    // 630 by 640.
    help->resize(help->fontMetrics().averageCharWidth() * 90, help->fontMetrics().height() * 40);
  }
  // show returns at once. The two calls after it matter when the dialog is already open behind
  // another window.
  help->show();
  help->raise();
  help->activateWindow();
}

void OfferHelp(ResultsActions& commands, QWidget& window) {
  // The lambda keeps references to both, so the commands must live as long as the connection,
  // which ends with the window.
  QObject::connect(&commands[ResultsActions::Command::Help], &QAction::triggered, &window,
                   [&window, &commands] { ShowHelp(window, commands); });
}

}  // namespace brevando
