// Two runs of one build with the same seed, store and script play the same game: the same store (but the
// keys that carry the wall clock) and the same log.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "core/stored_keys.h"
#include "engine/logger.h"
#include "engine/settings_store.h"
#include "headless_play.h"

namespace {

namespace fs = std::filesystem;

// The script and --seconds both take this length, so the written input and the run stay equally
// long.
constexpr int play_seconds = 150;

// What a run left: the store's rows but those that carry the wall clock, and the log.
struct run_result {
  std::map<std::string, std::string> store;
  std::string log;
};

// Each key maps to its kind and value joined by a space, so a value that changed only its kind
// counts as a difference too. A file that cannot be opened fails the test and gives an empty map.
std::map<std::string, std::string> stored_rows(const fs::path& file) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file;
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* rows_query = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &rows_query, nullptr);
  // A query that fails to prepare leaves the statement null: the loop is skipped, the finalize
  // below does nothing, and the row counts in expect_same_runs catch the empty map.
  while (rows_query != nullptr && sqlite3_step(rows_query) == SQLITE_ROW) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows_query, 0));
    if (key == "LastHealthUpdate" || key == "LL_DATE" || key == "SAVE_GAME_CLOSE_TIME") {
      continue;
    }
    rows[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows_query, 1))) + " " +
                reinterpret_cast<const char*>(sqlite3_column_text(rows_query, 2));
  }
  sqlite3_finalize(rows_query);
  sqlite3_close(db);
  return rows;
}

// A data dir holding a store past the prologue at the stage, and an autoplay player's script.
class seeded_play {
 public:
  seeded_play(int stage, bool fighting_hero)
      : dir_(fs::temp_directory_path() /
             ("haldo_same_seed_" + std::to_string(::getpid()) + "_" + std::to_string(stage))) {
    // The process id and the stage in the name keep the two tests, and test processes running side
    // by side, out of each other's directories. Anything left under the same name is removed
    // first.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "start");
    engine::logger::set_stderr_enabled(false);
    {
      // The store has its own block, so it is flushed and destroyed before play() copies its file.
      const std::unique_ptr<engine::settings_store> store = engine::settings_store::open(dir_ / "start");
      store->set_int("INTRO_CHK", 100);
      if (stage > 1) {
        store->set_int(stored_keys::stage_num, stage);
        store->set_int("EVENT_OK_COUNT", stage - 1);
      }
      if (fighting_hero) {
        store_fighting_hero(*store);
      }
      store->flush();
    }
    engine::logger::set_stderr_enabled(true);
    std::ofstream script(dir_ / "input.txt");
    write_autoplay_script(script, play_seconds);
  }
  ~seeded_play() { fs::remove_all(dir_); }
  seeded_play(const seeded_play&) = delete;
  seeded_play& operator=(const seeded_play&) = delete;

  // The n-th run, on its own copy of the starting store.
  run_result play(int n) const {
    const fs::path data = dir_ / ("run_" + std::to_string(n));
    const fs::path log = dir_ / ("log_" + std::to_string(n) + ".txt");
    fs::create_directories(data);
    // Copying keeps the start untouched: a second run on the first one's store would begin where
    // that one ended, and the two could not be compared.
    fs::copy_file(dir_ / "start" / "settings.sqlite3", data / "settings.sqlite3");
    const std::string command = std::string(HALDO_BINARY_DIR) + "/src/haldo --headless --seed 42 --seconds " +
                                std::to_string(play_seconds) + " --data-dir " + data.string() + " --input " +
                                (dir_ / "input.txt").string() + " --log " + log.string() + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code, so a run ended by a signal fails here as
    // well as one that exits with anything but 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(log);
    return {stored_rows(data / "settings.sqlite3"),
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  }

 private:
  fs::path dir_;
};

void expect_same_runs(int stage, bool fighting_hero) {
  const seeded_play play(stage, fighting_hero);
  const run_result first = play.play(1);
  const run_result second = play.play(2);
  // The runs fought: monsters fell.
  ASSERT_NE(first.log.find("Monster down: "), std::string::npos) << first.log.substr(0, 2000);
  // Two empty stores would compare equal, so the first must hold more than 20 rows before the
  // comparison means anything.
  ASSERT_GT(first.store.size(), 20u);
  // The loop below walks the first run's keys only; a key that just the second run wrote shows up
  // in this count.
  EXPECT_EQ(first.store.size(), second.store.size());
  int shown = 0;
  for (const auto& [key, value] : first.store) {
    const auto other = second.store.find(key);
    const std::string second_value = other == second.store.end() ? "(none)" : other->second;
    // The order of the conditions matters: only differing keys raise the counter, so equal rows do
    // not use up the ten reports.
    if (second_value != value && shown++ < 10) {
      ADD_FAILURE() << key << ": " << value << " against " << second_value;
    }
  }
  if (first.log != second.log) {
    std::size_t at = 0;
    while (at < first.log.size() && at < second.log.size() && first.log[at] == second.log[at]) {
      ++at;
    }
    const std::size_t line = first.log.rfind('\n', at) + 1;
    ADD_FAILURE() << "the logs part at byte " << at << ":\n"
                  << first.log.substr(line, 300) << "\n---\n"
                  << second.log.substr(line, 300);
  }
}

TEST(same_seed_runs, give_the_same_store_and_log_at_stage_1) {
  expect_same_runs(1, false);
}

TEST(same_seed_runs, give_the_same_store_and_log_at_stage_400_with_a_fighting_hero) {
  expect_same_runs(400, true);
}

}  // namespace
