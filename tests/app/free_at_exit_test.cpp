// A run ends without freeing the scenes once its files are closed; HALDO_FREE_AT_EXIT=1 makes it free
// everything, so that valgrind or heaptrack see what is left over.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif
#else
constexpr bool address_sanitizer = false;
#endif

struct heap_at_exit {
  long long in_use_bytes = -1;
  long long lost_bytes = -1;
};

// A short headless run under valgrind's leak check: the bytes still allocated at exit and the bytes lost.
heap_at_exit valgrind_run(const std::string& environment) {
  const fs::path dir = fs::temp_directory_path() / ("haldo_free_at_exit_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string command =
      "env " + environment + " valgrind --leak-check=full --log-file=" + (dir / "valgrind.txt").string() +
      " " + HALDO_BINARY_DIR + "/src/haldo --headless --seed 1 --seconds 2 --data-dir " +
      (dir / "data").string() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  std::ifstream in(dir / "valgrind.txt");
  const std::string report{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  fs::remove_all(dir);
  const auto bytes_after = [&](const std::string& label) {
    std::smatch m;
    const std::regex pattern(label + ": ([0-9,]+) bytes");
    if (!std::regex_search(report, m, pattern)) {
      return 0LL;
    }
    std::string digits = m[1];
    std::erase(digits, ',');
    return std::stoll(digits);
  };
  heap_at_exit out;
  if (report.find("in use at exit:") == std::string::npos) {
    ADD_FAILURE() << "no heap summary in valgrind's report:\n" << report.substr(0, 2000);
    return out;
  }
  out.in_use_bytes = bytes_after("in use at exit");
  out.lost_bytes = bytes_after("definitely lost") + bytes_after("indirectly lost");
  return out;
}

TEST(free_at_exit, the_switch_frees_what_a_plain_exit_leaves_to_the_system) {
  if (address_sanitizer) {
    GTEST_SKIP() << "valgrind does not run a sanitizer build; its own leak check sees everything freed";
  }
  if (std::system("valgrind --version >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no valgrind";
  }
  const heap_at_exit plain = valgrind_run("-u HALDO_FREE_AT_EXIT");
  const heap_at_exit freed = valgrind_run("HALDO_FREE_AT_EXIT=1");
  // The scenes and the physics world are megabytes; with the switch, the block pool's empty shell is left.
  EXPECT_GT(plain.in_use_bytes, 1'000'000);
  EXPECT_LT(freed.in_use_bytes, 1'000);
  EXPECT_EQ(freed.lost_bytes, 0);
}

}  // namespace
