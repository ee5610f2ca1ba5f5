#pragma once

// What the random session does as a user: the keys it presses.

#include <QKeySequence>
#include <QString>
#include <iterator>
#include <random>
#include <vector>

namespace brevando::testing {

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  const char* kind;
};

// Characters of every kind, as the keyboard sends them.
inline Key TypedKey(std::mt19937& random) {
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  switch (below(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: {
      const int digit = below(10);
      return {Qt::Key(Qt::Key_0 + digit), {}, QString(QChar('0' + digit)), "digit"};
    }
    case 10:
      return {Qt::Key_Period, {}, ".", "point"};
    case 11:
      return {Qt::Key_Minus, {}, "-", "minus"};
    case 12:
      return {Qt::Key_Comma, {}, ",", "comma"};
    case 13: {
      const int letter = below(26);
      const bool capital = below(2) == 0;
      return {Qt::Key(Qt::Key_A + letter), capital ? Qt::ShiftModifier : Qt::NoModifier,
              QString(QChar((capital ? 'A' : 'a') + letter)), "letter"};
    }
    case 14:
      return {Qt::Key_unknown, {}, QString(QChar(0x0410 + below(64))), "Cyrillic"};
    case 15:
    case 16:
      return {Qt::Key_Backspace, {}, "\b", "Backspace"};
    case 17: {
      static const Key Control[] = {{Qt::Key_Return, {}, "\r", "control"},
                                    {Qt::Key_Enter, Qt::KeypadModifier, "\r", "control"},
                                    {Qt::Key_Escape, {}, "\x1b", "control"},
                                    {Qt::Key_Space, {}, " ", "blank"}};
      return Control[below(4)];
    }
    case 18: {
      // Ctrl+A to Ctrl+Z type the codes 1 to 26: select all, copy, paste, cut, undo, redo...
      // Ctrl+O and Ctrl+S open the window's file dialogs, which have tests of their own.
      int letter = below(24);
      if (letter >= 'O' - 'A') ++letter;
      if (letter >= 'S' - 'A') ++letter;
      return {Qt::Key(Qt::Key_A + letter), Qt::ControlModifier, QString(QChar(1 + letter)),
              "Ctrl+letter"};
    }
    default: {
      static const QString Others[] = {QString(QChar(0x00e9)), QString(QChar(0x20ac)),
                                       QString::fromUtf16(u"\U0001F600"), QString(QChar(0xff11)),
                                       QString(QChar(0x7f))};
      return {Qt::Key_unknown, {}, Others[below(5)], "other character"};
    }
  }
}

// Keys that type no character: the caret, the selection, deleting and the clipboard.
inline Key EditingKey(std::mt19937& random) {
  static const Key Keys[] = {
      {Qt::Key_Home, {}, "", "caret"},
      {Qt::Key_End, {}, "", "caret"},
      {Qt::Key_Left, {}, "", "caret"},
      {Qt::Key_Right, {}, "", "caret"},
      {Qt::Key_Home, Qt::ShiftModifier, "", "selection"},
      {Qt::Key_End, Qt::ShiftModifier, "", "selection"},
      {Qt::Key_Left, Qt::ShiftModifier, "", "selection"},
      {Qt::Key_Delete, {}, "", "Delete"},
      {Qt::Key_Delete, Qt::ControlModifier, "", "Delete"},
      {Qt::Key_Delete, Qt::ShiftModifier, "", "Delete"},
      {Qt::Key_Backspace, Qt::ControlModifier, "", "Delete"},
      {Qt::Key_Insert, Qt::ShiftModifier, "", "clipboard"},
      {Qt::Key_Insert, Qt::ControlModifier, "", "clipboard"},
  };
  return Keys[random() % std::size(Keys)];
}

// The key as the failure report shows it: its name, and the code units it types.
inline QString Describe(const Key& key) {
  QString text;
  for (const QChar c : key.text) text += QString(" %1").arg(c.unicode(), 4, 16, QChar('0'));
  return QKeySequence(key.key | key.modifiers).toString() + " typing" +
         (text.isEmpty() ? " nothing" : text);
}

}  // namespace brevando::testing
