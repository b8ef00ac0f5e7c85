// Data-file reader: items separated by commas or line ends; quoted texts keep their blanks;
// the end of the file is its physical end or the byte 0x1A.
#include "core/item_reader.hpp"

#include <algorithm>
#include <string_view>

#include "core/error_condition.hpp"
#include "core/number_forms.hpp"

namespace mixmate {

namespace {
constexpr char kEndOfFile = '\x1A';
}

bool ItemReader::at_file_end() const { return pos_ >= data_.size() || data_[pos_] == kEndOfFile; }

// The scans keep the place and the text in locals, which a write to pos_ cannot change.
void ItemReader::skip_blanks() {
  const std::string_view data = data_;
  size_t i = pos_;
  while (i < data.size() && (data[i] == ' ' || data[i] == '\t')) ++i;
  pos_ = i;
}

void ItemReader::skip_blanks_and_line_ends() {
  const std::string_view data = data_;
  size_t i = pos_;
  while (i < data.size() &&
         (data[i] == ' ' || data[i] == '\t' || data[i] == '\r' || data[i] == '\n'))
    ++i;
  pos_ = i;
}

bool ItemReader::at_end() {
  size_t keep = pos_;
  skip_blanks_and_line_ends();
  const bool end = at_file_end();
  pos_ = keep;
  return end;
}

// A line end is CR LF, a lone CR or a lone LF. The count is kept from the last place asked
// for, so asking on every record stays linear in the size of the file.
int ItemReader::line() const {
  const size_t target = std::min(pos_, data_.size());
  const auto ends_line = [&](size_t i) {
    return data_[i] == '\r' || (data_[i] == '\n' && (i == 0 || data_[i - 1] != '\r'));
  };
  for (; counted_to_ < target; ++counted_to_) lines_before_ += ends_line(counted_to_) ? 1 : 0;
  for (; counted_to_ > target; --counted_to_) lines_before_ -= ends_line(counted_to_ - 1) ? 1 : 0;
  return 1 + lines_before_;
}

void ItemReader::finish_item() {
  ++items_;
  skip_blanks();
  if (at_file_end()) return;
  if (data_[pos_] == ',') {
    ++pos_;
  } else if (data_[pos_] == '\r') {
    ++pos_;
    if (!at_file_end() && data_[pos_] == '\n') ++pos_;
  } else if (data_[pos_] == '\n') {
    ++pos_;
  }
}

float ItemReader::number() {
  skip_blanks_and_line_ends();
  if (at_file_end())
    throw ErrorCondition(error::input_past_end, "item " + std::to_string(items_ + 1));
  const size_t start = pos_;
  if (data_[pos_] == '"') {
    throw ErrorCondition(error::type_mismatch,
                         "item " + std::to_string(items_ + 1) + ", line " + std::to_string(line()));
  }
  const std::string_view data = data_;
  size_t end = pos_;
  while (end < data.size() && data[end] != ' ' && data[end] != ',' && data[end] != '\r' &&
         data[end] != '\n' && data[end] != kEndOfFile)
    ++end;
  pos_ = end;
  float value = 0;
  const NumberText read = read_number(std::string_view(data_).substr(start, pos_ - start), value);
  if (read != NumberText::number) {
    pos_ = start;
    const int number = read == NumberText::out_of_range ? error::overflow : error::type_mismatch;
    throw ErrorCondition(number,
                         "item " + std::to_string(items_ + 1) + ", line " + std::to_string(line()));
  }
  finish_item();
  return value;
}

std::string ItemReader::text() {
  skip_blanks();
  if (at_file_end())
    throw ErrorCondition(error::input_past_end, "item " + std::to_string(items_ + 1));
  std::string value;
  if (data_[pos_] == '"') {
    const size_t close = data_.find_first_of(std::string("\"") + kEndOfFile, pos_ + 1);
    const size_t end = close == std::string::npos ? data_.size() : close;
    value = data_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = close != std::string::npos && data_[close] == '"' ? close + 1 : end;
  } else {
    const size_t start = pos_;
    while (!at_file_end() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
      ++pos_;
    value = data_.substr(start, pos_ - start);
  }
  if (value.size() > kMaxTextLength) value.resize(kMaxTextLength);
  finish_item();
  return value;
}

}  // namespace mixmate
