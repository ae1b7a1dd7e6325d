/*
 * Expands a printf format over an array of tagged values instead of a va_list. FormatValues walks
 * the format once, rebuilds each conversion as a spec of its own and hands it to snprintf with the
 * value converted to the type that spec expects; text goes through AppendText, which measures it
 * in CP932 bytes. One cursor takes the arguments from left to right, stars included, so a star
 * gets its value before its conversion does.
 */
#include "platform/core/format.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale.h>

#include "platform/core/cp932.h"

namespace plat::detail {

// Keeps only the pointer, so the string must outlive the FormatValues call.
FormatValue FormatArg(const CString& s) { return {FormatValue::kText, 0, 0, 0, 0, s.c_str(), nullptr}; }

namespace {

// Created once and kept for the process; if creation fails it is null, and the guard leaves the
// thread's locale alone.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

// Switches the calling thread to the C locale for the lifetime of the guard.
class CLocaleGuard {
 public:
  CLocaleGuard() : loc_(CLocale()), old_(loc_ ? uselocale(loc_) : nullptr) {}
  ~CLocaleGuard() {
    if (loc_) uselocale(old_);
  }
  CLocaleGuard(const CLocaleGuard&) = delete;
  CLocaleGuard& operator=(const CLocaleGuard&) = delete;

 private:
  // Must stay declared before old_, whose initializer reads it.
  locale_t loc_;
  locale_t old_;
};

template <class T>
void AppendNumber(std::string& out, const std::string& spec, T value) {
  char buf[512];
  // snprintf returns the length needed, not the length written: 511 fits the buffer with its
  // terminator, 512 takes the second pass.
  int n = std::snprintf(buf, sizeof buf, spec.c_str(), value);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof buf) {
    out.append(buf, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), spec.c_str(), value);
  out.append(big.data(), static_cast<size_t>(n));
}

void AppendText(std::string& out, const char* s, bool leftAlign, int width, int precision) {
  std::string text = s ? s : "(null)";
  // Cut before measuring, so the padding fills what the cut left: width 6 and precision 3 on two
  // double-byte characters keep one (2 bytes) and add 4 spaces.
  if (precision >= 0) text = SjisLeft(text, precision);
  int bytes = SjisLength(text);
  int pad = width > bytes ? width - bytes : 0;
  if (!leftAlign) out.append(static_cast<size_t>(pad), ' ');
  out += text;
  if (leftAlign) out.append(static_cast<size_t>(pad), ' ');
}

// A double as an integer, saturated at the ends of the range (NaN gives 0).
long long Truncate(double d) {
  if (std::isnan(d)) return 0;
  // Just inside the range of long long (about 9.223e18), because casting a double beyond it is
  // undefined.
  if (d >= 9.2e18) return std::numeric_limits<long long>::max();
  if (d <= -9.2e18) return std::numeric_limits<long long>::min();
  return static_cast<long long>(d);
}

long long SignedOf(const FormatValue& a) {
  switch (a.kind) {
    case FormatValue::kInt: return a.i;
    // An unsigned value of 32 bits prints as the int of the same bits, as on the platform of the formats.
    case FormatValue::kUInt: return a.bytes <= 4 ? static_cast<long long>(static_cast<int>(static_cast<unsigned>(a.u)))
                                                 : static_cast<long long>(a.u);
    case FormatValue::kFloat: return Truncate(a.d);
    default: return 0;
  }
}

unsigned long long UnsignedOf(const FormatValue& a) {
  switch (a.kind) {
    // A 4-byte -1 becomes 4294967295, so %x prints ffffffff and not sixteen f's.
    case FormatValue::kInt: return a.bytes <= 4 ? static_cast<unsigned>(static_cast<int>(a.i)) : static_cast<unsigned long long>(a.i);
    case FormatValue::kUInt: return a.u;
    case FormatValue::kFloat: return static_cast<unsigned long long>(Truncate(a.d));
    default: return 0;
  }
}

double DoubleOf(const FormatValue& a) {
  switch (a.kind) {
    case FormatValue::kInt: return static_cast<double>(a.i);
    case FormatValue::kUInt: return static_cast<double>(a.u);
    case FormatValue::kFloat: return a.d;
    default: return 0;
  }
}

// A width or precision written in the format; absurd values are capped so
// the count cannot overflow.
int ReadCount(const char*& p) {
  int n = 0;
  while (*p >= '0' && *p <= '9') {
    n = n * 10 + (*p++ - '0');
    // Capped at every digit: the next step reaches at most 1000009, and the remaining digits are
    // still consumed.
    if (n > 100000) n = 100000;
  }
  return n;
}

// Limited on both sides, so the caller can negate a negative width without overflow.
int CountFromArg(const FormatValue& a) {
  long long v = SignedOf(a);
  if (v > 100000) return 100000;
  if (v < -100000) return -100000;
  return static_cast<int>(v);
}

}  // namespace

std::string FormatValues(const char* fmt, const FormatValue* args, size_t count) {
  std::string out;
  if (!fmt) return out;
  CLocaleGuard guard;
  size_t next = 0;
  auto take = [&]() -> const FormatValue* { return next < count ? &args[next++] : nullptr; };
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    std::string flags;
    while (*p && std::strchr("-+ #0'", *p)) flags += *p++;
    // Set when a star finds no argument; the whole conversion is then written out as it stands.
    bool missing = false;
    int width = -1;
    if (*p == '*') {
      ++p;
      if (const FormatValue* a = take()) {
        width = CountFromArg(*a);
        // A negative star width means left alignment: -8 acts as "-" with width 8.
        if (width < 0) {
          flags += '-';
          width = -width;
        }
      } else {
        missing = true;
      }
    } else if (*p >= '0' && *p <= '9') {
      width = ReadCount(p);
    }
    int precision = -1;
    if (*p == '.') {
      ++p;
      // A point without digits means precision 0, while -1 stands for none given.
      precision = 0;
      if (*p == '*') {
        ++p;
        if (const FormatValue* a = take()) precision = CountFromArg(*a) < 0 ? -1 : CountFromArg(*a);
        else missing = true;
      } else {
        precision = ReadCount(p);
      }
    }
    std::string length;
    while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
    const char conv = *p;
    // Tested before the strchr below, which would also match the terminator. A format ending in
    // "50%" keeps its percent sign.
    if (!conv) {
      out.append(start);
      break;
    }
    ++p;
    if (!std::strchr("diuxXocfFeEgGaAspn", conv)) {
      out.append(start, p);  // unknown conversion: keep the text as it stands
      continue;
    }
    const FormatValue* a = missing ? nullptr : take();
    if (!a) {
      out.append(start, p);  // no argument for it: keep the text as it stands
      continue;
    }
    if (conv == 'n') continue;  // never write through a format
    const bool leftAlign = flags.find('-') != std::string::npos;
    // Stars are replaced by their numbers here: "%-*.2f" with 8 becomes "%-8.2f".
    std::string spec = "%" + flags;
    if (width >= 0) spec += std::to_string(width);
    if (precision >= 0) {
      spec += '.';
      spec += std::to_string(precision);
    }
    // A text argument prints as text under any conversion, since its pointer must not reach a
    // numeric spec; precision cuts it only for %s.
    if (conv == 's' || a->kind == FormatValue::kText) {
      if (a->kind == FormatValue::kText) {
        AppendText(out, a->s, leftAlign, width, conv == 's' ? precision : -1);
      } else {
        // A number given for %s prints as a number in the field.
        std::string num;
        if (a->kind == FormatValue::kFloat) AppendNumber(num, "%g", a->d);
        else if (a->kind == FormatValue::kPointer) AppendNumber(num, "%p", a->p);
        else if (a->kind == FormatValue::kUInt) AppendNumber(num, "%llu", a->u);
        else AppendNumber(num, "%lld", a->i);
        AppendText(out, num.c_str(), leftAlign, width, -1);
      }
      continue;
    }
    switch (conv) {
      case 'd':
      case 'i': {
        long long v = SignedOf(*a);
        // Values arrive widened, so the narrowing is done by hand: 300 under %hhd prints 44.
        if (length == "hh") v = static_cast<signed char>(v);
        else if (length == "h") v = static_cast<short>(v);
        AppendNumber(out, spec + "lld", v);
        break;
      }
      case 'u':
      case 'x':
      case 'X':
      case 'o': {
        unsigned long long v = UnsignedOf(*a);
        if (length == "hh") v = static_cast<unsigned char>(v);
        else if (length == "h") v = static_cast<unsigned short>(v);
        AppendNumber(out, spec + "ll" + conv, v);
        break;
      }
      case 'c':
        AppendNumber(out, spec + "c", static_cast<int>(static_cast<unsigned char>(SignedOf(*a))));
        break;
      case 'p':
        AppendNumber(out, spec + "p", a->kind == FormatValue::kPointer ? a->p : nullptr);
        break;
      default:  // f F e E g G a A; "%lf" is a double too
        // The value was already stored as a double; the cast only makes the argument match the L
        // in the spec.
        if (length == "L") AppendNumber(out, spec + "L" + conv, static_cast<long double>(DoubleOf(*a)));
        else AppendNumber(out, spec + conv, DoubleOf(*a));
        break;
    }
  }
  return out;
}

}  // namespace plat::detail
