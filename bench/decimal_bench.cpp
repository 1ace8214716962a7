/*
 * Times arithmetic, parsing and printing of engine::decimal, one operation per iteration. Operands
 * come from fixed tables walked by a counter, so their sizes and scales vary between iterations.
 * DoNotOptimize keeps the unused results from being optimised away.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/decimal.h"

namespace {

using engine::decimal;

// Amounts as the game meets them: gold and experience, monster health late in a run, rates and factors.
const std::array<decimal, 8>& amounts() {
  // The masks with 7 below rely on exactly eight entries, and bm_divide on none being zero.
  static const std::array<decimal, 8> values = {
      *decimal::parse("12345.67"),
      *decimal::parse("1500000"),
      *decimal::parse("0.0003"),
      *decimal::parse("1.3"),
      *decimal::parse("98765432109876543210"),
      *decimal::parse("4.25"),
      *decimal::parse("250"),
      *decimal::parse("7321000000000000.5"),
  };
  return values;
}

const std::array<std::string, 6> texts = {
    "12345.67", "1500000", "0.0003", "98765432109876543210", "-4.25", "73210000000000000000000000.5"};

void bm_add(benchmark::State& state) {
  // Fetched before the loop, so the parsing on first use is not timed.
  const auto& v = amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    // At i = 6 the second index wraps, 9 & 7 = 1, giving 250 + 1500000.
    benchmark::DoNotOptimize(v[i & 7] + v[(i + 3) & 7]);
    ++i;
  }
}
BENCHMARK(bm_add);

void bm_multiply(benchmark::State& state) {
  const auto& v = amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i & 7] * v[(i + 2) & 7]);
    ++i;
  }
}
BENCHMARK(bm_multiply);

void bm_divide(benchmark::State& state) {
  const auto& v = amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i & 7] / v[(i + 5) & 7]);
    ++i;
  }
}
BENCHMARK(bm_divide);

void bm_parse(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    // Six is no power of two, so the index wraps by remainder instead of a mask.
    benchmark::DoNotOptimize(decimal::parse(texts[i % texts.size()]));
    ++i;
  }
}
BENCHMARK(bm_parse);

void bm_to_string(benchmark::State& state) {
  const auto& v = amounts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(v[i & 7].to_string());
    ++i;
  }
}
BENCHMARK(bm_to_string);

}  // namespace
