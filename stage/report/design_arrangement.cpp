// Chapter 4 of the design-method report: the page of the conditions of the
// arrangement study (tiers, inclination, horizontal spacing, lengths,
// members, strength and reduction values, the resisting force, α, τc and
// Fsa of the states checked).
#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/stages/kikaku_hani.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"

namespace {
constexpr const char* kArrangeForm = "PlanAccount9.gfm";

// The candidate spacings' smallest and largest horizontal value among those
// in use (of a method's five, 0-2 staggered, 3-4 otherwise).
CString ArrangeCandidateSpacing(const CDPoint* patterns, bool staggered) {
  double smallest = 5.0;
  double largest = 0.0;
  for (int k = staggered ? 0 : 3; k < (staggered ? 3 : 5); ++k) {
    if (patterns[k].flag != 1 || patterns[k].x == NO_VALUE) continue;
    if (patterns[k].x < smallest) smallest = patterns[k].x;
    if (patterns[k].x > largest) largest = patterns[k].x;
  }
  if (largest < smallest) return CString();  // no candidate in use
  const CString a = FixedStr(smallest, 2);
  const CString b = FixedStr(largest, 2);
  return (a == b ? a : a + "、" + b) + " (m)";
}

CString ArrangeSpacingText(CCase* c, CStg2Engine* e) {
  CStg2Incident* inc = e->GetIncident();
  const bool set = e->HaitiKousei != 0;
  auto listed = [](const double* values, int n, const CDPoint* flags) {
    CString out;
    for (int k = 0; k < n; ++k) {
      const double v = flags ? flags[k].x : values[k];
      if (v == NO_VALUE || (flags && flags[k].flag != 1) || (!flags && v <= 0)) continue;
      if (!out.IsEmpty()) out += "、";
      out += FixedStr(v, 2);
    }
    return out + " (m)";
  };
  switch (c->GetKohoType()) {
    case 8: return ArrangeCandidateSpacing(inc->PatternUTN, set);
    case 11: return ArrangeCandidateSpacing(inc->PatternESN, set);
    case 12: return inc->GetStrSuiheiEGH(set ? 1 : 0) + " (m)";
    case 14: return inc->GetStrSuiheiHAL(set ? 1 : 0) + " (m)";
    case 3: return inc->GetSuiheiSetumei();
    case 10: return listed(nullptr, 3, inc->PatternGTF);
    default:
      if (e->KankakuNini) return listed(e->KankakuList, 5, nullptr);
      return RangeStr(FixedStr(e->KankakuFrom, 2), FixedStr(e->KankakuTo, 2)) + " (m)";
  }
}
}  // namespace

void CStageBase::PrintSekkeiHaitiJouken() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg2Engine* e = c->GetStg2EnginePtr();
  const int type = c->GetKohoType();
  m_pInsAll->SetReturn();

  // Tiers.
  if (type == 3) {
    SetPrintStr(211, CountStr(e->GetIncident()->SeracEnableRows) + " (段)");
  } else {
    SetPrintStr(211, RangeStr(CountStr(e->DanFrom), CountStr(e->DanTo)) + " (段)");
  }

  // Inclination.
  const char* suffix = "1";
  if (e->KakudoChokkaku && type == 8) {
    CString text = "地表面に対して直角";
    if (e->UtnKatamuki) {
      text = "地表面に対して直角から上向きに" + FixedStr(e->UtnKatamukiKakudo, 2) + "(°) (ただしα≧" +
             FixedStr(e->UtnKakudoMin, 2) + "°)";
    }
    SetPrintStr(212, text);
  } else if (e->KakudoChokkaku) {
    SetPrintStr(212, "のり面に直角 (水平から10°より小さくなる場合は10°とする)");
    if (type != 3) suffix = "2";
  } else {
    SetPrintStr(212, RangeStr(FixedStr(e->KakudoFrom, 2), FixedStr(e->KakudoTo, 2)) + " (°)");
  }

  // Horizontal spacing, then the first blocks.
  SetPrintStr(213, ArrangeSpacingText(c, e));
  m_pInsAll->SetPage(kArrangeForm, 1, CString("0,") + suffix);

  // Lengths.
  if (e->NagasaMode == 1) {
    SetPrintStr(214, "不動地山への有効定着長を" + RangeStr(FixedStr(e->L2From, 2), FixedStr(e->L2To, 2)) +
                         "(m) で検討する。");
    m_pInsAll->SetPage(kArrangeForm, 1, "4");
  } else {
    SetPrintStr(214, "挿入長を" + RangeStr(FixedStr(e->LFrom, 2), FixedStr(e->LTo, 2)) + "(m) で検討する。");
    m_pInsAll->SetPage(kArrangeForm, 1, "3");
  }
  if (type == 7 && c->IsNoEffectZone()) m_pInsAll->SetPage(kArrangeForm, 1, "5");

  // Members.
  CKikakuHani* range = e->GetKikakuHani(0);
  if (range) {
    SetPrintStr(215, range->GetZaisitu() + " " + RangeStr(range->GetYobikei1(), range->GetYobikei2()) +
                         " を使用する。");
  } else {
    SetPrintStr(215, CString());
  }
  m_pInsAll->SetPage(kArrangeForm, 1, "7");

  // Strength, reduction, resisting force and α.
  SetPrintValue(216, e->GetKyodo(), 3, 61);
  SetPrintValue(221, e->GetMyu(false), 4, 43);
  SetPrintValue(222, e->GetRamda(), 3, 44);
  static const char* const kResisting[3] = {"引き止め力 Sh 、締め付け力 Ss 両方考慮", "引き止め力 Sh のみ考慮",
                                            "締め付け力 Ss のみ考慮"};
  const int teiko = e->GetTeikoType();
  SetPrintStr(223, teiko >= 0 && teiko <= 2 ? kResisting[teiko] : "");
  static const char* const kAlpha[3] = {"各補強材で算出", "単純平均で算出", "作図平均で算出"};
  const int alfa = e->AlfaType;
  if (alfa == 3) {
    SetPrintStr(224, "角度指定 (θ＝" + FixedStr(e->GetFixedAlfa(), 2) + "°)");
  } else {
    SetPrintStr(224, alfa >= 0 && alfa <= 2 ? kAlpha[alfa] : "");
  }

  // τc and Fsa of the states checked.
  if (!c->IsKasetu()) {
    SetPrintValue(219, e->GetFsa(0), 5, 59);
    SetPrintValue(217, e->GetFutyaku(0), 3, 42);
    if (!c->IsQuake()) {
      m_pInsAll->SetPage(kArrangeForm, 1, "9,10");
    } else {
      SetPrintValue(218, e->GetFutyaku(1), 3, 42);
      SetPrintValue(220, e->GetFsa(1), 5, 59);
      m_pInsAll->SetPage(kArrangeForm, 1, "9,11");
    }
  } else {
    SetPrintValue(219, e->GetFsa(2), 5, 59);
    SetPrintValue(217, e->GetFutyaku(2), 3, 42);
    m_pInsAll->SetPage(kArrangeForm, 1, "9,12");
  }
  m_pInsAll->SetReturn();
  m_pInsAll->SetPage(kArrangeForm, 1, "14");
}
