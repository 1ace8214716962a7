#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/decimal.h"
#include "engine/settings_store.h"

// Reads stored values with the checks that keep wild data out of the game: every value must be of the
// kind it was written as and within the range where it is used. A missing key reads as its zero value;
// anything else that fails a check is logged and replaced by the default.
class store_reader {
 public:
  explicit store_reader(const engine::settings_store& store) : store_(store) {}

  // An integer entry; a missing key gives 0 (which the caller's range should hold).
  int read_int(std::string_view key, int lo, int hi, int fallback = 0) const;
  // An Amount written as decimal text; missing or empty reads "0". Negative amounts are refused.
  engine::decimal read_amount(std::string_view key) const;
  // A 64-bit counter written as integer text; missing or empty reads 0. Negative counts are refused.
  std::int64_t read_counter(std::string_view key) const;
  // A collection string over alphabet; missing reads "". Characters outside it are dropped, the others
  // kept, so that one stray character does not cost the whole collection.
  std::string read_collection(std::string_view key, std::string_view alphabet) const;
  // A string entry with no further rule; missing (or of another kind) gives fallback.
  std::string read_text(std::string_view key, std::string_view fallback = "") const;

  bool holds_int(std::string_view key) const;
  bool holds_text(std::string_view key) const;

 private:
  // The held value as the kind read, or null after logging that it is of another kind.
  const int* as_int(const engine::settings_store::value& held, std::string_view key) const;
  const std::string* as_text(const engine::settings_store::value& held, std::string_view key) const;
  void refuse(std::string_view key, std::string_view value, std::string_view why,
              std::string_view replacement) const;

  const engine::settings_store& store_;
};
