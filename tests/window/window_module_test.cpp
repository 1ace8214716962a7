/*
 * Starts the built game as a separate process and judges it from outside, by its exit code, stderr
 * and the files it leaves. The fixture skips without a display and otherwise makes a fresh
 * directory that is removed afterwards. One test runs the game with its window module beside it,
 * the other from a place without the module.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the game binary at binary with a window for a second; returns its exit code, stderr in dir/err.
int run_windowed(const fs::path& binary, const fs::path& dir) {
  const std::string command = binary.string() + " --seconds 1 --data-dir " + (dir / "data").string() +
                              " --screenshot " + (dir / "shot.png").string() + " >/dev/null 2>" +
                              (dir / "err").string();
  // system returns a wait status, not an exit code, so it is unpacked first; -1 matches neither
  // the 0 nor the 1 the tests expect.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class window_module : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) {
      GTEST_SKIP() << "no display";
    }
    // In the build tree, so that the game can be linked there without its module.
    dir = fs::path(HALDO_BINARY_DIR) / ("window_module_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(window_module, the_game_opens_its_window_from_the_module_beside_it) {
  EXPECT_EQ(run_windowed(fs::path(HALDO_BINARY_DIR) / "src" / "haldo", dir), 0) << read_all(dir / "err");
  EXPECT_TRUE(fs::exists(dir / "shot.png"));
}

TEST_F(window_module, without_the_module_the_game_names_it_and_exits_1) {
  // The same binary under a second path with no module beside it; the error must name the module's
  // path in this directory.
  fs::create_hard_link(fs::path(HALDO_BINARY_DIR) / "src" / "haldo", dir / "haldo");
  EXPECT_EQ(run_windowed(dir / "haldo", dir), 1);
  const std::string err = read_all(dir / "err");
  EXPECT_NE(err.find("the window module " + (dir / "haldo_window.so").string() + " is missing"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(dir / "data" / "settings.sqlite3")) << "nothing of the game ran";
}

}  // namespace
