/*
 * Moves the site block's values between memory and the child elements of one XML node. ReadFour
 * and JoinFour are the two directions of one four-field text, used for the area and the grid, so
 * the order of the array slots is the order in the file. NO_VALUE marks an unset number in memory
 * and turns into an empty field or a left-out element on writing. ReadXML works on the object in
 * place and does not call Init first, so numbers the document lacks stay as they were.
 */
#include "core/section/terrain_xml_site.h"

#include "core/section/terrain_xml_fields.h"
#include "platform/core/xml_node.h"

using namespace terrain_xml;

namespace {

// Four numbers as "a,b,c,d", each in format or empty when unset.
CString JoinFour(const double v[4], const char* format) {
  // The commas are written even around unset values, because ReadFour finds a value by its
  // position: 1, unset, 3, 4 gives "1.000,,3.000,4.000" with "%.3lf".
  return FieldOrEmpty(v[0], format) + "," + FieldOrEmpty(v[1], format) + "," + FieldOrEmpty(v[2], format) + "," +
         FieldOrEmpty(v[3], format);
}

void ReadFour(CXmlNode* site, const char* tag, double v[4]) {
  CStringArray fields;
  if (!site->FindData(tag, &fields)) return;
  for (int i = 0; i < 4; ++i) ScanDoubleField(fields, i, v[i]);
}

}  // namespace

void CZCmnJobSite::Init() {
  m_siteName.Empty();
  m_lineName.Empty();
  m_caseName.Empty();
  m_note.Empty();
  for (CString& c : m_comments) c.Empty();
  m_autoArea = 0;
  m_deltaY = NO_VALUE;
  for (int i = 0; i < 4; ++i) {
    m_area[i] = NO_VALUE;
    m_grid[i] = NO_VALUE;
  }
}

CString CZCmnJobSite::GetComment(int number) const {
  return (number >= 0 && number < kComments) ? m_comments[number] : CString();
}

void CZCmnJobSite::SetComment(int number, const CString& text) {
  if (number >= 0 && number < kComments) m_comments[number] = text;
}

void CZCmnJobSite::GetSiteArea(double& left, double& right, double& bottom, double& top) const {
  left = m_area[0];
  right = m_area[1];
  bottom = m_area[2];
  top = m_area[3];
}

void CZCmnJobSite::SetSiteArea(double left, double right, double bottom, double top) {
  m_area[0] = left;
  m_area[1] = right;
  m_area[2] = bottom;
  m_area[3] = top;
}

void CZCmnJobSite::GetSiteGrid(double& g0, double& g1, double& g2, double& g3) const {
  g0 = m_grid[0];
  g1 = m_grid[1];
  g2 = m_grid[2];
  g3 = m_grid[3];
}

void CZCmnJobSite::SetSiteGrid(double g0, double g1, double g2, double g3) {
  m_grid[0] = g0;
  m_grid[1] = g1;
  m_grid[2] = g2;
  m_grid[3] = g3;
}

void CZCmnJobSite::GetSiteAutoGrid(int& flag, double& deltaY) const {
  // SetSiteAutoGrid stores the flag as given, and it is reduced here and in WriteXML: a stored 5
  // is reported as 1.
  flag = m_autoArea != 0 ? 1 : 0;
  deltaY = m_deltaY;
}

void CZCmnJobSite::SetSiteAutoGrid(int flag, double deltaY) {
  m_autoArea = flag;
  m_deltaY = deltaY;
}

void CZCmnJobSite::ReadXML(CXmlNode* site) {
  if (!site) return;
  site->FindData("SITE_NAME", &m_siteName);
  site->FindData("LINE_NAME", &m_lineName);
  site->FindData("CASE_NAME", &m_caseName);
  site->FindData("NOTE", &m_note);
  if (CXmlNode* list = site->FindTag("COMMENT_LIST")) {
    int n = 0;
    // The index n advances on COMMENT elements only, so other children take no slot, and the loop
    // stops once the array is full.
    for (CXmlNode* c = list->GetFirstChild(); c && n < kComments; c = list->GetNextChild())
      if (c->GetTag() == "COMMENT") m_comments[n++] = c->GetDataWord();
  }
  ReadFour(site, "AREA", m_area);
  ReadFour(site, "GRID", m_grid);
  ReadIntData(site, "AUTOAREA", m_autoArea);
  ReadDoubleData(site, "DELTAY", m_deltaY);
}

void CZCmnJobSite::WriteXML(CXmlNode* site) const {
  if (!site) return;
  site->AddNodeData("SITE_NAME", m_siteName);
  site->AddNodeData("LINE_NAME", m_lineName);
  site->AddNodeData("CASE_NAME", m_caseName);
  site->AddNodeData("NOTE", m_note);
  CXmlNode* list = site->AddNodeTag("COMMENT_LIST");
  // Empty comments are written too, since ReadXML numbers them by position; leaving out an empty
  // comment 2 would turn comment 3 into 2.
  for (const CString& c : m_comments) list->AddNodeData("COMMENT", c);
  site->AddNodeData("AREA", JoinFour(m_area, "%.3lf"));
  site->AddNodeData("GRID", JoinFour(m_grid, "%.1lf"));
  site->AddNodeData("AUTOAREA", CString(m_autoArea != 0 ? "1" : "0"));
  if (m_deltaY != NO_VALUE) site->AddNodeData("DELTAY", m_deltaY, "%.1lf");
}
