// Fixed-size blocks for small records that the slip-surface searches make and
// drop by the hundred for every trial surface (slice lines, arcs). A class
// hands its operator new and delete to BlockPool<Itself>: a dropped block
// goes onto a free list of its thread and the next one made takes it, so the
// heap is not asked again and again, nor fragmented between the results that
// a long search keeps. Blocks of any other size (a derived class) go to the
// heap as usual. A thread's list holds at most 16 MB of blocks; the blocks
// still on a list go back to the heap when the thread ends, or when the
// thread asks for it (ReleaseThreadBlocks: a search gives back what it kept
// as it ends).
#pragma once

#include <pthread.h>

#include <cstddef>
#include <new>

namespace block_pools {
// Notes a pooled class: the functions hand the calling thread's blocks of it
// back to the heap and count the bytes they hold. Made once per class, as
// the first list of the class is made; allocates nothing.
void Register(void (*release)(), std::size_t (*held)()) noexcept;
// Hands the calling thread's blocks of every pooled class back to the heap.
void ReleaseThreadBlocks() noexcept;
// The bytes on the calling thread's free lists, every pooled class together.
std::size_t ThreadBlockBytes() noexcept;
}  // namespace block_pools

// Under AddressSanitizer a block on a free list is poisoned, so a use of a
// record after it was deleted is still reported although the heap never saw
// the delete.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TALUSK_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TALUSK_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TALUSK_POOL_POISON(p, n) ((void)(p), (void)(n))
#define TALUSK_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

template <class T>
class BlockPool {
 public:
  static void* Take(std::size_t n) {
    if (n != sizeof(T)) return ::operator new(n);
    if (Node* p = t_head) {
      TALUSK_POOL_UNPOISON(p, kBlock);
      t_head = p->next;
      --t_count;
      // The blocks on the list have mostly left the cache since they were
      // dropped: the next one is fetched while its taker still works.
      if (t_head) __builtin_prefetch(t_head, 1);
      return p;
    }
    return ::operator new(kBlock);
  }

  static void Give(void* p, std::size_t n) noexcept {
    if (!p) return;
    if (n != sizeof(T)) {
      ::operator delete(p);
      return;
    }
    // A thread keeps so much on its list and no more: what a large search
    // drops beyond that goes back to the heap for any use.
    if (t_count >= kMaxFree) {
      ::operator delete(p);
      return;
    }
    // A list whose release at the thread's end could not be arranged keeps
    // nothing: the block goes back to the heap.
    if (!t_releases && !Releases()) {
      ::operator delete(p);
      return;
    }
    Node* node = static_cast<Node*>(p);
    node->next = t_head;
    TALUSK_POOL_POISON(node, kBlock);
    t_head = node;
    ++t_count;
  }

  // The blocks on this thread's free list (taken from the heap, held by no
  // object), and their size.
  static std::size_t FreeBlocks() { return t_count; }
  static constexpr std::size_t BlockSize() { return kBlock; }
  static constexpr std::size_t MaxFreeBlocks() { return kMaxFree; }

 private:
  struct Node {
    Node* next;
  };
  static constexpr std::size_t kBlock = sizeof(T) < sizeof(Node) ? sizeof(Node) : sizeof(T);
  // The most a thread's list holds: 16 MB of blocks (at least one).
  static constexpr std::size_t kMaxFreeBytes = std::size_t{16} << 20;
  static constexpr std::size_t kMaxFree = kMaxFreeBytes / kBlock > 0 ? kMaxFreeBytes / kBlock : 1;

  // The list itself is plain thread storage at a fixed offset (the library
  // is loaded with the program), so taking and giving do not go through the
  // dynamic thread-storage lookup; a thread's first give arranges the
  // release of its list at the thread's end.
  [[gnu::tls_model("initial-exec")]] static inline thread_local Node* t_head = nullptr;
  [[gnu::tls_model("initial-exec")]] static inline thread_local std::size_t t_count = 0;
  [[gnu::tls_model("initial-exec")]] static inline thread_local bool t_releases = false;

  static void ReleaseList(void*) { ReleaseHere(); }
  static void ReleaseHere() noexcept {
    while (t_head) {
      TALUSK_POOL_UNPOISON(t_head, kBlock);
      Node* next = t_head->next;
      ::operator delete(t_head);
      t_head = next;
    }
    t_count = 0;
  }
  static std::size_t HeldHere() noexcept { return t_count * kBlock; }

  // The release goes through a thread key made once per process, not a
  // thread_local object with a destructor: registering such a destructor
  // allocates, and the C library ends the program when that fails (a give
  // made while memory runs out). Setting a key's value allocates nothing
  // for the first keys of a process and reports a failure otherwise.
  static bool Releases() {
    static const struct Key {
      pthread_key_t key{};
      bool made = pthread_key_create(&key, &BlockPool::ReleaseList) == 0;
      bool noted = (block_pools::Register(&BlockPool::ReleaseHere, &BlockPool::HeldHere), true);
    } key;
    if (!key.made || pthread_setspecific(key.key, &t_head) != 0) return false;
    t_releases = true;
    return true;
  }
};
