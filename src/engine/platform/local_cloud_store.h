#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/call_record.h"

namespace engine::platform {

// Stands in for the cloud save: one file in the data dir. A write never leaves a torn file: the bytes go
// to a temporary file that is synced and then renamed over the old one.
class local_cloud_store {
 public:
  static constexpr std::string_view default_file_name = "cloud_snapshot.bin";

  explicit local_cloud_store(std::filesystem::path file) : file_(std::move(file)) {}

  bool write(std::span<const std::uint8_t> bytes);
  // Nothing when no snapshot was written yet, or when it cannot be read (logged).
  std::optional<std::vector<std::uint8_t>> read();
  const std::filesystem::path& path() const { return file_; }

  const call_record& record() const { return record_; }

 private:
  std::filesystem::path file_;
  call_record record_{"local_cloud_store"};
};

}  // namespace engine::platform
