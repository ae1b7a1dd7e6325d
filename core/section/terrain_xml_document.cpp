#include "core/section/terrain_xml_document.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "core/section/terrain_xml_fields.h"
#include "platform/core/xml_node.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"

using namespace terrain_xml;

namespace {

const char* const kNotTerrainData = "TAVIR共通地形データ(XML形式) に対応したデータではありません。";

// The refusal of a file beyond one of the reader's limits names the limit.
enum class LimitPassed { None, FileBytes, Tags, Depth };
CString NotTerrainData(LimitPassed limit) {
  CString text = kNotTerrainData;
  switch (limit) {
    case LimitPassed::FileBytes:
      text += Format("\n(ファイルの大きさが上限の %d MB を超えています)",
                     CZCmnStructure::kMaxFileBytes / (1024u * 1024u));
      break;
    case LimitPassed::Tags:
      text += Format("\n(タグの数が上限の %d を超えています)", CZCmnStructure::kMaxElements);
      break;
    case LimitPassed::Depth:
      text += Format("\n(要素の入れ子が上限の %d 段を超えています)", CXmlNode::kMaxDepth);
      break;
    case LimitPassed::None:
      break;
  }
  return text;
}

// The bytes of the file at path, or false when it is larger than maxBytes.
// A file that cannot be opened raises CFileException.
bool ReadBounded(const CString& path, std::uint64_t maxBytes, std::string& bytes) {
  CInFile file(path);
  if (file.GetLength() > maxBytes) return false;
  bytes.assign(static_cast<size_t>(file.GetLength()), '\0');
  const size_t got = bytes.empty() ? 0 : file.Read(bytes.data(), bytes.size());
  bytes.resize(got);
  return true;
}

// FILE_VERSION times 100, truncated toward zero; false when the text holds no
// number or one whose hundredfold is no int.
bool VersionFromText(const CString& text, int& version) {
  double v = 0.0;
  if (!ScanDouble(text, v)) return false;
  const double hundred = std::trunc(v * 100.0);
  if (!(hundred >= static_cast<double>(INT_MIN) && hundred <= static_cast<double>(INT_MAX))) return false;
  version = static_cast<int>(hundred);
  return true;
}

// True when the bytes are text of another encoding that would be misread as
// Shift_JIS: they begin with the UTF-8 byte-order mark, or their declaration
// names an encoding outside the Shift_JIS family, and they hold bytes beyond
// ASCII. (A file of plain ASCII reads the same in any of these encodings.)
bool IsForeignEncoding(std::string_view bytes) {
  bool foreign = false;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    foreign = true;
    bytes.remove_prefix(3);
  }
  const size_t start = bytes.find_first_not_of(" \t\r\n");
  if (start != std::string_view::npos && bytes.substr(start, 5) == "<?xml") {
    const std::string_view decl = bytes.substr(start, bytes.find("?>", start) - start);
    const size_t key = decl.find("encoding");
    const size_t quote = key == std::string_view::npos ? key : decl.find_first_of("\"'", key);
    if (quote != std::string_view::npos) {
      const size_t close = decl.find(decl[quote], quote + 1);
      if (close != std::string_view::npos) {
        std::string name(decl.substr(quote + 1, close - quote - 1));
        for (char& c : name) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        static const char* const kShiftJis[] = {"shift_jis", "shift-jis", "sjis",   "x-sjis",     "cp932",
                                                "ms932",     "windows-31j", "ms_kanji", "csshiftjis"};
        foreign = std::find(std::begin(kShiftJis), std::end(kShiftJis), name) == std::end(kShiftJis);
      }
    }
  }
  return foreign &&
         std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

void CZCmnStructure::Init() {
  m_xmlFile.Empty();
  m_readVersion = kCurrentVersion;
  m_appName.Empty();
  m_appVersion.Empty();
  m_appNote.Empty();
  m_site.Init();
  RemoveVertex();
  RemoveFeature();
}

int CZCmnStructure::AddNewVertex(const CZCmnVertex& vertex) {
  m_vertices.push_back(std::make_unique<CZCmnVertex>(vertex));
  return GetSizeVertex() - 1;
}

CZCmnVertex* CZCmnStructure::GetAtVertex(int position) const {
  if (position < 0 || position >= GetSizeVertex()) return nullptr;
  return m_vertices[static_cast<size_t>(position)].get();
}

int CZCmnStructure::AddNewFeature(const CZCmnFeature& feature) {
  m_features.push_back(std::make_unique<CZCmnFeature>(feature));
  return GetSizeFeature() - 1;
}

CZCmnFeature* CZCmnStructure::GetAtFeature(int position) const {
  if (position < 0 || position >= GetSizeFeature()) return nullptr;
  return m_features[static_cast<size_t>(position)].get();
}

int CZCmnStructure::FindSameXY(double x, double y) const {
  for (int i = 0; i < GetSizeVertex(); ++i) {
    const CZCmnVertex& v = *m_vertices[static_cast<size_t>(i)];
    if (std::fabs(v.GetX() - x) < 0.0001 && std::fabs(v.GetY() - y) < 0.0001) return i;
  }
  return -1;
}

void CZCmnStructure::MakeVertex() {
  RemoveVertex();
  for (const auto& feature : m_features) {
    for (int i = 0; i < feature->GetSizeShape(); ++i) {
      CZCmnShape* shape = feature->GetAtShape(i);
      const int found = FindSameXY(shape->GetVertexX(), shape->GetVertexY());
      if (found >= 0) {
        shape->SetVertexNum(found);
      } else {
        shape->SetVertexNum(GetSizeVertex());
        AddNewVertex(shape->GetVertex());
      }
    }
  }
}

void CZCmnStructure::SetApp(const CString& name, const CString& version, const CString& note) {
  m_appName = name;
  m_appVersion = version;
  m_appNote = note;
}

void CZCmnStructure::Swap(CZCmnStructure& other) {
  std::swap(m_xmlFile, other.m_xmlFile);
  std::swap(m_readVersion, other.m_readVersion);
  std::swap(m_appName, other.m_appName);
  std::swap(m_appVersion, other.m_appVersion);
  std::swap(m_appNote, other.m_appNote);
  std::swap(m_site, other.m_site);
  m_vertices.swap(other.m_vertices);
  m_features.swap(other.m_features);
  std::swap(m_cond, other.m_cond);
}

bool CZCmnStructure::ReadTree(CXmlNode* root) {
  if (root->GetTag() != kRootTag) return false;

  // A file without a readable FILE_VERSION keeps the current version: its
  // blocks are read as they stand, and neither conversion of the old
  // versions (case name from line name, geology name from name) touches them.
  CString text;
  if (root->FindData("FILE_VERSION", &text)) VersionFromText(text, m_readVersion);

  if (CXmlNode* app = root->FindTag("APPLICATION")) {
    app->FindData("APP_NAME", &m_appName);
    app->FindData("APP_VER", &m_appVersion);
    app->FindData("NOTE", &m_appNote);
  }

  if (CXmlNode* site = root->FindTag("SITE")) {
    m_site.ReadXML(site);
    if (m_readVersion == 100) m_site.SetCaseName(m_site.GetLineName());
  }

  if (CXmlNode* list = root->FindTag("VERTEX_LIST")) {
    for (CXmlNode* c = list->GetFirstChild(); c; c = list->GetNextChild()) {
      if (c->GetTag() != "VERTEX") continue;
      CZCmnVertex vertex;
      vertex.ReadXML(c);
      AddNewVertex(vertex);
    }
  }

  // The first FEATURE in the tree and each later sibling of it named FEATURE.
  // The siblings are walked with their parent's cursor, which reading a
  // feature does not move (it searches only inside the feature).
  if (CXmlNode* first = root->FindTag("FEATURE")) {
    CXmlNode* parent = first->GetParent();
    CXmlNode* f = first;
    if (parent) {
      for (f = parent->GetFirstChild(); f && f != first; f = parent->GetNextChild()) {
      }
    }
    for (; f; f = parent ? parent->GetNextChild() : nullptr) {
      if (f->GetTag() != "FEATURE") continue;
      auto feature = std::make_unique<CZCmnFeature>();
      feature->ReadXML(f);
      if (m_readVersion < 120) feature->SetGeology(feature->GetName());
      m_features.push_back(std::move(feature));
    }
  }

  if (CXmlNode* cond = root->FindTag("COND")) m_cond.ReadXML(cond);
  return true;
}

bool CZCmnStructure::ReadXMLDirect(const CString& path) {
  std::string bytes;
  if (!ReadBounded(path, kMaxFileBytes, bytes)) {
    AfxMessageBox(NotTerrainData(LimitPassed::FileBytes), MB_OK);
    return false;
  }
  if (!ReadXMLBytes(bytes)) return false;
  m_xmlFile = path;
  return true;
}

bool CZCmnStructure::ReadXMLBytes(const std::string& bytes) {
  LimitPassed limit = LimitPassed::None;
  bool ok = bytes.size() <= kMaxFileBytes;
  if (!ok) limit = LimitPassed::FileBytes;
  // Every element costs a node: refuse before parsing what no cross-section
  // comes near. Tags are counted (a start and an end tag each, for an
  // element with text).
  if (ok && std::count(bytes.begin(), bytes.end(), '<') > kMaxElements) {
    ok = false;
    limit = LimitPassed::Tags;
  }
  ok = ok && !IsForeignEncoding(bytes);

  CXmlNode root(nullptr);
  bool tooDeep = false;
  ok = ok && root.ReadXmlBytes(bytes, &tooDeep) == 1;
  if (tooDeep) limit = LimitPassed::Depth;

  // Read into a fresh document and take it over only when it is complete, so
  // a refused file leaves this one as it was. The conditions start from this
  // document's: a file without COND keeps them.
  CZCmnStructure fresh;
  fresh.m_cond = m_cond;
  ok = ok && fresh.ReadTree(&root);
  if (!ok) {
    AfxMessageBox(NotTerrainData(limit), MB_OK);
    return false;
  }
  fresh.m_xmlFile = m_xmlFile;
  Swap(fresh);
  return true;
}

void CZCmnStructure::BuildTree(CXmlNode* root) const {
  root->SetTag(kRootTag, 1);
  root->AddNodeData("FILE_VERSION", 1.4, "%.2lf");

  CXmlNode* app = root->AddNodeTag("APPLICATION");
  app->AddNodeData("APP_NAME", m_appName);
  app->AddNodeData("APP_VER", m_appVersion);
  app->AddNodeData("NOTE", m_appNote);

  m_site.WriteXML(root->AddNodeTag("SITE"));

  CXmlNode* list = root->AddNodeTag("VERTEX_LIST");
  for (const auto& v : m_vertices) v->WriteXML(list);

  for (const auto& f : m_features) f->WriteXML(root);

  m_cond.WriteXML(root->AddNodeTag("COND"));
}

std::string CZCmnStructure::ToBytes() const {
  CXmlNode root(nullptr);
  BuildTree(&root);
  return root.ToBytes();
}

void CZCmnStructure::WriteXMLDirect(const CString& path) {
  CXmlNode root(nullptr);
  BuildTree(&root);
  root.FileSave(path);
  m_xmlFile = path;
}
