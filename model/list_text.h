#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brevando {

// Lines written one after the other into one text: a line costs its characters and one index, and
// reads back without a copy. The model builds a block of lines in one and hands them on together;
// a list box of the window keeps its lines in one.
class ListText {
 public:
  ListText() = default;
  ListText(std::size_t line_count, std::size_t characters) {
    text_.reserve(characters);
    ends_.reserve(line_count);
  }

  std::u16string& Text() { return text_; }
  void EndLine() { ends_.push_back(text_.size()); }
  void Line(std::u16string_view line) {
    text_ += line;
    EndLine();
  }
  std::size_t Count() const { return ends_.size(); }

  // index is below Count(). Valid while the text lives and no line is added or taken out.
  std::u16string_view Line(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::u16string_view(text_).substr(begin, ends_[index] - begin);
  }

  // Puts the lines in before the line before (at most Count()); the lines from it on move down.
  void Insert(std::size_t before, std::span<const std::u16string_view> lines) {
    const std::size_t begin = before == 0 ? 0 : ends_[before - 1];
    std::u16string inserted;
    std::vector<std::size_t> ends;
    ends.reserve(lines.size());
    for (std::u16string_view line : lines) {
      inserted += line;
      ends.push_back(begin + inserted.size());
    }
    text_.insert(begin, inserted);
    for (auto end = ends_.begin() + static_cast<std::ptrdiff_t>(before); end != ends_.end();
         ++end) {
      *end += inserted.size();
    }
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(before), ends.begin(), ends.end());
  }

  // Takes out count lines from first on; the lines after them move up.
  void Remove(std::size_t first, std::size_t count) {
    if (count == 0) return;
    const std::size_t begin = first == 0 ? 0 : ends_[first - 1];
    const std::size_t removed = ends_[first + count - 1] - begin;
    text_.erase(begin, removed);
    const auto from = ends_.begin() + static_cast<std::ptrdiff_t>(first);
    ends_.erase(from, from + static_cast<std::ptrdiff_t>(count));
    for (auto end = ends_.begin() + static_cast<std::ptrdiff_t>(first); end != ends_.end(); ++end) {
      *end -= removed;
    }
  }

  // Gives the memory back: a list box once cleared may have been long.
  void Clear() {
    std::u16string().swap(text_);
    std::vector<std::size_t>().swap(ends_);
  }

  // Valid while the text lives and no line is added.
  std::vector<std::u16string_view> Lines() const {
    std::vector<std::u16string_view> lines(ends_.size());
    std::size_t begin = 0;
    for (std::size_t i = 0; i < ends_.size(); ++i) {
      lines[i] = std::u16string_view(text_).substr(begin, ends_[i] - begin);
      begin = ends_[i];
    }
    return lines;
  }

 private:
  std::u16string text_;
  std::vector<std::size_t> ends_;
};

}  // namespace brevando
