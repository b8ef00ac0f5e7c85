// A fresh working directory per test.
#include "support/scratch_dir.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mixmate::testing {

// The current directory is stored in the initializer list, before the body moves the process, so
// the destructor has somewhere to return to.
ScratchDir::ScratchDir() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "mixmate-test-XXXXXX").string();
  // mkdtemp replaces the X's inside this buffer, so pattern holds the real name only after the
  // call succeeds.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // Step out before deleting, and use the error_code overloads so that a failure here cannot throw
  // out of a destructor.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

// Binary mode keeps \r\n and \x1A exactly as the test gave them.
void ScratchDir::write(std::string_view name, std::string_view bytes) const {
  std::ofstream(path_ / std::string(name), std::ios::binary) << bytes;
}

void ScratchDir::write_here(std::string_view name, std::string_view bytes) {
  std::ofstream(std::string(name), std::ios::binary) << bytes;
}

std::string ScratchDir::read(std::string_view name) const {
  std::ifstream in(path_ / std::string(name), std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

bool ScratchDir::exists(std::string_view name) const {
  return std::filesystem::exists(path_ / std::string(name));
}

}  // namespace mixmate::testing
