// The CP932 (Windows Japanese) code page at file, archive and clipboard
// boundaries, and the helpers for the places where the program counts
// Shift-JIS bytes. Conversion uses glibc iconv "CP932", which knows the
// Windows extensions ("－", "～", "①", "㎡", "Ⅰ") that plain SHIFT_JIS lacks.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/cstring.h"

// UTF-8 text to CP932 bytes. A character CP932 cannot hold becomes '?',
// except the stand-ins of raw bytes below, which become their bytes again.
std::string Utf8ToCp932(std::string_view utf8);
// The same where CP932 can hold every character of the text: false (and out
// untouched) when one would become '?'. Writers of CP932 files use it to
// refuse a text instead of losing part of it.
bool Utf8ToCp932Exact(std::string_view utf8, std::string& out);
// True when the bytes are well-formed UTF-8.
bool IsWellFormedUtf8(std::string_view bytes);
// CP932 bytes to UTF-8 text. A byte that starts no CP932 character (a lone or
// unassigned lead byte, a stray byte) becomes the private-use character
// U+F700 + byte, and so does the byte after a bad lead byte when it could be
// a trail byte (U+F740-U+F7FF in all), so that every file text writes back as
// the bytes it was read from.
std::string Cp932ToUtf8(std::string_view cp932);
// True when the text holds a stand-in of a byte that was no CP932 text.
bool HasRawCp932Bytes(std::string_view utf8);
// UTF-16LE bytes (the archive's wide strings) to UTF-8.
std::string Utf16LeToUtf8(std::string_view bytes);

// Bytes one character (Unicode code point) takes in CP932: 1 or 2.
int SjisCharWidth(char32_t cp);
// Bytes the text takes in CP932.
int SjisLength(std::string_view utf8);
// The longest leading part of whole characters that fits in maxBytes CP932 bytes.
std::string SjisLeft(std::string_view utf8, int maxBytes);
// The text padded with spaces on the right (left-aligned) or on the left
// (right-aligned) to width CP932 bytes; a longer text is returned whole.
std::string SjisPadRight(std::string_view utf8, int width);
std::string SjisPadLeft(std::string_view utf8, int width);
// The part of the text from CP932 byte offset first, count bytes long,
// never splitting a character (a character straddling a bound is left out).
// A negative first counts from 0; a count of zero or less gives "".
std::string SjisMid(std::string_view utf8, int first, int count);
// True for a CP932 lead byte (first byte of a double-byte character).
bool IsSjisLeadByte(unsigned char b);
// Orders two texts as their CP932 bytes compare (the order of the original tables).
int CompareCp932(std::string_view a, std::string_view b);

// Decodes one UTF-8 code point at text[i], advancing i. Invalid bytes give U+FFFD;
// at or past the end it gives 0 and leaves i at the end.
char32_t NextCodePoint(std::string_view text, size_t& i);
