// What the reports of the three frame facings (cast, trapezoid and RT frame)
// share: the design-condition heading of the limit states, the conditions,
// load, member-force and bearing pages, and the limit-state moment and shear
// pages of a member with one direction (cast and RT frame).
#pragma once

#include "facing/check/han_jouken.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_res_frame.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_frame.h"
#include "facing/products/data_tekkin.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

class CHanDBWaku;

namespace hanprint {

// The selected range of the array as a result of kind T; null when there is
// none or it is of another kind.
template <class T>
T* SelectedAs(const CHanResultArray* a) {
  return a ? dynamic_cast<T*>(a->GetSelectResult()) : nullptr;
}

// A bar size of the frame database's table (an empty row outside it).
CDataTekkin FrameBar(const CHanDBWaku* db, int index);
// One bar's area in mm2 from the table's cm2; none stays none.
double BarAreaMm2(const CDataTekkin& row);
// "A - n本"; a dash where no count was designed (a negative count).
CString BarCount(const CString& name, int count);
// The stirrups of the lap page (cast and RT frame): [534] "A - n本" and [535]
// the area of one stirrup bar in mm2, both dashes where the bar design laid
// no stirrups (its main bars found no count that fits).
void StirrupLap(CStringArray* list, const CString& name, int bar, int legs, const CHanDBWaku* db);
// The mortar or the concrete variant of a block list.
inline CString ByMaterial(const CHanJoukenFrm& c, const char* mortar, const char* concrete) {
  return c.IsMortar() ? mortar : concrete;
}

// The limit-state material values of the design-condition heading: [301],
// [302], [315], [341], [342], the safety factors [351]-[354], [357]-[359],
// the stirrup values [326], [355], [356] (dashes without stirrups) and the
// design forces [366], [367] of the first direction.
void SeinouHeading(CStringArray* list, const CHanJoukenFrm& c, bool stirrups, const CHanResMV& mv);
// The allowable-stress values of the heading: [54] material, [55]-[59].
void KyoyouHeading(CStringArray* list, const CHanJoukenFrm& c);
// "範囲 r の補強材 No.n": the governing member of the array when it stands in
// another range than the chosen one; empty when it is not known.
CString OtherRangeMember(const CHanResultArray& a);
// "この範囲 s には補強材がないため、範囲 r の補強材 No.n の引張力で枠を照査する。"
// for a chosen range without members checked with the governing member of
// another range; empty otherwise.
CString FrameOnlyNote(const CHanResultArray& a);
// Why no force is worked out for the vertical frame of the chosen range
// (BareVertical), and with whose force its frame is checked.
CString BareVerticalWhy(const CHanResultArray& a);
CString BareVerticalCheckedWith(const CHanResultArray& a);
// A range (r) whose vertical frame has, in the member calculation, neither a
// span nor an overhang (CHanResMV::IsIdle): it carries no load and no force
// is worked out for it.
bool BareVertical(const CHanResult* r, const CHanResFrame& g, const CHanResMV& mv);
// The shape values of the heading: [40]-[47] spans and overhangs of both
// directions, [49] d, [50] h, [51] b (mm), [163] the box-out diameter; with
// bareVertical the vertical frame's span count and overhangs read "－".
void ShapeHeading(CStringArray* list, const CHanResFrame& g, bool bareVertical = false);

// The design-condition page up to the frame shape: a new page with the
// spacer, [25] the governing member, the Td and To blocks of
// "Han_3_keijyou.gfm" and the gap "2".
void ConditionHead(CInsAll3* print, CStringArray* list, const CHanJouken& j, const CHanResultArray& a);
// The allowable stresses' texts [60]-[63] and block "10" of
// "Han_3_keijyou.gfm" when the conditions design by allowable stresses.
void ConditionAllowable(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c);

// The working-load page: overhangs shorter than b/2 taken as b/2 in [42],
// [43], [46], [47] for the rest of the report, [95], [96] lengths, [100],
// [101] loads, [51] in m for this page only; with notes, block "3" follows
// the list of a direction whose overhang was widened.
void LoadPage(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CHanResFrame& g,
              const CHanResMV& mv, bool notes);
// The member-force pages of both directions, with the position labels and
// maxima of the summary ([105]-[131]); the caller adds its summary. With the
// array of a frame checked with the larger force of its two directions (a),
// a vertical frame that rests on no member (BareVertical) gets block "13" of
// "Han_5_moment.gfm" ([27], [28]) instead of a cantilever of no length.
void MomentPages(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CHanResFrame& g,
                 const CHanResMV& mv, const CHanResultArray* a = nullptr);
// The bearing page (when bearing) with the blocks boxOut (a box-out at the
// member head) or plain of "Han_10_siatu.gfm" ("Han_10_siatu2.gfm" for a
// circular plate), and the plate page (when its check is on).
void SiatuPages(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CHanResultFrame& r,
                const CString& boxOut, const CString& plain, bool bearing);

// The bar-ratio texts [424], [425] of the balanced-ratio check.
void RatioTexts(CStringArray* list, const CHanJoukenFrm& c, bool ductile);
// [401]-[404], [411], [412] and the notes ",3" (α) and ",4" (ε'cu) of the
// balanced steel ratio; the notes are returned.
CString BalanceValues(CStringArray* list, const CDataSeinouJudge& judge);
// The balanced-ratio page's values: those of BalanceValues, [421] p,
// [422] pb, [423] 0.75 pb and the texts of RatioTexts; the notes are returned.
CString BalanceRatio(CStringArray* list, const CHanJoukenFrm& c, const CDataSeinouJudge& judge, double p,
                     bool ductile);
// The bending capacity of direction dir: [431]-[433], [442], [451], [452]
// and, when the bar ratio allows the check (ductile), [453]-[455]; the notes
// ",9" (k1 off its standard) and ",11" (checked) or ",10" are returned.
CString CapacityValues(CStringArray* list, const CDataSyukyokuM& m, int dir, bool ductile, bool mudOk);
// The shear values of direction dir: [461]-[464], [471]-[473], [501]-[503]
// with the notes ",3", ",4", ",5"; the notes are returned.
CString ShearValues(CStringArray* list, const CDataSyukyokuV& v, int dir);

// The stirrups of the design data (cast and RT frame): with them [321]-[326]
// and block "2" of "Han_13_seinou.gfm", without them block "1".
template <class Bars>
void StirrupData(CInsAll3* print, CStringArray* list, const CDataTokusei& t, const Bars& e, const CHanDBWaku* db,
                 bool stirrups) {
  if (!stirrups) {
    Page(print, "Han_13_seinou.gfm", "1");
    return;
  }
  Put(list, 321, t.m_strStirrup + "  " + e.GetStirrupName(db));
  Num(list, 322, FrameBar(db, e.m_nStirrup).m_dPhi, 0);
  Num(list, 323, e.m_nStirrupHonsu < 0 ? NO_VALUE : e.m_nStirrupHonsu, 0);
  Num(list, 324, e.m_dKankaku, 0);
  Num(list, 325, e.m_dAw, 1);
  Num(list, 326, t.m_dFwyk, 0);
  Page(print, "Han_13_seinou.gfm", "2");
}

// The bending pages of a member with one direction (cast frame, RT frame):
// the balanced ratio ("Han_14_seinou.gfm" "0,1"/"0,2" and its notes) and the
// capacity (second "…,7"/"…,8" headed by secondHead, the k1 note and ",11"
// or ",10").
template <class Bars>
void OneDirectionMoment(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CDataSeinouJudge& judge,
                        const Bars& bars, const char* secondHead) {
  const CDataSyukyokuM& m = bars.m_M;
  const char* form = "Han_14_seinou.gfm";
  print->SetReturn();
  const bool ductile = bars.IsJudge_p(&judge);
  CString notes = BalanceRatio(list, c, judge, m.Get_p(0), ductile);
  ChapterPage(print, list, form, ByMaterial(c, "0,1", "0,2") + notes);
  notes = CapacityValues(list, m, 0, ductile, bars.IsJudge_Mud(&judge));
  const CString head(secondHead);
  Page(print, form, ByMaterial(c, (head + ",7").c_str(), (head + ",8").c_str()) + notes);
}

// The shear pages of a member with one direction: the capacity of the
// concrete and the stirrups, the web-compression page with stirrups, and
// the shear result unless the web fails (then block "9").
template <class Bars>
void OneDirectionShear(CInsAll3* print, CStringArray* list, const CHanJoukenFrm& c, const CDataSeinouJudge& judge,
                       const Bars& bars, bool stirrups) {
  const CDataSyukyokuV& v = bars.m_V;
  print->SetReturn();
  CString notes = ShearValues(list, v, 0);
  if (stirrups) {
    Num(list, 481, v.m_dFwyd, 0);
    Num(list, 482, v.m_dZ, 1);
    notes += ",7";
  } else {
    notes += ",6";
  }
  const CString base = ByMaterial(c, "0,1", "0,2");
  ChapterPage(print, list, "Han_15_seinou.gfm", base + notes);
  Page(print, "Han_16_seinou.gfm", base);

  const char* form = "Han_16_seinou.gfm";
  const bool web = bars.IsJudge_Vwcd(&judge);
  if (stirrups) {
    print->SetReturn();
    notes = "";
    Num(list, 483, judge.m_dFwcd, 2);
    if (!judge.IsSame_fwcd()) notes += ",8";
    Num(list, 493, judge.Get_fwcd(), 2);
    Num(list, 504, judge.GetSyousaVwcd(), 2);
    if (web) {
      Put(list, 505, "≦");
      Put(list, 506, "せん断補強筋が先に降伏することになる。 ・・・ OK");
    } else {
      Put(list, 505, "＞");
      Put(list, 506, c.GetWakuzaiName(false) + "腹部の圧縮破壊によって、ぜい性的な破壊となる。  ・・・ OUT");
    }
    Gap(print, 5);
    Page(print, form, ByMaterial(c, "5,6", "5,7") + notes);
  } else {
    Page(print, form, ByMaterial(c, "3", "4"));
  }
  if (stirrups && !web) {
    Page(print, form, "9");
    return;
  }
  Num(list, 511, v.Get_syousaVyd(0), 2);
  Judge(list, 512, 513, bars.IsJudge_Vyd(&judge));
  Page(print, form, "10");
}

}  // namespace hanprint
