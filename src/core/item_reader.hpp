// Reader of the data-file text form, one item at a time; the line structure does not matter.
// A number where letters stand raises ErrorCondition 13 (Type mismatch), a number beyond
// single precision 6 (Overflow); a read past the end (the physical end or the byte 0x1A)
// raises 62 (Input past end).
#pragma once

#include <string>
#include <string_view>

namespace mixmate {

class ItemReader {
 public:
  static constexpr size_t kMaxTextLength = 255;

  explicit ItemReader(std::string contents) : data_(std::move(contents)) {}

  float number();
  std::string text();
  // True when nothing but blanks and line ends is left before the end of the file.
  bool at_end();
  // Items read so far (1-based number of the next item is items_read() + 1).
  int items_read() const { return items_; }
  // Line (1-based) on which the next item starts, for messages.
  int line() const;

 private:
  bool at_file_end() const;
  void skip_blanks();
  void skip_blanks_and_line_ends();
  void finish_item();
  std::string data_;
  size_t pos_ = 0;
  int items_ = 0;
  mutable size_t counted_to_ = 0;  // line ends before this position are counted
  mutable int lines_before_ = 0;
};

}  // namespace mixmate
