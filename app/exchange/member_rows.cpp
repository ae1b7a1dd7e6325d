// The shared blocks of the link CSV files.
#include "app/exchange/member_rows.h"

#include <cmath>

#include "app/exchange/text_export.h"
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_area.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"

namespace xchg {
namespace {
constexpr int kSeracPanels = 22;
constexpr double kSinglePanelSpacing = 1.8;  // m: one member per S panel

struct PanelSize {
  double l1 = NO_VALUE;
  double l2 = NO_VALUE;
  double h = NO_VALUE;
};

// The sizes come from the first source that applies: the case's own panel when the conditions of
// result set 0 are flagged Custom, else the product database. Without a database all three stay
// NO_VALUE. The flag is read from the result set, the custom sizes from the case's manager.
PanelSize PanelOf(CCase& c, CHokyoPattern& p, const CHokyozai& h) {
  const CHanResultArray* first = p.GetHanResultArray(0);
  const CHanJouken* cond = first ? first->m_pJouken : nullptr;
  if (cond && cond->m_Niji.m_Svl.Custom) {
    const CDataNiji& own = c.GetHanManager()->m_Jouken.m_Niji.m_Svl;
    return {own.Tate, own.Yoko, own.Atusa};
  }
  const CHanDBNiji* db = c.GetDBNiji();
  if (!db) return {};
  // A spacing within 0.00001 of 1.8 takes the sizes as stored. Any other spacing reads variant 1
  // and halves Yoko, so 2.4 gives 1.2. NO_VALUE passes unhalved, or it would no longer compare
  // equal to NO_VALUE.
  if (std::fabs(h.GetSuiheiKankaku() - kSinglePanelSpacing) >= 0.00001) {
    const CDataNiji d = db->GetNijiData(kSeracPanels, 1);
    return {d.Tate, d.Yoko == NO_VALUE ? NO_VALUE : d.Yoko / 2.0, d.Atusa};
  }
  const CDataNiji s = db->GetNijiData(kSeracPanels, 0);
  return {s.Tate, s.Yoko, s.Atusa};
}

// Gives -1 for a missing result set, a row beyond it or a null row; MemberRows adds 1, so such a
// row prints range 0.
int RangeOfRow(CHokyoPattern& p, int j) {
  const CHanResultArray* first = p.GetHanResultArray(0);
  if (!first || j < 0 || j >= first->m_aHokyo.GetSize()) return -1;
  const CHanHokyo* row = first->m_aHokyo.GetAt(j);
  return row ? row->m_nAreaNo : -1;
}
}  // namespace

void TakeGoverningFacingRows(CHokyoPattern& p, CCase& c) {
  // Worked out on the case's own ground, not a step's a stage-4 window shows.
  const CCase::OwnShapesScope own(&c);
  const int n = p.CalcHanOne(&c, 2, 0, 0);
  CHanResultArray* first = p.GetHanResultArray(0);
  CHanResultArray* governing = p.GetHanResultArray(n);
  // Set 0 is the one PanelOf and RangeOfRow read, so this copy has to precede MemberRows for the
  // governing rows to be printed. With n = 0 there is nothing to copy.
  if (n > 0 && first && governing) first->CopyHokyo(governing);
}

void RangeLines(ExportText& out, CCase& c) {
  out.Line("補強材の範囲");
  out.Line(c.IsRightUpper() ? "右上がり" : "左上がり");
  out.Line("範囲,上側X(m),上側Y(m),下側X(m),下側Y(m), のり長(m), 形式");
  CStg2Engine* stg2 = c.GetStg2EnginePtr();
  for (int i = 0; i < 10; ++i) {
    const CHokyoArea* a = stg2->GetAreaPtrFromID(i);
    if (!a || a->NoriLength == NO_VALUE) continue;
    // Skipped ranges leave gaps in the numbering: i + 1 is the area's ID plus one, not a running
    // count.
    out << Format("%d, %.3f, %.3f, %.3f, %.3f, %.3f,", i + 1, a->UpperPt.x, a->UpperPt.y, a->LowerPt.x,
                  a->LowerPt.y, a->NoriLength);
    out.Line(a->LineType == CHokyoArea::LINE_GROUND ? "連続線" : "単線");
  }
}

double DrivingAngle(bool rightUpper, const CHokyozai& h) {
  // A member angle of -20 gives 20 on a slope rising to the right and 160 on one rising to the
  // left.
  return rightUpper ? -h.GetAngleDeg() : h.GetAngleDeg() + 180.0;
}

void MemberRows(ExportText& out, CCase& c, CHokyoPattern& p) {
  const bool rightUpper = c.IsRightUpper();
  for (int j = 0; j < p.GetSize(); ++j) {
    const CHokyozai* h = p.GetHokyozaiPtr(j);
    if (!h) continue;
    const KikakuPac* spec = h->GetKikakuPacPtr();
    const CDPoint top = h->GetTopPoint();
    const PanelSize panel = PanelOf(c, p, *h);
    // Without a spec the name is empty but its comma stays, which keeps the later columns in
    // place.
    out << Format("%d, %d", j + 1, RangeOfRow(p, j) + 1) << "," << (spec ? spec->Kei.m_strName : CString());
    out << Format(",%.1f, %.3f, %.3f, %.1f, %.3f", h->GetSakkou(), top.x, top.y, DrivingAngle(rightUpper, *h),
                  h->GetLength());
    out << Format(",%.1f, %.1f, %.1f", panel.l1, panel.l2, panel.h);
    out.Line();
  }
}

}  // namespace xchg
