// Stratum polygon: persistence, property access, copy and drawing.
#include "core/section/stratum_poly.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/geometry/library_globals.h"
#include "platform/core/archive.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

int CSpTisoPoly::m_bShowName = 1;

CSpTisoPoly::CSpTisoPoly() { m_name = "地層"; }

CSpTisoPoly::~CSpTisoPoly() = default;

void CSpTisoPoly::Serialize(CArchive& ar) {
  const bool withId = _talGetDocVer() > 699;
  CShape::Serialize(ar);
  m_prop.Serialize(ar);
  if (!withId) return;
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(m_tisoId) << static_cast<std::int32_t>(m_bGyaku);
    return;
  }
  std::int32_t id = -1;
  std::int32_t gyaku = 0;
  ar >> id >> gyaku;
  m_tisoId = id;
  m_bGyaku = gyaku;
}

void CSpTisoPoly::SetProperty(CShape* source) {
  if (!source || source->WhatKind() != SHAPE_STRATUM_POLY) return;
  auto* poly = dynamic_cast<CSpTisoPoly*>(source);
  if (!poly) return;
  CShape::SetProperty(source);
  m_prop.Copy(&poly->m_prop);
}

CShape* CSpTisoPoly::Copy() {
  // A copy whose points run out of memory is not left behind.
  auto copy = std::make_unique<CSpTisoPoly>();
  copy->m_name = m_name;
  copy->CopyPoints(this);
  copy->SetProperty(this);
  copy->m_innerPoint = m_innerPoint;
  copy->m_tisoId = m_tisoId;
  copy->m_bGyaku = m_bGyaku;
  return copy.release();
}

CString CSpTisoPoly::GetPropString(int index) const {
  switch (index) {
    case TISO_PROP_NAME: return m_prop.m_name;
    case TISO_PROP_SOIL_NAME: return m_prop.m_soilName;
    default: return "";
  }
}

double CSpTisoPoly::GetPropValue(int index) const {
  switch (index) {
    case TISO_PROP_GAMMA_T: return m_prop.m_gammaT;
    case TISO_PROP_GAMMA_SAT: return m_prop.m_gammaSat;
    case TISO_PROP_PHI: return m_prop.m_phi;
    case TISO_PROP_C: return m_prop.m_c;
    case TISO_PROP_COEF_K: return m_prop.m_coefK;
    case TISO_PROP_BASE_LEVEL: return m_prop.m_baseLevel;
    case TISO_PROP_C0: return m_prop.m_c0;
    default: return 0.0;
  }
}

int CSpTisoPoly::GetPropInt(int index) const {
  return index == TISO_PROP_EST_CLASS ? m_prop.m_estClass : -1;
}

void CSpTisoPoly::Draw(ViewInf* view, int /*selected*/, int /*a*/, int /*b*/, int /*mode*/) {
  if (GetSize() == 0 || !view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  std::vector<CPoint> pts;
  pts.reserve(static_cast<size_t>(GetSize()));
  for (CDPoint* p : m_points) pts.push_back(view->LPtoDP(p));
  CBrush brush(m_prop.m_color);
  CBrush* oldBrush = dc->SelectObject(&brush);
  CGdiObject* oldPen = dc->SelectStockObject(BLACK_PEN);
  dc->Polygon(pts.data(), static_cast<int>(pts.size()));
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
  brush.DeleteObject();
}

void CSpTisoPoly::DrawName(ViewInf* view) {
  if (!m_bShowName || !view || !view->m_pDC) return;
  if (!m_innerPoint.IsValidPoint() || m_prop.m_name.IsEmpty()) return;
  CDC* dc = view->m_pDC;
  const int m = view->GetFontMultiple();
  CFont font;
  font.CreateFont(12 * m, 6 * m, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  CFont* oldFont = dc->SelectObject(&font);
  UINT oldAlign = dc->SetTextAlign(TA_CENTER | TA_TOP);
  CPoint at = view->LPtoDP(&m_innerPoint);
  // Half the text height above the point, so the text is centred on it; the
  // printer's y axis points up.
  at.y += view->IsPrinting() ? 6 * m : -6 * m;
  // Among the labels of the drawing, written once its members' numbers and
  // slip letters are and clear of them; in its own stratum, or left out
  // where the labels leave it no room there.
  std::vector<CPoint> region;
  region.reserve(static_cast<size_t>(GetSize()));
  for (CDPoint* p : m_points) region.push_back(view->LPtoDP(p));
  WriteViewLabelWithin(view, dc, at, m_prop.m_name, region);
  dc->SetTextAlign(oldAlign);
  dc->SelectObject(oldFont);
  font.DeleteObject();
}
