#pragma once

// What a user relies on in the window, read from its lines and texts without the model: whole
// partition blocks in the results list and the losses they end in.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace brevando::testing {

// The number a text shows, read by Qt, whose reading ignores the locale and shares nothing with
// the model's; nullopt unless the whole text is a number.
inline std::optional<double> ShownNumber(const QString& text) {
  const QByteArray ascii = text.toLatin1();
  if (ascii.isEmpty()) return std::nullopt;
  for (const char c : ascii) {
    // Digits, the point, signs and the exponent: never "Inf" or "NaN".
    if (!std::strchr("0123456789.+-E", c)) return std::nullopt;
  }
  bool read = false;
  const double value = ascii.toDouble(&read);
  if (!read) return std::nullopt;
  return value;
}

// "   L = 5 m,   W/H = 2.5 m,  D = 0.1m." with a number in each of the three places.
inline bool IsDimensionLine(const QString& line) {
  static const QStringList Pieces = {"   L = ", " m,   W/H = ", " m,  D = ", "m."};
  if (!line.startsWith(Pieces[0]) || !line.endsWith(Pieces[3])) return false;
  qsizetype at = Pieces[0].size();
  for (int piece = 1; piece < Pieces.size(); ++piece) {
    const qsizetype next = piece < 3 ? line.indexOf(Pieces[piece], at) : line.size() - 2;
    if (next < at || !ShownNumber(line.mid(at, next - at))) return false;
    at = next + Pieces[piece].size();
  }
  return true;
}

// The losses of the whole partition blocks that the lines make up, or what breaks them.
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
      ++at;
      if (!IsDimensionLine(lines[at])) return fail("dimension line");
      ++at;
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

}  // namespace brevando::testing
