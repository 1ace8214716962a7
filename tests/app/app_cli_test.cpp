/*
 * Checks the command line game from outside and its two text parsers from inside. The first tests
 * call the option and input script parsers directly; the rest launch the built binary in a scratch
 * directory and judge it by exit code, error output, log and saved store. A test seeds the store
 * or writes a script first, then launches the game, and opens the store again after the process
 * has ended. Short runs block until the game exits, while background runs are watched through
 * their log and ended by a signal. The exit codes checked are 0, 2 for bad input, 3 for a data dir
 * in use, 4 for a failed last save and 5 for a log that could not be written.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/app_options.h"
#include "app/input_script.h"
#include "engine/settings_store.h"

namespace {

TEST(app_options, values_and_errors) {
  // The list starts with an option, not with the program name, so a caller holding argv has to
  // drop its first entry.
  const auto ok = app::parse_app_options({"--headless", "--seconds", "2.5", "--fps", "30", "--seed", "9",
                                          "--language", "Korean", "--data-dir", "/tmp/x"});
  ASSERT_TRUE(ok.options);
  EXPECT_TRUE(ok.options->headless);
  EXPECT_EQ(*ok.options->seconds, 2.5);
  EXPECT_EQ(ok.options->fps, 30);
  EXPECT_EQ(ok.options->seed, 9u);
  EXPECT_EQ(ok.options->language, "Korean");
  EXPECT_EQ(ok.options->data_dir, "/tmp/x");

  // The first seven rows fail on a single option: unknown name, missing value, or a value out of
  // range or of the wrong form. The last two hold well-formed values and fail as combinations: a
  // screenshot is refused together with --headless, and also when it stands alone.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},
      {"--seconds"},
      {"--seconds", "-1"},
      {"--seconds", "abc"},
      {"--fps", "0"},
      {"--fps", "2.5"},
      {"--seed", "-3"},
      {"--headless", "--screenshot", "a.png", "--seconds", "1"},
      {"--screenshot", "a.png"}};
  for (const auto& args : bad) {
    const auto r = app::parse_app_options(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty());
  }
}

// Seven events come from nine lines, as the comment line and the blank one yield none. The times
// asked for then split them: nothing at 0.4, two at 0.5, and the remaining five at 10.
TEST(input_script, parses_every_action_and_hands_events_out_once_in_time) {
  const auto r = app::input_script::parse(
      "# a comment\n"
      "0.5 key left\n"
      "0.5 click game_start_btn   # trailing comment\n"
      "\n"
      "1 pause\n1.5 resume\n2 focus off\n2 focus on\n3 quit");
  ASSERT_TRUE(r.script) << r.error;
  // Taking events changes the script, so the test works on a copy of its own.
  app::input_script s = *r.script;
  ASSERT_EQ(s.events().size(), 7u);
  EXPECT_TRUE(s.take_due(0.4).empty());
  const auto due = s.take_due(0.5);
  ASSERT_EQ(due.size(), 2u);
  // Events of the same time keep the order of their lines: the key press is first and the click
  // second. The argument ends before the spaces that lead to the trailing comment.
  EXPECT_EQ(due[1].action, app::script_action::click);
  EXPECT_EQ(due[1].argument, "game_start_btn");
  // Asking again for the same time gives nothing, so a caller may poll at each frame without
  // repeating an event.
  EXPECT_TRUE(s.take_due(0.5).empty());
  EXPECT_EQ(s.take_due(10).size(), 5u);
  EXPECT_TRUE(s.finished());
}

TEST(input_script, bad_lines_name_their_line) {
  // Each text breaks one rule, among them an unknown key, a missing or surplus word and a negative
  // time. In "2 pause\n1 resume" both lines are valid alone, but the time goes backwards; equal
  // times are accepted, as the test above shows.
  const char* bad[] = {"x key left", "1 key sideways",    "1 jump", "1 click", "1 focus maybe", "1 quit now",
                       "-1 quit",    "2 pause\n1 resume", "1"};
  for (const char* text : bad) {
    const auto r = app::input_script::parse(text);
    EXPECT_FALSE(r.script) << text;
    EXPECT_NE(r.error.find(": "), std::string::npos) << r.error;
  }
}

class haldo_binary : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests apart when several test processes run at once.
    dir = std::filesystem::temp_directory_path() /
          ("haldo_cli_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A directory left by an earlier process with the same id would bring in old stores and logs.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Blocks until the game has ended. The arguments pass through a shell unquoted, so spaces
  // separate them. Both output files are overwritten at each call, so read("err") shows the latest
  // run only. The result is -1 when the shell did not exit normally.
  int run(const std::string& args) {
    const std::string command = std::string(HALDO_BINARY_DIR) + "/src/haldo " + args + " >" +
                                (dir / "out").string() + " 2>" + (dir / "err").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A file that does not exist reads as an empty string, which lets wait_for_log poll before the
  // game has created its log.
  std::string read(const std::string& name) {
    std::ifstream in(dir / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Starts the game in the background on dir/data, logging to dir/<log>; returns its process id.
  pid_t start(const std::string& log, const std::vector<std::string>& more = {}) {
    const std::string binary = std::string(HALDO_BINARY_DIR) + "/src/haldo";
    // The run time is far longer than a test lasts, so that a signal ends the game and not its own
    // clock.
    std::vector<std::string> args = {binary,      "--headless", "--data-dir", (dir / "data").string(),
                                     "--seconds", "100000",     "--log",      (dir / log).string()};
    args.insert(args.end(), more.begin(), more.end());
    // The pointers refer to the strings in args, so the extra options must be added before this
    // loop; growing args afterwards could leave them dangling.
    std::vector<char*> argv;
    for (std::string& a : args) {
      argv.push_back(a.data());
    }
    // The argument array handed to a new process must end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // No shell stands between, so the id is that of the game itself and a signal sent to it
    // reaches the game directly. The child inherits the environment of the test.
    posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return pid;
  }
  // Waits until the log holds text after from; false after the seconds.
  bool wait_for_log(const std::string& log, const std::string& text, std::size_t from = 0, int seconds = 10) {
    // One try every 10 ms makes 100 a second: the default of 10 seconds gives 1000 tries. The time
    // spent reading the log comes on top, so the wait can last somewhat longer.
    for (int i = 0; i < seconds * 100; ++i) {
      if (read(log).find(text, from) != std::string::npos) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // A patient player until the seconds: every 3 s he presses play, goes on at each new stage and switches
  // autoplay on when it is off.
  std::filesystem::path autoplay_script(int until) {
    const std::filesystem::path file = dir / "autoplay.txt";
    std::ofstream script(file);
    // With until at 90 the rounds fall at 8, 11 and so on up to 89: 28 rounds of five clicks, 140
    // lines. All five buttons are tried each round because the script cannot know which is on
    // screen; a click that finds none does not end the run.
    for (int t = 8; t < until; t += 3) {
      for (const char* button :
           {"PlayButton", "OnPlayButtonClicked", "game_continue", "auto_play_pop_open", "auto_play_btn"}) {
        script << t << " click " << button << "\n";
      }
    }
    return file;
  }
  // A new store in dir/data past the prologue with every scene seen; a hero of the given attack and health
  // (0: as a new hero has them).
  void store_past_the_prologue(int stat = 0) {
    // Progress of an earlier run would otherwise carry over into the next one.
    std::filesystem::remove_all(dir / "data");
    auto seeded = engine::settings_store::open(dir / "data");
    seeded->set_int("INTRO_CHK", 100);
    seeded->set_int("EVENT_OK_COUNT", 1000);
    if (stat > 0) {
      seeded->set_int("STAT_ATK", stat);
      seeded->set_int("STAT_HP", stat);
    }
    // The game is a separate process, so the values have to be written out before the caller
    // launches it.
    seeded->flush();
  }
  // Waits for the process to end and collects it, so call it once per started game. A game killed
  // by a signal gives -1, so an expected 0 also shows that the signal was handled and did not
  // simply kill it.
  static int exit_code(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path dir;
};

TEST_F(haldo_binary, headless_run_stops_after_its_seconds_and_keeps_its_log) {
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // game reads it.
  std::ofstream(dir / "script.txt") << "0.5 key left\n0.6 click nothing_here\n";
  const std::string args = "--headless --seconds 1 --data-dir " + (dir / "data").string() + " --input " +
                           (dir / "script.txt").string() + " --log " + (dir / "log.txt").string();
  EXPECT_EQ(run(args), 0) << read("err");
  const std::string log = read("log.txt");
  // One second without --fps makes 60 frames, which also pins the default rate.
  EXPECT_NE(log.find("Quit after 60 frames"), std::string::npos) << log;
  EXPECT_NE(log.find("nothing_here"), std::string::npos) << log;
}

TEST_F(haldo_binary, each_launch_draws_from_a_new_seed_unless_one_is_given) {
  // Returns the log text from "Random seed " up to the end of its line, or "none". The old log is
  // removed first, so a launch that writes no log cannot pass with the seed of the one before.
  const auto seed_of_a_launch = [this](const std::string& extra) {
    std::filesystem::remove(dir / "log.txt");
    EXPECT_EQ(run("--headless --seconds 0 --data-dir " + (dir / "data").string() + " --log " +
                  (dir / "log.txt").string() + extra),
              0);
    const std::string log = read("log.txt");
    const std::size_t at = log.find("Random seed ");
    return at == std::string::npos ? std::string("none") : log.substr(at, log.find('\n', at) - at);
  };
  const std::string first = seed_of_a_launch("");
  const std::string second = seed_of_a_launch("");
  EXPECT_NE(first, "none");
  EXPECT_NE(first, second);
  // Zero is a seed like others and must not be taken for "none given".
  EXPECT_EQ(seed_of_a_launch(" --seed 0"), "Random seed 0");
  EXPECT_EQ(seed_of_a_launch(" --seed 1450"), "Random seed 1450");

  // What the seed draws shows in play: the kills and clears of an autoplay fight, each line with the
  // experience it left, from the same strong hero each time.
  const std::filesystem::path script = autoplay_script(90);
  // Log and store are renewed for each fight, so the seed option is the only thing that differs
  // between two calls.
  const auto fight = [&](const std::string& extra) {
    std::filesystem::remove(dir / "log.txt");
    store_past_the_prologue(100000);
    EXPECT_EQ(run("--headless --seconds 90 --data-dir " + (dir / "data").string() + " --input " +
                  script.string() + " --log " + (dir / "log.txt").string() + extra),
              0);
    std::istringstream log(read("log.txt"));
    std::string kills;
    int count = 0;
    for (std::string line; std::getline(log, line);) {
      if (line.find("Monster down: ") != std::string::npos || line.find(" cleared: ") != std::string::npos) {
        kills += line + "\n";
        ++count;
      }
    }
    // Without a minimum, two fights that logged nothing would compare equal and pass as
    // reproducible.
    EXPECT_GE(count, 20) << "the hero fought";
    return kills;
  };
  const std::string seeded = fight(" --seed 1450");
  // Compared whole, not printed: the lines run to a hundred.
  EXPECT_TRUE(fight(" --seed 1450") == seeded) << "the same seed draws the same";
  EXPECT_FALSE(fight("") == fight("")) << "two launches without a seed draw differently";
}

TEST_F(haldo_binary, raw_control_bytes_from_a_script_a_store_or_an_option_reach_no_terminal_or_log) {
  // Counts the bytes that must not appear raw: those below 0x20 except newline and tab, then 0x7f
  // and 0xff.
  const auto raw_controls = [](const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](char c) {
      // Where char is signed, a byte of UTF-8 text such as 0xec would be negative, hence below
      // 0x20, and count as a control byte.
      const auto b = static_cast<unsigned char>(c);
      return (b < 0x20 && b != '\n' && b != '\t') || b == 0x7f || b == 0xff;
    });
  };
  {
    auto seeded = engine::settings_store::open(dir / "data");
    seeded->set_int("INTRO_CHK", 100);
    seeded->set_string("ARMOR_SAVE_STRING", "ab\x1b]0;owned\x07\xff");
    seeded->flush();
  }
  // The click is due at 2 seconds, within the 3 second run, so its warning does reach the log.
  std::ofstream(dir / "script.txt") << "2 click game\x1b[2J\x07\xff\n";
  EXPECT_EQ(run("--headless --seconds 3 --data-dir " + (dir / "data").string() + " --input " +
                (dir / "script.txt").string() + " --log " + (dir / "log.txt").string()),
            0);
  const std::string log = read("log.txt");
  EXPECT_EQ(raw_controls(log), 0);
  EXPECT_EQ(raw_controls(read("err")), 0);
  // The doubled backslashes stand for visible text: the single byte 0x1b has to appear as the four
  // characters \x1b.
  EXPECT_NE(log.find("click game\\x1b[2J\\x07\\xff: no shown"), std::string::npos) << log;
  EXPECT_NE(log.find("ARMOR_SAVE_STRING = \"ab\\x1b]0;owned\\x07\\xff\""), std::string::npos) << log;

  std::ofstream(dir / "bad.txt") << "1 dance\x1b[5m\n";
  EXPECT_EQ(run("--headless --input " + (dir / "bad.txt").string()), 2);
  EXPECT_NE(read("err").find("dance\\x1b[5m"), std::string::npos) << read("err");
  // The shell hands the sequence on as it is, since a [ without a closing bracket is no pattern.
  EXPECT_EQ(run("--headless --fps \x1b[5m"), 2);
  EXPECT_NE(read("err").find("\\x1b[5m"), std::string::npos) << read("err");
  EXPECT_EQ(raw_controls(read("err")), 0);
}

TEST_F(haldo_binary, bad_option_or_script_exits_2_before_running) {
  EXPECT_EQ(run("--headless --fps nope"), 2);
  EXPECT_NE(read("err").find("--fps"), std::string::npos);
  // The first line is valid, so the error must point at the second, which the check for ":2:"
  // relies on.
  std::ofstream(dir / "bad.txt") << "0 key left\n1 dance\n";
  EXPECT_EQ(
      run("--headless --data-dir " + (dir / "data").string() + " --input " + (dir / "bad.txt").string()), 2);
  EXPECT_NE(read("err").find(":2:"), std::string::npos) << read("err");
  // The data dir is created by a run, so its absence shows that the script was refused before
  // anything was set up.
  EXPECT_FALSE(std::filesystem::exists(dir / "data"));

  // A directory or a file that cannot be read is no script either.
  std::filesystem::create_directories(dir / "scripts");
  for (const auto& [input, says] : {std::pair{dir / "scripts", "is a directory"},
                                    std::pair{dir / "missing.txt", "cannot read the file"}}) {
    EXPECT_EQ(run("--headless --data-dir " + (dir / "data").string() + " --input " + input.string()), 2);
    EXPECT_NE(read("err").find(says), std::string::npos) << read("err");
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
  }
}

TEST_F(haldo_binary, a_log_file_that_cannot_be_written_exits_2_before_running) {
  std::ofstream(dir / "a_file") << "x";
  // The three wrong places are a missing folder, a directory as the log itself, and a plain file
  // used as a folder. The first two messages are made strings explicitly because the third is one,
  // and a braced list needs a single element type.
  for (const auto& [log, says] :
       {std::pair{dir / "missing" / "log.txt", std::string("is in a folder that does not exist")},
        std::pair{dir, std::string("is a directory")},
        std::pair{dir / "a_file" / "log.txt",
                  "is in " + (dir / "a_file").string() + ", which is not a folder"}}) {
    SCOPED_TRACE(log.string());
    EXPECT_EQ(run("--headless --seconds 1 --data-dir " + (dir / "data").string() + " --log " + log.string()),
              2);
    EXPECT_NE(read("err").find("the log file " + log.string() + " " + says), std::string::npos)
        << read("err");
    EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "nothing ran";
  }
}

// The stage, sub-stage and experience of the last progress line of a log ("...: at 2-3, experience 12.5").
struct logged_progress {
  // The zeros remain when a log holds no progress line.
  int stage = 0;
  int sub_stage = 0;
  // Kept as text, so it can be compared with the stored string without rounding.
  std::string experience;
};
// Searches for the last ": at " and reads on from there. For "...: at 2-3, experience 12.5" the
// number after the five characters of ": at " gives stage 2, the part between dash and comma gives
// 3, and the rest of the line "12.5". The last ": at " must belong to a progress line, as
// std::stoi throws on text that is no number.
logged_progress last_progress(const std::string& log) {
  const std::size_t at = log.rfind(": at ");
  const std::size_t dash = log.find('-', at);
  const std::size_t comma = log.find(", experience ", dash);
  const std::size_t end = log.find('\n', comma);
  // A search that starts from npos finds nothing, so a missing part carries through the later
  // searches and one check after them is enough. A missing line end is no fault: the experience
  // then runs to the end of the log.
  if (at == std::string::npos || dash == std::string::npos || comma == std::string::npos) {
    return {};
  }
  const std::size_t exp = comma + std::string_view(", experience ").size();
  return {std::stoi(log.substr(at + 5, dash - at - 5)), std::stoi(log.substr(dash + 1, comma - dash - 1)),
          log.substr(exp, end - exp)};
}

TEST_F(haldo_binary, a_stop_signal_ends_a_headless_run_through_the_quit_save) {
  const std::filesystem::path script = autoplay_script(2000);
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    std::filesystem::remove(dir / "log.txt");
    // Strong enough to clear a stage in about a minute.
    store_past_the_prologue(1000);
    const pid_t game = start("log.txt", {"--input", script.string()});
    ASSERT_GT(game, 0);
    // The stage clear saves; the kill after it changes what a save must hold again.
    const bool cleared = wait_for_log("log.txt", "Stage 1 cleared", 0, 120);
    // The kill is looked for from this position on, so that one logged before the clear does not
    // count.
    const std::size_t clear_at = read("log.txt").find("Stage 1 cleared");
    const bool killed = cleared && wait_for_log("log.txt", "Monster down: at 2-", clear_at, 60);
    ::kill(game, number);
    // The game is stopped and collected before the assertion on killed, so that a failure there
    // does not leave it running.
    EXPECT_EQ(exit_code(game), 0);
    const std::string log = read("log.txt");
    ASSERT_TRUE(killed) << log;
    const std::size_t stopped = log.find("Stopped by SIG");
    ASSERT_NE(stopped, std::string::npos) << log;
    EXPECT_NE(log.find("Quit after", stopped), std::string::npos);
    // Cut at the stop message, so the store is compared with the progress reached in play.
    const logged_progress reached = last_progress(log.substr(0, stopped));
    auto store = engine::settings_store::open(dir / "data");
    EXPECT_EQ(store->get_int("INTRO_CHK"), 100);
    EXPECT_GE(reached.stage, 2);
    EXPECT_EQ(store->get_int("STAGE_NUM"), reached.stage);
    EXPECT_EQ(store->get_int("STAGE_SUB_NUM"), reached.sub_stage);
    EXPECT_EQ(store->get_string("PLAYER_NOW_EXP"), reached.experience);
    EXPECT_TRUE(store->has_key("SAVE_GAME_CLOSE_TIME")) << "the quit save ran";
  }
}

TEST_F(haldo_binary, a_second_copy_on_the_same_data_dir_exits_3_writing_nothing) {
  const pid_t first = start("first.txt");
  ASSERT_GT(first, 0);
  // The second copy may start only once the first is in play and holds the data dir; otherwise
  // either could win.
  ASSERT_TRUE(wait_for_log("first.txt", "Scene loaded: play"));
  EXPECT_EQ(run("--headless --seconds 5 --data-dir " + (dir / "data").string() + " --log " +
                (dir / "second.txt").string()),
            3);
  EXPECT_NE(read("err").find("another copy of the game is running on " + (dir / "data").string()),
            std::string::npos)
      << read("err");
  EXPECT_FALSE(std::filesystem::exists(dir / "second.txt"));
  ::kill(first, SIGTERM);
  // Waiting for the end here matters for the next launch, which would still find the data dir
  // taken.
  EXPECT_EQ(exit_code(first), 0);
  // Once the first has ended, the data dir is free again.
  EXPECT_EQ(run("--headless --seconds 1 --data-dir " + (dir / "data").string()), 0) << read("err");
}

TEST_F(haldo_binary, a_run_whose_last_save_fails_exits_4_and_says_what_is_lost) {
  store_past_the_prologue();
  const pid_t game = start("log.txt");
  ASSERT_GT(game, 0);
  ASSERT_TRUE(wait_for_log("log.txt", "Scene loaded: play"));
  // The data dir goes away under the game: the quit save has nowhere to go.
  std::filesystem::remove_all(dir / "data");
  ::kill(game, SIGTERM);
  EXPECT_EQ(exit_code(game), 4);
  // The log lies beside the data dir, not in it, so it outlives the removal.
  const std::string log = read("log.txt");
  EXPECT_NE(
      log.find("The game ended without saving: the data dir " + (dir / "data").string() + " is missing"),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("unsaved changes are lost"), std::string::npos) << log;
}

TEST_F(haldo_binary, turning_the_play_saves_off_is_a_warning_in_the_log) {
  const auto warned = [this] {
    std::filesystem::remove(dir / "log.txt");
    EXPECT_EQ(run("--headless --seconds 3 --data-dir " + (dir / "data").string() + " --log " +
                  (dir / "log.txt").string()),
              0);
    return read("log.txt").find("[warning] HALDO_NO_PLAY_SAVE is set") != std::string::npos;
  };
  EXPECT_FALSE(warned());
  ::setenv("HALDO_NO_PLAY_SAVE", "1", 1);
  // Keeps the result and checks it after the variable is unset, so that later tests in this
  // process do not launch games with it.
  const bool with_it = warned();
  ::unsetenv("HALDO_NO_PLAY_SAVE");
  EXPECT_TRUE(with_it) << read("log.txt");
}

TEST_F(haldo_binary, a_log_that_cannot_be_written_is_said_once_and_ends_with_exit_5) {
  store_past_the_prologue();
  // On Linux each write to /dev/full fails as if the disk were full, though opening it succeeds.
  // The failure therefore shows during the run, not as the exit code 2 of a path refused at the
  // start.
  EXPECT_EQ(run("--headless --seconds 2 --data-dir " + (dir / "data").string() + " --log /dev/full"), 5);
  const std::string err = read("err");
  const std::string says = "the log file /dev/full could not be written (No space left on device)";
  const std::size_t at = err.find(says);
  ASSERT_NE(at, std::string::npos) << err;
  EXPECT_EQ(err.find(says, at + 1), std::string::npos) << "said once";
  // Searched from the warning on, which shows that the game reached its normal end after the log
  // had failed.
  EXPECT_NE(err.find("Quit after", at), std::string::npos) << "the run played on";
  EXPECT_TRUE(engine::settings_store::open(dir / "data")->has_key("SAVE_GAME_CLOSE_TIME")) << "and saved";
}

TEST_F(haldo_binary, long_stored_values_are_cut_in_the_log) {
  store_past_the_prologue();
  {
    auto seeded = engine::settings_store::open(dir / "data");
    // Each is quoted by a line at the start: refused as a number, a date, a collection or a code.
    for (const char* key :
         {"GOLD_TOTAL", "PLAYER_NOW_EXP", "MONSTER_KILL_COUNT", "SAVE_GAME_CLOSE_TIME", "LL_DATE",
          "LANGUAGE_STRING", "ARMOR_SAVE_STRING", "TREASURE_SAVE_STRING", "DARK_ITEM_GET_STRING",
          "SUMMON_NOW_STRING", "SUMMON_SAVE_STRING", "PLAYER_CURRENT_HP"}) {
      // The same 100000 digits go into each of the twelve keys, over a store that is otherwise
      // valid.
      seeded->set_string(key, std::string(100000, '1'));
    }
  }
  ASSERT_EQ(run("--headless --seconds 3 --data-dir " + (dir / "data").string() + " --log " +
                (dir / "log.txt").string()),
            0)
      << read("err");
  std::istringstream log(read("log.txt"));
  int cut = 0;
  for (std::string line; std::getline(log, line);) {
    // Holds for every line of the log, so a value printed in full anywhere fails here.
    EXPECT_LT(line.size(), 200u) << line.substr(0, 100);
    cut += line.find("... (100000 characters)") != std::string::npos ? 1 : 0;
  }
  // Twelve is the number of keys seeded above. The count may be higher, as a value can be quoted
  // more than once.
  EXPECT_GE(cut, 12);
}

}  // namespace
