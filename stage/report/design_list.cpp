// Chapter 4 of the design-method report, the arrangement study: the list of
// the stage-2 trial arrangements with the safety factors before and after
// reinforcement on every registered slip surface, the facing size and the
// estimate columns (one of the six PlanAccount10 templates), followed by
// the sentence naming the adopted arrangement.
#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/stages/hokyo_res_array.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/esty_manager.h"
#include "estimate/model/jouken_gaisan.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/design_passes.h"
#include "stage/report/design_surfaces.h"
#include "stage/report/report_text.h"
#include "stage/report/trial_cost_text.h"

namespace {
// The gap of five lines that heads a page the list continues on: from the
// landscape line spacing, so that the page is landscape as the list is (the
// portrait spacing turned it portrait and cut the list's right columns off).
constexpr const char* kLandscapeGap = "GyokanY.gfm";
}  // namespace

void CStageBase::PrintSekkeiIchiran() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg2Engine* e2 = c->GetStg2EnginePtr();
  static const char* const kLabel[3] = {"(常時)", "(地震時)", "(仮設)"};
  const int t = c->GetKohoType();
  const bool S = t == 3;
  const int rule = e2->GetIncident()->SeracRule;
  const bool R4 = rule == 4;

  // The template by the facing check and the estimate and day columns.
  const bool facing = c->IsHanCalc(2, 0) != 0;
  CString form = facing ? "PlanAccount10_Nori" : "PlanAccount10";
  if (facing) SetPrintStr(232, c->GetHanManager()->m_JoukenCalc.GetHanNameFull());
  const CEstyManager* esty = c->GetEstyManager();
  bool estyOn = false, daysOn = false;
  if (esty->IsGaisan()) {
    estyOn = true;
    if (esty->IsDays() && esty->GetJoukenGaisan().IsDaysKijun()) {
      daysOn = true;
      form += "_Esty_Days";
    } else {
      form += "_Esty";
    }
  }
  form += ".gfm";

  DesignSurfaces sf = DesignRegisteredSurfaces(this, c);
  CString* n = sf.name;
  const int* id = sf.id;
  const int a = sf.flag[0], b = sf.flag[1];
  int nc = sf.count;
  // A repeated search without a registered surface takes the one-column
  // blocks with no column filled.
  static const char* const kHead[4] = {"1", "1", "5", "9"};
  static const char* const kRow[4] = {"2", "2", "6", "10"};
  // The footer's rule is as wide as the table it closes: "13" (the unit
  // net's "14") under three slip columns, with "-1", "-5" or "-3" under the
  // head of that name (one column, two, SERAC; its arbitrary spacing's "11"
  // is as wide as one column's).
  CString head, row, foot;
  auto blocksFor = [&](int columns) {
    const int k = columns >= 0 && columns <= 3 ? columns : 1;
    head = kHead[k];
    row = kRow[k];
    if (S) head = R4 ? "11" : "3", row = R4 ? "12" : "4";
    foot = t == 8 ? "14" : "13";
    if (head != "9") foot += head == "11" ? CString("-1") : "-" + head;
  };
  if (t == 3) {
    SetPrintStr(268, "0.9m");
    SetPrintStr(269, "1.8m");
    const double x = e2->GetIncident()->SeracNini.x;
    if (R4 && x != 1.8 && x != 0.9) {
      SetPrintStr(268, FixedStr(x, 2) + "m");
      SetPrintStr(269, "1.80m");
    }
  } else if (t == 6) {
    n[0] = "指定すべり";
    estyOn = false;
    nc = 1;
  }
  const DesignPasses passes = DesignPassesQ(c);

  CHokyoResArray list;
  e2->GetResultOutFs(c, &list);
  if (list.GetSize() == 0) return;

  CHokyoPattern* first = list.GetHokyoPtn(0);
  const KikakuPac* firstSpec = first ? first->GetKikakuPacPtr(0) : nullptr;
  SetPrintStr(231, firstSpec ? firstSpec->Zai.m_strName : CString());
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(form, 1, "0");

  const bool repeat = c->IsRepeatCase() != 0;
  for (int k = 0; k < 3; ++k) SetPrintStr(233 + 2 * k, CString());
  if (!repeat) {
    SetPrintStr(233, "指定すべり");
  } else {
    for (int k = 0; k < sf.count; ++k) SetPrintStr(233 + 2 * k, n[id[k]]);
  }
  blocksFor(nc);
  const int columns = S ? (nc > 0 ? 1 : 0) : nc;

  bool printed = false;
  for (int p = 0; p < passes.count; ++p) {
    const int m = passes.model[p];
    if (S && repeat && ((p == 0 && !a) || (p == 1 && !b))) continue;
    if (p == 1) {
      if (printed) {
        m_pInsAll->SetReturn();
        m_pInsAll->SetPage(kLandscapeGap, 1, "5");
      }
      if (S && repeat) SetPrintStr(233, n[1]);
    }
    SetPrintValue(197, c->GetPFs(m), 6, 14);
    SetPrintStr(239, kLabel[m]);
    auto surface = [&](int k) { return S && p == 1 ? id[1] : id[k]; };
    if (!repeat) {
      SetPrintValue(234, c->GetSiteiFs(m), 3 + CUnitFilter::ValidDigit(13), 13);
    } else {
      for (int k = 0; k < columns; ++k)
        SetPrintValue(234 + 2 * k, c->GetRegFs(m, surface(k)), 3 + CUnitFilter::ValidDigit(13), 13);
    }
    m_pInsAll->SetPage(form, 1, head);

    bool adoptedMet = false;
    CHokyoPattern* adopted = nullptr;
    // The foot carries the note of the mark "※4" only under a page whose
    // rows carry it.
    // A page whose rows read "未算定" says why under its closing rule.
    bool marked = false, unpriced = false;
    auto close = [&]() {
      m_pInsAll->SetPage(form, 1, facing && !marked ? foot + "n" : foot);
      if (unpriced) m_pInsAll->SetPage(report::kNotEstimatedNoteForm, 1, "2");
      marked = unpriced = false;
    };
    for (int r = 0; r < list.GetSize(); ++r) {
      CHokyoPattern* pt = list.GetHokyoPtn(r);
      if (!pt) continue;
      if (CheckPrintBottomOver(2100)) {
        close();
        m_pInsAll->SetReturn();
        m_pInsAll->SetPage(kLandscapeGap, 1, "5");
        m_pInsAll->SetPage(form, 1, head);
      }
      // Every row writes its facing, estimate and day columns, empty when
      // the trial has none, so no row shows what the row before it left.
      for (int slot : {253, 254, 256, 257}) SetPrintStr(slot, CString());
      SetPrintStr(241, ::Format("%d", r + 1));
      SetPrintStr(242, pt->GetRegist() ? "○" : "");
      if (pt->GetRegist()) adoptedMet = true, adopted = pt;
      const KikakuPac* spec = pt->GetKikakuPacPtr(0);
      SetPrintStr(243, spec ? spec->Kei.m_strName : CString());
      SetPrintValue(244, pt->GetTateKankaku(), 5, 38);
      CStringArray info;
      if (S) pt->GetSuiheiKankakuInfo(c, t, rule, &info);
      if (S && !R4) {
        SetPrintStr(245, info.GetSize() > 3 ? info.GetAt(3) : CString());
        SetPrintStr(246, info.GetSize() > 4 ? info.GetAt(4) : CString());
      } else {
        SetPrintValue(245, pt->GetSuiheiKankaku(), 5, 38);
        SetPrintValueInt(246, pt->GetDansuu(), 2, 0);
      }
      if (e2->KakudoChokkaku)
        SetPrintStr(247, "－  ");
      else
        SetPrintValue(247, pt->GetKakudo(), 6, 39);
      SetPrintValue(248, pt->GetKentouL(), 5, 64);
      SetPrintValue(249, pt->GetLengthMax(), 5, 64);
      for (int k = 0; k < columns; ++k) SetPrintValue(250 + k, pt->GetFs(p, surface(k)), 7, 13);
      SetPrintValue(255, pt->GetSigmaLB(), 9, 57);
      CString size;
      if (facing) {
        size = pt->GetHanSizeNameMax();
        if (t == 9 && size == "Td なし") size = "To なし";
        SetPrintStr(253, S ? (info.GetSize() > 2 ? info.GetAt(2) : CString()) : size);
        const bool differs = size != "OUT" && !pt->IsHanSame();
        SetPrintStr(254, differs ? CString("※4") : CString());
        marked = marked || differs;
      }
      if (estyOn && pt->IsGaisan()) {
        SetPrintStr(256, report::TrialEstimateText(*pt, -1, false, size == "OUT", "－"));
        unpriced = unpriced || report::TrialNotEstimated(*pt, false);
      }
      if (daysOn && pt->IsGaisan()) {
        SetPrintStr(257, report::TrialEstimateText(*pt, -1, true, size == "OUT", "－"));
        unpriced = unpriced || report::TrialNotEstimated(*pt, true);
      }
      m_pInsAll->SetPage(form, 1, row);
    }
    close();
    if (list.GetSize() > 1 && adoptedMet && t != 3) {
      const KikakuPac* spec = adopted->GetKikakuPacPtr(0);
      const CString name = spec ? spec->Zai.m_strName + spec->Kei.m_strName : CString();
      SetPrintStr(261, "　これらの検討結果から、" + name + "、" +
                           ::Format("縦間隔 %.2f(m)、", adopted->GetTateKankaku()) +
                           ::Format("水平間隔 %.2f(m)、", adopted->GetSuiheiKankaku()));
      SetPrintStr(262, ::Format("%d段配置", adopted->GetDansuu()) + "が最も当該斜面に適していると判断する。");
      m_pInsAll->SetPage(form, 1, "15");
    }
    printed = true;
  }
}
