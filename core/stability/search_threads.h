// The number of worker threads the repeated searches split their trials
// over. 0 (the default) takes every core the process may use (its CPU
// affinity and its control groups' CPU quotas); 1 runs every search
// on the calling thread alone, as one loop. A setting of the process: set it
// between runs, not during one.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>

// The setting as given (0: every usable core); a negative value counts as 0.
void SetSearchThreads(int n);
int SearchThreadSetting();
// The threads a run uses: the setting, or the cores the process may use for
// 0 (at least 1).
int SearchThreads();

// fn(k) for every k below count, spread over the search threads when asked
// to, there is more than one thread and the caller is not itself inside a
// worker's item; else in turn on this thread (so too when the threads cannot
// be had). Returns when every item is done. The items must share nothing
// they write.
void ForEachOnSearchThreads(int count, bool spread, const std::function<void(int)>& fn);

// Lets the heap keep the memory a search frees for the next search, instead
// of handing it back to the system and taking fresh pages again (each one a
// page fault) run after run: the heap's trim and mapping thresholds fixed
// high. Once per process; the searches call it before they run.
void KeepHeapForSearches();

// Gives back what a search kept for the next trial while it ran: the free
// lists of small records of this thread and of every search thread, and the
// heap's free memory to the system. A search that fails calls it as it ends,
// so that failed searches, one after the other, cannot pile up memory until
// an open or a save finds none; a search made inside a worker's item leaves
// it to the run around it.
void GiveBackSearchMemory() noexcept;

// The most a search that ends whole leaves to the next one on the free lists
// of small records (of the calling thread and of every search thread). The
// next search takes its trials from them without a page fault, which eight
// threads faulting in fresh pages at once pay dearly for. A search over
// 40 x 40 centres and 20 radii on eight threads leaves about 7 MB after its
// first run, and some 1.5 MB more after each run that follows (the results
// the workers made are deleted on the calling thread, onto its lists, while
// the workers take fresh blocks), so the bound holds some sixty such runs
// before everything goes back once; and an unusually large search does not
// leave hundreds of megabytes to a program that may sit idle after it. The
// heap's own free memory is not counted: it serves any allocation of the
// process, and the C library keeps it within the trim threshold that
// KeepHeapForSearches sets; counting it walks every free chunk of every
// arena, a few milliseconds at each search's end, a tenth of a search of
// the cut section on eight threads.
inline constexpr std::size_t kSearchMemoryKept = std::size_t{96} << 20;
// The end of a whole search: what it kept stays for the next one, within
// bound bytes; beyond them, everything goes back (GiveBackSearchMemory).
void KeepSearchMemoryForNext(std::size_t bound = kSearchMemoryKept) noexcept;

// At the end of the scope of a search: a failure (an exception leaving the
// scope) gives the memory back, a whole end keeps it for the next search.
class SearchMemoryGiveBack {
 public:
  SearchMemoryGiveBack() = default;
  ~SearchMemoryGiveBack() {
    if (std::uncaught_exceptions() > m_exceptions) GiveBackSearchMemory();
    else KeepSearchMemoryForNext();
  }
  SearchMemoryGiveBack(const SearchMemoryGiveBack&) = delete;
  SearchMemoryGiveBack& operator=(const SearchMemoryGiveBack&) = delete;

 private:
  int m_exceptions = std::uncaught_exceptions();
};
// The bytes the free lists of small records hold on this thread and on
// every search thread together (each search thread's as it left its last
// job: the count wakes none of them).
std::size_t SearchListBytes();
