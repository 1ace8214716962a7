/*
 * Runs a file-backed snapshot store against a real temporary directory. It checks that a read
 * before the first write gives nothing, that each write replaces the earlier bytes whole, and that
 * a write which fails early leaves the earlier snapshot readable. The fixture names its directory
 * by process id and test name, so tests running side by side do not share files.
 */
#include "engine/platform/local_cloud_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/logger.h"

namespace engine::platform {
namespace {

class local_cloud_store_test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("haldo_cloud_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  logger::capture log;
  std::filesystem::path dir_;
};

TEST_F(local_cloud_store_test, missing_file_reads_as_nothing_and_writes_replace_whole) {
  // Nothing has made "nested" yet, so the first write succeeds only if the store creates the
  // missing directories itself.
  local_cloud_store store(dir_ / "nested" / local_cloud_store::default_file_name);
  EXPECT_FALSE(store.read().has_value());
  EXPECT_FALSE(log.contains(log_level::error, "local_cloud_store"));

  const std::vector<std::uint8_t> first{0, 1, 2, 255, 0};
  ASSERT_TRUE(store.write(first));
  EXPECT_EQ(store.read(), first);

  // One byte over five: a write that did not truncate would read back with the old tail.
  const std::vector<std::uint8_t> shorter{9};
  ASSERT_TRUE(store.write(shorter));
  EXPECT_EQ(store.read(), shorter);
  // An empty snapshot differs from a missing one: the read gives a value holding zero bytes.
  ASSERT_TRUE(store.write({}));
  EXPECT_EQ(store.read(), std::vector<std::uint8_t>{});
  // Nothing is left beside the snapshot.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "nested"), {}), 1);
  EXPECT_EQ(store.record().count("write"), 3u);
}

TEST_F(local_cloud_store_test, a_failed_write_keeps_the_old_snapshot) {
  local_cloud_store store(dir_ / "snapshot.bin");
  const std::vector<std::uint8_t> kept{1, 2, 3};
  ASSERT_TRUE(store.write(kept));
  // A directory squatting on the temporary file's name makes the next write fail before the rename.
  std::filesystem::create_directory(dir_ / "snapshot.bin.tmp");
  EXPECT_FALSE(store.write(std::vector<std::uint8_t>{7, 7}));
  EXPECT_TRUE(log.contains(log_level::error, "cannot create"));
  EXPECT_EQ(store.read(), kept);
}

}  // namespace
}  // namespace engine::platform
