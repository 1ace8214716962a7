/*
 * Checks what the logger writes to a file and to a capture: escaping of unsafe bytes, shortening
 * of long quoted values, and the handling of a file that cannot be written. The logger's state is
 * global, so the tests that open a file turn stderr off first, then close the file and turn stderr
 * on again at the end.
 */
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
  // Line breaks are escaped, so one message stays one line in the file. The C1 literal is split
  // because a hex escape also takes the hex digits that follow it, here those of 31m.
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
  // The process id keeps test processes running at the same time from sharing a file.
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
  // Closed before it is read back, so that the written lines have reached the file.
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

TEST(logger, a_quoted_value_is_cut_after_40_characters_at_a_character_boundary) {
  // 39 + 2 = 41 characters but 45 bytes, as each Korean letter takes three. The limit counts
  // characters, so the cut falls between the two letters.
  const std::string korean_41 = std::string(39, 'x') + "할도";
  struct row {
    std::string given;
    std::string shown;
  };
  const row rows[] = {
      {"", ""},
      {std::string(40, 'a'), std::string(40, 'a')},
      {std::string(41, 'a'), std::string(40, 'a') + "... (41 characters)"},
      {std::string(100000, '1'), std::string(40, '1') + "... (100000 characters)"},
      {std::string(38, 'x') + "할도", std::string(38, 'x') + "할도"},
      {korean_41, std::string(39, 'x') + "할... (41 characters)"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(engine::logger::clipped(r.given), r.shown) << r.given.size();
  }
}

// A log file on a full disk: said once, with the file given up there; the lines go on to stderr.
TEST(logger, a_log_file_that_cannot_take_a_line_is_given_up_and_said_once) {
  engine::logger::set_stderr_enabled(false);
  // On Linux this device opens normally and fails each write as if the disk were full, so the
  // failure shows only at the first line.
  ASSERT_TRUE(engine::logger::open_file("/dev/full"));
  EXPECT_FALSE(engine::logger::file_failed());
  engine::logger::capture log;
  engine::logger::info("first line");
  engine::logger::info("second line");
  EXPECT_TRUE(engine::logger::file_failed());
  int said = 0;
  for (const engine::log_line& line : log.lines()) {
    said += line.text.find("the log file /dev/full could not be written (No space left on device)") !=
                    std::string::npos
                ? 1
                : 0;
  }
  EXPECT_EQ(said, 1);
  // The two messages and the single notice about the file.
  EXPECT_EQ(log.lines().size(), 3u);
  engine::logger::close_file();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("haldo_log_" + std::to_string(::getpid()));
  ASSERT_TRUE(engine::logger::open_file(file));
  EXPECT_FALSE(engine::logger::file_failed()) << "a new file starts afresh";
  engine::logger::close_file();
  std::filesystem::remove(file);
  engine::logger::set_stderr_enabled(true);
}

}  // namespace
