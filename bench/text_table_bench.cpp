// The text tables. The build parses the text files and writes the tables into the program, so a start
// reads them in place.
//   text_table_parse/LANGUAGE: the parse a start would run for one language without the built-in tables
//     (its files, read from the source tree's data/, merged as the build does). Fails unless it gives the
//     built-in table's texts.
#include <benchmark/benchmark.h>

#include "engine/logger.h"
#include "localization/language_code.h"
#include "localization/text_table.h"
#include "source_data.h"

namespace {

void text_table_parse(benchmark::State& bench, localization::language_code code) {
  engine::logger::set_stderr_enabled(false);
  const localization::text_table& built_in = localization::text_table::of_language(code);
  std::size_t size = 0;
  for (auto _ : bench) {
    const localization::text_table parsed = source_data::parse_language_files(code);
    size = parsed.size();
    benchmark::DoNotOptimize(size);
  }
  bench.counters["texts"] = static_cast<double>(size);
  if (size == 0 || size != built_in.size()) {
    bench.SkipWithError("the parse did not give the built-in table's texts");
  }
  engine::logger::set_stderr_enabled(true);
}
BENCHMARK_CAPTURE(text_table_parse, ENGLISH, localization::language_code::english)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(text_table_parse, KOREA, localization::language_code::korea)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
