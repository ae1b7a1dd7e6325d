// The stage-2 engine's side of the facing check: the facing ranges of one
// arrangement (span counts, spacings, overhangs and drawing offset of every
// area), the facing thicknesses a design run tries, and the test that an
// arrangement's facing has the thickness that was tried.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/han_span_array.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_han_span.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_res_frame.h"
#include "facing/check/han_res_gtf.h"
#include "facing/check/han_result.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_frame.h"
#include "facing/check/han_result_niji.h"
#include "facing/products/ary_daik.h"
#include "facing/products/ary_rtf.h"
#include "facing/products/ary_waku.h"
#include "facing/products/data_daik.h"
#include "facing/products/data_rtf.h"
#include "facing/products/data_svl.h"
#include "facing/products/data_waku.h"
#include "facing/products/data_cjm.h"
#include "facing/products/data_fuki.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/numfix.h"

// ---- Span arithmetic ----

void HanSpanExtended(int n, double upper, double lower, double SV, double width, int& spans, double& hariU,
                     double& hariD) {
  // With no members the caller's count is n - 1 = -1, so it restarts at 0. Otherwise the spans
  // found below are added to the caller's count, which must already be set.
  if (n == 0) spans = 0;
  // Half the width stays in the overhang and is never turned into a span. A width of NO_VALUE
  // counts as 0.
  const double half = width != NO_VALUE && width > 0 ? width / 2 : 0.0;
  double up = upper - half;
  double down = lower - half;
  // A spacing that is not positive would never leave the loops.
  if (SV > 0) {
    // An overhang of exactly one spacing still becomes a span. With n = 3, spans = 2, upper = 2.0,
    // SV = 1.5 and width = 0.3, up starts at 1.85, one span is taken, 0.35 remains and hariU
    // becomes 0.15 + 0.35 = 0.5.
    while (up >= SV) {
      ++spans;
      up -= SV;
    }
    while (down >= SV) {
      ++spans;
      down -= SV;
    }
  }
  // If an overhang is shorter than half the width, its loop never runs and adding the half back
  // returns it unchanged.
  hariU = half + up;
  hariD = half + down;
}

// A missing distance or start gives no shift, and so does a difference below 0.001: 2.0005 against
// 2.0 yields 0, while 2.25 yields 0.25.
double HanDrawOffset(double distance, double start) {
  if (distance == NO_VALUE || start == NO_VALUE) return 0.0;
  const double offset = distance - start;
  return std::fabs(offset) < 0.001 ? 0.0 : offset;
}

// NO_VALUE passes through before the division, so later comparisons with NO_VALUE still recognise
// it.
double HanMillimetres(double mm) { return mm == NO_VALUE ? NO_VALUE : RoundUp(mm / 1000.0, 0.001); }

// Thicknesses are compared in metres. The tolerance absorbs floating-point noise yet stays far
// below the 0.001 rounding step, so neighbouring sizes do not match.
bool HanAtusaMatches(double a, double b) { return std::fabs(a - b) <= 1e-9; }

namespace {

// The kind-specific layout of a frame-like result along and across the slope.
void FrameInput(CCase* c, const CHanArea& a, CHanResultFrame* r, double SH, double SV, double width) {
  CHanResFrame* g = r->Frame();
  const bool rt = r->IsRtf() != 0;
  const int n = a.m_nHokyoNum;
  // Only a non-RTF result whose frame conditions have m_bHaridasi set gets sideways and
  // member-calculation overhangs; in the other cases these stay 0.
  const bool design = !rt && r->m_pJouken && r->m_pJouken->GetJoukenFrm() &&
                      r->m_pJouken->GetJoukenFrm()->m_bHaridasi != 0;
  int along = n - 1;
  double upper = c->GetHariU(SV, a.m_dHariU);
  double lower = c->GetHariD(SV, a.m_dHariD);
  // For area flag 1 this replaces both overhangs from the case and raises the span count, working
  // from the area's raw overhangs.
  if (a.m_nAreaFlag == 1) HanSpanExtended(n, a.m_dHariU, a.m_dHariD, SV, width, along, upper, lower);
  g->m_nSpan[0] = along;
  g->m_nSpan[1] = c->GetYokoSpan();
  // The member calculation keeps the spans between the members.
  g->m_nCompSpan = n == 0 && a.m_nAreaFlag == 1 ? 0 : n - 1;
  // Index 0 runs along the slope and index 1 across it, in the span counts, spacings and overhangs
  // alike.
  g->m_dSpan[0] = SV;
  g->m_dSpan[1] = SH;
  g->m_dLa[0] = upper;
  g->m_dLb[0] = lower;
  g->m_dLa[1] = design ? c->GetHariL(SH) : 0.0;
  g->m_dLb[1] = design ? c->GetHariR(SH) : 0.0;
  // For flag 1 the raw overhangs go with the unextended member span count. With three members, SV
  // = 1.5, width = 0.3 and an upper overhang of 2.0, m_dLa[0] is 0.5 but m_dCompLa is 2.0.
  g->m_dCompLa = design ? (a.m_nAreaFlag == 1 ? a.m_dHariU : upper) : 0.0;
  g->m_dCompLb = design ? (a.m_nAreaFlag == 1 ? a.m_dHariD : lower) : 0.0;
}

// The input of a secondary product: spacings, the name and the GTF frame.
void NijiInput(const CHanArea& a, CHanResultNiji* r, double SH, double SV, const CString& name, double width,
               int yokoSpan) {
  r->m_dTateKankaku = SV;
  r->m_dSuiheiKankaku = SH;
  r->m_strTekkin = name;
  // Other secondary products need just the three values above and leave here; a GTF result without
  // its frame does the same.
  CHanResGtf* gtf = r->IsNijiGtf() ? r->m_pResGtf : nullptr;
  if (!gtf) return;
  const int n = a.m_nHokyoNum;
  int along = n - 1;
  // The GTF row supplies these overhangs, where FrameInput asks the case.
  double upper = gtf->GtfRow.GetHariUp(SV, a.m_dHariU);
  double lower = gtf->GtfRow.GetHariDown(SV, a.m_dHariD);
  if (a.m_nAreaFlag == 1) HanSpanExtended(n, a.m_dHariU, a.m_dHariD, SV, width, along, upper, lower);
  gtf->SpanTate = along;
  gtf->SpanYoko = yokoSpan;
  gtf->HariUp = upper;
  gtf->HariDown = lower;
}

bool FrameLike(const CHanResult* r) { return r->IsWaku() || r->IsDaik() || r->IsRtf() || r->IsNijiGtf(); }

// Whether area i has a face on the ground.
bool HasFace(const CHokyoArea& area, CShape* ground) {
  // The shape returned is owned here and deleted on return, as only its existence matters. Without
  // a ground no area has a face.
  std::unique_ptr<CShape> face(ground ? area.GetNoriShape(ground) : nullptr);
  return face != nullptr;
}

}  // namespace

// Adds one entry per area in index order, so an entry's position in the set is its area number.
// The facing check in the design loop runs on these results, so this must come first.
void CStg2Engine::CreateHanSpan(CCase* c, CHokyoPattern* p, int u, double SH, double SV, CString name,
                                double width) {
  if (!c || !p) return;
  CHanResultArray* set = p->GetHanResultArray(u);
  if (!set) return;
  CHanSpanArray spans;
  for (int j = 0; j < p->GetSize(); ++j) {
    double d = NO_VALUE;
    // A negative id means the member belongs to no area, so it is left out of the spans.
    const int id = GetHanAreaID(c, p, j, &d);
    if (id >= 0) spans.AddDescending(id, j, d);
  }
  spans.Sort();
  p->SetHanResultInfo(c, u);
  CHanManager* han = c->GetHanManager();
  // These are the calculation conditions, which the design loops copy before their first trial;
  // PickupHanAtusaList reads m_Jouken instead.
  CHanJouken* jouken = &han->m_JoukenCalc;
  for (int i = 0; i < AREA_COUNT; ++i) {
    const CHanArea& a = HanArea[i];
    if (a.m_nHokyoNum == -1) {
      // The null entry keeps the later areas at their own index. An area with 0 members is not
      // skipped, only one marked -1.
      set->Add(nullptr);
      continue;
    }
    CHanResult* r = CHanResult::CreateHanResult(jouken->GetHanType());
    if (!r) {
      set->Add(nullptr);
      continue;
    }
    r->SetData(jouken, han->m_pDBWaku, han->m_pDBNiji, han->m_pDBFuki, han->m_pDBCjm, han->m_pDBBask);
    r->m_nAreaNo = i;
    r->m_nHokyoNum = a.m_nHokyoNum;
    r->m_dAreaL = a.m_dL;
    r->m_dHariU = a.m_dHariU;
    r->m_dHariD = a.m_dHariD;
    if (auto* frame = dynamic_cast<CHanResultFrame*>(r))
      FrameInput(c, a, frame, SH, SV, width);
    else if (auto* niji = dynamic_cast<CHanResultNiji*>(r))
      NijiInput(a, niji, SH, SV, name, width, c->GetYokoSpan());
    if (a.m_nAreaFlag == 0 && FrameLike(r)) {
      double start = NO_VALUE;
      double length = NO_VALUE;
      r->GetDrawL(&start, &length);
      // Without a matching span the result keeps the shift it was created with.
      if (const HanSpanItem* item = spans.FindNth(i, 1)) r->m_dDrawShift = HanDrawOffset(item->m_dDist, start);
    }
    set->Add(r);
  }
}

// The list is emptied before any early return, so a case without a facing check ends with no
// candidates rather than those of an earlier run.
void CStg2Engine::PickupHanAtusaList(CCase* c) {
  HanAtumiListInit();
  if (!c || !c->IsHanCalc(2, 1)) return;
  CHanManager* han = c->GetHanManager();
  CHanJouken& j = han->m_Jouken;
  auto add = [this](int r, double thicknessMm, double widthMm) {
    auto item = std::make_unique<HanAtumiItem>();
    item->SizeIndex = r;
    item->Atumi = HanMillimetres(thicknessMm);
    item->Size2 = HanMillimetres(widthMm);
    // The item is released only after Add returns, so it is not leaked if Add throws.
    HanAtumiList.Add(item.get());
    static_cast<void>(item.release());
  };
  const int kind = j.GetKindHan();
  if (j.IsWaku()) {
    for (int r = 0; r < CAryWaku::kRows; ++r) {
      const CDataWaku* s = j.m_Waku.GetDataWaku(r);
      // The row number is stored, not the position in the list: with rows 0 and 2 chosen,
      // SizeIndex is 0 and 2. The check later starts from that row.
      if (s && s->m_bKentou) add(r, s->m_dH, s->m_dB);
    }
  } else if (j.IsDaik()) {
    for (int r = 0; r < CAryDaik::kRows; ++r) {
      const CDataDaik* s = j.m_Daik.GetDataDaik(r);
      if (s && s->m_bKentou) add(r, s->m_dH, s->m_dTateHaba);
    }
  } else if (j.IsRtf()) {
    for (int r = 0; r < CAryRtf::kRows; ++r) {
      const CDataRtf* s = j.m_Rtf.GetDataRtf(r);
      if (s && s->m_bKentou) add(r, s->m_dH, s->m_dYukouHaba);
    }
  } else if (j.IsNiji()) {
    CHanDBNiji* db = han->m_pDBNiji;
    if (j.IsNijiSvl() && Incident.SeracRule == 4) {
      // The arbitrary panel of the case stands alone as row 0.
      const CDataSvl& panel = j.m_Niji.m_Svl;
      if (j.m_Use.GetFlag(kind, 0)) add(0, panel.GetNoriAtusa(), panel.Tate);
      return;
    }
    if (!db) return;
    const int rows = db->GetNijiDataMax(kind);
    for (int r = 0; r < rows; ++r) {
      if (!j.m_Use.GetFlag(kind, r)) continue;
      const CDataNiji product = db->GetNijiData(kind, r);
      // Products of another type than the one set in the case are no candidates, even if ticked
      // for use.
      if (j.IsNijiLlh() && product.IntPrm != c->GetGaisanType()) continue;
      if (j.IsNijiPsn() && product.IntPrm != c->GetGaisanPsnType()) continue;
      // The size is later handed on as the width, where NO_VALUE makes HanSpanExtended reserve no
      // half width.
      add(r, product.GetNoriAtusa(), j.IsNijiGtf() ? product.Tate : NO_VALUE);
    }
  } else if (j.IsFuki()) {
    if (!han->m_pDBFuki) return;
    for (int r = 0; r < han->m_pDBFuki->GetFukiDataMax(kind); ++r)
      if (j.m_Use.GetFlag(kind, r)) add(r, han->m_pDBFuki->GetFukiData(kind, r).GetNoriAtusa(), NO_VALUE);
  } else if (j.IsCjm()) {
    if (!han->m_pDBCjm) return;
    for (int r = 0; r < han->m_pDBCjm->GetCjmDataMax(kind); ++r)
      if (j.m_Use.GetFlag(kind, r)) add(r, han->m_pDBCjm->GetCjmData(kind, r).GetNoriAtusa(), NO_VALUE);
  } else if (j.IsBask()) {
    if (!han->m_pDBBask) return;
    for (int r = 0; r < han->m_pDBBask->GetBaskDataMax(kind); ++r)
      if (j.m_Use.GetFlag(kind, r)) add(r, han->m_pDBBask->GetBaskData(kind, r).GetNoriAtusa(), NO_VALUE);
  }
}

// Accepts an arrangement when there is nothing to compare; one differing area is enough to reject
// it.
bool CStg2Engine::IsMatchHanAtusa(CCase* c, CHokyoPattern* p) {
  if (!c || !p || !c->GetHanManager()->IsCalc(0)) return true;
  int members[AREA_COUNT] = {};
  for (int j = 0; j < p->GetSize(); ++j) {
    const int id = GetHanAreaID(c, p, j, nullptr);
    if (id >= 0) ++members[id];
  }
  CShape* ground = c->GetActiveShape(SHAPE_PLANNED_GROUND);
  for (int i = 0; i < AREA_COUNT; ++i) {
    // Areas without members or without a face on the planned ground cannot reject the arrangement.
    if (members[i] == 0 || !HasFace(Area[i], ground)) continue;
    const double t = p->GetHanAtusa(i);
    // HanAtusaTrial must still hold the thickness this arrangement was built with. An area with no
    // thickness is passed over.
    if (t != NO_VALUE && !HanAtusaMatches(t, HanAtusaTrial)) return false;
  }
  return true;
}

int CStg2Engine::GetHanAtumiCount() const { return HanAtumiList.GetSize(); }

const HanAtumiItem* CStg2Engine::GetHanAtumi(int j) const {
  // An index outside the list gives null, which the design loops turn into a trial thickness of 0.
  return j >= 0 && j < HanAtumiList.GetSize() ? HanAtumiList[j] : nullptr;
}
