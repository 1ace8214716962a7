/*
 * Checks that the reserved heap range is aligned, untouched and marked for large pages, then that
 * malloc hands it out. The evidence is the kernel's own account of the mapping in
 * /proc/self/smaps, read once before the allocations and again after them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/large_page_heap.h"

namespace {

// The smaps lines of the mapping that holds address.
std::string mapping_of(std::uintptr_t address) {
  std::ifstream in("/proc/self/smaps");
  std::string line;
  std::string block;
  bool inside = false;
  while (std::getline(in, line)) {
    const auto dash = line.find('-');
    const auto space = line.find(' ');
    // A header such as "7f00-7f80 rw-p" has its first non-hex character at the dash, index 4,
    // before the space at 9. Field lines fail this test.
    if (dash != std::string::npos && space != std::string::npos && dash < space &&
        line.find_first_not_of("0123456789abcdef") == dash) {
      if (inside) {
        return block;
      }
      const std::uintptr_t from = std::stoull(line.substr(0, dash), nullptr, 16);
      const std::uintptr_t to = std::stoull(line.substr(dash + 1, space - dash - 1), nullptr, 16);
      inside = from <= address && address < to;
      block.clear();
    }
    if (inside) {
      block += line + "\n";
    }
  }
  // The last mapping has no following header to end it, so it is returned here; an address in no
  // mapping gives an empty string.
  return inside ? block : "";
}

// The leading newline stops a match on the tail of a longer field name. For "Rss" the number is
// read from at + 5, just past the colon; -1 means the field is absent.
long kilobytes(const std::string& mapping, const std::string& field) {
  const auto at = mapping.find("\n" + field + ":");
  return at == std::string::npos ? -1 : std::stol(mapping.substr(at + field.size() + 2));
}

bool large_pages_never() {
  std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
  std::stringstream text;
  text << in.rdbuf();
  // The kernel brackets the mode in force. An unreadable file leaves the text empty and counts as
  // not never.
  return text.str().find("[never]") != std::string::npos;
}

TEST(large_page_heap, the_heap_grows_past_a_boundary_into_untouched_memory_marked_for_large_pages) {
  const std::uintptr_t start = app::reserve_large_page_heap();
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(start, 0u) << "the sanitizer's allocator has no heap end to move";
  GTEST_SKIP() << "the sanitizer's allocator does not use the heap";
#endif
  ASSERT_NE(start, 0u);
  EXPECT_EQ(start % app::large_page_bytes, 0u);
  EXPECT_GE(reinterpret_cast<std::uintptr_t>(sbrk(0)), start + app::large_page_bytes);
  const std::string reserved = mapping_of(start);
  ASSERT_FALSE(reserved.empty());
  EXPECT_NE(reserved.find(" hg"), std::string::npos) << reserved;
  // A small page touched in the range would keep the kernel from backing it with a large page.
  EXPECT_EQ(kilobytes(reserved, "Rss"), 0) << reserved;

  // The allocator hands the reserved memory out, and where the kernel has large pages it uses them.
  std::vector<void*> blocks;
  bool inside = false;
  // The blocks stay allocated so that malloc cannot return the same one again. At most 4096 * 512
  // bytes, 2 MiB, are requested.
  for (int i = 0; i < 4096 && !inside; ++i) {
    blocks.push_back(std::malloc(512));
    const auto at = reinterpret_cast<std::uintptr_t>(blocks.back());
    inside = start <= at && at < start + app::large_page_bytes;
  }
  EXPECT_TRUE(inside);
  if (!large_pages_never()) {
    // Read afresh, since the earlier text predates the allocations; 2048 kB is 2 MiB.
    EXPECT_EQ(kilobytes(mapping_of(start), "AnonHugePages"), 2048) << mapping_of(start);
  }
  for (void* b : blocks) {
    std::free(b);
  }
}

}  // namespace
