// The number of worker threads the repeated searches split their trials
// over. 0 (the default) takes every core the process may use (its CPU
// affinity and its control groups' CPU quotas); 1 runs every search
// on the calling thread alone, as one loop. A setting of the process: set it
// between runs, not during one.
#pragma once

#include <cstddef>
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
// heap's free memory to the system. Each search calls it as it ends, failed
// or not; a search made inside a worker's item leaves it to the run around
// it.
void GiveBackSearchMemory() noexcept;
// Gives it back as the scope of a search is left, by its end or a failure.
class SearchMemoryGiveBack {
 public:
  SearchMemoryGiveBack() = default;
  ~SearchMemoryGiveBack() { GiveBackSearchMemory(); }
  SearchMemoryGiveBack(const SearchMemoryGiveBack&) = delete;
  SearchMemoryGiveBack& operator=(const SearchMemoryGiveBack&) = delete;
};
// The bytes the free lists of small records hold on this thread and on
// every search thread together.
std::size_t SearchListBytes();
