#include "platform/core/format.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>

#include "platform/core/cp932.h"

namespace plat::detail {

const char* FormatArg(const CString& s) { return s.c_str(); }

namespace {

locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

// Switches the calling thread to the C locale for the lifetime of the guard.
class CLocaleGuard {
 public:
  CLocaleGuard() : old_(uselocale(CLocale())) {}
  ~CLocaleGuard() { uselocale(old_); }

 private:
  locale_t old_;
};

template <class T>
void AppendNumber(std::string& out, const std::string& spec, T value) {
  char buf[512];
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
  if (precision >= 0) text = SjisLeft(text, precision);
  int bytes = SjisLength(text);
  int pad = width > bytes ? width - bytes : 0;
  if (!leftAlign) out.append(static_cast<size_t>(pad), ' ');
  out += text;
  if (leftAlign) out.append(static_cast<size_t>(pad), ' ');
}

}  // namespace

std::string FormatC(const char* fmt, ...) {
  std::string out;
  if (!fmt) return out;
  CLocaleGuard guard;
  va_list ap;
  va_start(ap, fmt);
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
    int width = -1;
    if (*p == '*') {
      width = va_arg(ap, int);
      if (width < 0) {
        flags += '-';
        width = -width;
      }
      ++p;
    } else if (*p >= '0' && *p <= '9') {
      width = 0;
      while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    }
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') {
        precision = va_arg(ap, int);
        if (precision < 0) precision = -1;
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
      }
    }
    std::string length;
    while (*p && std::strchr("hlLqjzt", *p)) length += *p++;
    char conv = *p;
    if (!conv) {
      out.append(start);
      break;
    }
    ++p;
    std::string spec = "%" + flags;
    if (width >= 0) spec += std::to_string(width);
    if (precision >= 0) spec += "." + std::to_string(precision);
    switch (conv) {
      case 'd':
      case 'i':
        if (length == "ll" || length == "q" || length == "j") AppendNumber(out, spec + "lld", va_arg(ap, long long));
        else if (length == "l" || length == "z" || length == "t") AppendNumber(out, spec + "ld", va_arg(ap, long));
        else AppendNumber(out, spec + "d", va_arg(ap, int));
        break;
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        if (length == "ll" || length == "q" || length == "j")
          AppendNumber(out, spec + "ll" + conv, va_arg(ap, unsigned long long));
        else if (length == "l" || length == "z" || length == "t")
          AppendNumber(out, spec + "l" + conv, va_arg(ap, unsigned long));
        else AppendNumber(out, spec + conv, va_arg(ap, unsigned int));
        break;
      case 'c':
        AppendNumber(out, spec + "c", va_arg(ap, int));
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        if (length == "L") AppendNumber(out, spec + "L" + conv, va_arg(ap, long double));
        else AppendNumber(out, spec + conv, va_arg(ap, double));  // "%lf" is a double too
        break;
      case 's':
        AppendText(out, va_arg(ap, const char*), flags.find('-') != std::string::npos, width, precision);
        break;
      case 'p':
        AppendNumber(out, spec + "p", va_arg(ap, void*));
        break;
      case 'n':
        (void)va_arg(ap, int*);  // never write through a format
        break;
      default:
        out.append(start, p);  // unknown conversion: keep the text as it stands
        break;
    }
  }
  va_end(ap);
  return out;
}

}  // namespace plat::detail
