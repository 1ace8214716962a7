// The settings store writing to its SQLite file. Goals: a whole-state save reaching the file in under
// 50 us with 5 changed keys and under 300 us with all 174 changed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/whole_save.h"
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
  // Another store on the same file, which reads what reached it.
  std::unique_ptr<engine::settings_store> reopen() const { return engine::settings_store::open(dir_); }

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

// The cost of the commit alone: 200 changed keys in one transaction. Fails unless the file, read afresh,
// holds the last round.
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
  const std::unique_ptr<engine::settings_store> read = store.reopen();
  const std::unique_ptr<engine::settings_store> expected = std::make_unique<engine::settings_store>();
  set_keys(*expected, keys, round - 1, 200);
  int wrong = 0;
  for (const std::string& key : keys) {
    const engine::settings_store::value* got = read->find(key);
    wrong += got != nullptr && *got == *expected->find(key) ? 0 : 1;
  }
  if (!(*store).save_problem().empty() || (*store).dirty() || wrong > 0) {
    state.SkipWithError(
        ("the flush did not reach the file: " + std::to_string(wrong) + " keys differ").c_str());
  }
  engine::logger::set_stderr_enabled(true);
}
BENCHMARK(flush_200_changed_keys)->Unit(benchmark::kMicrosecond);

// The game's whole-state save reaching the file: all 174 entries set under their real names and kinds,
// of which range(0) change, then the commit. A periodic save changes about 5 (close time, totals).
void whole_state_save(benchmark::State& state) {
  engine::logger::set_stderr_enabled(false);
  temp_store store;
  const std::vector<whole_save::entry>& entries = whole_save::entries();
  const int changed = static_cast<int>(state.range(0));
  const auto value = [&](int i, int round) { return i < changed ? round : 0; };
  const auto text = [](int v) { return "1234567890123456789" + std::to_string(v); };
  const auto save = [&](int round) {
    for (int i = 0; i < whole_save::entry_count; ++i) {
      const whole_save::entry& e = entries[static_cast<std::size_t>(i)];
      if (e.kind == whole_save::kind::int_entry) {
        (*store).set_int(e.key, value(i, round));
      } else {
        (*store).set_string(e.key, text(value(i, round)));
      }
    }
    (*store).commit_if_dirty();
  };
  save(0);
  int round = 1;
  for (auto _ : state) {
    save(round++);
  }
  // The file, read afresh, holds the last round.
  const std::unique_ptr<engine::settings_store> read = store.reopen();
  int wrong = 0;
  for (int i = 0; i < whole_save::entry_count; ++i) {
    const whole_save::entry& e = entries[static_cast<std::size_t>(i)];
    const bool same = e.kind == whole_save::kind::int_entry
                          ? read->get_int(e.key, -1) == value(i, round - 1)
                          : read->get_string(e.key) == text(value(i, round - 1));
    wrong += same ? 0 : 1;
  }
  if (!(*store).save_problem().empty() || (*store).dirty() || wrong > 0) {
    const std::string problem =
        "the save did not reach the file: " + std::to_string(wrong) + " entries differ";
    state.SkipWithError(problem.c_str());
  }
  engine::logger::set_stderr_enabled(true);
}
BENCHMARK(whole_state_save)->Arg(5)->Arg(174)->Unit(benchmark::kMicrosecond);

// A frame in which four scripts each save five keys, as the end of a battle does: held, the four saves go
// out in the frame's one commit; not held (range 0), each is a commit of its own. Fails unless the file,
// read afresh, holds the last frame.
void frame_of_four_saves(benchmark::State& state) {
  engine::logger::set_stderr_enabled(false);
  temp_store store;
  const std::vector<std::string> keys = key_names(20);
  const bool held = state.range(0) != 0;
  int round = 0;
  const auto frame = [&] {
    ++round;
    std::optional<engine::settings_store::flush_hold> hold;
    if (held) {
      hold.emplace(*store);
    }
    for (int save = 0; save < 4; ++save) {
      for (int i = save * 5; i < save * 5 + 5; ++i) {
        (*store).set_int(keys[i], round + i);
      }
      (*store).flush();
    }
  };
  frame();
  for (auto _ : state) {
    frame();
  }
  const std::unique_ptr<engine::settings_store> read = store.reopen();
  int wrong = 0;
  for (int i = 0; i < 20; ++i) {
    wrong += read->get_int(keys[i], -1) == round + i ? 0 : 1;
  }
  if (!(*store).save_problem().empty() || (*store).dirty() || wrong > 0) {
    state.SkipWithError(
        ("the saves did not reach the file: " + std::to_string(wrong) + " keys differ").c_str());
  }
  engine::logger::set_stderr_enabled(true);
}
BENCHMARK(frame_of_four_saves)->ArgName("held")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
