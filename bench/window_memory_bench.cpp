// The game's window as the player runs it, one process per language, on a screen of its own
// (720 x 1280 and 1080 x 1920): a store past the prologue, a battle started and left to autoplay.
//   window_memory/<size>/<LANGUAGE>: max_rss_mb is the process's peak resident memory, fonts_open the
//     most fonts it held open at once (from its log), above_english_mb its memory less ENGLISH's at the
//     same size. Goals: under 60 MB in every language, within 10 MB of ENGLISH.
//   window_memory/<size>/every_language: the most of each of those over the languages.
// HALDO_WINDOW_MEMORY_SECONDS sets how long each window plays (default 30).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/logger.h"
#include "engine/settings_store.h"
#include "localization/language_code.h"
#include "private_display.h"

namespace {

namespace fs = std::filesystem;

// The game, built beside the benchmarks: build/<preset>/src/haldo.
std::string haldo_program() {
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "haldo").string();
}

int play_seconds() {
  const char* set = std::getenv("HALDO_WINDOW_MEMORY_SECONDS");
  const int seconds = set != nullptr ? std::atoi(set) : 0;
  return seconds > 0 ? seconds : 30;
}

struct window_run {
  bool ok = false;
  double max_rss_mb = 0;
  int fonts_open = -1;
  std::string error;
};

// A data dir with a store past the prologue in the language, and the player's script.
fs::path prepare(const fs::path& dir, localization::language_code language) {
  fs::create_directories(dir / "data");
  engine::logger::set_stderr_enabled(false);
  {
    const std::unique_ptr<engine::settings_store> store = engine::settings_store::open(dir / "data");
    store->set_int("INTRO_CHK", 100);
    store->set_string("LANGUAGE_STRING", std::string(localization::language_code_name(language)));
    store->flush();
  }
  engine::logger::set_stderr_enabled(true);
  std::ofstream script(dir / "input.txt");
  script << "8 click PlayButton\n12 click auto_play_pop_open\n12.5 click auto_play_btn\n";
  return dir;
}

// From the window's log: the most fonts it held open at once (-1 when it does not say), and whether a
// monster fell, so the battle was fought.
struct log_facts {
  int fonts_open = -1;
  bool fought = false;
};

log_facts read_log(const fs::path& log) {
  std::ifstream in(log);
  const std::regex fonts("at most ([0-9]+) fonts open at once");
  std::string text;
  log_facts out;
  while (std::getline(in, text)) {
    if (std::smatch m; std::regex_search(text, m, fonts)) {
      out.fonts_open = std::max(out.fonts_open, std::stoi(m[1]));
    }
    out.fought = out.fought || text.find("Monster down") != std::string::npos;
  }
  return out;
}

// Every language's window on one private screen of the size, a few at a time.
std::map<localization::language_code, window_run> run_languages(int width, int height) {
  std::map<localization::language_code, window_run> out;
  const private_display display(width, height);
  if (display.name().empty()) {
    for (int i = 0; i < static_cast<int>(localization::language_code_count); ++i) {
      out[localization::all_language_codes[static_cast<std::size_t>(i)]].error = "Xvfb could not start";
    }
    return out;
  }
  setenv("DISPLAY", display.name().c_str(), 1);
  const fs::path root = fs::temp_directory_path() / ("haldo_window_memory_" + std::to_string(getpid()) + "_" +
                                                     std::to_string(std::random_device{}()));
  const std::string haldo = haldo_program();
  const std::string seconds = std::to_string(play_seconds());
  constexpr int at_once = 8;
  for (int first = 0; first < static_cast<int>(localization::language_code_count); first += at_once) {
    struct running {
      localization::language_code language;
      pid_t pid;
      fs::path dir;
    };
    std::vector<running> batch;
    for (int i = first; i < std::min(first + at_once, static_cast<int>(localization::language_code_count));
         ++i) {
      const auto language = localization::all_language_codes[static_cast<std::size_t>(i)];
      const fs::path dir = prepare(root / std::string(localization::language_code_name(language)), language);
      const std::vector<std::string> args = {haldo,
                                             "--data-dir",
                                             (dir / "data").string(),
                                             "--seconds",
                                             seconds,
                                             "--input",
                                             (dir / "input.txt").string(),
                                             "--log",
                                             (dir / "log.txt").string()};
      const pid_t pid = fork();
      if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& a : args) {
          argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(haldo.c_str(), argv.data());
        _exit(127);
      }
      batch.push_back({language, pid, dir});
    }
    for (const running& r : batch) {
      int status = 0;
      rusage usage{};
      window_run& result = out[r.language];
      if (r.pid <= 0 || wait4(r.pid, &status, 0, &usage) != r.pid || !WIFEXITED(status) ||
          WEXITSTATUS(status) != 0) {
        result.error = "haldo failed";
        continue;
      }
      result.max_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
      const log_facts facts = read_log(r.dir / "log.txt");
      result.fonts_open = facts.fonts_open;
      result.ok = facts.fought;
      if (!result.ok) {
        result.error = "no monster fell: the battle did not run";
      }
    }
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  unsetenv("DISPLAY");
  return out;
}

const std::map<localization::language_code, window_run>& runs_at(int width, int height) {
  static std::map<std::pair<int, int>, std::map<localization::language_code, window_run>> cache;
  const auto key = std::make_pair(width, height);
  if (!cache.contains(key)) {
    cache[key] = run_languages(width, height);
  }
  return cache[key];
}

void window_memory(benchmark::State& bench, int width, int height, localization::language_code language) {
  const auto& runs = runs_at(width, height);
  const window_run& run = runs.at(language);
  const window_run& english = runs.at(localization::language_code::english);
  for (auto _ : bench) {
    bench.SetIterationTime(play_seconds());
  }
  if (!run.ok) {
    bench.SkipWithError(run.error.c_str());
    return;
  }
  bench.counters["max_rss_mb"] = run.max_rss_mb;
  bench.counters["fonts_open"] = run.fonts_open;
  if (english.ok) {
    bench.counters["above_english_mb"] = run.max_rss_mb - english.max_rss_mb;
  }
}

// Every language at the size: the most memory of any, the most above ENGLISH, the most fonts open.
void window_memory_every_language(benchmark::State& bench, int width, int height) {
  const auto& runs = runs_at(width, height);
  for (auto _ : bench) {
    bench.SetIterationTime(play_seconds());
  }
  const window_run& english = runs.at(localization::language_code::english);
  double most = 0;
  double above = 0;
  int fonts = -1;
  for (const auto& [language, run] : runs) {
    if (!run.ok || !english.ok) {
      bench.SkipWithError((std::string(localization::language_code_name(language)) + ": " +
                           (run.ok ? english.error : run.error))
                              .c_str());
      return;
    }
    most = std::max(most, run.max_rss_mb);
    above = std::max(above, run.max_rss_mb - english.max_rss_mb);
    fonts = std::max(fonts, run.fonts_open);
  }
  bench.counters["max_rss_mb"] = most;
  bench.counters["above_english_mb"] = above;
  bench.counters["fonts_open"] = fonts;
}

const bool registered = [] {
  for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1080, 1920}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    benchmark::RegisterBenchmark(("window_memory/" + size + "/every_language").c_str(),
                                 window_memory_every_language, w, h)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    for (int i = 0; i < static_cast<int>(localization::language_code_count); ++i) {
      const auto language = localization::all_language_codes[static_cast<std::size_t>(i)];
      const std::string name = "window_memory/" + std::to_string(w) + "x" + std::to_string(h) + "/" +
                               std::string(localization::language_code_name(language));
      benchmark::RegisterBenchmark(name.c_str(), window_memory, w, h, language)
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
    }
  }
  return true;
}();

}  // namespace
