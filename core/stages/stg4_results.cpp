// The results of the stage-4 engine: step queries, copying the step meshes
// of another engine, their contour lines, the result text of the stage-4
// dialogs and the stage-4 figure.
#include <algorithm>
#include <cmath>

#include "core/case/case.h"
#include "core/case/view_inf.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/ground_line.h"
#include "core/section/suberi.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_value_labels.h"
#include "core/stability/search_drawn_area.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dc.h"
#include "platform/core/format.h"
#include "platform/core/gdi.h"

namespace {

// Elevations closer than this belong to one excavation.
constexpr double kSameLevel = 0.00001;
// Minimum Fs of a list without a step that counts.
constexpr double kNoMinimum = 9e32;

}  // namespace

// ---- Step queries ----

int CStg4Engine::IsRepResultEmpty(int mode) const {
  // The first step alone answers for the whole list: later steps are not looked at, and a missing
  // first step counts as empty, giving 1.
  const CStg4DanInfo* first = GetDanInfo(0, mode);
  return first && first->ResultMesh ? 0 : 1;
}

// Returns 1 for empty and 0 for filled. An index of -1 asks about the whole list, where one step
// with a MinSlip is enough for 0; a list without steps gives 1.
int CStg4Engine::IsDataResultEmpty(int index) const {
  if (index != -1) {
    const CStg4DanInfo* step = GetDanInfo(index, -1);
    return step && step->MinSlip ? 0 : 1;
  }
  for (int i = 0; i < GetDanSize(-1); ++i)
    if (GetDanInfo(i, -1)->MinSlip) return 0;
  return 1;
}

// A mode outside 0 to MODE_COUNT - 1 falls back to the current one. When the list has no steps, or
// they are all hidden, the result is kNoMinimum, so callers must not take the return value for a
// real safety factor unchecked.
double CStg4Engine::GetMinFs(int mode) const {
  if (mode < 0 || mode >= MODE_COUNT) mode = m_set.CurSyousa;
  double best = kNoMinimum;
  for (int i = 0; i < GetDanSize(mode); ++i) {
    const CStg4DanInfo* step = GetDanInfo(i, mode);
    if (step->Hide != 1 && step->MinFs < best) best = step->MinFs;
  }
  return best;
}

// In mode 1 two neighbouring rows share one number: selected ids 0 and 1 give rows 1 and 2 and
// both yield 1, while id 2 gives row 3 and yields 2. An id of -1 yields 0 in either case.
int CStg4Engine::GetDanNo() const {
  const int row = m_nSelDanInfoId + 1;
  return m_set.CurSyousa == 1 ? (row + 1) / 2 : row;
}

// Counts the level changes up to and including index. Elevations 10, 10, 8, 8, 6 with index 3 give
// 2. Just neighbours are compared, so returning to an earlier level counts as a new excavation.
int CStg4Engine::GetDigStepNum(int index, int mode) const {
  if (index < 0 || index >= GetDanSize(mode)) return 0;
  int count = 0;
  for (int i = 0; i <= index; ++i) {
    if (i == 0 || std::fabs(GetDanInfo(i, mode)->Hyoukou - GetDanInfo(i - 1, mode)->Hyoukou) > kSameLevel) ++count;
  }
  return count;
}

// ---- Result meshes ----

void CStg4Engine::CopySekouResult(CStg4Engine* src) {
  if (!src || src == this) return;
  CRepKey* key = m_pRepEngine->GetRepKey();
  for (int m = 0; m < MODE_COUNT; ++m) {
    // Steps are paired by position, not by elevation; where the lists differ in length, the
    // surplus steps of this engine keep what they had.
    const int n = std::min(m_aryDan[m].GetSize(), src->m_aryDan[m].GetSize());
    for (int i = 0; i < n; ++i) m_aryDan[m].GetAt(i)->CopyEnkoResult(src->m_aryDan[m].GetAt(i), key);
  }
  m_pRepEngine->CopyTotalSize(src->m_pRepEngine.get());
  // Comes last because the contours are built from the meshes just copied, with this engine's key
  // instead of the source's.
  DanInfoRemakeContour();
}

void CStg4Engine::DanInfoRemakeContour() {
  if (m_pRepEngine->GetSelArcSet() == 3) return;
  CRepKey* key = m_pRepEngine->GetRepKey();
  CArcSetRadius* selected = m_pRepEngine->GetArcSetSelect();
  for (const DanArray& list : m_aryDan) {
    for (int i = 0; i < list.GetSize(); ++i) {
      CStg4DanInfo* step = list.GetAt(i);
      // A step without its own mesh is passed over together with its child meshes.
      if (!step->ResultMesh) continue;
      step->ResultMesh->CreateContour(key);
      if (!step->ChildMesh) continue;
      for (int k = 0; k < step->ChildMesh->GetSize(); ++k) {
        CArcSetRadius* child = step->ChildMesh->GetChild(k);
        if (!child) continue;
        // Every child present takes over the selected set's parameters, even one whose contours
        // are then left out below.
        child->CopyParam(selected);
        child->CopyPtrProp(selected);
        // Contours join only meshes of the selected search's spacing.
        if (child->GetResultMesh() && child->m_CenterMesh.m_dXPitch == selected->m_CenterMesh.m_dXPitch)
          child->GetResultMesh()->CreateContour(key);
      }
    }
  }
}

// ---- Result text ----

bool CStg4Engine::IsHiddenByFilter(int k) const {
  // k is the zero-based row, two rows to a stage: HideN = 2 hides rows 0 to 3. The other two
  // switches hide the even and the odd rows, so setting both leaves nothing to list.
  return (m_set.HideDan != 0 && k < 2 * m_set.HideN) || (m_set.HideKussaku != 0 && k % 2 == 0) ||
         (m_set.HideSounyuu != 0 && k % 2 == 1);
}

// Builds tab-separated text with two heading lines and one line per listed step; without a case or
// its pattern 2 the text stays empty. The three arguments are ignored.
CString CStg4Engine::GetStrResult(int, int, int) const {
  CString text;
  CCase* c = GetCasePtr();
  CHokyoPattern* pattern = c ? c->GetHkPattern(2) : nullptr;
  if (!pattern) return text;
  const int members = pattern->GetSize();
  const int mode = m_set.CurSyousa;
  const bool manual = mode == 2;
  const bool automatic = mode == 3;
  const bool numbered = manual || automatic;

  text += numbered ? "施工Step\t掘削段階\t掘削標高 H(m)\t最小安全率 Fs\t補強材\n"
                   : "掘削段階\t掘削標高 H(m)\t最小安全率 Fs\t補強材\n";
  // One tab fewer than the columns before the members, since each member number brings its own
  // leading tab and so lands under the last heading.
  text += numbered ? "\t\t\t" : "\t\t";
  for (int i = 1; i <= members; ++i) text += Format("\tNo.%d", i);
  text += "\n";

  // An unchanged member count marks a new excavation. Counts 0, 1, 1, 2 are numbered 1, 1, 2, 2.
  int digNo = 0;
  int previousCount = 0;
  for (int k = 0; k < GetDanSize(mode); ++k) {
    const CStg4DanInfo* step = GetDanInfo(k, mode);
    if (manual) {
      text += Format("%d\t%d\t%.3lf", k + 1, step->DigStage, step->Hyoukou);
    } else if (automatic) {
      // A row that only adds members keeps the number of its excavation.
      if (step->HkCount == previousCount) ++digNo;
      previousCount = step->HkCount;
      text += Format("%d\t%d\t%.3lf", k + 1, digNo, step->Hyoukou);
    } else {
      // Numbers come from k, not from the rows written, so hiding the first two stages still lets
      // the list start at 3.
      if (IsHiddenByFilter(k)) continue;
      text += Format("%d\t%.3lf", k / 2 + 1, step->Hyoukou);
    }
    // A missing factor still writes its tab, which keeps the member marks in their columns.
    text += step->MinFs != NO_VALUE ? Format("\t%.3lf", step->MinFs) : CString("\t");
    for (int i = 0; i < members; ++i) {
      // Manual steps mark members individually; otherwise members go in by pattern order, so a
      // count of 2 marks No.1 and No.2.
      const bool installed = manual ? step->IsInstalled(i) : i < step->HkCount;
      text += installed ? "\t●" : "\t";
    }
    text += "\n";
  }
  return text;
}

// ---- Drawing ----

void CStg4Engine::Draw(ViewInf* inf) { m_pRepEngine->Draw(inf, true, true); }

void CStg4Engine::Draw(ViewInf* inf, bool search, bool lines) {
  CCase* c = GetCasePtr();
  if (!inf || !inf->m_pDC || !c) return;
  CDC* dc = inf->m_pDC;

  CHokyoPattern* decided = c->GetHkPattern(3);
  // The members' numbers keep out of the search's grid and bands drawn
  // over them.
  if (search && !c->IsRepeatLineCase())
    TellSearchDrawnArea(inf, m_pRepEngine->GetArcSetSelect(), m_pSelDanInfo ? m_pSelDanInfo->ChildMesh : nullptr);
  if (m_bShowDlg) {
    bool showExisting = GetDanSize(-1) == 0 || (m_pPreviewDan && !m_pPreviewDan->Tikei);
    // In mode 2 a selected step with its own terrain overrides both reasons for showing the
    // existing ground.
    if (m_set.CurSyousa == 2 && m_pSelDanInfo && m_pSelDanInfo->Tikei) showExisting = false;
    if (showExisting && c->IsEnableHaraTikei()) {
      if (CShapeArray* existing = c->GetSpArray(SHAPE_EXISTING_GROUND)) existing->Draw(inf, false, -1, -1, 1);
      if (auto* planned = dynamic_cast<CSpTikei*>(c->GetActiveShape(SHAPE_PLANNED_GROUND))) planned->DrawHasen(inf);
    }
    const bool figure = m_bStepFigure != 0;
    if (m_pTikeiBackup && !figure) m_pTikeiBackup->DrawHasen(inf);
    if (CHokyoPattern* shown = m_pWorkPattern ? m_pWorkPattern : decided) shown->Draw(inf, c, true, true, figure);
    if (m_pSelDanInfo && m_pSelDanInfo->MinSlip) {
      CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
      CPen* old = dc->SelectObject(&pen);
      m_pSelDanInfo->MinSlip->Draw(inf, 0, -1, -1, 0);
      // The old pen has to go back first: GDI must not delete a pen still selected into the device
      // context.
      dc->SelectObject(old);
      pen.DeleteObject();
    }
  } else if (decided) {
    decided->Draw(inf, c, true, true);
  }
  // Without the search nothing further is drawn, so lines has no effect then.
  if (!search) return;

  const bool lineSearch = c->IsRepeatLineCase();
  {
    // The step's node values are written after the centre grid and the
    // case's slip, so that no grid line nor radius runs through a value.
    const CRepKey* key = m_pRepEngine->GetRepKey();
    CRepValueGather values(key);
    if (m_pSelDanInfo && m_pSelDanInfo->ResultMesh) {
      // 0 outside a line search; within one, 1 or 2 according to the direction in which the slope
      // rises.
      const int side = !lineSearch ? 0 : (c->IsRightUpper() ? 1 : 2);
      m_pSelDanInfo->ResultMesh->Draw(inf, key ? key->m_bShowContour : 0, key ? key->m_bShowValue : 0, side);
      if (m_pSelDanInfo->ChildMesh) m_pSelDanInfo->ChildMesh->Draw(inf, false);
    }
    // The centre grid and the restriction polygon (light grey when in use).
    if (!lineSearch) m_pRepEngine->GetArcSetSelect()->DrawOnlyGrid(inf);
    if (CSpSuberi* rep = c->GetSuberiRep()) rep->Draw(inf, 0, -1, -1, 0);
    values.Write(inf);
  }
  // Drawn after the values are written, hence on top of them.
  if (lines) m_pRepEngine->DrawSen(inf);
}
