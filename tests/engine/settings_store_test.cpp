/*
 * Tests the settings store against real SQLite files: typed values in memory, when they are
 * committed, and what happens when the file is damaged, locked, deleted, read-only or out of
 * space. Most tests open a store on a fresh directory, change it, close it and open it again, or
 * look at the file through a separate connection to see what was really committed. Cases that need
 * a full or read-only disk run in a forked child with its own small mount. Log capture and the
 * store's trouble report show which path was taken.
 */
#include "engine/settings_store.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/behaviour.h"
#include "engine/logger.h"
#include "engine/runtime.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that is missing or can't be opened reads as an empty string, which the log counter
// further down relies on.
std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on a file with a connection of its own, as another program would. With keep_log the file is
// in WAL mode and the changes are left in its -wal, as after a crash.
void run_sql(const fs::path& file, const std::string& sql, bool keep_log = false) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper; the calling test carries on, so its later checks may
  // fail as well.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  if (keep_log) {
    // Closing the last connection normally folds the log into the file and deletes it. This
    // setting stops that, so the -wal stays behind.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  // The message belongs to SQLite, so it is copied before being freed. The result is checked only
  // after the close, since a failed ASSERT returns and would leave the connection open.
  const std::string text = message != nullptr ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

// The rows the file holds right now, as "key=kind:value".
std::vector<std::string> file_rows(const fs::path& file) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // Without the create flag a missing file is not made by looking at it; it just gives no rows. A
  // separate connection sees committed data only, which lets tests tell a saved value from a
  // pending one.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, kind, CAST(value AS TEXT) FROM prefs ORDER BY key", -1, &stmt,
                       nullptr);
    // The statement stays null when the query can't be prepared, for example without a prefs
    // table, and the result is then empty.
    while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
      rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + "=" +
                     reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)) + ":" +
                     reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}

// The -wal and -shm companions are left out, so one set-aside database counts once however many
// files moved with it.
std::vector<fs::path> set_aside_files(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("settings.sqlite3.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

bool has_errors(const logger::capture& log) {
  for (const log_line& line : log.lines()) {
    if (line.level == log_level::error) {
      return true;
    }
  }
  return false;
}

bool write_text(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  // The flush makes the write happen now, so a refusal by the kernel, as for a /proc file, shows
  // in the result rather than being lost in the destructor.
  return static_cast<bool>(out.flush());
}

// Runs body in a child process that has a mount namespace of its own with a small tmpfs on dir, so that
// the disk can be filled or made read-only. Returns the child's status: 0 when body passed, 77 when this
// machine does not allow the mount.
int in_own_tmpfs(const fs::path& dir, const std::function<void()>& body) {
  fs::create_directories(dir);
  // The ids are read before the fork because inside a new user namespace, until the maps are
  // written, they no longer show the real user and group.
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  const pid_t child = ::fork();
  if (child == 0) {
    // A process with the privilege gets a mount namespace directly. Otherwise a user namespace is
    // added and the caller mapped to root inside it; setgroups has to be denied before an
    // unprivileged process may write gid_map.
    if (::unshare(CLONE_NEWNS) != 0) {
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !write_text("/proc/self/setgroups", "deny") ||
          !write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
          !write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        ::_exit(77);
      }
    }
    // Mounts are made private first, so that the tmpfs and later remounts don't spread to the
    // parent's namespace. The 256k size makes the disk quick to fill.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=256k") != 0) {
      ::_exit(77);
    }
    // The child has its own copy of the test state, so its failures reach the parent only through
    // the exit status. It leaves by _exit, so it doesn't go on to run the remaining tests or the
    // parent's exit handlers.
    body();
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives 128 plus the signal number, as shells do, so a crash is not
  // taken for a pass.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// This has to be a macro: GTEST_SKIP returns from the function it stands in, which must be the
// test itself. A body written directly in the call may have commas only inside parentheses, as
// others would split the macro's arguments.
#define RUN_IN_OWN_TMPFS(dir, body)                                    \
  do {                                                                 \
    const int status_ = in_own_tmpfs(dir, body);                       \
    if (status_ == 77) {                                               \
      GTEST_SKIP() << "this machine allows no private tmpfs mount";    \
    }                                                                  \
    EXPECT_EQ(status_, 0) << "the checks in the child process failed"; \
  } while (false)

// Fills the file system holding dir; returns the filler to remove.
fs::path fill_disk(const fs::path& dir) {
  const fs::path filler = dir / "filler";
  std::FILE* out = std::fopen(filler.c_str(), "wb");
  const std::string block(4096, 'f');
  // Flushing after each block brings a full disk to light at that block instead of leaving it in
  // the stream's buffer. The loop ends at the first short write or failed flush.
  while (out != nullptr && std::fwrite(block.data(), 1, block.size(), out) == block.size() &&
         std::fflush(out) == 0) {
  }
  if (out != nullptr) {
    std::fclose(out);
  }
  return filler;
}

class settings_store_test : public testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id, a counter and a random number keep directories apart between tests and
    // between test processes running at once.
    dir_ = fs::temp_directory_path() /
           ("haldo_settings_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" +
            std::to_string(std::random_device{}()));
    // Many tests provoke errors on purpose, so log output to stderr is off during a test; captures
    // still see the lines.
    logger::set_stderr_enabled(false);
  }
  void TearDown() override {
    logger::set_stderr_enabled(true);
    std::error_code ec;
    // Owner rights are added back so that the removal can enter the directory. The error code
    // forms keep a missing directory, as after a memory-only test, from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  fs::path file() const { return dir_ / "settings.sqlite3"; }

  fs::path dir_;
};

TEST_F(settings_store_test, memory_store_typed_entries_and_fallbacks) {
  logger::capture log;
  settings_store store;
  EXPECT_TRUE(store.file_path().empty());
  EXPECT_EQ(store.get_int("missing", 7), 7);
  EXPECT_EQ(store.get_float("missing", 1.5f), 1.5f);
  EXPECT_EQ(store.get_string("missing", "x"), "x");
  EXPECT_EQ(store.get_string("missing"), "");
  EXPECT_FALSE(store.has_key("missing"));

  store.set_int("k", 3);
  EXPECT_TRUE(store.has_key("k"));
  EXPECT_EQ(store.get_int("k"), 3);
  // A value is not converted between kinds: reading an int as float or string gives the caller's
  // fallback. Of the three wrong reads here only the first logs, and reads of missing keys log
  // nothing.
  EXPECT_EQ(store.get_float("k", 2.5f), 2.5f);
  EXPECT_EQ(store.get_string("k", "d"), "d");
  EXPECT_EQ(store.get_float("k", 2.5f), 2.5f);
  EXPECT_EQ(log.lines().size(), 1u) << "a wrong-kind read warns once per key";
  EXPECT_TRUE(log.contains(log_level::warning, "\"k\""));

  // Setting a key with another kind replaces both value and kind, so the int read that follows is
  // now the wrong one.
  store.set_string("k", "now text");
  EXPECT_EQ(store.get_string("k"), "now text");
  EXPECT_EQ(store.get_int("k", -1), -1);

  store.delete_key("k");
  EXPECT_FALSE(store.has_key("k"));
  EXPECT_EQ(store.get_int("k", 9), 9);

  store.set_int("a", 1);
  store.set_float("b", 2.0f);
  EXPECT_EQ(store.size(), 2u);
  store.delete_all();
  EXPECT_EQ(store.size(), 0u);
  // A store without a file tracks changes too; flush then clears the mark though there is nowhere
  // to write.
  EXPECT_TRUE(store.dirty());
  store.flush();
  EXPECT_FALSE(store.dirty());
  EXPECT_FALSE(has_errors(log));
}

TEST_F(settings_store_test, values_survive_reopen_with_kinds_and_exact_bits) {
  const std::vector<int> ints = {0, 1, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  const std::vector<float> floats = {0.1f,
                                     -0.0f,
                                     1.0f,
                                     16777217.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::bit_cast<float>(0x7fc01234u),
                                     std::bit_cast<float>(0xffa00001u)};
  // The string with a nul is given its length, 10, because the plain constructor would stop after
  // "nul".
  const std::vector<std::string> strings = {"",
                                            "plain",
                                            "Grüße ✓ 😀 한국어",
                                            std::string("nul\0inside", 10),
                                            "\xff\xfe not utf-8 \x80",
                                            "'); DROP TABLE prefs; --",
                                            std::string(100000, 'z')};
  logger::capture log;
  {
    auto store = settings_store::open(dir_ / "nested" / "deeper");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->file_path(), dir_ / "nested" / "deeper" / "settings.sqlite3");
    for (std::size_t i = 0; i < ints.size(); ++i) {
      store->set_int("int" + std::to_string(i), ints[i]);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
      store->set_float("float" + std::to_string(i), floats[i]);
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
      store->set_string("string" + std::to_string(i), strings[i]);
    }
    // The empty key and a key that is not valid UTF-8 are ordinary keys and have to come back like
    // the others.
    store->set_int("", 42);
    store->set_string("ключ\xff", "v");
    store->set_int("to delete", 5);
    store->set_int("changes kind", 5);
    store->flush();
    EXPECT_FALSE(store->dirty());
  }
  {
    auto store = settings_store::open(dir_ / "nested" / "deeper");
    for (std::size_t i = 0; i < ints.size(); ++i) {
      EXPECT_EQ(store->get_int("int" + std::to_string(i), 99), ints[i]) << i;
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
      const float f = store->get_float("float" + std::to_string(i), 99.0f);
      // Compared by bits, because NaN is unequal to itself and -0.0 equals 0.0; a plain comparison
      // would fail on the first and miss a lost sign in the second.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(f), std::bit_cast<std::uint32_t>(floats[i])) << i;
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
      EXPECT_EQ(store->get_string("string" + std::to_string(i), "fallback"), strings[i]) << i;
    }
    EXPECT_EQ(store->get_string("int0", "kind kept"), "kind kept");
    // float2 holds 1.0, a whole number, and still does not read as an int: the kind counts, not
    // the value.
    EXPECT_EQ(store->get_int("float2", -7), -7);
    EXPECT_EQ(store->get_int(""), 42);
    EXPECT_EQ(store->get_string("ключ\xff"), "v");

    store->delete_key("to delete");
    store->set_string("changes kind", "text");
    store->flush();
  }
  {
    auto store = settings_store::open(dir_ / "nested" / "deeper");
    EXPECT_FALSE(store->has_key("to delete"));
    EXPECT_EQ(store->get_string("changes kind"), "text");
    EXPECT_EQ(store->get_int("changes kind", -1), -1);
    EXPECT_TRUE(store->has_key("int0"));
    store->delete_all();
    // Set after delete_all and saved in the same flush. The clearing has to reach the file before
    // the new row, or the row would be lost with the rest.
    store->set_int("after delete_all", 1);
    store->flush();
  }
  {
    auto store = settings_store::open(dir_ / "nested" / "deeper");
    EXPECT_EQ(store->size(), 1u);
    EXPECT_EQ(store->get_int("after delete_all"), 1);
  }
  EXPECT_FALSE(has_errors(log));
  EXPECT_TRUE(set_aside_files(dir_ / "nested" / "deeper").empty());
}

// The store remembers each key's row; rows renumbered by another program must not take another key's
// value.
TEST_F(settings_store_test, a_save_after_rows_were_renumbered_writes_each_key_to_its_own_row) {
  auto store = settings_store::open(dir_);
  store->set_int("A", 1);
  store->set_int("B", 2);
  store->flush();
  const fs::path file = store->file_path();
  // Swaps two rows numbered 1 and 2: they become -1 and -2, then 3 - 1 = 2 and 3 - 2 = 1. Going
  // through negative numbers avoids giving two rows the same number on the way.
  run_sql(file, "UPDATE prefs SET rowid = -rowid; UPDATE prefs SET rowid = 3 + rowid");
  // The store last knew A under the number that B has now. Writing by that number alone would put
  // 10 into B's row.
  store->set_int("A", 10);
  store->set_string("C", "new");
  store->flush();
  EXPECT_EQ(file_rows(file), (std::vector<std::string>{"A=int:10", "B=int:2", "C=string:new"}));
}

// A process that ends right after close() (without the destructor) leaves the whole store in its file,
// the write-ahead log folded in and gone.
TEST_F(settings_store_test, close_writes_pending_changes_and_closes_the_file) {
  auto store = settings_store::open(dir_);
  ASSERT_NE(store, nullptr);
  store->set_int("kept", 7);
  store->set_string("text", "closed");
  store->close();
  EXPECT_FALSE(store->dirty());
  EXPECT_FALSE(fs::exists(dir_ / "settings.sqlite3-wal"));
  // The first store object still exists here, so what the new one reads was put in the file by
  // close() and not by a destructor.
  const auto reopened = settings_store::open(dir_);
  EXPECT_EQ(reopened->get_int("kept"), 7);
  EXPECT_EQ(reopened->get_string("text"), "closed");
}

TEST_F(settings_store_test, nothing_reaches_the_file_before_commit) {
  auto store = settings_store::open(dir_);
  ASSERT_TRUE(fs::exists(file()));
  EXPECT_TRUE(file_rows(file()).empty());

  store->set_int("gold", 10);
  store->set_string("name", "hero");
  EXPECT_TRUE(store->dirty());
  EXPECT_EQ(store->get_int("gold"), 10) << "a read sees the write at once";
  // The value is visible through the store but not through another connection, so it is held in
  // memory and not in an open transaction of the file.
  EXPECT_TRUE(file_rows(file()).empty());

  store->commit_if_dirty();
  EXPECT_FALSE(store->dirty());
  EXPECT_EQ(file_rows(file()), (std::vector<std::string>{"gold=int:10", "name=string:hero"}));

  store->set_int("gold", 10);
  EXPECT_FALSE(store->dirty()) << "an unchanged value is no change";
  store->set_int("gold", 11);
  store->delete_key("name");
  // Changes made after a commit wait as well: the update and the deletion both stay out of the
  // file until the next one.
  EXPECT_EQ(file_rows(file()), (std::vector<std::string>{"gold=int:10", "name=string:hero"}));
  store->commit_if_dirty();
  EXPECT_EQ(file_rows(file()), (std::vector<std::string>{"gold=int:11"}));

  // Quitting without a flush still saves.
  store->set_int("gold", 12);
  // Destroying the store commits what is pending, so a normal exit needs no explicit save.
  store.reset();
  EXPECT_EQ(file_rows(file()), (std::vector<std::string>{"gold=int:12"}));
}

TEST_F(settings_store_test, kill_mid_run_loses_at_most_the_frame_in_progress) {
  fs::create_directories(dir_);
  int fds[2];
  // The pipe carries the number of each frame the child has finished committing, so the parent
  // knows what must be in the file after the kill.
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    auto store = settings_store::open(dir_);
    // An empty path means the store runs in memory only; the child then stops with its own status
    // instead of reporting commits that reached no file.
    if (store->file_path().empty()) {
      ::_exit(1);
    }
    for (std::int32_t frame = 1; frame < 10000000; ++frame) {
      // Every frame changes several keys; a torn commit would leave them disagreeing.
      store->set_int("counter", frame);
      store->set_string("counter text", std::to_string(frame));
      store->set_float("counter float", static_cast<float>(frame));
      for (int k = 0; k < 20; ++k) {
        store->set_int("filler" + std::to_string(k), frame + k);
      }
      store->commit_if_dirty();
      // Reported only after the commit returns. The other way round, a kill between the two would
      // leave a reported frame that was never saved.
      if (::write(fds[1], &frame, sizeof frame) != sizeof frame) {
        ::_exit(2);
      }
    }
    ::_exit(0);
  }
  ::close(fds[1]);

  std::int32_t last = 0;
  std::int32_t got = 0;
  const auto read_one = [&] { return ::read(fds[0], &got, sizeof got) == sizeof got; };
  while (last < 300 && read_one()) {
    last = got;
  }
  // A random delay below 20 ms lets the kill land at different points of a frame, in the middle of
  // a commit or between two.
  std::this_thread::sleep_for(std::chrono::milliseconds(std::random_device{}() % 20));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Reports sent before the kill may still be in the pipe, so it is read to its end. That end
  // comes because the parent closed its own copy of the write side and the child is dead.
  while (read_one()) {
    last = got;
  }
  ::close(fds[0]);
  // A child that left on its own would have closed its store or never opened the file, and the
  // checks below would then prove nothing about a kill.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early: " << status;
  ASSERT_GE(last, 300);

  logger::capture log;
  auto store = settings_store::open(dir_);
  EXPECT_FALSE(has_errors(log));
  EXPECT_TRUE(set_aside_files(dir_).empty());
  const int counter = store->get_int("counter", -1);
  // The last reported frame was committed; one more may have committed before it could report.
  EXPECT_GE(counter, last);
  EXPECT_LE(counter, last + 1);
  // All keys of a frame are written in one commit, so each must match the counter; a mix of two
  // frames would mean the commit was torn.
  EXPECT_EQ(store->get_string("counter text"), std::to_string(counter));
  EXPECT_EQ(store->get_float("counter float"), static_cast<float>(counter));
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(store->get_int("filler" + std::to_string(k)), counter + k);
  }
}

struct corrupt_case {
  const char* name;
  // Builds the damaged file at the given path. The directory exists already, and there is no store
  // open on it while this runs.
  std::function<void(const fs::path& file)> make;
  // What the log names as the reason.
  const char* reason;
};

const char* const good_table =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK(kind IN "
    "('int','float','string')), value NOT NULL);";

// The page number of a table or index, as the file's schema gives it.
int root_page(const fs::path& file, const char* name) {
  // Returns 0 when the file can't be opened or has no such name. SQLite numbers pages from 1, so 0
  // can't be mistaken for a real page.
  sqlite3* db = nullptr;
  int root = 0;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    if (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
      root = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return root;
}

TEST_F(settings_store_test, bad_files_are_set_aside_and_the_store_starts_empty) {
  const std::vector<corrupt_case> cases = {
      {"random bytes",
       [](const fs::path& file) {
         // The seed is fixed, so the same bytes are written on each run.
         std::mt19937 random(12345);
         std::string bytes(8192, '\0');
         for (char& c : bytes) {
           c = static_cast<char>(random());
         }
         write_bytes(file, bytes);
       },
       "not a database"},
      {"a text file", [](const fs::path& file) { write_bytes(file, "gold=100\n"); }, "not a database"},
      {"a truncated database",
       [](const fs::path& file) {
         {
           // A real database is made first; the inner scope closes the store, so its data is in
           // the main file when the bytes are read.
           auto store = settings_store::open(file.parent_path());
           for (int i = 0; i < 400; ++i) {
             store->set_string("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
           }
         }
         const std::string bytes = read_bytes(file);
         // 400 values of 200 bytes are 80000 bytes before overhead, so the file spans many pages.
         // Keeping a third leaves the header intact but loses pages it refers to: the file is
         // recognised as a database and then found damaged.
         ASSERT_GT(bytes.size(), 40000u);
         write_bytes(file, bytes.substr(0, bytes.size() / 3));
       },
       "malformed"},
      // Every page reads well and the index is in order, but one of its keys is not its row's key: only
      // comparing the index with the table shows it.
      {"a key index that disagrees with its table",
       [](const fs::path& file) {
         run_sql(file, std::string(good_table) +
                           "INSERT INTO prefs VALUES('GOLD', 'string', '1200'), ('STAGE_NUM', 'int', 42),"
                           "('speed', 'float', 1.5);");
         // SQLite gives this name to the index it makes for the table's TEXT primary key.
         const int root = root_page(file, "sqlite_autoindex_prefs_1");
         ASSERT_GT(root, 0);
         std::string bytes = read_bytes(file);
         const std::size_t page = 4096;
         // Page n starts at (n - 1) * 4096, so the search begins at the index page and skips the
         // table's own copy of the key. The check below makes sure that the match lies within that
         // page.
         const std::size_t at = bytes.find("STAGE_NUM", (static_cast<std::size_t>(root) - 1) * page);
         ASSERT_LT(at, static_cast<std::size_t>(root) * page);
         // Turns the index entry STAGE_NUM into STAGE_NUX. It still sorts between GOLD and speed,
         // so the order of the index gives nothing away.
         bytes[at + 8] = 'X';
         write_bytes(file, bytes);
       },
       "missing from index"},
      {"no prefs table",
       [](const fs::path& file) { run_sql(file, "CREATE TABLE other(x); INSERT INTO other VALUES(1);"); },
       "no prefs table beside table \"other\""},
      {"a wrong schema left in the log",
       [](const fs::path& file) {
         // The table is committed only to the log, so judging the schema needs the log read along
         // with the file.
         run_sql(file, "CREATE TABLE other(x); INSERT INTO other VALUES(1);", true);
         ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
       },
       "no prefs table beside table \"other\""},
      {"an extra column",
       [](const fs::path& file) {
         run_sql(
             file,
             "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL, extra);");
       },
       "extra column \"extra\""},
      {"a missing column",
       [](const fs::path& file) {
         run_sql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);");
       },
       "column 2 is \"value\" where \"kind\" belongs"},
      {"a prefs table of another shape",
       [](const fs::path& file) {
         run_sql(file, "CREATE TABLE prefs(key INTEGER PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);");
       },
       "column \"key\" has type \"INTEGER\" where \"TEXT\" belongs"},
      // A typed value column would turn stored numbers into text.
      {"a value column with a type",
       [](const fs::path& file) {
         run_sql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value TEXT);");
       },
       "column \"value\" has type \"TEXT\" where none belongs"},
      {"the key not the primary key",
       [](const fs::path& file) {
         run_sql(file, "CREATE TABLE prefs(key TEXT, kind TEXT PRIMARY KEY, value);");
       },
       "column \"key\" is not the primary key"},
  };

  for (const corrupt_case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = dir_ / c.name;
    fs::create_directories(dir);
    const fs::path file = dir / "settings.sqlite3";
    c.make(file);
    // Taken after the damage and before the store opens the file, as the reference for the
    // set-aside copy.
    const std::string original = read_bytes(file);
    const fs::path log_file = file.string() + "-wal";
    const bool had_log = fs::exists(log_file);
    const std::string original_log = had_log ? read_bytes(log_file) : "";

    logger::capture log;
    auto store = settings_store::open(dir);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.contains(log_level::error, "moved it to"))
        << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_TRUE(log.contains(log_level::error, c.reason)) << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_EQ(store->size(), 0u);
    // The store is not reduced to memory: a new file takes the old path, and saving goes on there.
    EXPECT_EQ(store->file_path(), file);
    const std::vector<fs::path> aside = set_aside_files(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(store->set_aside_file(), aside[0]) << "the store says where it moved the file";
    // Written as a plain comparison so that a failure doesn't print kilobytes of binary.
    EXPECT_TRUE(read_bytes(aside[0]) == original) << "the set-aside file keeps its bytes";
    if (had_log) {
      EXPECT_TRUE(read_bytes(aside[0].string() + "-wal") == original_log) << "its log moves along";
    }

    store->set_int("fresh", 5);
    store->flush();
    store.reset();
    // Without this the error from the first open would still be in the capture and fail the next
    // check.
    log.clear();
    store = settings_store::open(dir);
    EXPECT_FALSE(has_errors(log));
    EXPECT_EQ(store->get_int("fresh"), 5);
    // The second open finds a good file, so nothing more is moved, and the store names a set-aside
    // file only when that same open moved one.
    EXPECT_EQ(set_aside_files(dir).size(), 1u);
    EXPECT_TRUE(store->set_aside_file().empty());
  }
}

TEST_F(settings_store_test, a_bad_row_costs_that_row_only_and_other_tables_stay) {
  fs::create_directories(dir_);
  run_sql(
      file(),
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL);"
      "INSERT INTO prefs VALUES('STAGE_NUM', 'int', 42), ('GOLD', 'string', '1200'), ('speed', 'float', 1.5),"
      "('flag', 'bool', 1), ('ten', 'int', 'ten'), ('huge', 'int', 5000000000), (x'00ff', 'int', 1),"
      "('odd kind', x'01', 1), ('s', 'string', 7);"
      "CREATE TABLE extra(x); INSERT INTO extra VALUES(9); CREATE INDEX prefs_by_kind ON prefs(kind);");
  logger::capture log;
  auto store = settings_store::open(dir_);
  EXPECT_FALSE(has_errors(log));
  EXPECT_TRUE(set_aside_files(dir_).empty());
  // Nine rows go in and six are skipped: an unknown kind, text under int, 5000000000 beyond the
  // int limit of 2147483647, a blob as key, a blob as kind, and a number under string.
  EXPECT_EQ(store->size(), 3u);
  EXPECT_EQ(store->get_int("STAGE_NUM"), 42);
  EXPECT_EQ(store->get_string("GOLD"), "1200");
  EXPECT_EQ(store->get_float("speed"), 1.5f);
  // A key that isn't plain text is named in escaped form, so even the blob key can be found in the
  // log.
  for (const char* named : {"\"flag\"", "\"ten\"", "\"huge\"", "\"\\x00", "\"odd kind\"", "\"s\""}) {
    EXPECT_TRUE(log.contains(log_level::warning, named)) << named;
  }
  EXPECT_TRUE(store->save_problem().empty());

  // A new value for a skipped key replaces its row; the other table and the index are still there.
  store->set_int("ten", 10);
  store->set_int("STAGE_NUM", 43);
  store->flush();
  store.reset();
  store = settings_store::open(dir_);
  EXPECT_EQ(store->get_int("ten"), 10);
  EXPECT_EQ(store->get_int("STAGE_NUM"), 43);
  // Read through SQLite directly, since the store doesn't expose other tables. One row gives both
  // answers: the value in extra and whether the index still exists.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(
      db, "SELECT (SELECT x FROM extra), (SELECT count(*) FROM sqlite_master WHERE name = 'prefs_by_kind')",
      -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 9);
  EXPECT_EQ(sqlite3_column_int(stmt, 1), 1);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

// A row that breaks the kind CHECK (written by a program that turned the checks off) is a bad row like
// any other: the file is the player's store and keeps its other rows.
TEST_F(settings_store_test, a_row_against_the_kind_check_costs_that_row_only) {
  fs::create_directories(dir_);
  run_sql(file(), std::string(good_table) +
                      "PRAGMA ignore_check_constraints=ON;"
                      "INSERT INTO prefs VALUES('STAGE_NUM', 'int', 42), ('flag', 'bool', 1);");
  logger::capture log;
  auto store = settings_store::open(dir_);
  EXPECT_FALSE(has_errors(log)) << (log.lines().empty() ? "" : log.lines()[0].text);
  EXPECT_TRUE(set_aside_files(dir_).empty());
  // The table's CHECK allows three kinds, and turning the checks off let 'bool' in. The row alone
  // is dropped, where a failed CHECK taken as corruption would have moved the whole file aside.
  EXPECT_EQ(store->size(), 1u);
  EXPECT_EQ(store->get_int("STAGE_NUM"), 42);
  // The kind is the fault, not the value.
  EXPECT_TRUE(log.contains(log_level::warning,
                           "skipped the row \"flag\": its kind \"bool\" is none of int, float and string"));
  EXPECT_FALSE(log.contains("does not fit"));
}

// A hand-made or older table may lack the NOT NULL and CHECK constraints: it is the player's store all the
// same, and a NULL only costs its row.
TEST_F(settings_store_test, a_prefs_table_without_its_constraints_is_read_and_written) {
  // The second table also spells its types in lower case, so the comparison of column types has to
  // ignore case.
  for (const char* table : {"CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value);",
                            "CREATE TABLE prefs(key text primary key, kind text NOT NULL, value);"}) {
    SCOPED_TRACE(table);
    const fs::path dir = dir_ / std::to_string(std::hash<std::string>{}(table));
    fs::create_directories(dir);
    const fs::path file = dir / "settings.sqlite3";
    run_sql(file, std::string(table) +
                      "INSERT INTO prefs VALUES('STAGE_NUM', 'int', 42), ('GOLD', 'string', '1200'),"
                      "('no value', 'int', NULL);");
    // SQLite accepts NULL in a TEXT primary key that lacks NOT NULL. The second table forbids a
    // NULL kind, so this insert would fail there and runs for the first only.
    if (std::string_view(table).find("kind text NOT NULL") == std::string_view::npos) {
      run_sql(file, "INSERT INTO prefs VALUES(NULL, 'int', 1), ('no kind', NULL, 1);");
    }
    logger::capture log;
    auto store = settings_store::open(dir);
    EXPECT_FALSE(has_errors(log)) << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_TRUE(set_aside_files(dir).empty());
    EXPECT_TRUE(store->save_problem().empty());
    // The rows with a NULL are dropped in both variants, which leaves the same two.
    EXPECT_EQ(store->size(), 2u);
    EXPECT_EQ(store->get_int("STAGE_NUM"), 42);
    EXPECT_EQ(store->get_string("GOLD"), "1200");
    EXPECT_TRUE(log.contains(log_level::warning, "\"no value\""));

    store->set_int("STAGE_NUM", 43);
    // The key has a row in the file that the store skipped, so saving it has to replace that row
    // and not collide with it.
    store->set_int("no value", 5);
    store->flush();
    store.reset();
    store = settings_store::open(dir);
    EXPECT_EQ(store->get_int("STAGE_NUM"), 43);
    EXPECT_EQ(store->get_int("no value"), 5);
    EXPECT_EQ(store->get_string("GOLD"), "1200");
  }
}

TEST_F(settings_store_test, a_busy_file_is_kept_and_the_store_runs_in_memory) {
  {
    auto store = settings_store::open(dir_);
    store->set_int("STAGE_NUM", 7);
  }
  const std::string original = read_bytes(file());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode shuts
  // them out completely, so the store can't even load.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  logger::capture log;
  auto store = settings_store::open(dir_);
  EXPECT_TRUE(log.contains(log_level::error, "kept in memory only"));
  // A locked file is not a damaged one. Moving it aside would take it away from the program that
  // is using it.
  EXPECT_TRUE(set_aside_files(dir_).empty());
  EXPECT_NE(store->save_problem().find("in use"), std::string::npos) << store->save_problem();
  EXPECT_EQ(store->trouble().kind, engine::save_trouble_kind::file_in_use);
  // This 8 goes to memory only. The flush must not write it once the lock is gone, as the store
  // never loaded the 7 it would replace.
  store->set_int("STAGE_NUM", 8);
  store->flush();
  store.reset();
  // The lock is released before the file is looked at, so the comparison and the last open see it
  // undisturbed.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(read_bytes(file()) == original);
  EXPECT_EQ(settings_store::open(dir_)->get_int("STAGE_NUM"), 7);
}

TEST_F(settings_store_test, a_full_disk_at_start_keeps_the_file_which_loads_once_space_is_back) {
  const fs::path dir = dir_ / "small";
  RUN_IN_OWN_TMPFS(dir, [&] {
    {
      auto store = settings_store::open(dir);
      store->set_int("STAGE_NUM", 12);
      store->set_string("GOLD", std::string(2000, '9'));
    }
    const fs::path filler = fill_disk(dir);
    // Read after the disk is full and before the store opens, so any change made by the failed
    // open would show.
    const std::string original = read_bytes(dir / "settings.sqlite3");
    {
      logger::capture log;
      auto store = settings_store::open(dir);
      EXPECT_TRUE(log.contains(log_level::error, "kept in memory only"));
      // Running out of space while opening must not be taken for corruption, or a good file would
      // be moved away.
      EXPECT_FALSE(log.contains(log_level::error, "moved it to"));
      EXPECT_NE(store->save_problem().find("is full"), std::string::npos) << store->save_problem();
      EXPECT_EQ(store->trouble().kind, engine::save_trouble_kind::disk_full);
      store->set_int("STAGE_NUM", 1);
      store->flush();
      // A flush in memory succeeds, yet the problem stays reported, because the values still
      // aren't on disk.
      EXPECT_FALSE(store->save_problem().empty());
    }
    EXPECT_TRUE(set_aside_files(dir).empty());
    EXPECT_TRUE(read_bytes(dir / "settings.sqlite3") == original) << "the file is untouched";

    fs::remove(filler);
    logger::capture log;
    auto store = settings_store::open(dir);
    EXPECT_FALSE(has_errors(log));
    EXPECT_TRUE(store->save_problem().empty());
    EXPECT_EQ(store->trouble().kind, engine::save_trouble_kind::none);
    // The 1 set while the store ran in memory is gone; the file's own 12 is what counts.
    EXPECT_EQ(store->get_int("STAGE_NUM"), 12);
    EXPECT_EQ(store->get_string("GOLD").size(), 2000u);
  });
}

TEST_F(settings_store_test, a_disk_that_fills_during_play_is_tried_again_after_a_pause_not_every_frame) {
  const fs::path dir = dir_ / "small";
  RUN_IN_OWN_TMPFS(dir, [&] {
    logger::capture log;
    auto store = settings_store::open(dir);
    store->set_int("STAGE_NUM", 12);
    store->flush();
    const fs::path filler = fill_disk(dir);
    // 64 KiB can't fit on the full 256 KiB disk, so the commit below is certain to fail.
    store->set_string("GOLD", std::string(64 * 1024, '9'));
    store->commit_if_dirty();
    ASSERT_NE(store->save_problem().find("is full"), std::string::npos) << store->save_problem();
    // A second of frames, and the disk has room again at once: still no new try before the pause.
    for (int frame = 0; frame < 60; ++frame) {
      // These calls fall within the pause after the failure and return without trying, so a full
      // disk doesn't cost a failed write in each frame.
      store->commit_if_dirty();
    }
    fs::remove(filler);
    store->commit_if_dirty();
    EXPECT_TRUE(store->dirty());
    // The extra 100 ms puts the next call clearly past the pause.
    std::this_thread::sleep_for(settings_store::retry_pause + std::chrono::milliseconds(100));
    store->commit_if_dirty();
    EXPECT_FALSE(store->dirty());
    // A count of 1 shows that none of the 61 calls in between tried to write.
    EXPECT_TRUE(log.contains(log_level::info, "after 1 failed attempts"))
        << (log.lines().empty() ? "" : log.lines().back().text);
    EXPECT_TRUE(store->save_problem().empty());
  });
}

// A save on a read-only disk is read and played on in memory, with the reason it cannot take a new one;
// its files stay byte for byte, and no -shm or -wal is made beside them.
TEST_F(settings_store_test, a_read_only_data_dir_is_named_and_its_file_kept) {
  const fs::path dir = dir_ / "ro";
  // The body has to stand outside the macro call, since the commas in its table and template
  // arguments would be taken for the macro's own.
  const auto body = [&] {
    struct read_only_case {
      const char* name;
      // STAGE_NUM as read on the read-only disk; 0 when nothing may be read.
      int stage;
    };
    // A store closed as the game closes it, one killed with its last commit in the -wal and -shm, and one
    // whose -shm was lost: the -wal's commits cannot be read, and the older file alone is not the game.
    const read_only_case cases[] = {{"closed", 5}, {"killed", 6}, {"log without its index", 0}};
    // The bytes of each case's files by case and file name, to compare after the read-only run.
    // New files would show as extra entries.
    std::map<std::string, std::map<std::string, std::string>> before;
    for (const read_only_case& c : cases) {
      const fs::path d = dir / c.name;
      {
        auto store = settings_store::open(d);
        store->set_int("STAGE_NUM", 5);
        store->set_string("GOLD_TOTAL", "1200.5");
      }
      if (std::string_view(c.name) != "closed") {
        // Changes 5 to 6 in the log only, which is what a killed process leaves: the main file
        // still says 5. Reading 5 later would mean that the log was passed over.
        run_sql(d / "settings.sqlite3", "UPDATE prefs SET value = 6 WHERE key = 'STAGE_NUM'", true);
        ASSERT_TRUE(fs::exists(d / "settings.sqlite3-shm"));
      }
      if (std::string_view(c.name) == "log without its index") {
        // A read-only disk allows no new -shm to be built, so the commits in this log can't be
        // reached.
        fs::remove(d / "settings.sqlite3-shm");
      }
      for (const auto& entry : fs::directory_iterator(d)) {
        before[c.name][entry.path().filename().string()] = read_bytes(entry.path());
      }
    }
    const fs::path empty = dir / "empty";
    fs::create_directories(empty);
    // Remounting keeps the files in place and makes the disk refuse writes, which holds for root
    // too, unlike permission bits.
    ASSERT_EQ(::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=256k"), 0);

    for (const read_only_case& c : cases) {
      SCOPED_TRACE(c.name);
      const fs::path d = dir / c.name;
      logger::capture log;
      auto store = settings_store::open(d);
      EXPECT_TRUE(log.contains(log_level::error, "kept in memory only"));
      EXPECT_NE(store->save_problem().find("the data dir " + d.string() + " is on a read-only file system"),
                std::string::npos)
          << store->save_problem();
      EXPECT_EQ(store->trouble().kind, engine::save_trouble_kind::data_dir_read_only);
      // For the log without its index the fallback 0 comes back: the store gives nothing rather
      // than the outdated 5.
      EXPECT_EQ(store->get_int("STAGE_NUM"), c.stage);
      EXPECT_EQ(store->get_string("GOLD_TOTAL"), c.stage != 0 ? "1200.5" : "");
      store->set_int("STAGE_NUM", 1);
      store->flush();
      // Closing usually saves and folds the log in, so it is a second chance to touch the files.
      // The values in memory stay readable after it.
      store->close();
      EXPECT_EQ(store->get_int("STAGE_NUM"), 1);
      EXPECT_FALSE(store->save_problem().empty());
      std::map<std::string, std::string> after;
      for (const auto& entry : fs::directory_iterator(d)) {
        after[entry.path().filename().string()] = read_bytes(entry.path());
      }
      EXPECT_TRUE(after == before[c.name]) << "the files are as they were, and no new one is beside them";
    }
    {
      auto store = settings_store::open(empty);
      EXPECT_EQ(store->trouble().kind, engine::save_trouble_kind::data_dir_read_only);
      EXPECT_EQ(store->trouble().place, empty);
      EXPECT_EQ(store->size(), 0u);
    }
    // Writable again, so the next two opens show that the files still load normally, the killed
    // one including the 6 from its log.
    ASSERT_EQ(::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT, "size=256k"), 0);
    EXPECT_EQ(settings_store::open(dir / "closed")->get_int("STAGE_NUM"), 5);
    EXPECT_EQ(settings_store::open(dir / "killed")->get_int("STAGE_NUM"), 6);
  };
  RUN_IN_OWN_TMPFS(dir, body);
}

TEST_F(settings_store_test, a_second_bad_file_does_not_replace_the_first) {
  fs::create_directories(dir_);
  write_bytes(file(), "first bad file");
  settings_store::open(dir_).reset();
  // The first open left a new, valid file at this path. It is overwritten with other bytes to make
  // a second bad file.
  write_bytes(file(), "second bad file");
  settings_store::open(dir_).reset();
  std::vector<std::string> kept;
  for (const fs::path& p : set_aside_files(dir_)) {
    kept.push_back(read_bytes(p));
  }
  // Directory order is not defined, so the contents are sorted before comparing.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first bad file", "second bad file"}));
}

TEST_F(settings_store_test, uncreatable_folder_gives_a_memory_store) {
  fs::create_directories(dir_);
  write_bytes(dir_ / "a file", "x");
  logger::capture log;
  // The parent of the folder is a regular file, so it can't be created whatever rights the process
  // has.
  auto store = settings_store::open(dir_ / "a file" / "sub");
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(log.contains(log_level::error, "memory only"));
  EXPECT_TRUE(store->file_path().empty());
  store->set_int("k", 1);
  store->flush();
  EXPECT_FALSE(store->dirty());
  EXPECT_EQ(store->get_int("k"), 1);
}

// Lowers the file size limit so that writes fail as on a full disk.
class file_size_limit {
 public:
  explicit file_size_limit(rlim_t bytes) {
    // By default a write past the limit kills the process with SIGXFSZ. With the signal ignored,
    // the write fails with an error the store can handle.
    old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit lower = old_;
    // Only the soft limit is lowered, since a process without privilege can raise that again. It
    // applies to the whole process, so the scope of this object should be short.
    lower.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~file_size_limit() { lift(); }
  // A copy would restore the limit and the signal handler a second time, so copying is ruled out.
  file_size_limit(const file_size_limit&) = delete;
  file_size_limit& operator=(const file_size_limit&) = delete;
  void lift() {
    // Restores once: after an early lift() the destructor finds the flag cleared and does nothing.
    if (active_) {
      ::setrlimit(RLIMIT_FSIZE, &old_);
      ::signal(SIGXFSZ, old_handler_);
      active_ = false;
    }
  }

 private:
  rlimit old_{};
  sighandler_t old_handler_;
  bool active_ = true;
};

TEST_F(settings_store_test, failed_write_keeps_the_changes_for_the_next_flush) {
  logger::capture log;
  auto store = settings_store::open(dir_);
  store->set_int("before", 1);
  store->flush();
  ASSERT_FALSE(has_errors(log));
  {
    file_size_limit limit(256 * 1024);
    // 2 MiB against a limit of 256 KiB, so the transaction can't complete. The small change to
    // "before" shares its fate and stays pending as well.
    store->set_string("big", std::string(2 * 1024 * 1024, 'b'));
    store->set_int("before", 2);
    store->flush();
    EXPECT_TRUE(store->dirty());
    EXPECT_TRUE(log.contains(log_level::error, "could not save"));
    EXPECT_NE(store->save_problem().find("file size limit"), std::string::npos) << store->save_problem();
    EXPECT_EQ(store->trouble().kind, engine::save_trouble_kind::file_too_large);
    store->flush();
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(log.lines().size(), 1u) << "a run of failures is logged once";
    EXPECT_EQ(store->get_int("before"), 2);
  }
  // The limit ended with the scope. An explicit flush writes at once here, without the pause that
  // commit_if_dirty keeps after a failure.
  store->flush();
  EXPECT_FALSE(store->dirty());
  EXPECT_TRUE(log.contains(log_level::info, "saved again"));
  EXPECT_TRUE(store->save_problem().empty());
  store.reset();

  store = settings_store::open(dir_);
  // Both changes of the failed save arrive, so nothing was dropped in the two failed flushes.
  EXPECT_EQ(store->get_string("big").size(), 2u * 1024 * 1024);
  EXPECT_EQ(store->get_int("before"), 2);
}

TEST_F(settings_store_test, a_deleted_file_is_written_anew_from_memory) {
  auto store = settings_store::open(dir_);
  store->set_int("a", 1);
  store->set_string("b", "two");
  store->flush();
  // On Linux the store's open handles still work after this, but they lead to files without a
  // name. A save through them would seem to succeed and be lost.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::remove(dir_ / (std::string("settings.sqlite3") + suffix));
  }

  logger::capture log;
  store->set_int("c", 3);
  store->flush();
  EXPECT_TRUE(log.contains(log_level::error, "disappeared"));
  EXPECT_FALSE(store->dirty());
  // Not just the changed "c": the new file gets all the values the store holds.
  EXPECT_EQ(file_rows(file()), (std::vector<std::string>{"a=int:1", "b=string:two", "c=int:3"}));
}

// How many transactions the file's write-ahead log holds: its frames that end a commit.
int logged_commits(const fs::path& file) {
  const std::string wal = read_bytes(file.string() + "-wal");
  // Reads four bytes as a big-endian number, the byte order of the log's header fields.
  const auto word = [&](std::size_t at) {
    return std::uint32_t{static_cast<unsigned char>(wal[at])} << 24 |
           std::uint32_t{static_cast<unsigned char>(wal[at + 1])} << 16 |
           std::uint32_t{static_cast<unsigned char>(wal[at + 2])} << 8 |
           std::uint32_t{static_cast<unsigned char>(wal[at + 3])};
  };
  // The log starts with a 32-byte header. A shorter or missing log holds no commit.
  if (wal.size() < 32) {
    return 0;
  }
  // Each frame is a 24-byte header followed by one page, whose size stands at byte 8 of the log:
  // 4096 gives steps of 4120 bytes.
  const std::size_t frame = 24 + word(8);
  int commits = 0;
  for (std::size_t at = 32; at + frame <= wal.size(); at += frame) {
    // SQLite reuses the log from its start after a checkpoint, and older frames may remain behind
    // the new ones. Frames of the current log carry the same two salt values as its header; the
    // others are not counted.
    const bool this_log = word(at + 8) == word(16) && word(at + 12) == word(20);
    // This field is zero except in the last frame of a transaction, so counting nonzero ones
    // counts commits and not pages.
    commits += this_log && word(at + 4) != 0 ? 1 : 0;
  }
  return commits;
}

// Lets a test run code inside the runtime's update and quit calls. An empty function is skipped,
// so a test sets only the hook it needs.
struct saving_behaviour : behaviour {
  std::function<void()> on_update;
  std::function<void()> on_quit;
  void update() override {
    if (on_update) {
      on_update();
    }
  }
  void on_application_quit() override {
    if (on_quit) {
      on_quit();
    }
  }
};

TEST_F(settings_store_test, saves_in_a_frame_are_one_commit_at_its_end_and_a_pause_or_quit_writes_at_once) {
  runtime rt(settings_store::open(dir_), 1);
  settings_store& store = rt.store();
  saving_behaviour* saver = nullptr;
  rt.scenes().register_scene(
      "s", [&](scene& s) { saver = &s.create_object("saver").add_component<saving_behaviour>(); });
  rt.scenes().load_now("s");
  // One frame passes before the count is taken, so that loading the scene doesn't count toward the
  // commits measured below.
  rt.step_frame(1.0 / 60);

  std::vector<std::string> seen;
  int commits = logged_commits(file());
  saver->on_update = [&] {
    store.set_int("b", 1);
    store.flush();
    // Read between the two flushes, while the frame is still running, to catch a save that went
    // out early.
    seen = file_rows(file());
    store.set_int("a", 2);
    store.flush();
  };
  rt.step_frame(1.0 / 60);
  EXPECT_TRUE(seen.empty()) << "a save in a frame waits for the frame's end";
  EXPECT_FALSE(store.dirty());
  // Two flushes in one update lead to one commit, written when the frame ends.
  EXPECT_EQ(logged_commits(file()) - commits, 1);

  saver->on_update = [&] {
    store.set_int("c", 3);
    // The app may be killed once it is paused, so the pause writes immediately, even though it is
    // sent in the middle of a frame where a plain flush would wait.
    rt.send_pause(true);
    seen = file_rows(file());
    rt.send_pause(false);
    saver->on_update = nullptr;
  };
  rt.step_frame(1.0 / 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"a=int:2", "b=int:1", "c=int:3"})) << "a pause writes at once";

  saver->on_quit = [&] {
    store.set_int("e", 5);
    store.flush();
    seen = file_rows(file());
    store.set_int("d", 4);
    store.flush();
  };
  rt.send_quit();
  // Unchanged from the pause check: the flush of "e" inside the quit call has not reached the file
  // yet. After the quit both rows are there, in key order.
  EXPECT_EQ(seen, (std::vector<std::string>{"a=int:2", "b=int:1", "c=int:3"}))
      << "the quit's saves go together";
  EXPECT_FALSE(store.dirty());
  EXPECT_EQ(file_rows(file()),
            (std::vector<std::string>{"a=int:2", "b=int:1", "c=int:3", "d=int:4", "e=int:5"}));
}

// A long session without a pause keeps the log small; a pause, a focus loss and the quit each empty it
// into the file, which then holds every change on its own.
TEST_F(settings_store_test, the_log_stays_small_and_is_emptied_into_the_file_at_pause_focus_loss_and_quit) {
  runtime rt(settings_store::open(dir_), 1);
  settings_store& store = rt.store();
  const fs::path log = file().string() + "-wal";
  // Play writes a page every few seconds; here three runs of 300 commits with the pause between.
  std::uintmax_t largest = 0;
  for (int i = 0; i < 900; ++i) {
    if (i > 0 && i % 300 == 0) {
      // The sleep comes before commits 300 and 600, giving the store the pause after which it may
      // empty its log during play.
      std::this_thread::sleep_for(settings_store::checkpoint_pause);
    }
    store.set_int("MONSTER_KILL_COUNT", i);
    store.set_string("GOLD_TOTAL", std::to_string(i) + "00.5");
    store.commit_if_dirty();
    // Measured after each commit, since the log shrinks again and its size at the end would hide
    // the peak.
    largest = std::max(largest, fs::file_size(log));
  }
  EXPECT_LE(largest, 1100u * 1024);
  // A run of commits with no pause between stops at SQLite's own length.
  for (int i = 900; i < 2400; ++i) {
    store.set_int("MONSTER_KILL_COUNT", i);
    store.commit_if_dirty();
    largest = std::max(largest, fs::file_size(log));
  }
  // SQLite folds the log in at 1000 pages by default: 1000 frames of 4096 + 24 bytes are about
  // 4024 KiB, just under this bound.
  EXPECT_LE(largest, 4200u * 1024);

  const std::pair<const char*, std::function<void()>> events[] = {
      {"pause", [&] { rt.send_pause(true); }},
      {"focus loss", [&] { rt.send_focus(false); }},
      {"quit", [&] { rt.send_quit(); }},
  };
  int stage = 0;
  for (const auto& [name, send] : events) {
    SCOPED_TRACE(name);
    store.set_int("STAGE_NUM", ++stage);
    send();
    // The log is cut to zero length but still exists; file_size would throw on a missing file.
    EXPECT_EQ(fs::file_size(log), 0u);
    const fs::path alone = dir_ / "alone";
    fs::remove_all(alone);
    fs::create_directories(alone);
    // Only the main file is copied. Anything still in the log would be missing from the copy.
    fs::copy_file(file(), alone / "settings.sqlite3");
    const auto copy = settings_store::open(alone);
    EXPECT_EQ(copy->get_int("STAGE_NUM"), stage) << "the file holds it without its log";
    EXPECT_EQ(copy->get_int("MONSTER_KILL_COUNT"), 2399);
    // The last value from the first loop, where i ended at 899: "899" followed by "00.5".
    EXPECT_EQ(copy->get_string("GOLD_TOTAL"), "89900.5");
  }
}

TEST_F(settings_store_test, a_held_save_whose_commit_fails_is_kept_for_the_next_try) {
  const fs::path dir = dir_ / "small";
  RUN_IN_OWN_TMPFS(dir, [&] {
    logger::capture log;
    auto store = settings_store::open(dir);
    fs::path filler;
    {
      // While the hold lives, flush only marks a save as wanted; the commit comes when the hold
      // ends with this scope.
      const settings_store::flush_hold hold(*store);
      store->set_int("STAGE_NUM", 12);
      store->flush();
      // The disk fills after the flush and before the hold ends, so a save the caller already
      // asked for meets a failing commit.
      filler = fill_disk(dir);
      store->set_string("GOLD", std::string(64 * 1024, '9'));
    }
    ASSERT_NE(store->save_problem().find("is full"), std::string::npos) << store->save_problem();
    EXPECT_TRUE(store->dirty());
    fs::remove(filler);
    store->flush();
    EXPECT_FALSE(store->dirty());
    store.reset();
    const auto reopened = settings_store::open(dir);
    // The 12 was flushed before the disk was full and comes through with the larger value, so the
    // failed commit dropped neither.
    EXPECT_EQ(reopened->get_int("STAGE_NUM"), 12) << "the save held before the failed commit";
    EXPECT_EQ(reopened->get_string("GOLD").size(), 64u * 1024);
  });
}

}  // namespace
}  // namespace engine
