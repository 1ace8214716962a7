#pragma once

#include <cstddef>
#include <cstdint>

namespace app {

// Start-up fills some 2.5 MB of heap with small objects, and each first touch of a small page is a fault
// that costs more than the work that fills it. The heap's end is moved to just below a 2 MB boundary, the
// allocator grows it there in one step (keeping `large_page_heap_bytes` spare at its top), and the kernel
// is asked to back the first 2 MB past the boundary with one large page. Where it has none, that memory
// works as before in small pages. Returns the large page's start, or 0 where nothing was done (a
// sanitizer's allocator, a failed call).
inline constexpr std::size_t large_page_bytes = std::size_t{2} << 20;
inline constexpr std::size_t large_page_heap_bytes = std::size_t{4} << 20;
std::uintptr_t reserve_large_page_heap();

}  // namespace app
