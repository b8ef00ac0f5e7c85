// Runs a test inside a fresh empty directory (the programs work in the current directory),
// and goes back and removes it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mixmate::testing {

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;
  bool exists(std::string_view name) const;
  // Writes a file in the current directory (which a test may have moved into a sub-folder).
  static void write_here(std::string_view name, std::string_view bytes);

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace mixmate::testing
