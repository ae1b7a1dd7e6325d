// The text files the exchanges write: Shift_JIS (CP932) with CR LF line ends,
// put in place safely (a file that cannot be written leaves the old one).
#pragma once

#include <string>

#include "platform/core/cstring.h"

namespace xchg {

// Collects lines in UTF-8; each Line ends with CR LF.
class ExportText {
 public:
  // Appends text to the current line.
  ExportText& operator<<(const std::string& text) {
    text_ += text;
    return *this;
  }
  ExportText& operator<<(const char* text) {
    text_ += text;
    return *this;
  }
  ExportText& operator<<(const CString& text) {
    text_ += text.c_str();
    return *this;
  }
  // Ends the current line (an empty line when nothing was appended).
  void Line(const std::string& text = std::string()) { text_ += text + "\r\n"; }
  const std::string& Utf8() const { return text_; }

 private:
  std::string text_;
};

// Writes the UTF-8 text as CP932; false when the file cannot be written.
bool WriteExportText(const CString& path, const std::string& utf8);

}  // namespace xchg
