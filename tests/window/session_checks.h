#pragma once

// What a user relies on in the window, read from its lines and texts without the model: whole
// partition blocks in the results list, the losses they end in, and field texts a rule allows.

#include <locale.h>
#include <QString>
#include <QStringList>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <vector>

namespace brevando::testing {

// The number a text shows, read by the C library in the "C" locale; nullopt unless the whole
// text is a number.
inline std::optional<double> ShownNumber(const QString& text) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  const QByteArray ascii = text.toLatin1();
  if (ascii.isEmpty() || text.contains(u'?')) return std::nullopt;
  char* end = nullptr;
  const double value = strtod_l(ascii.constData(), &end, c_locale);
  if (end != ascii.constData() + ascii.size()) return std::nullopt;
  return value;
}

// The losses of the whole blocks that lines[from, to) make up, or an error.
struct Blocks {
  std::vector<double> losses;
  QString error;
};

inline Blocks ReadBlocks(const QStringList& lines) {
  Blocks blocks;
  qsizetype at = 0;
  auto fail = [&](const QString& what) {
    blocks.error = QString("line %1 (%2): %3").arg(at).arg(lines.value(at), what);
    return blocks;
  };
  while (at < lines.size()) {
    if (lines.mid(at, 3) != QStringList({" ", "-----Преграда-----", " "})) return fail("no header");
    at += 3;
    int layers = 0;
    while (at + 1 < lines.size() && lines[at].endsWith(':') && lines[at] != "Загуби:" &&
           lines[at + 1].startsWith("   L = ")) {
      if (!lines[at + 1].endsWith("m.")) return fail("dimension line");
      at += 2;
      ++layers;
    }
    if (layers == 0) return fail("a block without layers");
    if (lines.value(at) != " ") return fail("no blank before the loss");
    ++at;
    const QString loss = lines.value(at);
    if (!loss.startsWith("Загуби: ") || !loss.endsWith(" W")) return fail("no loss line");
    const auto watts = ShownNumber(loss.mid(8, loss.size() - 10).trimmed());
    if (!watts) return fail("the loss is not a number");
    blocks.losses.push_back(*watts);
    ++at;
  }
  return blocks;
}

enum class FieldRule { Size, Temperature };

// Digits, at most one "." and, in a temperature field, at most one "-". Digits may stand in front
// of a "." typed as the seventh character, and in front of a "-".
inline bool Allowed(FieldRule rule, const QString& text) {
  int points = 0;
  int minuses = 0;
  for (const QChar c : text) {
    if (c == '.') {
      ++points;
    } else if (c == '-' && rule == FieldRule::Temperature) {
      ++minuses;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return points <= 1 && minuses <= 1;
}

}  // namespace brevando::testing
