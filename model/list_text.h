#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brevando {

// Lines written one after the other into one text, and handed on together: a line costs its
// characters and one index.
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
