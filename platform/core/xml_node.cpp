#include "platform/core/xml_node.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "platform/core/cp932.h"
#include "platform/core/format.h"

// ---------------------------------------------------------------------------
// Reader

namespace {

// CP932 bytes to UTF-8; false when the bytes are not CP932 (a stray trail byte,
// a lead byte without its trail byte, an unassigned code).
bool XmlConvertCp932(std::string_view bytes, CString& out) {
  std::string utf8 = Cp932ToUtf8(bytes);
  if (HasRawCp932Bytes(utf8)) return false;
  out = CString(std::move(utf8));
  return true;
}

bool XmlStartsWith(std::string_view s, size_t pos, std::string_view prefix) {
  return s.size() >= pos && s.size() - pos >= prefix.size() && s.compare(pos, prefix.size(), prefix) == 0;
}

}  // namespace

// Parses the bytes of a whole file into a root node. Iterative (an explicit
// stack bounded by CXmlNode::kMaxDepth), linear in the input, and every
// allocation is bounded by the input: each node stands for at least one
// start tag of the file.
class CXmlReader {
 public:
  explicit CXmlReader(std::string_view bytes) : b_(bytes) {}
  // The file nests deeper than CXmlNode::kMaxDepth (after a failed Read).
  bool TooDeep() const { return tooDeep_; }

  bool Read(CXmlNode& root) {
    if (!SkipProlog()) return false;
    std::string tag;
    bool empty = false;
    if (!ScanStartTag(tag, empty)) return false;
    if (!SetTag(root, tag, empty)) return false;
    if (empty) {
      root.m_parentFlag = 1;
      return true;
    }
    std::vector<Frame> stack;
    stack.push_back(Frame{&root, std::move(tag), std::string(), false});
    while (!stack.empty()) {
      Frame& top = stack.back();
      const size_t lt = b_.find('<', pos_);
      if (lt == std::string_view::npos) return false;  // ends inside an element
      // Character data counts only before the first child; text standing
      // beside child elements is skipped.
      if (!top.sawChild) top.raw.append(b_.substr(pos_, lt - pos_));
      pos_ = lt;
      if (XmlStartsWith(b_, pos_, "<!--") || XmlStartsWith(b_, pos_, "<?")) {
        if (!SkipCommentOrPi()) return false;
        continue;
      }
      if (XmlStartsWith(b_, pos_, "<!")) return false;  // CDATA, DOCTYPE: not part of the subset
      if (XmlStartsWith(b_, pos_, "</")) {
        std::string_view closing;
        if (!ScanTagText(pos_ + 2, closing)) return false;
        if (closing != top.rawTag) return false;  // mismatched end tag
        if (!Finish(top)) return false;
        stack.pop_back();
        continue;
      }
      // A child element.
      if (static_cast<int>(stack.size()) >= CXmlNode::kMaxDepth) {
        tooDeep_ = true;
        return false;
      }
      std::string childTag;
      bool childEmpty = false;
      if (!ScanStartTag(childTag, childEmpty)) return false;
      // Held until its parent holds it: one the parent cannot make room for
      // (memory run out) is deleted, not lost.
      auto made = std::make_unique<CXmlNode>(top.node);
      top.node->m_children.push_back(made.get());
      CXmlNode* child = made.release();
      top.sawChild = true;
      top.raw.clear();
      if (!SetTag(*child, childTag, childEmpty)) return false;
      if (childEmpty) {
        child->m_parentFlag = 1;
      } else {
        stack.push_back(Frame{child, std::move(childTag), std::string(), false});
      }
    }
    return true;  // nothing after the root's end tag is read
  }

 private:
  struct Frame {
    CXmlNode* node;
    std::string rawTag;  // the start tag's bytes, to match the end tag exactly
    std::string raw;     // character data before the first child
    bool sawChild;
  };

  // Skips everything before the root element: bytes before the first "<",
  // the declaration and other processing instructions, comments and a
  // document-type declaration without an internal subset.
  bool SkipProlog() {
    for (;;) {
      const size_t lt = b_.find('<', pos_);
      if (lt == std::string_view::npos) return false;
      pos_ = lt;
      if (XmlStartsWith(b_, pos_, "<!--") || XmlStartsWith(b_, pos_, "<?")) {
        if (!SkipCommentOrPi()) return false;
      } else if (XmlStartsWith(b_, pos_, "<!DOCTYPE")) {
        std::string_view text;
        if (!ScanTagText(pos_ + 1, text)) return false;
        if (text.find('[') != std::string_view::npos) return false;
      } else if (XmlStartsWith(b_, pos_, "<!") || XmlStartsWith(b_, pos_, "</")) {
        return false;
      } else {
        return true;
      }
    }
  }

  // At "<!--" or "<?": moves past the matching "-->" or "?>".
  bool SkipCommentOrPi() {
    const bool comment = XmlStartsWith(b_, pos_, "<!--");
    const std::string_view close = comment ? "-->" : "?>";
    const size_t end = b_.find(close, pos_ + (comment ? 4 : 2));
    if (end == std::string_view::npos) return false;
    pos_ = end + close.size();
    return true;
  }

  // The bytes from `from` up to the next ">", which must come before any "<";
  // moves past the ">".
  bool ScanTagText(size_t from, std::string_view& text) {
    const size_t gt = b_.find_first_of("<>", from);
    if (gt == std::string_view::npos || b_[gt] != '>') return false;
    text = b_.substr(from, gt - from);
    pos_ = gt + 1;
    return true;
  }

  // At "<" of a start tag: its text, and whether it is an empty-element tag
  // ("<NAME/>", read as the element NAME with no content).
  bool ScanStartTag(std::string& tag, bool& empty) {
    std::string_view text;
    if (!ScanTagText(pos_ + 1, text)) return false;
    empty = !text.empty() && text.back() == '/';
    if (empty) {
      text.remove_suffix(1);
      while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                               text.back() == '\n'))
        text.remove_suffix(1);
    }
    if (text.empty()) return false;
    tag.assign(text);
    return true;
  }

  static bool SetTag(CXmlNode& node, const std::string& raw, bool /*empty*/) {
    return XmlConvertCp932(raw, node.m_tag);
  }

  // Ends an element: a non-empty text makes a leaf (flag 0), else flag 1.
  static bool Finish(Frame& f) {
    if (f.raw.empty()) {
      f.node->m_text.Empty();
      f.node->m_parentFlag = 1;
      return true;
    }
    CString text;
    if (!XmlConvertCp932(f.raw, text)) return false;
    f.node->m_text = CXmlNode::DecodeText(text);
    f.node->m_parentFlag = 0;
    return true;
  }

  std::string_view b_;
  size_t pos_ = 0;
  bool tooDeep_ = false;
};

// ---------------------------------------------------------------------------
// Node

CXmlNode::CXmlNode(CXmlNode* parent) : m_parent(parent) {}

CXmlNode::~CXmlNode() { DeleteAllChild(); }

void CXmlNode::DeleteAllChild() {
  // Iterative, so that a deep tree cannot exhaust the stack.
  std::vector<CXmlNode*> pending;
  pending.swap(m_children);
  m_cursor = -1;
  while (!pending.empty()) {
    CXmlNode* n = pending.back();
    pending.pop_back();
    try {
      pending.insert(pending.end(), n->m_children.begin(), n->m_children.end());
      n->m_children.clear();
    } catch (const std::bad_alloc&) {
      // No room for its children (memory run out): the node keeps them and
      // deletes them itself, one level deeper, as it goes.
    }
    delete n;
  }
}

void CXmlNode::ResetToEmpty() {
  DeleteAllChild();
  m_tag.Empty();
  m_text.Empty();
  m_parentFlag = 0;
  m_cursor = -1;
}

void CXmlNode::TakeContentsOf(CXmlNode& other) {
  ResetToEmpty();
  m_tag = std::move(other.m_tag);
  m_text = std::move(other.m_text);
  m_parentFlag = other.m_parentFlag;
  m_children.swap(other.m_children);
  for (CXmlNode* c : m_children) c->m_parent = this;
  other.m_cursor = -1;
}

int CXmlNode::OpenXml(const CString& path) {
  const std::string bytes = plat::ReadFileBytes(path);  // CFileException when it cannot be read
  return ReadXmlBytes(bytes);
}

int CXmlNode::ReadXmlBytes(const std::string& bytes, bool* tooDeep) {
  // Parsed into a separate tree; this node takes it over only when complete.
  CXmlNode fresh(nullptr);
  CXmlReader reader(bytes);
  const bool read = reader.Read(fresh);
  if (tooDeep) *tooDeep = !read && reader.TooDeep();
  if (!read) {
    ResetToEmpty();
    return 0;
  }
  TakeContentsOf(fresh);
  return 1;
}

CXmlNode* CXmlNode::GetFirstChild() {
  if (m_children.empty()) {
    m_cursor = -1;
    return nullptr;
  }
  m_cursor = 0;
  return m_children[0];
}

CXmlNode* CXmlNode::GetNextChild() {
  if (m_cursor < 0) return nullptr;
  ++m_cursor;
  if (m_cursor >= static_cast<int>(m_children.size())) {
    m_cursor = -1;
    return nullptr;
  }
  return m_children[static_cast<size_t>(m_cursor)];
}

int CXmlNode::GetClassLevel() const {
  int level = 0;
  for (const CXmlNode* p = m_parent; p; p = p->m_parent) ++level;
  return level;
}

CXmlNode* CXmlNode::FindTag(const CString& tag) {
  if (m_tag == tag) return this;
  // Pre-order walk with the nodes' own child cursors as the stack.
  CXmlNode* node = this;
  CXmlNode* child = node->GetFirstChild();
  for (;;) {
    if (child) {
      if (child->m_tag == tag) return child;
      node = child;
      child = node->GetFirstChild();
    } else {
      if (node == this) return nullptr;
      node = node->m_parent;
      child = node->GetNextChild();
    }
  }
}

CXmlNode* CXmlNode::FindData(const CString& tag, CString* text) {
  CXmlNode* found = FindTag(tag);
  if (text) {
    if (found)
      *text = found->m_text;
    else
      text->Empty();
  }
  return found;
}

CXmlNode* CXmlNode::FindData(const CString& tag, CStringArray* fields) {
  CXmlNode* found = FindTag(tag);
  if (found && fields) SplitFields(found->m_text, fields);
  return found;
}

void CXmlNode::GetDataWord(CStringArray* fields) const {
  if (fields) SplitFields(m_text, fields);
}

CXmlNode* CXmlNode::GetTagBrother() {
  if (!m_parent) return nullptr;
  CXmlNode* c = m_parent->GetFirstChild();
  while (c && c != this) c = m_parent->GetNextChild();
  if (!c) return nullptr;
  for (c = m_parent->GetNextChild(); c; c = m_parent->GetNextChild())
    if (c->m_tag == m_tag) return c;
  return nullptr;
}

CXmlNode* CXmlNode::GetBrother(CString* text) {
  if (text) text->Empty();
  CXmlNode* found = GetTagBrother();
  if (found && text) *text = found->m_text;
  return found;
}

CXmlNode* CXmlNode::AddChildNode(const CString& tag, int parentFlag, const CString& text) {
  // Held until the node has taken it: a child whose tag, text or place
  // cannot be had (memory run out) goes with the failure.
  std::unique_ptr<CXmlNode> child(new CXmlNode(this));
  child->m_tag = tag;
  child->m_parentFlag = parentFlag;
  if (parentFlag == 0) child->m_text = text;
  m_children.push_back(child.get());
  return child.release();
}

CXmlNode* CXmlNode::AddNodeTag(const CString& tag) { return AddChildNode(tag, 1, CString()); }

CXmlNode* CXmlNode::AddNodeData(const CString& tag, const CString& text) { return AddChildNode(tag, 0, text); }

CXmlNode* CXmlNode::AddNodeData(const CString& tag, double value, const char* format) {
  return AddChildNode(tag, 0, ::Format(format, value));
}

CXmlNode* CXmlNode::AddNodeData(const CString& tag, int value, const char* format) {
  return AddChildNode(tag, 0, ::Format(format, value));
}

void CXmlNode::SetTag(const CString& tag, int parentFlag) {
  if (parentFlag == 0) DeleteAllChild();
  m_parentFlag = parentFlag;
  m_tag = tag;
}

// ---------------------------------------------------------------------------
// Text helpers

CString CXmlNode::DecodeText(const CString& text) {
  const std::string& s = text.str();
  // A control character XML 1.0 cannot hold is left out as the writer
  // leaves it out: what is read is what would be written (a type name with
  // NULs in it would otherwise become another type when written again).
  const bool controls = std::any_of(s.begin(), s.end(), [](char c) {
    return plat::IsNonXmlControl(static_cast<unsigned char>(c));
  });
  if (s.find('&') == std::string::npos && !controls) return text;
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '&') {
      if (s.compare(i, 5, "&amp;") == 0) {
        out += '&';
        i += 5;
        continue;
      }
      if (s.compare(i, 4, "&lt;") == 0) {
        out += '<';
        i += 4;
        continue;
      }
      if (s.compare(i, 4, "&gt;") == 0) {
        out += '>';
        i += 4;
        continue;
      }
    }
    if (!plat::IsNonXmlControl(static_cast<unsigned char>(s[i]))) out += s[i];
    ++i;
  }
  return CString(std::move(out));
}

CString CXmlNode::EncodeText(const CString& text) {
  const std::string& s = text.str();
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default:
        // A control character XML 1.0 cannot hold (one typed into a name)
        // is left out: other readers refuse the whole file for it.
        if (!plat::IsNonXmlControl(static_cast<unsigned char>(c))) out += c;
        break;
    }
  }
  return CString(std::move(out));
}

void CXmlNode::SplitFields(const CString& text, CStringArray* fields) {
  if (!fields || text.IsEmpty()) return;
  std::string field;
  for (char c : text.str()) {
    if (c == ',') {
      fields->Add(CString(field));
      field.clear();
    } else {
      field += c;
    }
  }
  fields->Add(CString(std::move(field)));
}

// ---------------------------------------------------------------------------
// Writer

namespace {

void XmlPut(CFile& file, std::string_view bytes) { file.Write(bytes.data(), bytes.size()); }

}  // namespace

void CXmlNode::WriteXmlHeader(CFile& file) {
  XmlPut(file, kDeclaration);
  XmlPut(file, "\r\n");
}

void CXmlNode::WriteNode(CFile& file) const {
  // Iterative pre-order walk: each frame is a node and the next child to write.
  struct Frame {
    const CXmlNode* node;
    size_t next;
  };
  const int baseLevel = GetClassLevel();
  auto indent = [](int level) { return std::string(static_cast<size_t>(level > 255 ? 255 : level), ' '); };
  std::vector<Frame> stack;
  auto open = [&](const CXmlNode* n, int level) {
    const std::string tag = Utf8ToCp932(n->m_tag.str());
    if (n->m_parentFlag == 0) {
      XmlPut(file, indent(level) + "<" + tag + ">" + Utf8ToCp932(EncodeText(n->m_text).str()) + "</" + tag + ">\r\n");
      return false;
    }
    XmlPut(file, indent(level) + "<" + tag + ">\r\n");
    return true;
  };
  if (!open(this, baseLevel)) return;
  stack.push_back(Frame{this, 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    const int level = baseLevel + static_cast<int>(stack.size()) - 1;
    if (top.next < top.node->m_children.size()) {
      const CXmlNode* child = top.node->m_children[top.next++];
      if (open(child, level + 1)) stack.push_back(Frame{child, 0});
    } else {
      XmlPut(file, indent(level) + "</" + Utf8ToCp932(top.node->m_tag.str()) + ">\r\n");
      stack.pop_back();
    }
  }
}

std::string CXmlNode::ToBytes() const { return ToBytes(kDeclaration); }

std::string CXmlNode::ToBytes(const char* declaration) const {
  CMemFile mem;
  XmlPut(mem, std::string(declaration) + "\r\n");
  WriteNode(mem);
  return mem.GetBytes();
}

void CXmlNode::FileSave(const CString& path) const { FileSave(path, kDeclaration); }

void CXmlNode::FileSave(const CString& path, const char* declaration) const {
  // The file is Shift_JIS: a tag or text CP932 cannot hold refuses the save
  // rather than reaching the file as "?".
  std::vector<const CXmlNode*> todo{this};
  std::string unused;
  while (!todo.empty()) {
    const CXmlNode* n = todo.back();
    todo.pop_back();
    for (const CString* text : {&n->m_tag, &n->m_text})
      if (!Utf8ToCp932Exact(text->str(), unused))
        throw CFileException(path.str(), std::string(plat::kNotCp932Reason) + "「" + text->str() + "」");
    todo.insert(todo.end(), n->m_children.begin(), n->m_children.end());
  }
  plat::WriteFileBytes(path, ToBytes(declaration));
}

std::string plat::XmlCharsOnly(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (!IsNonXmlControl(c) && c != '\r') out += ch;
  }
  return out;
}
