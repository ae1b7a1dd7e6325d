// Wall-clock text and elapsed seconds.
#pragma once

#include <functional>

#include "platform/core/cstring.h"

namespace plat {
// How the program writes a date with its time (strftime rules): the time of
// a calculation, the files of the file dialogs ("2024-12-18 18:45").
inline constexpr const char* kDateTimeFormat = "%Y-%m-%d %H:%M";
// The local time formatted by strftime rules, e.g. kDateTimeFormat.
CString LocalTimeText(const char* format);
// A calendar time (seconds since the epoch) as local time by strftime rules.
CString LocalTimeText(const char* format, long long seconds);
// Seconds on a steady clock, for remaining-time estimates and the message
// polls of long calculations.
double SteadySeconds();
// Replaces the steady clock (tests); an empty function restores the system's.
void SetSteadyClock(std::function<double()> clock);
// Calendar time in whole seconds (time()), the clock of the progress
// dialog's remaining-time estimate.
long long CalendarSeconds();
// Replaces the calendar clock (tests); an empty function restores time().
void SetCalendarClock(std::function<long long()> clock);

// Installs a calendar clock for the lifetime of the object (tests).
class ScopedCalendarClock {
 public:
  explicit ScopedCalendarClock(std::function<long long()> clock) { SetCalendarClock(std::move(clock)); }
  ~ScopedCalendarClock() { SetCalendarClock({}); }
  ScopedCalendarClock(const ScopedCalendarClock&) = delete;
  ScopedCalendarClock& operator=(const ScopedCalendarClock&) = delete;
};

// Installs a steady clock for the lifetime of the object (tests).
class ScopedSteadyClock {
 public:
  explicit ScopedSteadyClock(std::function<double()> clock) { SetSteadyClock(std::move(clock)); }
  ~ScopedSteadyClock() { SetSteadyClock({}); }
  ScopedSteadyClock(const ScopedSteadyClock&) = delete;
  ScopedSteadyClock& operator=(const ScopedSteadyClock&) = delete;
};
}  // namespace plat
