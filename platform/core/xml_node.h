// CXmlNode: the program's own small XML tree for the common terrain file and
// the frame CAD export.
//
// It understands the subset of XML those files use: a leading declaration, then
// one root element of nested elements without attributes, whose leaf elements
// carry text, with the entity references &amp; &lt; &gt;. Tags and texts are
// UTF-8 in memory and Shift_JIS (CP932) on disk; every tag comparison is a
// plain byte comparison of the in-memory text.
//
// Reading is defensive: the whole file is parsed into a separate tree and
// handed over only when it is complete, so a truncated, malformed or hostile
// file leaves the node empty and OpenXml returns 0. Comments, processing
// instructions and a document-type declaration without an internal subset
// are skipped; CDATA sections, mismatched or missing end tags, bytes that are
// not CP932 and nesting deeper than kMaxDepth levels refuse the file.
//
// Each node keeps one child cursor (GetFirstChild / GetNextChild). The
// searches and sibling searches walk with the cursors of the nodes they pass,
// so a caller that walks a node's children and searches inside that same node
// loses its place; the shape reader of the terrain file relies on this shared
// cursor to continue a walk its caller began.
#pragma once

#include <string>
#include <vector>

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/file.h"

class CXmlNode {
 public:
  // Deepest nesting the reader accepts: the root and 255 levels below it (the
  // writer's indentation, one space per ancestor, stays within 255 spaces).
  static constexpr int kMaxDepth = 256;

  // An empty node (no tag, no text, leaf flag, no children) under parent;
  // a null parent makes a root. The node does not add itself to the parent.
  explicit CXmlNode(CXmlNode* parent = nullptr);
  virtual ~CXmlNode();
  CXmlNode(const CXmlNode&) = delete;
  CXmlNode& operator=(const CXmlNode&) = delete;

  // ---- reading ----
  // Reads the file at path into this node as a fresh root. Returns 1 when the
  // file was read, 0 when it is truncated, malformed or outside the subset; then
  // this node is left empty (no tag, no children). A file that cannot be opened
  // raises CFileException.
  int OpenXml(const CString& path);
  // The same on the bytes of a file already in memory; *tooDeep (when
  // given) tells whether a refused file nested deeper than kMaxDepth.
  int ReadXmlBytes(const std::string& bytes, bool* tooDeep = nullptr);

  // ---- navigation ----
  const CString& GetTag() const { return m_tag; }
  // The leaf's text, entity references decoded.
  const CString& GetDataWord() const { return m_text; }
  // 1: an element that holds child elements or nothing; 0: a leaf with text.
  int IsParent() const { return m_parentFlag; }
  CXmlNode* GetParent() const { return m_parent; }
  int GetChildCount() const { return static_cast<int>(m_children.size()); }

  // Sets the child cursor to the first child and returns it (null: no child).
  CXmlNode* GetFirstChild();
  // Advances the child cursor and returns the child there; null at the end
  // (or before GetFirstChild was called).
  CXmlNode* GetNextChild();
  // Number of ancestors (0 for a root).
  int GetClassLevel() const;

  // Depth-first pre-order search of the subtree, this node first; the first
  // node whose tag equals tag, or null.
  CXmlNode* FindTag(const CString& tag);
  // As FindTag; sets *text to the found node's text, or empties it when
  // nothing is found.
  CXmlNode* FindData(const CString& tag, CString* text);
  // As FindTag; appends the found node's text split into comma-separated
  // fields to *fields (an empty text adds none). Not found: *fields untouched.
  CXmlNode* FindData(const CString& tag, CStringArray* fields);
  // Appends this node's own text split into comma-separated fields.
  void GetDataWord(CStringArray* fields) const;
  // The first later sibling with this node's tag, or null. Moves the parent's
  // child cursor (to the sibling found, or past the end).
  CXmlNode* GetTagBrother();
  // Empties *text, then as GetTagBrother, setting *text to the sibling's text.
  CXmlNode* GetBrother(CString* text);

  // ---- building ----
  // Appends a child with that tag and flag; the text is kept only for flag 0.
  CXmlNode* AddChildNode(const CString& tag, int parentFlag, const CString& text);
  // Appends an element child (flag 1, no text).
  CXmlNode* AddNodeTag(const CString& tag);
  // Appends a leaf child (flag 0) with the text.
  CXmlNode* AddNodeData(const CString& tag, const CString& text);
  // Appends a leaf child whose text is the value formatted with the
  // printf-style format (C locale).
  CXmlNode* AddNodeData(const CString& tag, double value, const char* format);
  CXmlNode* AddNodeData(const CString& tag, int value, const char* format);
  // Flag 0 first deletes all children; then sets flag and tag.
  void SetTag(const CString& tag, int parentFlag);
  // Deletes every child with its subtree.
  void DeleteAllChild();

  // ---- writing ----
  // Writes the declaration and this node as the root to path, through a
  // temporary file renamed over the target when complete. A file that cannot
  // be created or written raises CFileException; the old file is then kept.
  void FileSave(const CString& path) const;
  // The same with another declaration line (given without its line end).
  void FileSave(const CString& path, const char* declaration) const;
  // The bytes FileSave writes.
  std::string ToBytes() const;
  std::string ToBytes(const char* declaration) const;
  // The declaration of the terrain file.
  static constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\" ?>";
  // The 43 bytes <?xml version="1.0" encoding="Shift_JIS" ?> and CR LF.
  static void WriteXmlHeader(CFile& file);
  // This node and its subtree: one space of indentation per ancestor (at most
  // 255), CR LF line ends, texts encoded (& < > as entity references), all in
  // CP932; a character CP932 cannot hold is written as '?'.
  void WriteNode(CFile& file) const;

  // ---- text helpers ----
  // Replaces &amp; &lt; &gt; in one left-to-right pass; every other
  // ampersand sequence passes through unchanged.
  static CString DecodeText(const CString& text);
  // & -> &amp;, then < -> &lt;, then > -> &gt;; quotes stay as they are.
  static CString EncodeText(const CString& text);
  // Splits text at every ','; an empty text gives no field.
  static void SplitFields(const CString& text, CStringArray* fields);

 private:
  friend class CXmlReader;
  void TakeContentsOf(CXmlNode& other);
  void ResetToEmpty();

  int m_parentFlag = 0;
  int m_cursor = -1;  // index of the current child; -1: none
  CString m_tag;
  CString m_text;
  std::vector<CXmlNode*> m_children;  // owned
  CXmlNode* m_parent = nullptr;       // not owned
};

namespace plat {
// True for a byte of UTF-8 or CP932 text that XML 1.0 cannot hold: the
// control characters other than tab, line feed and carriage return.
inline bool IsNonXmlControl(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }
// The text with the characters XML 1.0 cannot hold taken out: the control
// characters other than tab and line feed (a carriage return goes too, as
// the documents the program writes break their lines with line feeds). The
// Word and Excel writers put every text through it, so a stray control
// character in a title never makes a document that cannot be opened.
std::string XmlCharsOnly(const std::string& text);
}  // namespace plat
