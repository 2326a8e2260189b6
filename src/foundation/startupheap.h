#pragma once

#include <cstddef>

// Start-up allocates a few megabytes in many small pieces on the main
// thread, and each fresh page of them costs a page fault. This reserves that
// much of the main heap in one piece and, where the kernel backs memory with
// transparent huge pages on request, asks for them there: the reserve is then
// mapped 2 MiB a fault. Threads allocate from this heap too (one arena for
// the process): the threads that read ahead at start-up are served from the
// reserve, and no arena of their own stays behind. Call it first thing in
// main, before other threads run. Afterwards blocks from 1 MiB on get a
// mapping of their own, and the heap keeps up to twice the reserve free
// before it gives memory back.
// Returns the bytes advised (0 where nothing was done: another allocator, no
// huge pages, a size under 4 MiB).
std::size_t prepareStartupHeap(std::size_t bytes);
