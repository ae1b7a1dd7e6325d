/*
 * Searches, cuts, edits and trims the engine's text type, a single std::string addressed by byte
 * offsets. Positions and counts out of range are bounded before they reach std::string, whose
 * substr, insert and erase throw on a position past the end; searches that find nothing give -1.
 * The trimming and case methods change the text in place and return the object itself so that
 * calls chain. The free functions at the end build on these methods and fold ASCII letters only.
 */
#include "platform/core/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
// Bytes of 0x80 and above never match, so trimming by this test cannot cut into a UTF-8 character;
// a full-width space stays.
bool IsCSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

CString CString::Left(int n) const {
  if (n <= 0) return {};
  return CString(s_.substr(0, static_cast<size_t>(n)));
}

CString CString::Right(int n) const {
  if (n <= 0) return {};
  // Returning early keeps the subtraction below from wrapping around when n exceeds the length.
  if (n >= GetLength()) return *this;
  return CString(s_.substr(s_.size() - static_cast<size_t>(n)));
}

CString CString::Mid(int first) const {
  if (first < 0) first = 0;
  if (first >= GetLength()) return {};
  return CString(s_.substr(static_cast<size_t>(first)));
}

// A negative first moves to 0 without shortening count: Mid(-2, 3) of "abcdef" gives "abc".
CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count <= 0 || first >= GetLength()) return {};
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char c, int start) const {
  if (start < 0) start = 0;
  if (start >= GetLength()) return -1;
  auto p = s_.find(c, static_cast<size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const {
  if (!sub) return -1;
  if (start < 0) start = 0;
  // A start equal to the length is allowed, unlike in the search for a char: an empty sub is found
  // there.
  if (start > GetLength()) return -1;
  auto p = s_.find(sub, static_cast<size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const {
  auto p = s_.rfind(c);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* chars) const {
  if (!chars) return -1;
  auto p = s_.find_first_of(chars);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

// The search resumes behind each hit in the old text, so inserted text is not searched again:
// replacing "aa" by "a" in "aaa" gives "aa" and a count of 1.
int CString::Replace(const char* oldText, const char* newText) {
  if (!oldText || !*oldText) return 0;
  const std::string from(oldText);
  const std::string to(newText ? newText : "");
  int count = 0;
  std::string out;
  size_t pos = 0;
  for (;;) {
    size_t hit = s_.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(s_, pos, hit - pos);
    out += to;
    pos = hit + from.size();
    ++count;
  }
  if (count) {
    out.append(s_, pos, std::string::npos);
    s_ = std::move(out);
  }
  return count;
}

int CString::Replace(char oldChar, char newChar) {
  int count = 0;
  for (auto& c : s_)
    if (c == oldChar) { c = newChar; ++count; }
  return count;
}

int CString::Remove(char c) {
  auto before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), c), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, const char* text) {
  if (index < 0) index = 0;
  if (index > GetLength()) index = GetLength();
  s_.insert(static_cast<size_t>(index), text ? text : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && index < GetLength()) s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < s_.size() && IsCSpace(static_cast<unsigned char>(s_[i]))) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = s_.size();
  while (n > 0 && IsCSpace(static_cast<unsigned char>(s_[n - 1]))) --n;
  s_.resize(n);
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft(const char* chars) {
  auto p = s_.find_first_not_of(chars ? chars : "");
  s_.erase(0, p == std::string::npos ? s_.size() : p);
  return *this;
}

CString& CString::TrimRight(const char* chars) {
  auto p = s_.find_last_not_of(chars ? chars : "");
  s_.resize(p == std::string::npos ? 0 : p + 1);
  return *this;
}

CString& CString::MakeUpper() {
  for (auto& c : s_)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : s_) c = AsciiLower(c);
  return *this;
}

// Bytes compare unsigned, so UTF-8 text sorts after ASCII whether or not char is signed, and a
// text that is a prefix of the other sorts first.
int CString::CompareNoCase(const CString& o) const {
  size_t n = std::min(s_.size(), o.s_.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char a = static_cast<unsigned char>(AsciiLower(s_[i]));
    unsigned char b = static_cast<unsigned char>(AsciiLower(o.s_[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  if (s_.size() == o.s_.size()) return 0;
  return s_.size() < o.s_.size() ? -1 : 1;
}

int FindNoCase(const CString& hay, const CString& needle, int start) {
  CString h = hay, n = needle;
  // Lowering keeps each byte's position, so the offset found in the copies holds in hay.
  h.MakeLower();
  n.MakeLower();
  return h.Find(n, start);
}

bool EndsWithNoCase(const CString& text, const CString& tail) {
  if (tail.GetLength() > text.GetLength()) return false;
  return text.Right(tail.GetLength()).CompareNoCase(tail) == 0;
}
