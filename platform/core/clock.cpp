#include "platform/core/clock.h"

#include <chrono>
#include <ctime>

namespace plat {
CString LocalTimeText(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[128];
  size_t n = std::strftime(buf, sizeof buf, format ? format : "", &tm);
  return CString(std::string(buf, n));
}

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace plat
