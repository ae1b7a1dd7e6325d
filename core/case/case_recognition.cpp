// Stratum recognition of a design case (the stage-0 command 地層認識): the
// stratum polygons under the existing or planned ground, the planned polygons
// cut from the existing ones, the drawing points of the loads and the
// automatic view rectangle.
#include <algorithm>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/stratum_carry.h"
#include "core/section/ground_line.h"
#include "core/section/load.h"
#include "core/section/stratum_poly.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_value_labels.h"
#include "platform/core/numfix.h"
#include "platform/core/ui.h"

namespace {

// The user message that marks the project modified, and the main window's
// command that recomputes the active case's automatic view and redraws.
constexpr UINT kMsgModified = WM_USER + 0x6F;
constexpr WPARAM kCmdAutoRange = 1126;

const char* const kFailExisting = "地層認識に失敗しました。\n原地形が正しく入力されているか確認してください。";
const char* const kFailPlanned = "地層認識に失敗しました。\n計画地形が正しく入力されているか確認してください。";
const char* const kErrorStratum = "※エラー地層※";
const char* const kPlanOutside =
    "計画地形が現地形をはみ出してるため計算ができません。(エラー地層が作成されています)\n計画地形を修正してください。";

CSpTikei* GroundOf(CShape* s) { return dynamic_cast<CSpTikei*>(s); }

int PointCount(CShape* s) { return s ? s->GetSize() : 0; }


// The union of bounding boxes.
struct Box {
  bool any = false;
  double left = 0, right = 0, top = 0, bottom = 0;
  void Add(double l, double r, double t, double b) {
    if (!any) {
      left = l;
      right = r;
      top = t;
      bottom = b;
      any = true;
      return;
    }
    left = std::min(left, l);
    right = std::max(right, r);
    top = std::max(top, t);
    bottom = std::min(bottom, b);
  }
  void Add(CShape* s) {
    double l, r, t, b;
    if (s && s->RangeRect(l, r, t, b)) Add(l, r, t, b);
  }
  void Add(CRepEngine* e) {
    double l, r, t, b;
    if (e && e->RangeRect(l, r, t, b)) Add(l, r, t, b);
  }
};

}  // namespace

// ---- View rectangle ----

bool CCase::GetViewAutoRange(double& left, double& top, double& right, double& bottom) {
  Box box;
  box.Add(GetActiveShape(SHAPE_PLANNED_GROUND));
  box.Add(GetActiveShape(SHAPE_EXISTING_GROUND));
  for (CShape* s : m_shapes[SHAPE_STRATUM_LINE]) box.Add(s);
  box.Add(GetActiveShape(SHAPE_SLIP));
  box.Add(GetActiveShape(SHAPE_WATER));
  box.Add(GetStg1RepEng());
  box.Add(GetStg3RepEng());
  box.Add(GetStg4RepEng());
  if (GetCurStage() == 4) box.Add(m_stg4.GetTikeiBackup());
  if (!box.any) return false;

  left = RoundDown(box.left, m_gridPitchX);
  right = box.left == box.right ? left + m_gridPitchX : RoundUp(box.right, m_gridPitchX);
  bottom = RoundDown(box.bottom - m_autoRangeMargin, m_gridPitchY);
  top = box.bottom == box.top ? bottom + 2 * m_gridPitchY : RoundUp(box.top, m_gridPitchY);
  return true;
}

void CCase::SetViewAutoRange() {
  if (!m_autoRange) return;
  double left = 0, top = 0, right = 0, bottom = 0;
  if (!GetViewAutoRange(left, top, right, bottom)) return;
  SetAreaLeft(left);
  SetAreaRight(right);
  SetAreaBottom(bottom);
  SetAreaTop(top);
}

void CCase::GetDrawingArea(ViewInf* view) {
  if (!view) return;
  double left = 0, top = 0, right = 0, bottom = 0;
  if (!(m_autoRange && GetViewAutoRange(left, top, right, bottom)))
    left = m_view.m_left, top = m_view.m_top, right = m_view.m_right, bottom = m_view.m_bottom;
  // The least safety factor of each search is written in every figure of it:
  // its node stands inside, its value's room with it.
  if (left != ViewInf::kAreaNotSet) {
    const CRepEngine* searches[] = {GetStg1RepEng(), GetStg3RepEng(), GetStg4RepEng()};
    TakeMostTellingNodesIn(searches, 3, left, top, right, bottom);
  }
  view->SetArea(left, top, right, bottom);
}

// ---- Recognition ----

bool CCase::CreateTisoPolyProc(int& polygonCount, int& newlyNamed) {
  CSpTikei* existing = GroundOf(GetActiveShape(SHAPE_EXISTING_GROUND));
  CSpTikei* planned = GroundOf(GetActiveShape(SHAPE_PLANNED_GROUND));

  // The existing ground counts only when it is drawn and differs from the
  // planned ground; drawn alone it becomes the planned ground.
  if (m_enableHaraTikei) {
    const int ne = PointCount(existing);
    const int np = PointCount(planned);
    if (ne > 1 && np < 2) {
      if (planned) planned->CopyPoints(existing);
      m_enableHaraTikei = 0;
    } else if (np > 1 && ne < 2) {
      m_enableHaraTikei = 0;
    } else if (ne > 1 && np > 1 && planned->CompareCoord(existing)) {
      m_enableHaraTikei = 0;
    }
  }

  int count;
  if (m_enableHaraTikei) {
    if (CreateTisoPoly(SHAPE_EXISTING_GROUND) == 0) {
      AfxMessageBox(kFailExisting);
      return false;
    }
    count = CreatePlanPoly();
  } else {
    count = CreateTisoPoly(SHAPE_PLANNED_GROUND);
  }
  if (count == 0) {
    AfxMessageBox(kFailPlanned);
    return false;
  }
  if (!m_enableHaraTikei && existing) existing->EmptyTisoPoly();

  CWnd* main = AfxGetMainWnd();
  main->PostMessage(kMsgModified, 1, 0);
  main->PostMessage(WM_COMMAND, kCmdAutoRange, 0);

  // New polygons are named "地層%d"; a stratum without a name takes it.
  CSpTikei* recognising = m_enableHaraTikei ? existing : planned;
  CShapeArray* polygons = recognising ? recognising->GetPolyArray() : nullptr;
  int named = 0;
  if (polygons) {
    for (CShape* s : *polygons) {
      auto* poly = dynamic_cast<CSpTisoPoly*>(s);
      if (!poly || !poly->m_prop.m_name.IsEmpty()) continue;
      poly->m_prop.m_name = poly->GetName();
      ++named;
    }
  }
  SetStgEngineTiso();
  polygonCount = polygons ? polygons->GetSize() : 0;
  newlyNamed = named;

  if (m_enableHaraTikei) {
    CShapeArray* base = existing->GetPolyArray();
    CShapeArray* plan = planned ? planned->GetPolyArray() : nullptr;
    if (plan) {
      for (CShape* s : *plan) {
        auto* poly = dynamic_cast<CSpTisoPoly*>(s);
        if (!poly) continue;
        CDPoint inner = poly->GetInnerPoint();
        if (base && base->FindPolygon(&inner)) continue;
        poly->m_prop.m_name = kErrorStratum;
        AfxMessageBox(kPlanOutside);
        return false;
      }
    }
  }
  return true;
}

int CCase::CreateTisoPoly(int groundKind) {
  CSpTikei* ground = GroundOf(GetActiveShape(groundKind));
  if (!ground) return 0;
  CShapeArray lines(0);  // borrows the ground and the stratum lines
  lines.Add(ground);
  for (CShape* s : m_shapes[SHAPE_STRATUM_LINE]) lines.Add(s);
  std::unique_ptr<CShapeArray> polygons(lines.CreatePolygon(GetAreaBottom()));
  lines.RemoveAll();
  if (!polygons || polygons->GetSize() == 0) return 0;
  // The ground's own earlier strata keep their constants; a ground recognised
  // for the first time (the existing ground just switched on) takes those of
  // the same strata that the other ground holds.
  CShapeArray* own = ground->GetPolyArray();
  if (own && own->GetSize() > 0) {
    polygons->CopyStratumProp(own, true);
  } else {
    const int other = groundKind == SHAPE_EXISTING_GROUND ? SHAPE_PLANNED_GROUND : SHAPE_EXISTING_GROUND;
    if (CSpTikei* otherGround = GroundOf(GetActiveShape(other)))
      CopyStratumPropOfParts(*polygons, otherGround->GetPolyArray());
  }
  const int n = polygons->GetSize();
  ground->SetPolyArray(polygons.release());
  return n;
}

int CCase::CreatePlanPoly() {
  CSpTikei* existing = GroundOf(GetActiveShape(SHAPE_EXISTING_GROUND));
  CSpTikei* planned = GroundOf(GetActiveShape(SHAPE_PLANNED_GROUND));
  if (!existing || !planned || !existing->GetPolyArray()) return 0;
  std::unique_ptr<CShapeArray> polygons(existing->GetPolyArray()->CreatePlanPolygon(planned));
  if (!polygons) return 0;
  std::unique_ptr<CSpTikei> outline(polygons->CreateTopoFromStratum());
  if (!outline) return 0;
  planned->CopyPoints(outline.get());
  const int n = polygons->GetSize();
  planned->SetPolyArray(polygons.release());
  return n;
}

// ---- Loads ----

void CCase::UpdateKajuDrawing(int stage) {
  CShape* planned = GetActiveShape(SHAPE_PLANNED_GROUND);
  CShape* existing = GetActiveShape(SHAPE_EXISTING_GROUND);
  for (CShape* s : m_shapes[SHAPE_LOAD]) {
    auto* load = dynamic_cast<CSpKaju*>(s);
    if (!load) continue;
    if (planned && load->IsShapeKaju(planned))
      load->SetDrawingData(planned, 0.0, stage);
    else if (existing && m_enableHaraTikei && stage == 0 && load->IsShapeKaju(existing))
      load->SetDrawingData(existing, 0.0, stage);
    else
      load->DeleteAll();
  }
}
