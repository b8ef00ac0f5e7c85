// Reading the data files grows in step with their size: MATRIX files of 1k to 1M value
// records, and files of about 100 MB of each kind, read or refused.
#include <benchmark/benchmark.h>

#include <string>

#include "formats/chosen_file.hpp"
#include "formats/matrix_file.hpp"
#include "formats/requirement_file.hpp"

namespace {

using namespace mixmate::formats;

// A MATRIX of the 98 placeholder names and `records` value records over every slot and
// component in turn (later records of a cell replace earlier ones, as the reader does).
std::string matrix_of(long records) {
  std::string bytes = matrix_bytes(IngredientDatabase{});
  bytes.pop_back();
  for (long r = 0; r < records; ++r) {
    const long cell = r % (kSlotCount * kComponentCount);
    bytes += std::to_string(1 + cell / kSlotCount) + "," + std::to_string(1 + cell % kSlotCount) +
             "," + std::to_string(r % 1000) + ".25\r\n";
  }
  return bytes + "\x1A";
}

void BM_ReadMatrix(benchmark::State& state) {
  const std::string bytes = matrix_of(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(read_matrix(bytes));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}
BENCHMARK(BM_ReadMatrix)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

constexpr size_t kHundredMegabytes = 100u << 20;

void BM_ReadHundredMegabyteMatrix(benchmark::State& state) {
  const std::string bytes = matrix_of(static_cast<long>(kHundredMegabytes / 13));
  for (auto _ : state) benchmark::DoNotOptimize(read_matrix(bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}
BENCHMARK(BM_ReadHundredMegabyteMatrix)->Unit(benchmark::kMillisecond)->Iterations(3);

// A file of 100 MB of one-value records: a chosen-ingredient file is refused after its
// eight groups, a requirement file read after its fourteen items.
template <typename Read>
void read_or_refuse(benchmark::State& state, Read read) {
  std::string bytes = "30,0,0\r\n";
  while (bytes.size() < kHundredMegabytes) bytes += "\"FEED\",0,12.5,860\r\n";
  for (auto _ : state) {
    try {
      read(bytes);
    } catch (const FileRefused&) {
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}

void BM_HundredMegabyteChosenFile(benchmark::State& state) {
  read_or_refuse(state, [](const std::string& bytes) { return read_chosen_file(bytes); });
}
BENCHMARK(BM_HundredMegabyteChosenFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HundredMegabyteRequirementFile(benchmark::State& state) {
  read_or_refuse(state, [](const std::string& bytes) { return read_requirement_file(bytes); });
}
BENCHMARK(BM_HundredMegabyteRequirementFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
