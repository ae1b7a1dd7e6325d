// Facing report: the detailed report of a cast frame and its sections of
// design policy, conditions, ground bearing, working loads and member forces.
#include <algorithm>
#include <cstdlib>

#include "facing/check/han_manager.h"
#include "facing/check/han_print_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"

using hanprint::kDash;
using hanprint::Num;
using hanprint::Put;

namespace {

// Prints the detailed report of a cast frame, by limit states or by allowable stresses.
// PrintTekkin chooses the branch once from the conditions: the bar table and the closing check
// sections differ, while policy, conditions, ground, loads and member forces are common to both.
// Sections fill slots of the shared list before printing the blocks that use them, and return
// quietly when their data is absent.
constexpr const char* kJyouken = "Han_2_jyouken.gfm";
constexpr const char* kKeijou = "Han_3_keijyou.gfm";

// The block of a load model 0 to 3 counted from first; empty for another.
CString LoadModelBlock(int model, int first) {
  // Counted from 1, model 2 gives block "3"; model 4 gives an empty block list.
  return model >= 0 && model <= 3 ? Format("%d", first + model) : CString();
}

}  // namespace

int CHanManager::PrintTekkin(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !hanprint::SelectedWaku(a)) return 0;
  const bool seinou = m_JoukenCalc.m_Waku.IsCalcSeinou();
  hanprint::StartChapters(list);
  PrintTekkinHyoudai(print, list, a);
  if (seinou)
    PrintTekkinSeinouHyou(print, list, a);
  else
    PrintTekkinKyoyouHyou(print, list, a);
  PrintHousin(print, list, a);
  PrintJouken(print, list, a);
  PrintJiban(print, list, a);
  PrintSayou(print, list, a);
  PrintMomentSendan(print, list, a);
  if (seinou) {
    PrintTekkinSeinouSyogen(print, list, a);
    PrintTekkinSeinouMoment(print, list, a);
    PrintTekkinSeinouSendan(print, list, a);
    PrintTekkinSeinouSiatu(print, list, a);
    PrintTekkinSeinouTugite(print, list, a);
  } else {
    PrintTekkinKyoyouOuryoku(print, list, a);
    PrintTekkinKyoyouSiatu(print, list, a);
    PrintTekkinKyoyouTugite(print, list, a);
  }
  return 1;
}

// The result array is unnamed because only the conditions are used, which lets the RT report call
// this section as well.
void CHanManager::PrintHousin(CInsAll3* print, CStringArray* list, CHanResultArray*) {
  if (!print || !list) return;
  const CHanJoukenFrm* c = m_JoukenCalc.GetJoukenFrm();
  if (!c) return;
  print->SetReturn();
  hanprint::ChapterPage(print, list, kJyouken, "0");
  const char* whole = "全荷重をのり枠長で均等配分する。";
  // Zero spreads the whole load evenly over the frame length; any other value treats the member as
  // a continuous beam with one reinforcement's load per span. Vertical and horizontal members are
  // set independently.
  Put(list, 90, c->m_nBunpuTate == 0
                    ? whole
                    : "縦枠にかかる荷重は連続梁と考え、補強材1本の荷重をスパン長で均等配分する。");
  Put(list, 91, c->m_nBunpuYoko == 0
                    ? whole
                    : "横枠にかかる荷重は連続梁と考え、補強材1本の荷重をスパン長で均等配分する。");
  hanprint::Page(print, kJyouken, LoadModelBlock(c->m_nToubunpu, 1));
  hanprint::Gap(print, 2);
  hanprint::Page(print, kJyouken, c->IsCalcSeinou() ? "6" : "5");
}

void CHanManager::PrintJouken(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return;
  hanprint::ConditionHead(print, list, m_JoukenCalc, *a);
  hanprint::Page(print, kKeijou, "9");
  // The allowable values depend on the frame conditions, but the head and block "9" are printed
  // without them.
  if (const CHanJoukenFrm* c = m_JoukenCalc.GetJoukenFrm()) hanprint::ConditionAllowable(print, list, *c);
}

void CHanManager::PrintJiban(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  // With the ground check switched off the section leaves before ChapterPage, so no heading is
  // printed for it.
  if (!print || !list || !w || w->m_ResWaku.m_bJiban == 0) return;
  hanprint::NewPageGap(print, 5);
  const double area = w->m_ResWaku.CalcJibanA();
  const double qa = w->m_ResWaku.m_dQa;
  const double to = m_JoukenCalc.CalcTo(m_JoukenCalc.CalcTd_Dash(a->GetTd(0)));
  // A missing or non-positive area or force gives no pressure, and no
  // pressure is never shown to hold.
  const bool formed = hanprint::IsSetValue(area) && area > 0.0 && hanprint::IsSetValue(to);
  // The pressure is rounded up before it is compared, so the verdict agrees with the printed
  // figure. A force of 100 on an area of 0.3 gives 333.3, printed and judged as 334; an allowable
  // 333.5 then fails.
  const double q = formed ? RoundUp(to / area, 1.0) : NO_VALUE;
  Num(list, 30, area, 3);
  Num(list, 31, qa, 0);
  Num(list, 32, q, 0);
  // Testing formed first keeps an unset q out of the comparison. An unset allowable value fails as
  // well.
  hanprint::Judge(list, 33, 34, formed && hanprint::IsSetValue(qa) && q <= qa);
  hanprint::ChapterPage(print, list, kKeijou, "12");
  hanprint::Page(print, kKeijou, "13");
}

void CHanManager::PrintSayou(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  if (print && list && w) hanprint::LoadPage(print, list, m_JoukenCalc.m_Waku, w->m_ResWaku, w->m_MV, true);
}

void CHanManager::PrintMomentSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultWaku* w = hanprint::SelectedWaku(a);
  if (!print || !list || !w) return;
  hanprint::MomentPages(print, list, m_JoukenCalc.m_Waku, w->m_ResWaku, w->m_MV, a);
  Num(list, 133, w->m_MV.GetMmax(0), 2);
  Num(list, 134, w->m_MV.GetSmax(0), 2);
  hanprint::NewPageGap(print, 5);
  hanprint::ChapterPage(print, list, "Han_7_moment.gfm", "0");
}
