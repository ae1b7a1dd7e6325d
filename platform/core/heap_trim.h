// Gives the memory the allocator keeps after a large piece of work was
// freed (a long report's pages) back to the system, so that the process
// shrinks again to what it holds.
#pragma once

namespace plat {
void GiveBackFreedMemory();
}  // namespace plat
