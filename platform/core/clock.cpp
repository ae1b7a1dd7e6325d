/*
 * Formats local time and supplies calendar and steady seconds, each from a replaceable function
 * that gives way to the system clock while it is empty. LocalTimeText without a time argument
 * reads the system time directly, so SetCalendarClock does not affect it.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace plat {
CString LocalTimeText(const char* format) { return LocalTimeText(format, static_cast<long long>(std::time(nullptr))); }

CString LocalTimeText(const char* format, long long seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[128];
  // strftime returns 0 when the result and its terminator do not fit in 128 bytes, so too long a
  // text comes back empty, as does a null format.
  size_t n = std::strftime(buf, sizeof buf, format ? format : "", &tm);
  return CString(std::string(buf, n));
}

namespace {
std::function<long long()>& CalendarClock() {
  static std::function<long long()> clock;
  return clock;
}
}  // namespace

long long CalendarSeconds() {
  if (CalendarClock()) return CalendarClock()();
  return static_cast<long long>(std::time(nullptr));
}

void SetCalendarClock(std::function<long long()> clock) { CalendarClock() = std::move(clock); }

namespace {
std::function<double()>& SteadyClock() {
  static std::function<double()> clock;
  return clock;
}
}  // namespace

void SetSteadyClock(std::function<double()> clock) { SteadyClock() = std::move(clock); }

double SteadySeconds() {
  if (SteadyClock()) return SteadyClock()();
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace plat
