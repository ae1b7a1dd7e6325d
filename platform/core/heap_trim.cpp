#include "platform/core/heap_trim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat {

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  // The small blocks of a freed list lie in the heap below later ones that
  // are still held: without this they stay resident as free space.
  malloc_trim(0);
#endif
}

}  // namespace plat
