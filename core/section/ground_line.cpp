// Ground line: its stratum polygons, the flag texts of its vertices,
// persistence, copy, reversal and drawing.
#include "core/section/ground_line.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/case/view_inf.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_array.h"
#include "core/section/stratum_poly.h"
#include "platform/core/archive.h"
#include "platform/core/cp932.h"
#include "platform/core/dc.h"
#include "platform/core/gdi.h"

namespace {

// A ground line's polygons hold stratum polygons only; a ground line nested
// inside them is a corrupt or hostile file. Bounding the nesting keeps such a
// file from exhausting the stack.
int g_loadDepth = 0;
// Up to four reads may be open at once. The guard of a fifth finds g_loadDepth at 4 and throws.
constexpr int kMaxLoadDepth = 4;

struct LoadDepthGuard {
  LoadDepthGuard() {
    // The test comes before the increment because a constructor that throws gets no destructor
    // call; counting first would leave g_loadDepth one too high for the rest of the run.
    if (g_loadDepth >= kMaxLoadDepth) CArchive::ThrowBadSchema("ground lines nested too deeply");
    ++g_loadDepth;
  }
  ~LoadDepthGuard() { --g_loadDepth; }
  LoadDepthGuard(const LoadDepthGuard&) = delete;
  LoadDepthGuard& operator=(const LoadDepthGuard&) = delete;
};

}  // namespace

CSpTikei::CSpTikei() { m_name = "地形"; }

CSpTikei::~CSpTikei() { delete m_pTisoPolyArray; }

// ---- Polygons ----

void CSpTikei::SetPolyArray(CShapeArray* polygons) {
  // The line takes ownership of the array, and null just clears it. Without this test, passing in
  // the array already held would delete it and then keep the dangling pointer.
  if (polygons == m_pTisoPolyArray) return;
  delete m_pTisoPolyArray;
  m_pTisoPolyArray = polygons;
}

void CSpTikei::EmptyTisoPoly() {
  delete m_pTisoPolyArray;
  m_pTisoPolyArray = nullptr;
}

// Carries stratum ids over by position: an inner point of each own polygon is looked up among the
// polygons of other, and the id found there is taken. A polygon without a valid inner point or
// without a match keeps its id.
void CSpTikei::SetIDtoTiso(CSpTikei* other) {
  if (!other || !m_pTisoPolyArray || !other->m_pTisoPolyArray) return;
  for (CShape* shape : *m_pTisoPolyArray) {
    auto* own = dynamic_cast<CSpTisoPoly*>(shape);
    if (!own) continue;
    CDPoint inner = own->CalcInnerPoint();
    if (!inner.IsValidPoint()) continue;
    auto* found = dynamic_cast<CSpTisoPoly*>(other->m_pTisoPolyArray->FindPolygon(&inner));
    if (found) own->m_tisoId = found->m_tisoId;
  }
}

// An id of -1 counts as undefined; one polygon with a different id is enough for true.
bool CSpTikei::IsDefinedTisoID() const {
  if (!m_pTisoPolyArray) return false;
  for (CShape* shape : *m_pTisoPolyArray) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(shape);
    if (poly && poly->m_tisoId != -1) return true;
  }
  return false;
}

double CSpTikei::GetHkAngle(CDPoint* p, int mode) { return GetR_Angle(p, mode); }

// ---- Flag texts ----

void CSpTikei::SetHataage(int index, const CString& text) {
  if (index < 0) return;
  // The list grows only as far as the highest index set, so it can be shorter than the vertex
  // list; GetHataage answers an empty text beyond its end.
  m_hataage.SetAtGrow(index, text);
}

CString CSpTikei::GetHataage(int index) const {
  if (index < 0 || index >= m_hataage.GetSize()) return "";
  return m_hataage.GetAt(index);
}

// ---- Validation, copy, reversal ----

void CSpTikei::ChangeValid() {
  CShape::ChangeValid();
  if (!m_pTisoPolyArray) return;
  for (CShape* shape : *m_pTisoPolyArray) {
    if (shape) shape->ChangeValid();
  }
}

CShape* CSpTikei::Copy() {
  auto copy = std::make_unique<CSpTikei>();
  copy->m_name = m_name;
  copy->CopyPoints(this);
  // The polygons need an array of their own, since each line deletes its array on destruction.
  if (m_pTisoPolyArray) copy->m_pTisoPolyArray = m_pTisoPolyArray->Copy();
  copy->m_hataage.Copy(m_hataage);
  return copy.release();
}

void CSpTikei::Reverse() {
  CShape::Reverse();
  const int n = GetSize();
  // A shorter flag list reads as empty texts up to the last vertex.
  if (m_hataage.GetSize() > 0 && m_hataage.GetSize() < n) m_hataage.SetSize(n);
  // After the padding above, this is true only for an empty list, which has nothing to swap.
  if (m_hataage.GetSize() < n) return;
  // Flags follow their vertices: with n = 5, flags 0 and 4 and flags 1 and 3 change places and
  // flag 2 stays. Flags from index n on are not moved.
  for (int i = 0; i < n / 2; ++i) {
    CString t = m_hataage.GetAt(i);
    m_hataage.SetAt(i, m_hataage.GetAt(n - 1 - i));
    m_hataage.SetAt(n - 1 - i, t);
  }
}

// ---- Persistence ----

void CSpTikei::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CShape::Serialize(ar);
    ar << static_cast<std::int32_t>(m_pTisoPolyArray ? 1 : 0);
    if (m_pTisoPolyArray) m_pTisoPolyArray->Serialize(ar);
    m_hataage.Serialize(ar);
    return;
  }
  // Reading must follow the order of the storing branch. Polygons and flag texts go into locals
  // and replace the old ones only after the last read, so a throw before that leaves the old ones
  // in place.
  LoadDepthGuard guard;
  CShape::Serialize(ar);
  std::int32_t present = 0;
  ar >> present;
  if (present != 0 && present != 1) CArchive::ThrowBadSchema("ground line: bad polygon flag");
  std::unique_ptr<CShapeArray> polygons;
  if (present) {
    polygons = std::make_unique<CShapeArray>();
    polygons->Serialize(ar);
  }
  CStringArray texts;
  texts.Serialize(ar);
  if (polygons) {
    for (CShape* shape : *polygons) {
      if (shape) shape->CalcInnerPoint();
    }
  }
  SetPolyArray(polygons.release());
  m_hataage.Copy(texts);
}

// ---- Drawing ----

void CSpTikei::Draw(ViewInf* view, int selected, int a, int b, int nameFlag) {
  if (!view || !view->m_pDC) return;
  // Without polygons, or when selected is 1, the line itself is drawn; otherwise the polygons
  // stand in for it unless highlighting is on. The flags come last, on top of either.
  if (!m_pTisoPolyArray || selected == 1) {
    CShape::Draw(view, selected, a, b, 1);
  } else if (CShape::GetShowHilight()) {
    CShape::Draw(view, 0, a, b, 1);
  } else {
    view->m_pDC->SetTextColor(RGB(0, 0, 0));
    m_pTisoPolyArray->Draw(view, false, -1, -1, 1);
    if (nameFlag == 1) m_pTisoPolyArray->DrawName(view);
  }
  DrawHataage(view);
}

void CSpTikei::DrawHataage(ViewInf* view) {
  if (!view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  // Turns the vertical offsets and the text slope round for printing: with p.y = 100 the pole ends
  // at 80 on screen and at 120 in print.
  const int d = view->m_bPrint ? -1 : 1;
  const int m = view->GetFontMultiple();
  const double angle = 30.0 / 180.0 * 3.1415926536;
  const double cosA = std::cos(angle);
  const double sinA = std::sin(angle);
  CFont font;
  font.CreateFont(12 * m, 6 * m, d * 300, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  CFont* oldFont = dc->SelectObject(&font);
  const UINT oldAlign = dc->SetTextAlign(TA_BASELINE);
  const COLORREF oldColor = dc->SetTextColor(RGB(255, 0, 0));
  const int n = GetSize() < m_hataage.GetSize() ? GetSize() : m_hataage.GetSize();
  for (int i = 0; i < n; ++i) {
    const CString& text = m_hataage.GetAt(i);
    const CDPoint* v = GetAt(i);
    if (text.IsEmpty() || !v->IsValidPoint()) continue;
    const CPoint p = view->LPtoDP(v);
    // The leader is as long as the text: its width in Shift-JIS bytes.
    const double w = 6.0 * m * SjisLength(text.str());
    const int poleY = p.y - 20 * d;
    dc->MoveTo(p.x, p.y);
    dc->LineTo(p.x, poleY);
    // With m = 1 and a text of 4 bytes, w is 24, so the leader ends 21 to the right of the pole
    // top and 12 beyond it, along the 30 degree slope of the font (300 tenths).
    dc->LineTo(static_cast<int>(std::lround(p.x + w * cosA)), static_cast<int>(std::lround(poleY - w * sinA * d)));
    dc->TextOut(p.x, p.y - 22 * d, text);
  }
  dc->SetTextColor(oldColor);
  dc->SetTextAlign(oldAlign);
  // The old font goes back in first, because a GDI font must not be deleted while a device context
  // has it selected.
  dc->SelectObject(oldFont);
  font.DeleteObject();
}

void CSpTikei::DrawHasen(ViewInf* view) {
  if (GetSize() == 0 || !view || !view->m_pDC) return;
  CDC* dc = view->m_pDC;
  CPen pen(PS_DASH, 1, RGB(0, 0, 0));
  CPen* old = dc->SelectObject(&pen);
  // An invalid vertex breaks the dashed line: A, B, invalid, C, D gives the strokes A-B and C-D,
  // as the next valid vertex only moves the pen.
  bool lifted = true;
  for (CDPoint* v : m_points) {
    if (!v->IsValidPoint()) {
      lifted = true;
      continue;
    }
    const CPoint p = view->LPtoDP(v);
    if (lifted) {
      dc->MoveTo(p);
      lifted = false;
    } else {
      dc->LineTo(p);
    }
  }
  dc->SelectObject(old);
  pen.DeleteObject();
}
