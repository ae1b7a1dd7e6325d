// The slope-face part of the design flow chart: the design tensile force,
// the force the facing is checked for, the reduction coefficient and the
// facing chosen (SERAC panels by spacing, frames by section and bars,
// secondary products by name and size).
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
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
#include "platform/core/print_job.h"
#include "stage/controller/stage0.h"

namespace {
constexpr int kNoriKohoSerac = 3;
constexpr int kNoriKohoPowerNet = 9;
constexpr int kNoriSeracPanelKind = 22;

// A whole-number dimension; blank when not set.
CString NoriWhole(double v) { return v == NO_VALUE ? CString() : ::Format("%.0f", v); }

// "(name、d1×d2×d3)" of a SERAC panel.
CString NoriPanelText(const CDataNiji& panel) {
  return "(" + panel.KikakuName + "、" + NoriWhole(panel.Tate) + "×" + NoriWhole(panel.Yoko) + "×" +
         NoriWhole(panel.Atusa) + ")";
}

// The facing text of a frame result: section, bars and stirrups.
CString NoriFrameText(const char* head, CHanResultFrame* frame, bool withB12, bool stirrup) {
  const CHanResFrame* g = frame->Frame();
  CString bar;
  int count = 0;
  if (auto* w = dynamic_cast<CHanResultWaku*>(frame)) {
    bar = w->GetTekkinName();
    if (CHanResTekkin* t = w->GetResTekkin(-1)) count = t->m_nHonsu;
  } else if (auto* d = dynamic_cast<CHanResultDaik*>(frame)) {
    bar = d->GetTekkinName();
    if (auto* t = d->GetResTekkin(-1)) count = t->m_nHonsu;
  } else if (auto* r = dynamic_cast<CHanResultRtf*>(frame)) {
    bar = r->GetTekkinName();
    if (auto* t = r->GetResTekkin(-1)) count = t->m_nHonsu;
  }
  CString section = NoriWhole(g->Get_h()) + "×" + NoriWhole(g->Get_b());
  if (withB12) section += "(" + NoriWhole(g->Get_b1()) + "/" + NoriWhole(g->Get_b2()) + ")";
  return CString(head) + "(" + section + "、" + bar + "×" + ::Format("%d", count) + "、" +
         (stirrup ? "スターラップあり)" : "スターラップなし)");
}
}  // namespace

void CStage0::PrintKohoFlowNori() {
  CCase* c = m_pCase;
  const int koho = c->GetKohoType();
  const bool serac = koho == kNoriKohoSerac;
  const CString form = serac ? "Koho_Flow_Svl.gfm" : koho == kNoriKohoPowerNet ? "Koho_Flow2.gfm" : "Koho_Flow.gfm";
  const bool stage3 = c->GetSuberiST3(serac ? 4 : 3) != nullptr;
  CStg1Engine* e = c->GetStg1EnginePtr();
  int has[3] = {0, 0, 0};
  const int n = e->GetEnkoSizeABC(&has[0], &has[1], &has[2]);
  const bool two = c->GetKentouNQK(2) == 1;
  const CString extra = two && !stage3 && !serac ? ",15" : "";
  CHokyoPattern* P2 = c->GetHkPattern(2);
  if (!P2) return;
  const int slip = !e->IsRepeat() || has[0] ? 0 : has[1] ? 1 : 2;
  CHanResultArray* R = P2->GetHanResultArray(slip);
  CHanJouken& J = c->GetHanManager()->m_JoukenCalc;
  if (!R) return;
  const double td = R->GetTd(0);
  const double to = J.CalcTo(J.CalcTd_Dash(td));
  if (koho == kNoriKohoPowerNet) {
    SetPrintValue(82, R->GetTo(), 7, 47);
  } else {
    SetPrintValue(81, td, 7, 47);
    SetPrintValue(82, to, 7, 47);
    SetPrintValue(83, J.m_dMyu, 4, 43);
  }
  CString block = J.m_bToTd ? "14" : "12";

  if (serac) {
    if (!stage3 && e->IsRepeat() && two && n == 2) {
      if (CHanResultArray* R2 = P2->GetHanResultArray(1)) {
        const double td2 = R2->GetTd(0);
        SetPrintValue(91, td2, 6, 47);
        SetPrintValue(92, J.CalcTo(J.CalcTd_Dash(td2)), 6, 47);
        SetPrintValue(93, J.m_dMyu, 4, 43);
        block = "13";
      }
    }
    CStg2Engine* eng = c->GetStg2EnginePtr();
    const int rule = eng->GetIncident()->SeracRule;
    CStringArray info;
    P2->GetSuiheiKankakuInfo(c, koho, rule, &info);
    auto item = [&](int i) { return i < info.GetSize() ? info.GetAt(i) : CString(); };
    if (rule == 4) {
      SetPrintStr(84, "配置" + item(1) + "段、水平間隔" + ::Format("%.2fm", eng->GetIncident()->SeracNini.x) + "、" +
                          NoriPanelText(J.m_Niji.m_Svl));
      SetPrintStr(85, "");
    } else {
      CHanDBNiji* db = c->GetDBNiji();
      for (int i = 0; i < 2; ++i) {
        const CDataNiji panel = db ? db->GetNijiData(kNoriSeracPanelKind, i) : CDataNiji();
        const CString rows = item(i == 0 ? 4 : 3);
        const CString spacing = i == 0 ? "水平間隔1.8m" : "水平間隔0.9m";
        const CString head = rows != "0" ? "配置" + rows + "段、" : CString("配置無し、");
        SetPrintStr(84 + i, head + spacing + "、" + NoriPanelText(panel));
      }
    }
    if (!stage3 && P2->IsHokyozaiTaupTeigen()) block += ",15";
    m_pInsAll->SetPage(form, 1, block);
    return;
  }

  const int size = R->GetHanSizeMax();
  CHanResult* res = size >= 0 && size < R->GetSize() ? R->GetAt(size) : nullptr;
  if (res) {
    if (auto* niji = dynamic_cast<CHanResultNiji*>(res)) {
      const CString group = J.GetHanNameGroup("%s");
      const CString name = niji->GetHanKikakuName();
      const CString sunpou = niji->GetHanSizeName();
      SetPrintStr(84, name.Find(sunpou) >= 0 && !sunpou.IsEmpty() ? group + "(" + name + ")"
                                                                    : group + "(" + name + "、" + sunpou + ")");
      if (koho == kNoriKohoPowerNet && niji->m_pResPwn) SetPrintValue(83, niji->m_pResPwn->GetPMax(), 7, 47);
    } else if (auto* frame = dynamic_cast<CHanResultFrame*>(res)) {
      if (J.IsDaik()) {
        SetPrintStr(84, NoriFrameText("台形フレーム", frame, true, false));
      } else if (auto* rtf = dynamic_cast<CHanResultRtf*>(res)) {
        SetPrintStr(84, NoriFrameText("RTフレーム", frame, true, rtf->IsUseStirrup() != 0));
      } else {
        auto* w = dynamic_cast<CHanResultWaku*>(res);
        const bool stirrup = w && w->IsUseStirrup();
        SetPrintStr(84, NoriFrameText("のり枠工", frame, false, stirrup));
      }
    }
  }
  if (!P2->IsHanSame()) block += ",13";
  m_pInsAll->SetPage(form, 1, block + extra);
}
