// The common terrain document: one slope cross-section as exchanged with
// other programs in the "TAVIR共通地形データ(XML形式)" file. It holds the writing
// application's texts, the site block, the shared vertex list, the features
// and the design conditions, and reads and writes the whole file.
//
// The file is Shift_JIS XML under the root TAVIR_APP_COMMON_DATASTRUCTURE; it
// is always written as version 1.40 and read in every version from 1.00 on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/section/terrain_xml_condition.h"
#include "core/section/terrain_xml_feature.h"
#include "core/section/terrain_xml_site.h"
#include "core/section/terrain_xml_vertex.h"
#include "platform/core/cstring.h"

class CWnd;
class CXmlNode;

class CZCmnStructure {
 public:
  // The file's title as the user sees it.
  static constexpr const char* kFileTitle = "TAVIR共通地形データ(XML形式)";
  static constexpr const char* kRootTag = "TAVIR_APP_COMMON_DATASTRUCTURE";
  // The version this program writes, times 100; also the read version of a
  // document that has read nothing, or a file that gives no readable version.
  static constexpr int kCurrentVersion = 140;
  // Files the reader refuses as not terrain data: a larger file, or one with
  // more elements, is far beyond any cross-section.
  static constexpr std::uint64_t kMaxFileBytes = 32u * 1024u * 1024u;
  static constexpr int kMaxElements = 500000;

  CZCmnStructure() { Init(); }
  virtual ~CZCmnStructure() = default;
  CZCmnStructure(const CZCmnStructure&) = delete;
  CZCmnStructure& operator=(const CZCmnStructure&) = delete;

  // Empties the path, the application texts, the site, the vertices and the
  // features and sets the read version to 140. The conditions are kept.
  void Init();

  // Vertices.
  void RemoveVertex() { m_vertices.clear(); }
  int GetSizeVertex() const { return static_cast<int>(m_vertices.size()); }
  // Appends a copy; returns its position.
  int AddNewVertex(const CZCmnVertex& vertex);
  // The vertex at position, or null outside the list.
  CZCmnVertex* GetAtVertex(int position) const;

  // Features.
  void RemoveFeature() { m_features.clear(); }
  int GetSizeFeature() const { return static_cast<int>(m_features.size()); }
  // Appends a deep copy; returns its position.
  int AddNewFeature(const CZCmnFeature& feature);
  // The feature at position, or null outside the list.
  CZCmnFeature* GetAtFeature(int position) const;

  // Builds the shared vertex list from the features' shapes: each point (the
  // shape's own x and y) becomes a vertex the first time it occurs and every
  // shape takes its vertex's position as its number. Points closer than
  // 0.0001 in x and in y are one vertex.
  void MakeVertex();
  // Position of the first vertex within 0.0001 of (x, y) in x and in y, or -1.
  int FindSameXY(double x, double y) const;

  void GetSite(CZCmnJobSite& site) const { site = m_site; }
  void SetSite(const CZCmnJobSite& site) { m_site = site; }
  void GetCond(CZCmnCondition& cond) const { cond = m_cond; }
  void SetCond(const CZCmnCondition& cond) { m_cond = cond; }

  // The writing application's title, version text and subtitle.
  void SetApp(const CString& name, const CString& version, const CString& note);
  const CString& GetAppName() const { return m_appName; }
  const CString& GetAppVersion() const { return m_appVersion; }
  const CString& GetAppNote() const { return m_appNote; }

  // The file last read or written.
  const CString& GetXmlFile() const { return m_xmlFile; }
  // FILE_VERSION of the file last read, times 100 (140 when nothing was read).
  int GetReadVersion() const { return m_readVersion; }

  // Reads the file at path. A file that is not terrain data (not readable as
  // XML, not CP932, text in another declared encoding, too large, or another
  // root element) shows the message
  // "TAVIR共通地形データ(XML形式) に対応したデータではありません。" and returns
  // false; the document is then unchanged. A file that cannot be opened raises
  // CFileException, the document unchanged. The conditions of a file without
  // COND are those the document held before.
  bool ReadXMLDirect(const CString& path);
  // Asks for a file in an open dialog starting in folder, then reads it as
  // ReadXMLDirect does. False when cancelled, refused or not readable (with
  // a message); the document is then unchanged.
  bool ReadXML(const CString& folder, CWnd* parent);
  // Asks for a name in a save dialog proposing basePath + ".xml", then
  // writes. False when cancelled or not written (with a message).
  bool WriteXML(const CString& basePath, CWnd* parent);
  // ReadXMLDirect of the file's bytes; the file last read stays as it was.
  bool ReadXMLBytes(const std::string& bytes);
  // Writes the document to path as version 1.40 (through a temporary file,
  // so a failure keeps the old file) and remembers the path. A file that
  // cannot be written raises CFileException.
  void WriteXMLDirect(const CString& path);

  // The bytes WriteXMLDirect writes.
  std::string ToBytes() const;

 private:
  // Fills this fresh document from a parsed tree; false for another root.
  bool ReadTree(CXmlNode* root);
  void BuildTree(CXmlNode* root) const;
  void Swap(CZCmnStructure& other);

  CString m_xmlFile;
  int m_readVersion = kCurrentVersion;
  CString m_appName;
  CString m_appVersion;
  CString m_appNote;
  CZCmnJobSite m_site;
  std::vector<std::unique_ptr<CZCmnVertex>> m_vertices;
  std::vector<std::unique_ptr<CZCmnFeature>> m_features;
  CZCmnCondition m_cond;
};
