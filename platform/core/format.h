// printf-style formatting in the C locale, whatever locale the process runs in.
// CString and std::string arguments may be passed directly for %s. The field
// width and precision of %s count Shift-JIS (CP932) bytes, as the report
// layouts do: "%-10s" pads a name to ten CP932 bytes, "%.4s" keeps at most four
// bytes and never cuts a character in half.
//
// The arguments keep their own types: an integer prints its value whatever
// length modifier the format gives ("%ld" with a 32-bit LONG, "%d" with a
// 64-bit count), a number given for a double conversion is converted, and a
// conversion without an argument is written out as it stands.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

class CString;

namespace plat::detail {
// One argument of Format, with its kind and, for integers, its size in bytes.
struct FormatValue {
  enum Kind : unsigned char { kInt, kUInt, kFloat, kText, kPointer };
  Kind kind = kInt;
  unsigned char bytes = sizeof(int);
  long long i = 0;
  unsigned long long u = 0;
  double d = 0;
  const char* s = nullptr;
  const void* p = nullptr;
};

std::string FormatValues(const char* fmt, const FormatValue* args, size_t count);

FormatValue FormatArg(const CString& s);
inline FormatValue FormatArg(const std::string& s) { return {FormatValue::kText, 0, 0, 0, 0, s.c_str(), nullptr}; }
inline FormatValue FormatArg(const char* s) { return {FormatValue::kText, 0, 0, 0, 0, s, nullptr}; }
inline FormatValue FormatArg(char* s) { return FormatArg(static_cast<const char*>(s)); }
template <class T>
FormatValue FormatArg(T v) {
  static_assert(std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T> ||
                    std::is_null_pointer_v<T>,
                "Format takes numbers, pointers and texts");
  FormatValue a;
  if constexpr (std::is_enum_v<T>) {
    return FormatArg(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    a.kind = FormatValue::kFloat;
    a.d = static_cast<double>(v);
  } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
    a.kind = FormatValue::kPointer;
    a.p = v;
  } else if constexpr (std::is_same_v<T, bool> || std::is_signed_v<T>) {
    a.kind = FormatValue::kInt;
    a.i = static_cast<long long>(v);
    a.bytes = sizeof(T) < sizeof(int) ? sizeof(int) : sizeof(T);
  } else {
    a.kind = FormatValue::kUInt;
    a.u = static_cast<unsigned long long>(v);
    a.bytes = sizeof(T) < sizeof(int) ? sizeof(int) : sizeof(T);
  }
  return a;
}
}  // namespace plat::detail

template <class... Args>
CString Format(const char* fmt, const Args&... args);

#include "platform/core/cstring.h"

template <class... Args>
CString Format(const char* fmt, const Args&... args) {
  const plat::detail::FormatValue values[sizeof...(Args) + 1] = {plat::detail::FormatArg(args)..., {}};
  return CString(plat::detail::FormatValues(fmt, values, sizeof...(Args)));
}
