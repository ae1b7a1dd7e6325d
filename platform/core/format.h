// printf-style formatting in the C locale, whatever locale the process runs in.
// CString and std::string arguments may be passed directly for %s. The field
// width and precision of %s count Shift-JIS (CP932) bytes, as the report
// layouts do: "%-10s" pads a name to ten CP932 bytes, "%.4s" keeps at most four
// bytes and never cuts a character in half.
#pragma once

#include <string>
#include <type_traits>

class CString;

namespace plat::detail {
std::string FormatC(const char* fmt, ...);
const char* FormatArg(const CString& s);
inline const char* FormatArg(const std::string& s) { return s.c_str(); }
inline const char* FormatArg(const char* s) { return s; }
inline const char* FormatArg(char* s) { return s; }
template <class T>
T FormatArg(T v) {
  static_assert(std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T>,
                "Format takes numbers, pointers and texts");
  return v;
}
}  // namespace plat::detail

template <class... Args>
CString Format(const char* fmt, const Args&... args);

#include "platform/core/cstring.h"

template <class... Args>
CString Format(const char* fmt, const Args&... args) {
  return CString(plat::detail::FormatC(fmt, plat::detail::FormatArg(args)...));
}
