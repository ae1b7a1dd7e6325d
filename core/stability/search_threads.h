// The number of worker threads the repeated searches split their trials
// over. 0 (the default) takes every core of the machine; 1 runs every search
// on the calling thread alone, as one loop. A setting of the process: set it
// between runs, not during one.
#pragma once

#include <functional>

// The setting as given (0: all cores); a negative value counts as 0.
void SetSearchThreads(int n);
int SearchThreadSetting();
// The threads a run uses: the setting, or the machine's cores for 0 (at
// least 1).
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
