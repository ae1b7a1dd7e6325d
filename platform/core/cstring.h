// CString: the text type of the engine. It holds UTF-8 in memory; lengths and
// positions are byte offsets into the UTF-8 text. Where a file, an archive or a
// report column counts Shift-JIS bytes, use the helpers of cp932.h instead.
#pragma once

#include <compare>
#include <string>
#include <string_view>

class CString {
 public:
  CString() = default;
  CString(const char* s) : s_(s ? s : "") {}
  CString(const std::string& s) : s_(s) {}
  CString(std::string&& s) : s_(std::move(s)) {}
  CString(std::string_view s) : s_(s) {}
  CString(char c, int count) : s_(count > 0 ? static_cast<size_t>(count) : 0, c) {}

  // Byte length of the UTF-8 text.
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  const char* GetString() const { return s_.c_str(); }
  const char* c_str() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  std::string& str() { return s_; }
  operator std::string_view() const { return s_; }

  char GetAt(int i) const { return (i >= 0 && i < GetLength()) ? s_[static_cast<size_t>(i)] : '\0'; }
  void SetAt(int i, char c) {
    if (i >= 0 && i < GetLength()) s_[static_cast<size_t>(i)] = c;
  }
  char operator[](int i) const { return GetAt(i); }

  CString Left(int n) const;
  CString Right(int n) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;

  int Find(char c, int start = 0) const;
  int Find(const char* sub, int start = 0) const;
  int Find(const CString& sub, int start = 0) const { return Find(sub.c_str(), start); }
  int ReverseFind(char c) const;
  int FindOneOf(const char* chars) const;

  // Replaces every occurrence; returns the count. UTF-8 cannot match inside a
  // multibyte character, so replacing ASCII never damages Japanese text.
  int Replace(const char* oldText, const char* newText);
  int Replace(char oldChar, char newChar);
  int Remove(char c);
  int Insert(int index, const char* text);
  int Delete(int index, int count = 1);

  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim();
  CString& TrimLeft(const char* chars);
  CString& TrimRight(const char* chars);

  // ASCII letters only: Japanese text has no case.
  CString& MakeUpper();
  CString& MakeLower();

  int Compare(const CString& o) const { return s_.compare(o.s_) < 0 ? -1 : (s_ == o.s_ ? 0 : 1); }
  int CompareNoCase(const CString& o) const;

  CString& operator+=(const CString& o) { s_ += o.s_; return *this; }
  CString& operator+=(const char* o) { if (o) s_ += o; return *this; }
  CString& operator+=(char c) { s_ += c; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.s_ + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.s_); }
  friend CString operator+(const CString& a, char b) { return CString(a.s_ + b); }
  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const char* b) { return a.s_ == (b ? b : ""); }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.s_ <=> b.s_; }

  // printf-style formatting into this string (see format.h).
  template <class... Args>
  void Format(const char* fmt, const Args&... args);

 private:
  std::string s_;
};

// Case-insensitive (ASCII) search: position of needle in hay from start, or -1.
int FindNoCase(const CString& hay, const CString& needle, int start = 0);
// Case-insensitive (ASCII) test that text ends with tail.
bool EndsWithNoCase(const CString& text, const CString& tail);

#include "platform/core/format.h"

template <class... Args>
void CString::Format(const char* fmt, const Args&... args) {
  *this = ::Format(fmt, args...);
}
