// Fuzzes the mixmate command as a whole: the input is the command's arguments, separated by
// NUL bytes, then (after two NULs) the bytes of a file the arguments may name as input.csv,
// input.NGR, input.req or input.toml. Every run works in a private scratch folder with the
// sample database, an .NGR and a .req, restored before each run; an argument with a "/" is
// left out, so nothing outside that folder is ever named. Whatever the command is given, it
// returns an exit status (0, 1 or 2) and never crashes, hangs or aborts.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"

namespace {

namespace fs = std::filesystem;

// The steer of the README's first ration, as select and requirements write them.
constexpr std::string_view kFixtureNames[] = {"MATRIX", "herd.NGR", "steer.req"};

std::vector<std::string> g_fixture;  // the bytes of each fixture file
fs::path g_scratch;
int g_null = -1;

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs the command in the scratch folder with standard output and error going nowhere, and
// gives both back (the command closes standard output when it ends), and the folder.
int run_command(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int out = ::dup(STDOUT_FILENO), err = ::dup(STDERR_FILENO);
  if (here < 0 || out < 0 || err < 0 || ::chdir(g_scratch.c_str()) != 0) std::abort();
  ::dup2(g_null, STDOUT_FILENO);
  ::dup2(g_null, STDERR_FILENO);
  const int status = mixmate::cli::run(static_cast<int>(args.size()), argv.data());
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  if (::fchdir(here) != 0) std::abort();
  for (const int fd : {here, out, err}) ::close(fd);
  return status;
}

// Makes the fixture once, with the command itself, from the sample database.
void make_fixture() {
  run_command({"mixmate", "--sample"});
  run_command({"mixmate", "select", "MAIZE", "HOMINY", "MAIZESIL", "COTCAKE", "LUCHAY", "UREA",
               "LIMESTON", "DCP", "MGOXIDE", "--min", "HOMINY=100", "--max", "UREA=10", "-o",
               "herd"});
  run_command({"mixmate", "requirements", "--breed", "medium", "--roughage", "coarse", "--sex",
               "castrate", "--weight", "200", "--gain", "1", "-o", "steer"});
  for (const std::string_view name : kFixtureNames)
    g_fixture.push_back(file_bytes(g_scratch / name));
}

// The folder as the fixture left it: its files rewritten, anything else removed.
void restore_scratch() {
  for (const auto& entry : fs::directory_iterator(g_scratch)) {
    const std::string name = entry.path().filename().string();
    bool fixture = false;
    for (const std::string_view kept : kFixtureNames) fixture = fixture || name == kept;
    if (!fixture) fs::remove_all(entry.path());
  }
  for (size_t i = 0; i < std::size(kFixtureNames); ++i)
    write_file(g_scratch / kFixtureNames[i], g_fixture[i]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/mixmate-command-fuzz-XXXXXX";
  if (::mkdtemp(folder) == nullptr) std::abort();
  g_scratch = folder;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(g_scratch, ignored);
  });
  g_null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (g_null < 0) std::abort();
  make_fixture();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t end = input.find(std::string_view("\0\0", 2));
  const std::string_view arguments = input.substr(0, end);
  std::vector<std::string> args{"mixmate"};
  for (size_t start = 0; start <= arguments.size();) {
    const size_t stop = std::min(arguments.find('\0', start), arguments.size());
    const std::string_view arg = arguments.substr(start, stop - start);
    if (arg.find('/') == std::string_view::npos) args.emplace_back(arg);
    start = stop + 1;
  }
  // without arguments the command would start the screen programs in place of this one
  if (args.size() < 2 || arguments.empty()) return 0;
  restore_scratch();
  if (end != std::string_view::npos)
    for (const char* name : {"input.csv", "input.NGR", "input.req", "input.toml"})
      write_file(g_scratch / name, input.substr(end + 2));
  const int status = run_command(std::move(args));
  if (status < 0 || status > 2) std::abort();
  return 0;
}
