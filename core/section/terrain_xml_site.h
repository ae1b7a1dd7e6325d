// The site block of the common terrain document: the site, line and case
// names, a note, ten comments, the drawing area, the grid and the automatic
// area flag with its delta Y.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/cstring.h"

class CXmlNode;

class CZCmnJobSite {
 public:
  static constexpr int kComments = 10;

  CZCmnJobSite() { Init(); }
  virtual ~CZCmnJobSite() = default;
  CZCmnJobSite(const CZCmnJobSite&) = default;
  CZCmnJobSite& operator=(const CZCmnJobSite&) = default;

  // Empty texts, automatic-area flag 0, every number unset.
  void Init();

  const CString& GetSiteName() const { return m_siteName; }
  void SetSiteName(const CString& s) { m_siteName = s; }
  const CString& GetLineName() const { return m_lineName; }
  void SetLineName(const CString& s) { m_lineName = s; }
  const CString& GetCaseName() const { return m_caseName; }
  void SetCaseName(const CString& s) { m_caseName = s; }
  const CString& GetSiteNote() const { return m_note; }
  void SetSiteNote(const CString& s) { m_note = s; }

  // Comments 0 to 9; another number gives an empty text, or is ignored.
  CString GetComment(int number) const;
  void SetComment(int number, const CString& text);

  // The area in the order left, right, bottom, top.
  void GetSiteArea(double& left, double& right, double& bottom, double& top) const;
  void SetSiteArea(double left, double right, double bottom, double top);
  // The grid, in the order of the design case's grid setter.
  void GetSiteGrid(double& g0, double& g1, double& g2, double& g3) const;
  void SetSiteGrid(double g0, double g1, double g2, double g3);
  // The flag as 1 when nonzero, else 0, and delta Y.
  void GetSiteAutoGrid(int& flag, double& deltaY) const;
  void SetSiteAutoGrid(int flag, double deltaY);

  // Reads the elements of SITE; absent texts give empty ones, absent or
  // unreadable numbers keep their values.
  void ReadXML(CXmlNode* site);
  // Writes the elements into SITE in the file's order.
  void WriteXML(CXmlNode* site) const;

 private:
  CString m_siteName;
  CString m_lineName;
  CString m_caseName;
  CString m_note;
  CString m_comments[kComments];
  int m_autoArea = 0;
  double m_deltaY = NO_VALUE;
  double m_area[4] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
  double m_grid[4] = {NO_VALUE, NO_VALUE, NO_VALUE, NO_VALUE};
};
