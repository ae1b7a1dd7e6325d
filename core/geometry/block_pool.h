// Fixed-size blocks for small records that the slip-surface searches make and
// drop by the hundred for every trial surface (slice lines, arcs). A class
// hands its operator new and delete to BlockPool<Itself>: a dropped block
// goes onto a free list of its thread and the next one made takes it, so the
// heap is not asked again and again, nor fragmented between the results that
// a long search keeps. Blocks of any other size (a derived class) go to the
// heap as usual. The blocks still on a list go back to the heap when the
// thread ends.
#pragma once

#include <cstddef>
#include <new>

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
    List& list = Free();
    if (Node* p = list.head) {
      TALUSK_POOL_UNPOISON(p, kBlock);
      list.head = p->next;
      --list.count;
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
    List& list = Free();
    Node* node = static_cast<Node*>(p);
    node->next = list.head;
    TALUSK_POOL_POISON(node, kBlock);
    list.head = node;
    ++list.count;
  }

  // The blocks on this thread's free list (taken from the heap, held by no
  // object), and their size.
  static std::size_t FreeBlocks() { return Free().count; }
  static constexpr std::size_t BlockSize() { return kBlock; }

 private:
  struct Node {
    Node* next;
  };
  static constexpr std::size_t kBlock = sizeof(T) < sizeof(Node) ? sizeof(Node) : sizeof(T);

  struct List {
    Node* head = nullptr;
    std::size_t count = 0;
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() {
      while (head) {
        TALUSK_POOL_UNPOISON(head, kBlock);
        Node* next = head->next;
        ::operator delete(head);
        head = next;
      }
    }
  };

  static List& Free() {
    thread_local List list;
    return list;
  }
};
