// The characters an XML 1.0 document can hold: of the control characters only
// tab, line feed and carriage return. Every writer of XML text (Word
// documents, workbooks, terrain files) drops the others, so that what it
// writes opens in any reader.
#pragma once

namespace plat {
// True for a byte of UTF-8 or CP932 text that XML 1.0 cannot hold.
inline bool IsNonXmlControl(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }
}  // namespace plat
