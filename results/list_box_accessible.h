#pragma once

#include <QAccessibleWidget>

namespace brevando {

class ListBoxView;

// A list box as a screen reader meets it: a list whose children are its lines, each a list item
// named by its text, or, for a line of blanks between the blocks, a separator without a name.
// Each line tells whether it is selected and whether it has the focus, which only the current
// line of the list with the focus has.
class ListBoxAccessible final : public QAccessibleWidget {
 public:
  explicit ListBoxAccessible(ListBoxView& view);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

 private:
  ListBoxView& view_;
};

// One line of a list box, by its row.
class ListLineAccessible final : public QAccessibleInterface {
 public:
  ListLineAccessible(ListBoxView& view, int row);

  int Row() const { return row_; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text text) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  bool IsBlank() const;

  ListBoxView& view_;
  int row_;
};

// The factory Qt asks for the interface of a widget: a list box's, nothing for any other.
QAccessibleInterface* AccessibleListBox(const QString& class_name, QObject* object);

}  // namespace brevando
