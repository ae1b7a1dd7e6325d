#include "platform/core/word_docx.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/png.h"
#include "platform/core/ui.h"
#include "platform/core/xml_node.h"
#include "platform/core/word_docx_finish.h"
#include "platform/core/zip_stream.h"

namespace {
constexpr const char* kDocumentPart = "word/document.xml";
constexpr const char* kDocumentRels = "word/_rels/document.xml.rels";
constexpr const char* kContentTypes = "[Content_Types].xml";
constexpr const char* kStylesPart = "word/styles.xml";
constexpr std::size_t kTemplateMaxBytes = 32u << 20;
constexpr long long kEmuPerPixel = 9525;  // 96 pixels to the inch
constexpr long long kEmuPerTwip = 635;
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kDrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kImageRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

const std::string kBlockPageBreak = "ＳｅｔＲｅｔｕｒｎ";
const std::string kBlockSpace2 = "ＳｐａｃｅＬｉｎｅ２";
const std::string kBlockSpace3 = "ＳｐａｃｅＬｉｎｅ３";
const std::string kBlockEnd = "Ｅｎｄ";

constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

std::string Serialize(const pugi::xml_document& d) {
  StringWriter w;
  d.save(w, "", pugi::format_raw, pugi::encoding_utf8);
  return w.out;
}

std::string SerializeNode(pugi::xml_node n) {
  StringWriter w;
  n.print(w, "", pugi::format_raw, pugi::encoding_utf8);
  return w.out;
}

// Serialized XML onto a spool, a piece at a time.
struct SpoolWriter : pugi::xml_writer {
  plat::ZipDeflateSpool& spool;
  std::string buffer;
  explicit SpoolWriter(plat::ZipDeflateSpool& s) : spool(s) {}
  void write(const void* data, size_t size) override {
    buffer.append(static_cast<const char*>(data), size);
    if (buffer.size() >= (64u << 10)) Flush();
  }
  void Flush() {
    spool.Append(buffer);
    buffer.clear();
  }
};

// The element children of a node.
std::size_t ElementCount(pugi::xml_node parent, std::size_t enough) {
  std::size_t n = 0;
  for (pugi::xml_node c = parent.first_child(); c && n < enough; c = c.next_sibling())
    if (c.type() == pugi::node_element) ++n;
  return n;
}

std::string TagOf(pugi::xml_node sdt) { return sdt.child("w:sdtPr").child("w:tag").attribute("w:val").value(); }
bool IsPictureControl(pugi::xml_node sdt) { return static_cast<bool>(sdt.child("w:sdtPr").child("w:picture")); }

// The content controls under node (node itself included), parents before
// children.
void CollectControls(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
  plat::ForEachDocxElement(node, [&out](pugi::xml_node n) {
    if (std::string(n.name()) == "w:sdt") out.push_back(n);
  });
}

pugi::xml_node FirstElement(pugi::xml_node parent, const char* name) {
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && std::string(c.name()) == name) return c;
  return {};
}

// Finds the first descendant element of that name.
pugi::xml_node FindDescendant(pugi::xml_node node, const char* name) {
  return node.find_node([name](pugi::xml_node n) { return std::string(n.name()) == name; });
}

struct Template {
  std::string path;
  std::string fileName;
  std::vector<plat::ZipEntry> parts;
  pugi::xml_document doc;
  std::map<std::string, pugi::xml_node> blocks;  // name -> its w:sdtContent
  std::set<std::string> fields;
  std::set<std::string> pictures;
};

std::unique_ptr<Template> LoadTemplate(const std::string& path, std::string& why) {
  auto t = std::make_unique<Template>();
  t->path = path;
  t->fileName = plat::SplitPath(path.c_str()).name.str() + ".docx";
  std::string bytes;
  try {
    if (!plat::FileExists(path.c_str())) {
      why = "ファイルがありません";
      return nullptr;
    }
    bytes = plat::ReadFileBytes(path.c_str());
  } catch (const CFileException&) {
    why = "ファイルを読めません";
    return nullptr;
  }
  if (bytes.size() > kTemplateMaxBytes) {
    why = "ファイルが大きすぎます";
    return nullptr;
  }
  if (!plat::ReadZip(bytes, t->parts, &why)) return nullptr;
  const plat::ZipEntry* document = nullptr;
  for (const plat::ZipEntry& e : t->parts)
    if (e.name == kDocumentPart) document = &e;
  if (!document) {
    why = "word/document.xml がありません";
    return nullptr;
  }
  pugi::xml_parse_result parsed = t->doc.load_buffer(document->data.data(), document->data.size(), kParseFlags,
                                                     pugi::encoding_utf8);
  if (!parsed) {
    why = std::string("word/document.xml が壊れています: ") + parsed.description();
    return nullptr;
  }
  pugi::xml_node body = t->doc.child("w:document").child("w:body");
  if (!body) {
    why = "word/document.xml に本文がありません";
    return nullptr;
  }
  for (pugi::xml_node c = body.first_child(); c; c = c.next_sibling()) {
    if (std::string(c.name()) != "w:sdt") continue;
    const std::string tag = TagOf(c);
    if (tag.empty()) continue;
    if (!t->blocks.emplace(tag, c.child("w:sdtContent")).second) {
      why = "ブロック「" + tag + "」が二つあります";
      return nullptr;
    }
    std::vector<pugi::xml_node> inner;
    for (pugi::xml_node k = c.child("w:sdtContent").first_child(); k; k = k.next_sibling())
      if (k.type() == pugi::node_element) CollectControls(k, inner);
    for (pugi::xml_node s : inner) (IsPictureControl(s) ? t->pictures : t->fields).insert(TagOf(s));
  }
  return t;
}

int IntAttr(pugi::xml_node n, const char* name, int fallback) {
  pugi::xml_attribute a = n.attribute(name);
  return a ? a.as_int(fallback) : fallback;
}

void SetIntAttr(pugi::xml_node n, const char* name, int value) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) a = n.append_attribute(name);
  a.set_value(value);
}

// The section property that must come before the page size, by the schema's order.
pugi::xml_node EnsurePageSize(pugi::xml_node sectPr) {
  pugi::xml_node pgSz = sectPr.child("w:pgSz");
  if (pgSz) return pgSz;
  pugi::xml_node after;
  for (const char* name : {"w:headerReference", "w:footerReference", "w:footnotePr", "w:endnotePr", "w:type"})
    for (pugi::xml_node c = sectPr.child(name); c; c = c.next_sibling(name)) after = c;
  pgSz = after ? sectPr.insert_child_after("w:pgSz", after) : sectPr.prepend_child("w:pgSz");
  SetIntAttr(pgSz, "w:w", 11906);  // A4
  SetIntAttr(pgSz, "w:h", 16838);
  return pgSz;
}

void Orient(pugi::xml_node sectPr, int orient) {
  pugi::xml_node pgSz = EnsurePageSize(sectPr);
  int w = IntAttr(pgSz, "w:w", 11906);
  int h = IntAttr(pgSz, "w:h", 16838);
  if ((orient == 2 && w < h) || (orient == 1 && w > h)) std::swap(w, h);
  SetIntAttr(pgSz, "w:w", w);
  SetIntAttr(pgSz, "w:h", h);
  pgSz.remove_attribute("w:orient");
  if (orient == 2) pgSz.append_attribute("w:orient") = "landscape";
}

void AppendText(pugi::xml_node run, const std::string& text) {
  std::string piece;
  auto flush = [&] {
    if (piece.empty()) return;
    pugi::xml_node t = run.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(piece.c_str());
    piece.clear();
  };
  for (char ch : text) {
    if (ch == '\n') {
      flush();
      run.append_child("w:br");
    } else if (ch == '\t') {
      flush();
      run.append_child("w:tab");
    } else {
      piece += ch;
    }
  }
  flush();
}

// Puts pageBreakBefore into a paragraph's properties, in the schema's order.
void BreakBefore(pugi::xml_node p) {
  pugi::xml_node pPr = p.child("w:pPr");
  if (!pPr) pPr = p.prepend_child("w:pPr");
  if (pPr.child("w:pageBreakBefore")) return;
  pugi::xml_node after;
  for (const char* name : {"w:pStyle", "w:keepNext", "w:keepLines"})
    if (pugi::xml_node c = pPr.child(name)) after = c;
  if (after) {
    pPr.insert_child_after("w:pageBreakBefore", after);
  } else {
    pPr.prepend_child("w:pageBreakBefore");
  }
}
}  // namespace

namespace plat {
std::string WordFieldText(const CString& text) {
  static const std::pair<const char*, char> kEntities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
  const std::string& s = text.str();
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    bool decoded = false;
    if (s[i] == '&') {
      for (const auto& [entity, ch] : kEntities) {
        const std::size_t n = std::char_traits<char>::length(entity);
        if (s.compare(i, n, entity) == 0) {
          out += ch;
          i += n;
          decoded = true;
          break;
        }
      }
    }
    if (decoded) continue;
    out += s[i];
    ++i;
  }
  return XmlCharsOnly(out);
}
}  // namespace plat

struct DocxWordOutput::State {
  std::unique_ptr<Template> tpl;
  std::vector<plat::ZipEntry> base;  // the first template's package
  plat::DocxStyleMeasure measure;    // of the first template's styles
  pugi::xml_document out;
  pugi::xml_node body;
  pugi::xml_document section;  // its one child: the w:sectPr of the pages being written
  bool sectionHasContent = false;
  bool breakPending = false;
  bool ended = false;
  bool failed = false;
  std::map<std::string, std::string> fields;
  struct Picture {
    std::string png;
    int width = 0;
    int height = 0;
  };
  std::map<std::string, Picture> pending;
  struct Media {
    std::string part;
    std::string rid;
    std::string png;
  };
  std::vector<Media> media;
  // The document part as it is made: its opening (up to the body's first
  // child) and the body's finished children, deflated onto the spool; the
  // body keeps only its last child, which a section or a page break may
  // still change. foot closes the part after the body's last child.
  std::unique_ptr<plat::ZipDeflateSpool> spool;
  std::string foot;
  // Where the spool is made: the target's folder once it is known, else the
  // folder for temporary files (empty).
  CString spoolFolder;

  pugi::xml_node SectPr() { return section.first_child(); }

  // Opens the spool with the part's opening; false when it cannot be made.
  bool StartSpool() {
    pugi::xml_node marker = body.append_child("talusk-body-marker");
    const std::string mark = SerializeNode(marker);
    const std::string whole = Serialize(out);
    body.remove_child(marker);
    const std::size_t at = whole.find(mark);
    spool = std::make_unique<plat::ZipDeflateSpool>(spoolFolder);
    if (at == std::string::npos || !spool->Ok()) return false;
    foot = whole.substr(at + mark.size());
    return spool->Append(whole.substr(0, at));
  }

  // Finishes the body's children but the last and moves them onto the spool.
  bool Spill() {
    if (ElementCount(body, 2) < 2) return true;
    SpoolWriter w(*spool);
    while (ElementCount(body, 2) >= 2) {
      pugi::xml_node first = body.first_child();
      if (first.type() == pugi::node_element) plat::FinishDocxDocument(first, measure);
      first.print(w, "", pugi::format_raw, pugi::encoding_utf8);
      body.remove_child(first);
    }
    w.Flush();
    return spool->Ok();
  }

  // Ends the section being written: its properties go into its last paragraph.
  void CloseSection() {
    pugi::xml_node last = body.last_child();
    while (last && last.type() != pugi::node_element) last = last.previous_sibling();
    pugi::xml_node p;
    if (last && std::string(last.name()) == "w:p" && !last.child("w:pPr").child("w:sectPr")) {
      p = last;
    } else {
      p = body.append_child("w:p");
    }
    pugi::xml_node pPr = p.child("w:pPr");
    if (!pPr) pPr = p.prepend_child("w:pPr");
    pPr.append_copy(SectPr());
    sectionHasContent = false;
    breakPending = false;
  }

  // Puts the document's last section at the end of body: the section being
  // written, or, when nothing was written in it since the section before
  // was closed (a report turning back to portrait after its landscape list,
  // with nothing more to write), the section before, so that the document
  // does not end on an empty page.
  void EndWithLastSection(pugi::xml_node body) const {
    pugi::xml_node last = body.last_child();
    while (last && last.type() != pugi::node_element) last = last.previous_sibling();
    pugi::xml_node closed =
        !sectionHasContent && last && std::string(last.name()) == "w:p" ? last.child("w:pPr").child("w:sectPr")
                                                                         : pugi::xml_node();
    if (!closed) {
      body.append_copy(section.first_child());
      return;
    }
    pugi::xml_node pPr = last.child("w:pPr");
    body.append_move(closed);
    if (!pPr.first_child()) last.remove_child(pPr);
  }

  // A new section with the properties of the current one, unless nothing was
  // written in the current one yet.
  void StartSection() {
    if (sectionHasContent) CloseSection();
    breakPending = false;
  }

  // Appends node's copy to the body, starting a new page before it when asked.
  pugi::xml_node Append(pugi::xml_node node) {
    if (breakPending) {
      breakPending = false;
      pugi::xml_node copy = body.append_copy(node);
      // A table starts the page from the first paragraph of its first cell:
      // a paragraph of its own holding the break would take a line of the
      // next page, which the writers do not count.
      pugi::xml_node first = std::string(copy.name()) == "w:p" ? copy
                             : std::string(copy.name()) == "w:tbl" ? copy.child("w:tr").child("w:tc").child("w:p")
                                                                   : pugi::xml_node();
      if (first) {
        BreakBefore(first);
      } else {
        body.insert_child_before("w:p", copy).append_child("w:r").append_child("w:br").append_attribute("w:type") =
            "page";
      }
      sectionHasContent = true;
      return copy;
    }
    sectionHasContent = true;
    return body.append_copy(node);
  }

  long long TextWidthEmu() {
    pugi::xml_node sectPr = SectPr();
    const int w = IntAttr(sectPr.child("w:pgSz"), "w:w", 11906);
    const int left = IntAttr(sectPr.child("w:pgMar"), "w:left", 1440);
    const int right = IntAttr(sectPr.child("w:pgMar"), "w:right", 1440);
    return std::max(1, w - left - right) * kEmuPerTwip;
  }

  // The run showing a picture in the size of its pixels at 96 dpi, narrowed
  // to the text width.
  void PictureRun(pugi::xml_node before, const std::string& name, Picture& pic) {
    const int n = static_cast<int>(media.size()) + 1;
    Media m{Format("word/media/talusk_image%d.png", n).str(), Format("rIdTalusk%d", n).str(), std::move(pic.png)};
    long long cx = pic.width * kEmuPerPixel;
    long long cy = pic.height * kEmuPerPixel;
    const long long maxWidth = TextWidthEmu();
    if (cx > maxWidth) {
      cy = cy * maxWidth / cx;
      cx = maxWidth;
    }
    // The names go in as attribute values afterwards, so that they are escaped.
    const std::string xml = Format(
        "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
        "<wp:extent cx=\"%lld\" cy=\"%lld\"/><wp:docPr id=\"%d\" name=\"\"/>"
        "<wp:cNvGraphicFramePr><a:graphicFrameLocks "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" noChangeAspect=\"1\"/>"
        "</wp:cNvGraphicFramePr>"
        "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:nvPicPr><pic:cNvPr id=\"%d\" name=\"\"/><pic:cNvPicPr/></pic:nvPicPr>"
        "<pic:blipFill><a:blip r:embed=\"%s\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
        "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%lld\" cy=\"%lld\"/></a:xfrm>"
        "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
        "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>",
        cx, cy, n, n, m.rid.c_str(), cx, cy).str();
    pugi::xml_document frag;
    frag.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    frag.child("w:r").child("w:drawing").child("wp:inline").child("wp:docPr").attribute("name") = name.c_str();
    FindDescendant(frag, "pic:cNvPr").attribute("name") = (name + ".png").c_str();
    before.parent().insert_copy_before(frag.child("w:r"), before);
    media.push_back(std::move(m));
  }

  // A content control of a copied block replaced by its text or picture.
  void ReplaceControl(pugi::xml_node sdt) {
    const std::string tag = TagOf(sdt);
    pugi::xml_node content = sdt.child("w:sdtContent");
    pugi::xml_node parent = sdt.parent();
    const bool inlineControl = !FirstElement(content, "w:p") && !FirstElement(content, "w:tbl") &&
                               !FirstElement(content, "w:tr") && !FirstElement(content, "w:tc");
    if (IsPictureControl(sdt)) {
      auto it = pending.find(tag);
      if (it != pending.end()) {
        pugi::xml_node at = sdt;
        if (!inlineControl || std::string(parent.name()) == "w:body" || std::string(parent.name()) == "w:tc") {
          pugi::xml_node p = parent.insert_child_before("w:p", sdt);
          at = p.append_child("w:r");
        }
        PictureRun(at, tag, it->second);
        if (at != sdt) at.parent().remove_child(at);
        pending.erase(it);
      }
      parent.remove_child(sdt);
      return;
    }
    const auto field = fields.find(tag);
    const std::string value = field == fields.end() ? std::string() : field->second;
    if (inlineControl) {
      pugi::xml_node run = parent.insert_child_before("w:r", sdt);
      if (pugi::xml_node rPr = FindDescendant(content, "w:rPr")) run.append_copy(rPr);
      AppendText(run, value);
      parent.remove_child(sdt);
      return;
    }
    // A control around paragraphs: the text takes the place of the first
    // paragraph's runs; the rest of the content stays as it is.
    bool filled = false;
    for (pugi::xml_node c = content.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      pugi::xml_node copy = parent.insert_copy_before(c, sdt);
      pugi::xml_node p = std::string(copy.name()) == "w:p" ? copy : FindDescendant(copy, "w:p");
      if (!filled && p) {
        pugi::xml_node rPr = FindDescendant(p, "w:rPr");
        pugi::xml_document keep;
        if (rPr) keep.append_copy(rPr);
        for (pugi::xml_node r = p.child("w:r"); r;) {
          pugi::xml_node next = r.next_sibling("w:r");
          p.remove_child(r);
          r = next;
        }
        pugi::xml_node run = p.append_child("w:r");
        if (keep.first_child()) run.append_copy(keep.first_child());
        AppendText(run, value);
        filled = true;
      }
    }
    parent.remove_child(sdt);
  }

  void Fill(pugi::xml_node node) {
    std::vector<pugi::xml_node> controls;
    CollectControls(node, controls);
    // Children first, so that a control inside another is replaced before its parent.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) ReplaceControl(*it);
  }
};

DocxWordOutput::DocxWordOutput() : s_(std::make_unique<State>()) {}
DocxWordOutput::~DocxWordOutput() = default;

bool DocxWordOutput::HasDocument() const { return static_cast<bool>(s_->body); }

void DocxWordOutput::Fail(const CString& message) {
  s_->failed = true;
  if (!error_.IsEmpty()) return;
  error_ = message;
  AfxMessageBox(message, MB_OK | MB_ICONERROR);
}

namespace {
// Why a folder takes no temporary file, as the person can put it right: it
// is missing, it is a file, it may not be written; else (a full disk) only
// that the file could not be written.
std::string SpoolFolderReason(const std::string& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  const char* why = "";
  if (status.type() == std::filesystem::file_type::not_found) why = "フォルダが存在しないため、";
  else if (status.type() != std::filesystem::file_type::directory && status.type() != std::filesystem::file_type::none &&
           status.type() != std::filesystem::file_type::unknown)
    why = "フォルダではなくファイルのため、";
  else if (::access(folder.c_str(), W_OK | X_OK) != 0) why = "フォルダに書き込む権限がないため、";
  // Built by appending: g++ 12 takes the temporaries of a chain of + for
  // writes out of bounds (-Warray-bounds).
  std::string reason(why);
  reason.append("一時ファイルに書けません");
  return reason;
}
}  // namespace

void DocxWordOutput::FailSpool() {
  const CString folder = s_->spool ? s_->spool->Folder() : s_->spoolFolder;
  std::string text("Word文書を作れません: ");
  text.append(folder.str()).append("\n").append(SpoolFolderReason(folder.str()));
  Fail(text);
}

void DocxWordOutput::SetTarget(const CString& path) {
  // Only before the spool is made: a document under way stays where it is.
  if (s_->spool) return;
  const std::filesystem::path folder = std::filesystem::path(path.str()).parent_path();
  s_->spoolFolder = CString(folder.empty() ? std::string(".") : folder.string());
}

void DocxWordOutput::OpenTemplate(const CString& path, BOOL) {
  if (s_->failed) return;
  std::string p = path.str();
  std::replace(p.begin(), p.end(), '\\', '/');
  std::string why;
  std::unique_ptr<Template> t = LoadTemplate(p, why);
  if (!t) {
    Fail("Wordテンプレートを開けません: " + p + "\n" + why);
    return;
  }
  if (!s_->body) {
    s_->base = t->parts;
    for (const plat::ZipEntry& e : s_->base)
      if (e.name == kStylesPart) s_->measure = plat::ReadDocxStyleMeasure(e.data);
    s_->out.reset(t->doc);
    pugi::xml_node root = s_->out.child("w:document");
    if (!root.attribute("xmlns:r")) root.append_attribute("xmlns:r") = kRelNs;
    if (!root.attribute("xmlns:wp")) root.append_attribute("xmlns:wp") = kDrawingNs;
    s_->body = root.child("w:body");
    pugi::xml_node sectPr = s_->body.child("w:sectPr");
    if (sectPr) {
      s_->section.append_copy(sectPr);
    } else {
      pugi::xml_node sp = s_->section.append_child("w:sectPr");
      Orient(sp, 1);
    }
    while (s_->body.first_child()) s_->body.remove_child(s_->body.first_child());
    if (!s_->StartSpool()) {
      FailSpool();
      return;
    }
  }
  s_->tpl = std::move(t);
}

void DocxWordOutput::SetField(const CString& name, const CString& text) {
  if (s_->failed) return;
  if (s_->tpl && !s_->tpl->fields.count(name.str())) {
    Fail("Wordテンプレート " + s_->tpl->fileName + " にフィールド「" + name.str() + "」がありません。");
    return;
  }
  s_->fields[name.str()] = plat::WordFieldText(text);
}

void DocxWordOutput::InsertPicture(const CString& name, CBitmap bitmap) {
  if (s_->failed) return;
  if (s_->tpl && !s_->tpl->pictures.count(name.str())) {
    Fail("Wordテンプレート " + s_->tpl->fileName + " に図「" + name.str() + "」の場所がありません。");
    return;
  }
  State::Picture pic{plat::EncodePng(bitmap), bitmap.Width(), bitmap.Height()};
  if (pic.png.empty()) return;
  s_->pending[name.str()] = std::move(pic);
}

void DocxWordOutput::InsertBlock(const CString& name) {
  if (s_->failed || s_->ended) return;
  const std::string& n = name.str();
  if (!s_->tpl) {
    Fail("Wordテンプレートが開かれていません (ブロック「" + n + "」)");
    return;
  }
  auto it = s_->tpl->blocks.find(n);
  if (it == s_->tpl->blocks.end()) {
    if (n == kBlockPageBreak) {
      s_->breakPending = s_->sectionHasContent;
    } else if (n == kBlockSpace2 || n == kBlockSpace3) {
      pugi::xml_document empty;
      s_->Append(empty.append_child("w:p"));
      if (!s_->Spill()) FailSpool();
    } else if (n == kBlockEnd) {
      s_->ended = true;
    } else {
      Fail("Wordテンプレート " + s_->tpl->fileName + " にブロック「" + n + "」がありません。");
    }
    return;
  }
  pugi::xml_node content = it->second;
  // A section block: the pages from here on take its section properties.
  pugi::xml_node sectionPara;
  for (pugi::xml_node c = content.child("w:p"); c; c = c.next_sibling("w:p"))
    if (c.child("w:pPr").child("w:sectPr")) sectionPara = c;
  if (sectionPara) {
    s_->StartSection();
    s_->section.reset();
    s_->section.append_copy(sectionPara.child("w:pPr").child("w:sectPr"));
  }
  for (pugi::xml_node c = content.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (c == sectionPara) {
      pugi::xml_document rest;
      pugi::xml_node p = rest.append_copy(c);
      p.child("w:pPr").remove_child("w:sectPr");
      if (!p.child("w:r")) continue;
      s_->Fill(s_->Append(p));
      continue;
    }
    s_->Fill(s_->Append(c));
  }
  if (n == kBlockEnd) s_->ended = true;
  if (!s_->Spill()) FailSpool();
}

void DocxWordOutput::SetOrientation(int orient) {
  if (s_->failed || !s_->body || (orient != 1 && orient != 2)) return;
  s_->StartSection();
  Orient(s_->SectPr(), orient);
}

void DocxWordOutput::PageSetup(int orient, int top, int bottom, int left, int right, int header, int footer,
                               int gutter) {
  if (s_->failed || !s_->body || (orient != 1 && orient != 2)) return;
  s_->StartSection();
  pugi::xml_node sectPr = s_->SectPr();
  Orient(sectPr, orient);
  pugi::xml_node pgMar = sectPr.child("w:pgMar");
  if (!pgMar) pgMar = sectPr.insert_child_after("w:pgMar", sectPr.child("w:pgSz"));
  const std::pair<const char*, int> values[] = {{"w:top", top},       {"w:bottom", bottom}, {"w:left", left},
                                                {"w:right", right},   {"w:header", header}, {"w:footer", footer},
                                                {"w:gutter", gutter}};
  for (const auto& [attr, v] : values) SetIntAttr(pgMar, attr, std::clamp(v, -31680, 31680));
}

DocxWordOutput::Written DocxWordOutput::WritePackage(CFile& file) const {
  // The body's last child and the last section, finished on a copy, so
  // that the document can still grow after it was written.
  pugi::xml_document doc;
  doc.reset(s_->out);
  pugi::xml_node body = doc.child("w:document").child("w:body");
  s_->EndWithLastSection(body);
  plat::FinishDocxDocument(doc.child("w:document"), s_->measure);
  std::string tail;
  for (pugi::xml_node c = body.first_child(); c; c = c.next_sibling()) tail += SerializeNode(c);
  tail += s_->foot;

  pugi::xml_document rels;
  pugi::xml_document types;
  bool haveRels = false;
  for (const plat::ZipEntry& e : s_->base) {
    if (e.name == kDocumentRels) haveRels = static_cast<bool>(rels.load_buffer(e.data.data(), e.data.size(), kParseFlags));
    if (e.name == kContentTypes) types.load_buffer(e.data.data(), e.data.size(), kParseFlags);
  }
  if (!haveRels || !rels.child("Relationships")) {
    rels.reset();
    rels.append_child("Relationships").append_attribute("xmlns") =
        "http://schemas.openxmlformats.org/package/2006/relationships";
  }
  for (const State::Media& m : s_->media) {
    pugi::xml_node r = rels.child("Relationships").append_child("Relationship");
    r.append_attribute("Id") = m.rid.c_str();
    r.append_attribute("Type") = kImageRel;
    r.append_attribute("Target") = m.part.substr(5).c_str();  // relative to word/
  }
  pugi::xml_node typesRoot = types.child("Types");
  if (!s_->media.empty() && typesRoot) {
    bool havePng = false;
    for (pugi::xml_node d = typesRoot.child("Default"); d; d = d.next_sibling("Default"))
      if (std::string(d.attribute("Extension").value()) == "png") havePng = true;
    if (!havePng) {
      pugi::xml_node d = typesRoot.prepend_child("Default");
      d.append_attribute("Extension") = "png";
      d.append_attribute("ContentType") = "image/png";
    }
  }

  plat::ZipFileWriter zip(file);
  zip.Add(kContentTypes, Serialize(types));
  for (const plat::ZipEntry& e : s_->base) {
    if (e.name == kContentTypes || e.name == kDocumentRels) continue;
    if (e.name != kDocumentPart) {
      zip.Add(e.name, e.data);
    } else if (!zip.AddSpooled(e.name, *s_->spool, tail)) {
      return zip.TooLarge() ? Written::kTooLarge : Written::kSpoolLost;
    }
  }
  zip.Add(kDocumentRels, Serialize(rels));
  for (const State::Media& m : s_->media) zip.Add(m.part, m.png, false);
  if (!zip.Finish()) return Written::kTooLarge;
  return Written::kWhole;
}

std::string DocxWordOutput::Package() const {
  if (s_->failed || !s_->body) return {};
  CMemFile file;
  if (WritePackage(file) != Written::kWhole) return {};
  return file.GetBytes();
}

long DocxWordOutput::SaveAs(const CString& path) {
  if (s_->failed) return 0;
  if (!s_->body) {
    Fail("Wordテンプレートが開かれていません");
    return 0;
  }
  try {
    // Written beside the target and put in its place only when whole.
    CSafeOutFile file(path);
    switch (WritePackage(file)) {
      case Written::kWhole: break;
      case Written::kTooLarge:
        Fail("Word文書が大きすぎるため保存できません (4 GB 以上になります): " + path.str());
        return 0;
      case Written::kSpoolLost:
        Fail("Word文書を保存できません: " + path.str() + "\n一時ファイルを読めません");
        return 0;
    }
    file.Commit();
  } catch (const CFileException& e) {
    Fail("Word文書を保存できません: " + path.str() + "\n" + e.what());
    return 0;
  }
  return 1;
}

void DocxWordOutput::Close() {}
