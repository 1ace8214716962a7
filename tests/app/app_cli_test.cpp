#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/app_options.h"
#include "app/input_script.h"

namespace {

TEST(app_options, values_and_errors) {
  const auto ok = app::parse_app_options({"--headless", "--seconds", "2.5", "--fps", "30", "--seed", "9",
                                          "--language", "Korean", "--data-dir", "/tmp/x"});
  ASSERT_TRUE(ok.options);
  EXPECT_TRUE(ok.options->headless);
  EXPECT_EQ(*ok.options->seconds, 2.5);
  EXPECT_EQ(ok.options->fps, 30);
  EXPECT_EQ(ok.options->seed, 9u);
  EXPECT_EQ(ok.options->language, "Korean");
  EXPECT_EQ(ok.options->data_dir, "/tmp/x");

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

TEST(input_script, parses_every_action_and_hands_events_out_once_in_time) {
  const auto r = app::input_script::parse(
      "# a comment\n"
      "0.5 key left\n"
      "0.5 click game_start_btn   # trailing comment\n"
      "\n"
      "1 pause\n1.5 resume\n2 focus off\n2 focus on\n3 quit");
  ASSERT_TRUE(r.script) << r.error;
  app::input_script s = *r.script;
  ASSERT_EQ(s.events().size(), 7u);
  EXPECT_TRUE(s.take_due(0.4).empty());
  const auto due = s.take_due(0.5);
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[1].action, app::script_action::click);
  EXPECT_EQ(due[1].argument, "game_start_btn");
  EXPECT_TRUE(s.take_due(0.5).empty());
  EXPECT_EQ(s.take_due(10).size(), 5u);
  EXPECT_TRUE(s.finished());
}

TEST(input_script, bad_lines_name_their_line) {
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
    dir = std::filesystem::temp_directory_path() /
          ("haldo_cli_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  int run(const std::string& args) {
    const std::string command = std::string(HALDO_BINARY_DIR) + "/src/haldo " + args + " >" +
                                (dir / "out").string() + " 2>" + (dir / "err").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string read(const std::string& name) {
    std::ifstream in(dir / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::filesystem::path dir;
};

TEST_F(haldo_binary, headless_run_stops_after_its_seconds_and_keeps_its_log) {
  std::ofstream(dir / "script.txt") << "0.5 key left\n0.6 click nothing_here\n";
  const std::string args = "--headless --seconds 1 --data-dir " + (dir / "data").string() + " --input " +
                           (dir / "script.txt").string() + " --log " + (dir / "log.txt").string();
  EXPECT_EQ(run(args), 0) << read("err");
  const std::string log = read("log.txt");
  EXPECT_NE(log.find("Quit after 60 frames"), std::string::npos) << log;
  EXPECT_NE(log.find("nothing_here"), std::string::npos) << log;
}

TEST_F(haldo_binary, bad_option_or_script_exits_2_before_running) {
  EXPECT_EQ(run("--headless --fps nope"), 2);
  EXPECT_NE(read("err").find("--fps"), std::string::npos);
  std::ofstream(dir / "bad.txt") << "0 key left\n1 dance\n";
  EXPECT_EQ(
      run("--headless --data-dir " + (dir / "data").string() + " --input " + (dir / "bad.txt").string()), 2);
  EXPECT_NE(read("err").find(":2:"), std::string::npos) << read("err");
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

}  // namespace
