#pragma once

#include <cstddef>
#include <cstdint>

namespace app {

// The heap that start-up fills (some 2.5 MB of small objects) in 2 MB pages: each first touch of a small
// page is a fault, which costs more than the work that fills it. The heap's end is moved to a 2 MB
// boundary, the allocator grows it there in one step by `large_page_heap_bytes`, and the kernel is asked
// to back that part with large pages. Where it has none, the memory works as before in small pages.
// Returns the start of the reserved part, or 0 where nothing was done (a sanitizer's allocator, a
// failed call).
inline constexpr std::size_t large_page_bytes = std::size_t{2} << 20;
inline constexpr std::size_t large_page_heap_bytes = std::size_t{4} << 20;
std::uintptr_t reserve_large_page_heap();

}  // namespace app
