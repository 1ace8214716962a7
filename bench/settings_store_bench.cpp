#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "engine/logger.h"
#include "engine/settings_store.h"

namespace {

namespace fs = std::filesystem;

// A store on a real file in a fresh temporary folder, removed afterwards.
class temp_store {
 public:
  temp_store()
      : dir_(fs::temp_directory_path() / ("haldo_settings_bench_" + std::to_string(::getpid()) + "_" +
                                          std::to_string(std::random_device{}()))),
        store_(engine::settings_store::open(dir_)) {}
  ~temp_store() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  temp_store(const temp_store&) = delete;
  temp_store& operator=(const temp_store&) = delete;
  engine::settings_store& operator*() const { return *store_; }

 private:
  fs::path dir_;
  std::unique_ptr<engine::settings_store> store_;
};

std::vector<std::string> key_names(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    keys.push_back("SAVE_KEY_" + std::to_string(i));
  }
  return keys;
}

// Sets every key to a value derived from round, a third of each kind, like the game's mix of counters,
// timers and amount or collection texts.
void set_keys(engine::settings_store& store, const std::vector<std::string>& keys, int round, int changed) {
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
    const int v = i < changed ? round + i : i;
    switch (i % 3) {
      case 0:
        store.set_int(keys[i], v);
        break;
      case 1:
        store.set_float(keys[i], static_cast<float>(v) * 0.1f);
        break;
      default:
        store.set_string(keys[i], "1234567890123456789" + std::to_string(v));
        break;
    }
  }
}

// The cost of the commit alone: 200 changed keys in one transaction.
void flush_200_changed_keys(benchmark::State& state) {
  engine::logger::set_stderr_enabled(false);
  temp_store store;
  const std::vector<std::string> keys = key_names(200);
  set_keys(*store, keys, 0, 200);
  (*store).flush();
  int round = 1;
  for (auto _ : state) {
    state.PauseTiming();
    set_keys(*store, keys, round++, 200);
    state.ResumeTiming();
    (*store).flush();
  }
  state.SetItemsProcessed(state.iterations() * 200);
  engine::logger::set_stderr_enabled(true);
}
BENCHMARK(flush_200_changed_keys)->Unit(benchmark::kMicrosecond);

// A whole save: all 174 keys set, of which range(0) really change, then the end-of-frame commit.
void whole_save(benchmark::State& state) {
  engine::logger::set_stderr_enabled(false);
  temp_store store;
  const std::vector<std::string> keys = key_names(174);
  const int changed = static_cast<int>(state.range(0));
  set_keys(*store, keys, 0, 174);
  (*store).flush();
  int round = 1;
  for (auto _ : state) {
    set_keys(*store, keys, round++, changed);
    (*store).commit_if_dirty();
  }
  engine::logger::set_stderr_enabled(true);
}
BENCHMARK(whole_save)->Arg(0)->Arg(20)->Arg(174)->Unit(benchmark::kMicrosecond);

}  // namespace
