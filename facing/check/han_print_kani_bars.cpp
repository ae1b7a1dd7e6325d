// Design report, facing chapter: the simplified bar checks of the frames,
// range by range: the cast frame by limit states or allowable stresses, the
// trapezoid frame's two member directions, the RT frame by limit states.
// A stress or check value that was not computed never passes.
#include "facing/check/han_manager.h"
#include "facing/check/han_print_kani.h"
#include "facing/check/han_result_daik.h"
#include "facing/check/han_result_rtf.h"
#include "facing/check/han_result_waku.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

using hanprint::Num;
using hanprint::Put;

namespace {

// Prints the simplified bar checks of three frame kinds. Each print method lets KaniEachRange open
// the ranges and write their titles, fetches the bar result of the range and casts it to the type
// of the design method in force before handing it to a layout. The cast and RT frames share one
// limit-state layout, while the trapezoid frame has its own layouts for two directions. Slots from
// 371 upward mean something different in each layout, so a layout fills its slots and prints its
// blocks before the next range starts.
constexpr const char* kKaniFrames = "PlanAccount14_2.gfm";

// A computed value within its limit; an unset value or limit never is.
bool KaniWithin(double value, double limit) {
  // Equality passes. The stored value is compared, not the printed digits: 180.04 against a limit
  // of 180 fails even though one decimal shows 180.0.
  return hanprint::IsSetValue(value) && hanprint::IsSetValue(limit) && value <= limit;
}

// "h × b" of two lengths in mm, each whole; an unset one is empty.
CString KaniSection(double first, double second) {
  // The separator stays when a length is unset, so 300 with an unset second length gives "300 × "
  // with nothing after it.
  auto mm = [](double v) { return hanprint::IsSetValue(v) ? Format("%.0f", v) : CString(); };
  return mm(first) + " × " + mm(second);
}

// "n － name" of the main bars.
CString KaniBars(int count, const CString& name) { return Format("%d", count) + " － " + name; }

// "s － name" of the stirrups, or "－" without them or without a value.
CString KaniStirrups(bool used, double value, const CString& name) {
  // Both the switch and the value must be there: 150 with the name D10 gives "150 － D10", and
  // anything less gives the dash.
  if (!used || !hanprint::IsSetValue(value)) return hanprint::kDash;
  return Format("%.0f", value) + " － " + name;
}

// The limit-state layout of a member with one direction (cast and RT frame).
struct KaniLimitTexts {
  // Built by the caller, because the two frames keep their dimensions in different places.
  CString section, bars, stirrups, title;
};

// Bars may be any result type with the same m_M, m_V and IsJudge members; the cast and RT frame
// results are passed in. Index 0 is used throughout, as these members have a single direction.
template <class Bars>
void KaniLimitState(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CHanResultFrame& r,
                    const Bars& e, bool stirrups, const KaniLimitTexts& texts) {
  const CDataAnzen& s = c.m_Anzen;
  const CDataSeinouJudge& judge = r.m_Judge;
  const bool concrete = c.IsConc();
  Num(list, 371, s.m_dGammaC, 2);
  Num(list, 372, s.m_dGammaS, 2);
  Num(list, 373, s.m_dGammaBMud, 2);
  Num(list, 374, s.m_dGammaBVcd, 2);
  Num(list, 377, s.m_dGammaA, 2);
  Num(list, 378, s.m_dGammaF, 2);
  Num(list, 379, s.m_dGammaI, 2);
  if (stirrups) {
    Num(list, 375, s.m_dGammaBVsd, 2);
    Num(list, 376, s.m_dGammaBVwcd, 2);
  } else {
    // Dashes are written explicitly; otherwise the factors of an earlier range with stirrups would
    // stay in the shared list.
    Put(list, 375, hanprint::DashBlanks(1));
    Put(list, 376, hanprint::DashBlanks(1));
  }
  Num(list, 380, e.m_M.Get_p(0), 5);
  Num(list, 381, judge.m_dPb, 5);
  Num(list, 383, judge.Get_075pb(), 5);
  // The relation and the verdict are not neighbours here: 382 stands between the ratio in 380 and
  // the limit in 383, and the verdict follows in 384.
  hanprint::Judge(list, 382, 384, e.IsJudge_p(&judge));
  Num(list, 385, r.m_MV.GetMd(0), 2);
  Num(list, 386, e.m_M.Get_Mud(0), 2);
  Num(list, 387, e.m_M.Get_syousaMud(0), 2);
  hanprint::Judge(list, 388, 389, e.IsJudge_Mud(&judge));
  // Has to be printed before the next line, which reuses slot 376 for a shear value after it held
  // a factor or dashes.
  hanprint::Page(print, kKaniFrames, concrete ? "5" : "4");
  Num(list, 376, judge.GetSyousaVwcd(), 2);
  Num(list, 390, e.m_V.Get_Vyd(0), 2);
  // With stirrups one more check is judged and block 6 or 7 is printed; without them slots 391 and
  // 392 stay unfilled and block 8 or 9 is used.
  if (stirrups) {
    hanprint::Judge(list, 391, 392, e.IsJudge_Vwcd(&judge));
    hanprint::Page(print, kKaniFrames, concrete ? "7" : "6");
  } else {
    hanprint::Page(print, kKaniFrames, concrete ? "9" : "8");
  }
  // From here the slots belong to the closing block 10, which is the same with and without
  // stirrups.
  Num(list, 393, r.m_MV.GetVd(0), 2);
  Num(list, 394, e.m_V.Get_syousaVyd(0), 2);
  hanprint::Judge(list, 395, 396, e.IsJudge_Vyd(&judge));
  Num(list, 397, c.m_Tokusei.m_dFck, 0);
  Put(list, 398, texts.section);
  Put(list, 399, texts.bars);
  Put(list, 400, texts.stirrups);
  Put(list, 401, texts.title);
  hanprint::Page(print, kKaniFrames, "10");
}

}  // namespace

// Returns 1 once the arguments are present, whether or not a range had anything to print.
int CHanManager::PrintTekkinKani(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return 0;
  const CHanJoukenFrm& c = m_JoukenCalc.m_Waku;
  hanprint::KaniEachRange<CHanResultWaku>(print, list, a, kKaniFrames, [&](CHanResultWaku& w) {
    const CHanResTekkin* e = w.GetResTekkin(-1);
    // Leaves only the lambda, so the walk goes on. The range already has its title and its number
    // by now.
    if (!e) return;
    const CHanResWaku& g = w.m_ResWaku;
    const bool stirrups = w.IsUseStirrup() != 0;
    const CString section = KaniSection(g.Get_h(), g.Get_b());
    const CString bars = KaniBars(e->m_nHonsu, e->GetTekkinName(w.m_pDBWaku));
    const CString stirrupText = KaniStirrups(stirrups, e->m_dKankaku, e->GetStirrupName(w.m_pDBWaku));
    // The return below stands outside the cast test, so a result of the wrong type prints no check
    // instead of falling through to the allowable stresses.
    if (c.IsCalcSeinou()) {
      if (const auto* s = dynamic_cast<const CHanResTekkinSeinou*>(e))
        KaniLimitState(print, list, c, w, *s, stirrups, {section, bars, stirrupText, "設計計算結果"});
      return;
    }
    const auto* k = dynamic_cast<const CHanResTekkinKyoyou*>(e);
    // The chosen method and the type of the stored result must agree before a stress is read.
    if (!c.IsCalcKyoyou() || !k) return;
    const CDataOuryoku& o = c.m_Ouryoku;
    // The four limits fill 371 to 374. Each stress then takes three slots for value, relation and
    // verdict: 375 to 377, 378 to 380, 381 to 383 and 384 to 386.
    Num(list, 371, o.m_dSigmaSa, 0);
    Num(list, 372, o.m_dSigmaCa, 1);
    Num(list, 373, o.m_dTauCa, 2);
    Num(list, 374, o.m_dTauOa, 1);
    Num(list, 375, k->m_dSigmaS, 1);
    // Judged here from the two numbers through KaniWithin, so a stress that is not set shows as
    // failed.
    hanprint::Judge(list, 376, 377, KaniWithin(k->m_dSigmaS, o.m_dSigmaSa));
    Num(list, 378, k->m_dSigmaC, 2);
    hanprint::Judge(list, 379, 380, KaniWithin(k->m_dSigmaC, o.m_dSigmaCa));
    Num(list, 381, k->m_dTau, 3);
    hanprint::Judge(list, 382, 383, KaniWithin(k->m_dTau, o.m_dTauCa));
    Num(list, 384, k->m_dTauO, 2);
    hanprint::Judge(list, 385, 386, KaniWithin(k->m_dTauO, o.m_dTauOa));
    Num(list, 387, o.m_dSigmaCk, 0);
    Put(list, 388, section);
    Put(list, 389, bars);
    Put(list, 390, stirrupText);
    hanprint::Page(print, kKaniFrames, c.IsConc() ? "2" : "1");
  });
  return 1;
}

namespace {

// The trapezoid frame by limit states: both directions in one block.
void KaniDaikLimitState(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CHanResultDaik& d,
                        const CHanResTekkinDaikSeinou& s, const CString& section, const CString& bars) {
  const CDataAnzen& f = c.m_Anzen;
  const CDataSeinouJudge& judge = d.m_Judge;
  Num(list, 371, f.m_dGammaC, 2);
  Num(list, 372, f.m_dGammaS, 2);
  Num(list, 373, f.m_dGammaBMud, 2);
  Num(list, 374, f.m_dGammaBVcd, 2);
  Num(list, 375, f.m_dGammaA, 2);
  Num(list, 376, f.m_dGammaF, 2);
  Num(list, 377, f.m_dGammaI, 2);
  // Each direction has slots of its own, so one block at the end can show both: ratios from 378
  // and 382, moments from 386 and 391, shear from 396 and 401, the last ending at 405.
  for (int dir = 0; dir < 2; ++dir) {
    const int p = dir == 0 ? 378 : 382;
    Num(list, p, s.m_M.Get_p(dir), 5);
    Num(list, p + 2, judge.Get_075pb(), 5);
    hanprint::Judge(list, p + 1, p + 3, s.IsJudge_p(&judge, dir));
    const int m = dir == 0 ? 386 : 391;
    Num(list, m, d.m_MV.GetMd(dir), 2);
    Num(list, m + 1, s.m_M.Get_Mud(dir), 2);
    Num(list, m + 2, s.m_M.Get_syousaMud(dir), 2);
    // The moment verdict also needs the ratio check of the same direction: if the ratio fails, the
    // moment is shown as failed even when its own check holds.
    hanprint::Judge(list, m + 3, m + 4, s.IsJudge_p(&judge, dir) && s.IsJudge_Mud(&judge, dir));
    const int v = dir == 0 ? 396 : 401;
    // Slot v holds the acting shear and v + 1 the capacity; the order of the two writes does not
    // matter.
    Num(list, v + 1, s.m_V.Get_Vyd(dir), 2);
    Num(list, v, d.m_MV.GetVd(dir), 2);
    Num(list, v + 2, s.m_V.Get_syousaVyd(dir), 2);
    hanprint::Judge(list, v + 3, v + 4, s.IsJudge_Vyd(&judge, dir));
  }
  Num(list, 406, c.m_Tokusei.m_dFck, 0);
  Put(list, 407, section);
  Put(list, 408, bars);
  hanprint::Page(print, "PlanAccount14.gfm", c.IsConc() ? "15" : "14");
}

// The trapezoid frame by allowable stresses: both directions in one block.
void KaniDaikAllowable(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CHanResTekkinDaikKyoyou& k,
                       const CString& section, const CString& bars) {
  const CDataOuryoku& o = c.m_Ouryoku;
  Num(list, 371, o.m_dSigmaSa, 0);
  Num(list, 372, o.m_dSigmaCa, 1);
  Num(list, 373, o.m_dTauCa, 2);
  Num(list, 374, o.m_dTauOa, 1);
  for (int dir = 0; dir < 2; ++dir) {
    // Each stress owns six slots, three per direction. The second direction's steel stress lands
    // on 378 to 380, and the last group ends at 393 + 3 + 2 = 398, just below the strength in 399.
    const int shift = dir * 3;
    Num(list, 375 + shift, k.m_dSigmaS[dir], 1);
    hanprint::Judge(list, 376 + shift, 377 + shift, KaniWithin(k.m_dSigmaS[dir], o.m_dSigmaSa));
    Num(list, 381 + shift, k.m_dSigmaC[dir], 2);
    hanprint::Judge(list, 382 + shift, 383 + shift, KaniWithin(k.m_dSigmaC[dir], o.m_dSigmaCa));
    Num(list, 387 + shift, k.m_dTau[dir], 3);
    hanprint::Judge(list, 388 + shift, 389 + shift, KaniWithin(k.m_dTau[dir], o.m_dTauCa));
    Num(list, 393 + shift, k.m_dTauO[dir], 2);
    hanprint::Judge(list, 394 + shift, 395 + shift, KaniWithin(k.m_dTauO[dir], o.m_dTauOa));
  }
  Num(list, 399, o.m_dSigmaCk, 0);
  Put(list, 400, section);
  Put(list, 401, bars);
  hanprint::Page(print, "PlanAccount14.gfm", c.IsConc() ? "13" : "12");
}

}  // namespace

int CHanManager::PrintDaikeiKani(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return 0;
  const CHanJoukenFrm& c = m_JoukenCalc.m_Daik;
  hanprint::KaniEachRange<CHanResultDaik>(print, list, a, "PlanAccount14.gfm", [&](CHanResultDaik& d) {
    const CHanResTekkinDaik* e = d.GetResTekkin(-1);
    // A range without a bar result keeps its title and number but gets no table.
    if (!e) return;
    const CString section = KaniSection(d.m_ResDaik.Get_h(), d.m_ResDaik.Get_b());
    const CString bars = KaniBars(e->m_nHonsu, e->GetTekkinName(d.m_pDBWaku));
    const auto* s = dynamic_cast<const CHanResTekkinDaikSeinou*>(e);
    const auto* k = dynamic_cast<const CHanResTekkinDaikKyoyou*>(e);
    // Each layout needs both its design method and a result of the matching type. If neither pair
    // fits, the range ends after its title.
    if (c.IsCalcSeinou() && s)
      KaniDaikLimitState(print, list, c, d, *s, section, bars);
    else if (c.IsCalcKyoyou() && k)
      KaniDaikAllowable(print, list, c, *k, section, bars);
  });
  return 1;
}

int CHanManager::PrintRtfKani(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return 0;
  const CHanJoukenFrm& c = m_JoukenCalc.m_Rtf;
  hanprint::KaniEachRange<CHanResultRtf>(print, list, a, kKaniFrames, [&](CHanResultRtf& r) {
    // The RT frame is designed by limit states only.
    const auto* e = dynamic_cast<const CHanResTekkinRtfSeinou*>(r.GetResTekkin(-1));
    // With another design method, or a result that failed the cast, the range has its title only.
    if (!c.IsCalcSeinou() || !e) return;
    const CDataRtf& row = r.m_ResRtf.m_Rtf;
    const bool stirrups = r.IsUseStirrup() != 0;
    // The section is height by effective width from the product row. The layout is the one of the
    // cast frame, so only these texts tell the two apart on the form.
    KaniLimitState(print, list, c, r, *e, stirrups,
                   {KaniSection(row.m_dH, row.m_dYukouHaba), KaniBars(e->m_nHonsu, e->GetTekkinName(r.m_pDBWaku)),
                    KaniStirrups(stirrups, e->m_dKankaku, e->GetStirrupName(r.m_pDBWaku)),
                    "RTフレーム工法　設計計算結果"});
  });
  return 1;
}
