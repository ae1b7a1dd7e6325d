#include "app/compare/compare_values.h"

#include <vector>

#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/case_compare.h"
#include "core/case/case_stage_scope.h"
#include "core/case/view_inf.h"
#include "core/case/view_labels.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_value_labels.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg2_method_types.h"
#include "core/stages/stg3_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/gaisan_print.h"
#include "estimate/model/gaisan_res.h"
#include "estimate/model/koujihi_data.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "platform/core/dc.h"
#include "platform/core/recording_dc.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"

namespace compare {

namespace {
constexpr const char* kDash = "－";
constexpr int kMethodSerac = 3;

// The facing conditions the tables read: the calculation set of the case's
// facing-check manager.
CHanJouken& FacingConditions(CCase* c) { return c->GetHanManager()->m_JoukenCalc; }

bool IsSprayed(const CHanJouken& j) { return j.IsFuki() || j.IsCjm() || j.IsBask(); }

CString DigitsFormat(int code) { return Format("%%.%dlf", CUnitFilter::ValidDigit(code)); }

// label + value + unit, or "" for a value that is not set (an empty text):
// a cell of the tables never shows the no-value number.
CString Labelled(const char* label, const CString& value, const char* unit) {
  return value.IsEmpty() ? value : label + value + unit;
}

// The rows of a summary table but its last, appended to out.
void AppendSummaryRows(const CUtiwake& table, bool days, std::vector<BreakdownRow>& out) {
  for (int i = 0; i + 1 < table.GetSize(); ++i) {
    const CKoujihiData* d = table.GetAt(i);
    if (!d) continue;
    BreakdownRow r;
    r.name = d->Meisyou;
    // As the printed estimate shows them: units with their exponents, whole
    // counts without decimals.
    r.spec = ShownCostText(d->Kikaku[1].IsEmpty() ? d->Kikaku[0] : d->Kikaku[0] + ", " + d->Kikaku[1]);
    r.unit = ShownCostText(d->Tani);
    if (d->Suuryou != NO_VALUE) r.quantity = AdjustPointNumBlank(d->Suuryou, 10, 4, NO_VALUE);
    if (d->Kingaku != -1) r.amount = Format("%d", d->Kingaku);
    if (days && d->Koyomi != NO_VALUE) r.days = Format("%.1f", d->Koyomi);
    out.push_back(r);
  }
}
}  // namespace

CCase* SlotCase(CCaseArray& cases, const CCaseCompare& cc, int slot) {
  if (slot < 0 || slot >= kSlots) return nullptr;
  const int index = cc.m_caseNo[slot];
  if (index < 0 || index >= cases.GetSize()) return nullptr;
  return cases.GetCase(index);
}

bool IsAnySlotUsed(CCaseArray& cases, const CCaseCompare& cc) {
  for (int s = 0; s < kSlots; ++s)
    if (SlotCase(cases, cc, s)) return true;
  return false;
}

bool IsSecondPageUsed(CCaseArray& cases, const CCaseCompare& cc) {
  for (int s = kSlotsPerPage; s < kSlots; ++s)
    if (SlotCase(cases, cc, s)) return true;
  return false;
}

bool IsRepeatUsed(CCaseArray& cases, const CCaseCompare& cc) {
  for (int s = 0; s < kSlots; ++s)
    if (CCase* c = SlotCase(cases, cc, s); c && c->IsRepeatCase() != 0) return true;
  return false;
}

CHokyoPattern* CasePattern(CCase* c) { return c ? c->GetHkPattern(3) : nullptr; }

CString CaseLabel(int slot, CCase* c) {
  return Format("第%d案　", slot + 1) + (c ? c->GetName() : CString());
}

int NormalLoad(CCase* c) { return c && c->IsKasetu() != 0 ? 2 : 0; }

CString AngleText(CCase* c, CHokyoPattern* p) {
  const double a = p ? p->GetKakudo() : NO_VALUE;
  if (a != NO_VALUE) return Format("α = %.2lf (°)", a);
  if (c && c->GetKohoType() == stg2::kMethodUnitNet) {
    CStg2Engine* e = c->GetStg2EnginePtr();
    if (e->UtnKatamuki != 0) return CString("地表直角") + FixedStr(e->UtnKatamukiKakudo, 2) + "(°)";
    return "地表面に直角";
  }
  return "のり面に直角";
}

PatternTexts GetPatternTexts(CCase* c, CHokyoPattern* p) {
  PatternTexts t;
  if (!c || !p) return t;
  const KikakuPac* spec = nullptr;
  if (CHokyozai* first = p->GetHokyozaiPtr(0)) spec = first->GetKikakuPacPtr();
  if (spec) {
    t.spec = spec->Zai.m_strName + "、" + spec->Kei.m_strName;
    t.drill = Labelled("D = ", FixedStr(spec->Kei.m_dSakkou, 1), " (mm)");
  }
  t.lengthLabel = p->IsLengthSame() ? "全長" : "全長（最大値）";
  t.length = Labelled("L = ", FixedStr(p->GetLengthMax(), 3), " (m)");
  t.rows = Labelled("n = ", CountStr(p->GetDansuuUse()), " (段)");
  t.sv = Labelled("SV = ", FixedStr(p->GetTateKankaku(), 2), " (m)");
  t.sh = Labelled("SH = ", FixedStr(p->GetSuiheiKankaku(), 2), " (m)");
  t.angle = AngleText(c, p);
  const bool quake = c->IsQuake() != 0;
  if (quake) t.quakeNote = "( )は地震時";
  t.planFs = Labelled("計画安全率: ", ValuePair("%.3lf", c->GetPFs(NormalLoad(c)), c->GetPFs(1), quake), "");
  return t;
}

FacingTexts GetFacingTexts(CCase* c, CHokyoPattern* p) {
  FacingTexts t;
  if (!c || !p || c->IsHanCalc(2, 0) == 0) return t;
  {
    CaseStageScope design(*c, 2);
    p->CalcHanOne(c, 2, 0, 0);
  }
  const CHanJouken& j = FacingConditions(c);
  const bool sprayed = IsSprayed(j);
  t.present = true;
  t.group = j.GetHanNameGroup("%s");
  const CString largest = sprayed ? p->GetHanKikakuNameOneMax() : p->GetHanSizeNameOneMax();
  t.size = sprayed ? j.GetHanNameSub("%s") : p->GetHanSizeNameOneMax();
  t.text = t.group + "（" + largest + "）";
  if (p->IsHanSame() == 0) t.note = t.group + "規格は最大サイズを表示";
  return t;
}

CString ValuePair(const CString& format, double normal, double earthquake, bool quake) {
  // An unset value (a slip not calculated) leaves its place empty.
  CString s = IsNoValueMark(normal) ? CString() : Format(format.c_str(), normal);
  if (quake && !IsNoValueMark(earthquake)) s += (s.IsEmpty() ? "(" : " (") + Format(format.c_str(), earthquake) + ")";
  return s;
}

SlipTexts GetSlipTexts(CCase* c, CHokyoPattern* p) {
  SlipTexts t;
  for (int k = 0; k < 3; ++k) t.force[k] = t.before[k] = t.after[k] = kDash;
  if (!c) return t;
  // The decided design's values, whatever stage the case's window is at.
  CaseStageScope design(*c, 2);
  const CString forceFormat = DigitsFormat(25);
  const CString fsFormat = DigitsFormat(13);
  const int load = NormalLoad(c);
  const bool quake = c->IsQuake() != 0;
  if (c->IsRepeatCase() != 0) {
    const bool circle = c->IsRepeatEnkoCase();
    for (int k = 0; k < 3; ++k) t.name[k] = Format(circle ? "円弧%c" : "直線%c", 'A' + k);
    c->CalcStg2FsAfter();
    int registered[3] = {0, 0, 0};
    c->GetStg1EnginePtr()->GetEnkoSizeABC(&registered[0], &registered[1], &registered[2]);
    for (int k = 0; k < 3; ++k) {
      if (!registered[k]) continue;
      t.force[k] = ValuePair(forceFormat, c->GetRegPr(load, k), c->GetRegPr(1, k), quake);
      t.before[k] = ValuePair(fsFormat, c->GetRegFs(load, k), c->GetRegFs(1, k), quake);
      if (p) t.after[k] = ValuePair(fsFormat, p->GetFs(0, k), p->GetFs(1, k), quake);
    }
    return t;
  }
  t.name[0] = "指定すべり";
  t.name[1] = t.name[2] = kDash;
  double after = NO_VALUE, afterQuake = NO_VALUE;
  c->SetCurABC(0);
  {
    CSliceList slices;
    slices.CreateSlice(c, nullptr, nullptr, nullptr);
    CCalcDriver driver;
    driver.CreateCalc(c);
    double ignored[4];
    driver.KeisanFsPr(&ignored[0], &ignored[1], &ignored[2], &ignored[3], c->GetPFs(load), c->GetPFs(1), &slices, p,
                      &after, &afterQuake, 2);
  }
  t.force[0] = ValuePair(forceFormat, c->GetSiteiPr(load), c->GetSiteiPr(1), quake);
  t.before[0] = ValuePair(fsFormat, c->GetSiteiFs(load), c->GetSiteiFs(1), quake);
  t.after[0] = ValuePair(fsFormat, after, afterQuake, quake);
  return t;
}

bool IsDaysShown(CCase* c, CHokyoPattern* p) {
  if (!c || !p) return false;
  CEstyManager* esty = c->GetEstyManager();
  return p->IsDays() != 0 && esty->IsDays() != 0 && esty->GetJoukenGaisanCalc().IsDaysKijun() != 0;
}

CostValues GetCostValues(CCase* c, CHokyoPattern* p) {
  CostValues v;
  if (!c || !p || !p->IsGaisan()) return v;
  v.present = true;
  // The decided design's estimate, on the case's own ground.
  const CCase::OwnShapesScope own(c);
  p->SetGaisanJoukenSekou(c);
  CGaisanRes* run = p->GetGaisanRes();
  run->Keisan(0, 0);
  v.memberCost = ThousandYen(p->GetGoukei(0));
  v.memberName = run->GetKouzaiName();
  v.memberSpec = run->GetKouzaiKind();
  v.facing = c->IsHanCalc(2, 0) != 0;
  if (v.facing) v.facingCost = ThousandYen(p->GetGoukei(1));
  v.totalCost = v.memberCost + v.facingCost;
  if (IsDaysShown(c, p)) {
    run->Keisan(0, 1);
    v.days = true;
    v.memberDays = p->GetKoyomiGoukei(0);
    if (v.facing) v.facingDays = p->GetKoyomiGoukei(1);
    v.totalDays = p->GetKoyomiGoukei(-1);
  }
  return v;
}

Breakdown GetBreakdown(CCase* c, CHokyoPattern* p) {
  Breakdown b;
  if (!c || !p || !p->IsGaisan()) return b;
  b.present = true;
  b.days = IsDaysShown(c, p);
  const CCase::OwnShapesScope own(c);
  CGaisanRes* run = p->GetGaisanRes();
  run->Keisan(1, b.days ? 1 : 0);
  if (const CGaisanBase* member = run->GetGaisan()) AppendSummaryRows(member->m_Soukatu, b.days, b.rows);
  b.facingRows = p->IsHan() != 0;
  if (b.facingRows) {
    if (const CGaisanHanBase* facing = run->GetGaisanHan()) AppendSummaryRows(facing->m_Soukatu, b.days, b.rows);
    if (p->IsHanSame() == 0) b.note = FacingConditions(c).GetHanNameGroup("%s") + "規格は最大サイズを表示";
  }
  return b;
}

void DrawCaseTo(CDC* dc, const CRect& rc, CCase* c, CWnd* wnd, int margin, int grid, int shownStage, bool print,
                bool document) {
  if (!dc || !c) return;
  // The design's section, not a step's ground a stage-4 window shows.
  const CCase::OwnShapesScope own(c);
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(&rc);
  ViewInf view;
  view.SetArea(c->GetViewInf());
  view.m_scrollX = view.m_scrollY = 0;
  view.m_pWnd = wnd;
  view.m_bPrint = print;
  view.m_bWord = document;
  view.m_marginX = view.m_marginY = margin;
  view.m_width = rc.Width();
  view.m_height = rc.Height();
  view.m_centerX = rc.CenterPoint().x;
  view.m_centerY = rc.CenterPoint().y;
  view.CalcScale();
  auto draw = [&](CDC* on) {
    view.m_pDC = on;
    c->Draw(&view, 2, grid);
    if (CHokyoPattern* p = CasePattern(c)) p->Draw(&view, c, false, true);
    if (shownStage == 1) {
      // The search's values over the slips.
      CRepValueGather values(c->GetStg3RepEng() ? c->GetStg3RepEng()->GetRepKey() : nullptr);
      c->GetStg3EnginePtr()->Draw(&view);
      const std::vector<int> kinds = c->GetKohoType() == kMethodSerac ? std::vector<int>{4, 5} : std::vector<int>{3};
      for (int kind : kinds)
        if (CSpSuberi* s = c->GetSuberiST3(kind)) s->Draw(&view, 0, -1, -1, 1);
      values.Write(&view);
    } else {
      c->GetStg1EnginePtr()->Draw(&view, grid);
    }
    // The scale once more over what was drawn: a section reaching below or
    // left of its shown area is drawn over the labels there otherwise.
    if (grid == 1) c->DrawGrid(&view);
  };
  // The picture's lines told to its labels before they are written: the
  // search's lines to the arcs' centres and the loads' ticks, drawn after
  // the strata names, are kept clear of too (a small picture has no room
  // to spare). A drawing on a context that keeps no labels needs none.
  if (HasViewLabels(dc)) {
    // Drawn as on the context (a printed picture draws what the screen's
    // does not, and writes its names elsewhere).
    CRecordingDC probe;
    probe.SetMapMode(dc->GetMapMode());
    probe.SetPrinting(dc->IsPrinting());
    draw(&probe);
    std::vector<std::vector<CPoint>> lines;
    for (const DrawOp& op : probe.Ops())
      if (op.kind == DrawOp::Kind::Line || op.kind == DrawOp::Kind::Polyline) lines.push_back(op.pts);
    for (const std::vector<CPoint>& line : lines) AddViewLabelLine(dc, line);
    // The slips' letters placed ahead, on a drawing whose strata names give
    // way to them: at this scale three arcs leave the ground a letter's
    // width apart or less, and the strip above a letter's own end, the one
    // place that reads as its own, is where a name stands otherwise.
    CRecordingDC ahead;
    ahead.SetMapMode(dc->GetMapMode());
    ahead.SetPrinting(dc->IsPrinting());
    CViewLabelScope letters(&ahead);
    PlaceViewLettersAhead(&ahead);
    for (const std::vector<CPoint>& line : lines) AddViewLabelLine(&ahead, line);
    draw(&ahead);
    if (letters.Labels()) ReserveViewLetters(dc, *letters.Labels());
  }
  draw(dc);
  view.m_pDC = nullptr;
  dc->RestoreDC(saved);
}

}  // namespace compare
