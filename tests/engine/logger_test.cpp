#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/logger.h"

namespace {

TEST(logger, control_bytes_and_broken_utf8_are_written_escaped_and_valid_text_as_it_is) {
  struct row {
    std::string given;
    std::string written;
  };
  const row rows[] = {
      {"click \x1b[2J\x07", "click \\x1b[2J\\x07"},
      {"two\nlines\r", "two\\x0alines\\x0d"},
      {"tab\tkept, DEL \x7f", "tab\tkept, DEL \\x7f"},
      {"bad \xff\xfe byte", "bad \\xff\\xfe byte"},
      {"cut \xed\x95", "cut \\xed\\x95"},            // a sequence cut short
      {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},  // an overlong '/'
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
      {"C1 \xc2\x9b"
       "31m",
       "C1 \\xc2\\x9b"
       "31m"},  // the one-byte CSI, as UTF-8
      {"할도의 모험, مرحبا, é, 🙂", "할도의 모험, مرحبا, é, 🙂"},
  };
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("haldo_logger_" + std::to_string(::getpid()) + ".txt");
  std::filesystem::remove(file);
  engine::logger::set_stderr_enabled(false);
  ASSERT_TRUE(engine::logger::open_file(file));
  engine::logger::capture log;
  std::string expected_file;
  for (const row& r : rows) {
    EXPECT_EQ(engine::logger::escaped(r.given), r.written);
    engine::logger::warning(r.given);
    expected_file += "[warning] " + r.written + "\n";
  }
  engine::logger::close_file();
  engine::logger::set_stderr_enabled(true);
  ASSERT_EQ(log.lines().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(log.lines()[i].text, rows[i].written);
  }
  std::ifstream in(file);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, expected_file);
  std::filesystem::remove(file);
}

}  // namespace
