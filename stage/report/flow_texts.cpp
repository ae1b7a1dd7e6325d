// The texts and values of the design flow chart shared by the printed and
// the Word report.
#include "stage/report/flow_texts.h"

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stability/calc_driver.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_res_frame.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_res_tekkin.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/data_svl.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/format.h"

namespace {
// Builds the text fragments and figures of the design flow chart from the case, its patterns and
// the stored facing results. The facing functions share one selection, the range with the largest
// facing size, then go by the family of the last check and a dynamic_cast; a result of another
// class ends in an empty text or NO_VALUE. The figures after reinforcement are calculated afresh
// with a slice list and driver that live only for the call.
constexpr int kFlowTextSerac = 3;
constexpr int kFlowTextSeracPanelKind = 22;

// A number of a text; blank when not set.
CString FlowTextNumber(const char* format, double v) {
  // Both signs of NO_VALUE count as unset, so neither sentinel reaches the format.
  return v == NO_VALUE || v == -NO_VALUE ? CString() : ::Format(format, v);
}

// "(name、d1×d2×d3)" of a SERAC panel.
CString FlowTextPanel(const CDataNiji& panel) {
  return "(" + panel.KikakuName + "、" + FlowTextNumber("%.0f", panel.Tate) + "×" +
         FlowTextNumber("%.0f", panel.Yoko) + "×" + FlowTextNumber("%.0f", panel.Atusa) + ")";
}

// A frame's section and bars: head "(" h×b[(b1/b2)] "、" bar "×" n "、" stirrups ")".
template <class Result>
CString FlowTextFrame(const char* head, Result* r, bool withB12, bool stirrup) {
  // Precondition: r and its frame exist, as both are read without a test.
  const CHanResFrame* g = r->Frame();
  int count = 0;
  // Without a bar result for index -1 the count stays 0 and the text reads "×0".
  if (auto* t = r->GetResTekkin(-1)) count = t->m_nHonsu;
  CString section = FlowTextNumber("%.0f", g->Get_h()) + "×" + FlowTextNumber("%.0f", g->Get_b());
  // With h = 300, b = 300, b1 = 400 and b2 = 300 the section becomes "300×300(400/300)".
  if (withB12) section += "(" + FlowTextNumber("%.0f", g->Get_b1()) + "/" + FlowTextNumber("%.0f", g->Get_b2()) + ")";
  return CString(head) + "(" + section + "、" + r->GetTekkinName() + "×" + ::Format("%d", count) + "、" +
         (stirrup ? "スターラップあり)" : "スターラップなし)");
}

// The range result with the largest facing size; null without one.
CHanResult* FlowTextGoverning(CHanResultArray* results) {
  // Null results give -1, so the range test below turns down a missing array and an index outside
  // it alike.
  const int size = results ? results->GetHanSizeMax() : -1;
  return size >= 0 && size < results->GetSize() ? results->GetAt(size) : nullptr;
}
}  // namespace

namespace flowtexts {

CString MemberText(CCase* c) {
  CHokyoPattern* p = c ? c->GetHkPattern(3) : nullptr;
  if (!p) return CString();
  KikakuPac* pac = p->GetKikakuPacPtr(0);
  // The spec comes from entry 0 alone, whatever entries the single members refer to.
  const CString spec = pac ? pac->Zai.m_strName + pac->Kei.m_strName : CString();
  const CString length =
      CString(p->IsLengthSame() ? "全長 " : "全長(最大値) ") + FlowTextNumber("%.3f", p->GetLengthMax()) + "m、";
  const CString tate = "縦間隔 " + FlowTextNumber("%.2f", p->GetTateKankaku()) + "m、";
  const CString suihei = "水平間隔 " + FlowTextNumber("%.2f", p->GetSuiheiKankaku()) + "m、";
  const CString rows = ::Format("施工段数%d段", p->GetDansuu());
  // Each piece brings its own trailing "、", so leaving out suihei for SERAC neither doubles nor
  // loses a separator.
  return "[" + spec + "、" + length + tate + (c->GetKohoType() == kFlowTextSerac ? CString() : suihei) + rows + "]";
}

After CalcAfter(CCase* c, CSpSuberi* slip, CHokyoPattern* pattern, int model0) {
  After out;
  CSliceList list;
  CCalcDriver driver;
  list.CreateSlice(c, nullptr, nullptr, slip);
  driver.CreateCalc(c);
  // With no slices the calculation is skipped and all values keep the NO_VALUE that After starts
  // with.
  if (list.GetSize() > 0)
    driver.KeisanFsPr(&out.fs[0], &out.fs[1], &out.pr[0], &out.pr[1], c->GetPFs(model0), c->GetPFs(1), &list,
                      pattern, &out.after[0], &out.after[1], 2);
  // Runs with or without slices, so a given pattern leaves with its α values preset for the case
  // on both paths.
  if (pattern) pattern->PresetAlpha(c);
  return out;
}

int FacingSlip(CCase* c) {
  CStg1Engine* e = c->GetStg1EnginePtr();
  int has[3] = {0, 0, 0};
  e->GetEnkoSizeABC(&has[0], &has[1], &has[2]);
  // Sizes 0, 2, 1 in a repeated search give 1. Sizes 0, 0, 0 give 2, so an answer of 2 does not
  // prove that C holds anything.
  return !e->IsRepeat() || has[0] ? 0 : has[1] ? 1 : 2;
}

CString FacingText(CCase* c, CHanResultArray* results) {
  CHanResult* g = c ? FlowTextGoverning(results) : nullptr;
  if (!g) return CString();
  // The family is that of the last check (its results), never of the
  // conditions edited since.
  const CHanJouken& j = c->GetHanManager()->m_JoukenCalc;
  // The families are tested in turn, and whatever fits none of them is treated as the cast frame
  // at the end.
  if (j.IsDaik()) {
    auto* d = dynamic_cast<CHanResultDaik*>(g);
    return d ? FlowTextFrame("台形フレーム", d, true, false) : CString();
  }
  if (j.IsRtf()) {
    auto* r = dynamic_cast<CHanResultRtf*>(g);
    return r ? FlowTextFrame("RTフレーム", r, true, r->IsUseStirrup() != 0) : CString();
  }
  if (j.IsNiji()) {
    auto* n = dynamic_cast<CHanResultNiji*>(g);
    if (!n) return CString();
    const CString group = j.GetHanNameGroup("%s");
    const CString name = n->GetHanKikakuName();
    const CString size = n->GetHanSizeName();
    // Name "SX-20" with size "20" gives "(SX-20)", with size "30" it gives "(SX-20、30)".
    if (!size.IsEmpty() && name.Find(size) >= 0) return group + "(" + name + ")";
    return group + "(" + name + "、" + size + ")";
  }
  auto* w = dynamic_cast<CHanResultWaku*>(g);
  return w ? FlowTextFrame("のり枠工", w, false, w->IsUseStirrup() != 0) : CString();
}

double PowerNetPmax(CHanResultArray* results) {
  // dynamic_cast turns null into null, so a missing range and a result of another class both end
  // in NO_VALUE.
  auto* n = dynamic_cast<CHanResultNiji*>(FlowTextGoverning(results));
  return n && n->m_pResPwn ? n->m_pResPwn->GetPMax() : NO_VALUE;
}

void SeracPanelTexts(CCase* c, CHokyoPattern* p2, CString out[2]) {
  // Cleared first, so that the early return and the user-defined rule, which fills only out[0],
  // leave no old text behind.
  out[0] = out[1] = CString();
  if (!c || !p2) return;
  CStg2Engine* eng = c->GetStg2EnginePtr();
  const int rule = eng->GetIncident()->SeracRule;
  CStringArray info;
  p2->GetSuiheiKankakuInfo(c, c->GetKohoType(), rule, &info);
  // The entries of info are read by position; one past the end reads as an empty string.
  auto item = [&](int i) { return i < info.GetSize() ? info.GetAt(i) : CString(); };
  if (rule == 4) {
    out[0] = "配置" + item(1) + "段、水平間隔" + FixedStr(eng->GetIncident()->SeracNini.x, 2) + "m、" +
             FlowTextPanel(c->GetHanManager()->m_JoukenCalc.m_Niji.m_Svl);
    return;
  }
  CHanDBNiji* db = c->GetDBNiji();
  for (int i = 0; i < 2; ++i) {
    const CDataNiji panel = db ? db->GetNijiData(kFlowTextSeracPanelKind, i) : CDataNiji();
    // The first panel's rows stand in entry 4 and the second's in entry 3, the reverse of the
    // output order.
    const CString rows = item(i == 0 ? 4 : 3);
    const CString head = rows != "0" ? "配置" + rows + "段、" : CString("配置無し、");
    out[i] = head + (i == 0 ? "水平間隔1.8m" : "水平間隔0.9m") + "、" + FlowTextPanel(panel);
  }
}

}  // namespace flowtexts
