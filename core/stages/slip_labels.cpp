#include "core/stages/slip_labels.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/geometry/arc.h"
#include "core/geometry/dpoint.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "platform/core/dc.h"
#include "platform/core/no_value.h"

namespace {
// The surface as its working surface draws it, in world points along it:
// its arcs in 64 chords each.
std::vector<CDPoint> DrawnPoints(CSpSuberi* surface) {
  std::vector<CDPoint> out;
  const std::unique_ptr<CSpSuberiWork> work(surface->CreateDrawObj());
  if (!work) return out;
  constexpr int kArcChords = 64;
  for (int i = 0; i < work->GetSize(); ++i) {
    if (const CArc* arc = work->GetArcFromPointIndex(i)) {
      for (int k = 0; k <= kArcChords; ++k) out.push_back(arc->GetMid(static_cast<double>(k) / kArcChords));
    } else if (work->GetAt(i)->IsValidPoint()) {
      out.push_back(*work->GetAt(i));
    }
  }
  return out;
}

// Whether the points run one way across the page all along (each no
// further back than a hair from the one before).
bool OneWayAcross(const std::vector<CDPoint>& points) {
  constexpr double kHair = 1e-6;
  bool right = true, left = true;
  for (size_t i = 1; i < points.size(); ++i) {
    right = right && points[i].x >= points[i - 1].x - kHair;
    left = left && points[i].x <= points[i - 1].x + kHair;
  }
  return right || left;
}
}  // namespace

std::vector<CPoint> SlipOutline(ViewInf* view, CSpSuberi* surface) {
  std::vector<CPoint> points;
  if (view == nullptr || surface == nullptr || surface->GetSize() < 2) return points;
  // A surface that runs back under itself by an end (a circle past its side
  // below the ground) has two heights there, of which the one below is
  // all its height across tells: it is taken as drawn.
  {
    const std::vector<CDPoint> drawn = DrawnPoints(surface);
    if (drawn.size() >= 2 && !OneWayAcross(drawn)) {
      for (const CDPoint& q : drawn) points.push_back(view->LPtoDP(&q));
      return points;
    }
  }
  double from = surface->GetAt(0)->x, to = from;
  for (int i = 1; i < surface->GetSize(); ++i) {
    from = std::min(from, surface->GetAt(i)->x);
    to = std::max(to, surface->GetAt(i)->x);
  }
  constexpr int kChords = 64;
  for (int i = 0; i <= kChords && to > from; ++i) {
    const double x = from + (to - from) * i / kChords;
    const double y = surface->GetY(x);
    if (y == NO_VALUE) continue;
    const CDPoint q(x, y);
    points.push_back(view->LPtoDP(&q));
  }
  if (points.size() < 2) {
    points.clear();
    for (int i = 0; i < surface->GetSize(); ++i) points.push_back(view->LPtoDP(surface->GetAt(i)));
  }
  return points;
}

CSlipLabelWriter::CSlipLabelWriter(ViewInf* view)
    : m_view(view), m_dc(view->m_pDC), m_multiple(view->GetFontMultiple()) {
  const int f = m_multiple;
  m_font.CreateFont(16 * f, 8 * f, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ ゴシック");
  m_oldFont = m_dc->SelectObject(&m_font);
  m_oldAlign = m_dc->GetTextAlign();
  m_dc->SetTextColor(RGB(255, 0, 0));
}

CSlipLabelWriter::~CSlipLabelWriter() {
  if (m_givenBack) return;
  // On the way out of a drawing that failed: the font's name copied back
  // may find no memory either, and nothing leaves a destructor.
  try {
    GiveBack();
  } catch (...) {
  }
}

void CSlipLabelWriter::GiveBack() {
  m_givenBack = true;
  m_dc->SetTextAlign(m_oldAlign);
  m_dc->SelectObject(m_oldFont);
  m_font.DeleteObject();
  m_dc->SetTextColor(RGB(0, 0, 0));
}

void CSlipLabelWriter::WriteLetters() {
  if (m_givenBack) return;
  try {
    WriteViewSlipLetters(m_view, m_dc, m_letters);
  } catch (...) {
    GiveBack();
    throw;
  }
  GiveBack();
}

void CSlipLabelWriter::Write(CSpSuberi* surface, const char* label, bool middle) {
  if (surface == nullptr || surface->GetSize() < 2) return;
  const int f = m_multiple;
  // Below the point on the screen (y down) and on paper (y up).
  const int s = m_view->m_bPrint ? -1 : 1;
  ViewSlipLetter letter;
  letter.text = label;
  letter.align = surface->IsRightUpper() ? TA_LEFT : TA_RIGHT;
  const CDPoint anchor = middle ? surface->MiddleX() : *surface->GetAt(1);
  const CPoint p = m_view->LPtoDP(&anchor);
  letter.arc = SlipOutline(m_view, surface);
  // The centre its radii are drawn to, a circle's.
  double x = 0, y = 0, r = 0;
  surface->GetOR(&x, &y, &r);
  if (r > 0 && r != NO_VALUE && x != NO_VALUE && y != NO_VALUE) {
    const CDPoint centre(x, y);
    letter.centre = m_view->LPtoDP(&centre);
    letter.hasCentre = true;
  }
  if (m_hasPrevious && p == m_previous) {
    ++m_count;
    letter.at = CPoint(p.x + 12 * f * m_count, p.y + 5 * f * s);
    letter.besidePrevious = true;
  } else {
    m_count = 0;
    letter.at = CPoint(p.x, p.y + 5 * f * s);
  }
  m_letters.push_back(std::move(letter));
  m_previous = p;
  m_hasPrevious = true;
}
