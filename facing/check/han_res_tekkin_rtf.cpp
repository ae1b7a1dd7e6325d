/*
 * Sizes and judges the bars of one RT-frame section. InitData takes the bar indexes, counts and
 * stirrup data from a section row, and CalcOne clears the results and hands over to the virtual
 * Calc. In the base class that returns 0 at once; the limit-state class turns the indexes into bar
 * areas, runs the bending and then the shear check, judges, and ends with the lap length. Calc
 * needs the section forces ready in the CHanResMV and the bar table in the database.
 */
#include "facing/check/han_res_tekkin_rtf.h"

#include <algorithm>
#include <cmath>

#include "facing/archive_fields.h"
#include "facing/check/frame_math.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_res_mv.h"
#include "facing/check/han_res_rtf.h"
#include "facing/check/han_res_waku.h"
#include "facing/products/han_db_waku.h"

using talverd::Field;
using namespace talverd::frame;

CHanResTekkinRtf* CHanResTekkinRtf::CreateNewElement(int method) {
  if (method == 0) return new CHanResTekkinRtfSeinou;
  return new CHanResTekkinRtf;
}

void CHanResTekkinRtf::InitData(const CDataRtf* row) {
  // Index -1 makes GetTekkinRow return null, so Calc on such a design returns 0.
  if (!row) {
    m_nTekkin = -1;
    m_nHonsu = 0;
    m_bStirrup = 0;
    m_nStirrup = m_nStirrupHonsu = -1;
    m_dKankaku = NO_VALUE;
    return;
  }
  m_nTekkin = row->m_nTekkin;
  m_nHonsu = row->m_nHonsu;
  m_nStirrup = row->m_Stirrup.m_nKei;
  m_nStirrupHonsu = row->m_Stirrup.m_nHonsu;
  m_bStirrup = row->m_Stirrup.m_bUse;
  m_dKankaku = row->m_Stirrup.m_dKankakuMin;
}

void CHanResTekkinRtf::InitKekkaData() {
  m_nJudge = 0;
  // m_dKankaku is left alone: until Calc replaces it, it holds the row's minimum spacing.
  m_dAs = m_dAw = m_dTugite = NO_VALUE;
}

void CHanResTekkinRtf::Copy(const CHanResTekkinRtf* other) {
  if (!other || other == this) return;
  CopyBarFields(*this, *other);
  CopyStirrupFields(*this, *other);
}

int CHanResTekkinRtf::Calc(CHanJouken*, CHanDBWaku*, CHanResRtf*, CHanResMV*, CDataSeinouJudge*) { return 0; }

int CHanResTekkinRtf::CalcOne(CHanJouken* j, CHanDBWaku* db, CHanResRtf* g, CHanResMV* mv,
                              CDataSeinouJudge* judge) {
  // Calc can return before it writes anything, so old areas would survive without this reset.
  InitKekkaData();
  m_nJudge = Calc(j, db, g, mv, judge);
  return m_nJudge;
}

int CHanResTekkinRtf::Serialize(CArchive& ar, int /*version*/) {
  // Only these four fields are stored, in a fixed order that does not depend on the version.
  Field(ar, m_nTekkin);
  Field(ar, m_nHonsu);
  Field(ar, m_nStirrup);
  Field(ar, m_nStirrupHonsu);
  return 1;
}

CString CHanResTekkinRtf::GetTekkinName(const CHanDBWaku* db) const { return TekkinRowName(db, m_nTekkin); }
CString CHanResTekkinRtf::GetStirrupName(const CHanDBWaku* db) const { return TekkinRowName(db, m_nStirrup); }
double CHanResTekkinRtf::GetKei(const CHanDBWaku* db) const { return TekkinRowPhi(db, m_nTekkin); }

// ---- Limit states ----

void CHanResTekkinRtfSeinou::InitData(const CDataRtf* row) {
  CHanResTekkinRtf::InitData(row);
  InitKekkaData();
}

void CHanResTekkinRtfSeinou::InitKekkaData() {
  CHanResTekkinRtf::InitKekkaData();
  InitSeinouKekka();
  m_dKc = NO_VALUE;
}

void CHanResTekkinRtfSeinou::Copy(const CHanResTekkinRtf* other) {
  CHanResTekkinRtf::Copy(other);
  // The IsSeinou test makes the cast below valid; from a plain base only the bar fields are taken.
  if (!other || other == this || !other->IsSeinou()) return;
  const auto* o = static_cast<const CHanResTekkinRtfSeinou*>(other);
  CopySeinou(*o);
  m_dKc = o->m_dKc;
}

int CHanResTekkinRtfSeinou::IsJudge(const CHanResRtf* g, const CDataSeinouJudge* judge) const {
  // The Vwcd check counts only for a section with stirrups, and a null g skips it.
  if (!IsJudge_p(judge) || !IsJudge_Mud(judge)) return 0;
  if (g && g->IsUseStirrup() != 0 && !IsJudge_Vwcd(judge)) return 0;
  return IsJudge_Vyd(judge) ? 1 : 0;
}

int CHanResTekkinRtfSeinou::Calc(CHanJouken* j, CHanDBWaku* db, CHanResRtf* g, CHanResMV* mv,
                                 CDataSeinouJudge* judge) {
  if (!j || !g || !mv || !judge || !mv->IsMmaxSmax()) return 0;
  const CDataTekkin* bar = GetTekkinRow(db, m_nTekkin);
  if (!bar) return 0;
  const CHanJoukenRtf& c = j->m_Rtf;
  const bool stirrups = g->IsUseStirrup() != 0;
  const CDataTekkin* st = stirrups ? GetTekkinRow(db, m_nStirrup) : nullptr;
  // Stirrups in use with an index outside the bar table end the calculation before any result is
  // set.
  if (stirrups && !st) return 0;
  const double phi = bar->m_dPhi;
  // With m_dArea 1.267 and 4 bars: 1.267 * 100 * 4 = 506.8.
  m_dAs = R45(bar->m_dArea * 100.0 * m_nHonsu, 0.1);
  if (stirrups) m_dAw = R45(st->m_dArea * 100.0 * m_nStirrupHonsu, 0.1);
  // The bending results in m_M go into Calc_Vyd, so this order must stay.
  m_M.Calc_p(g, m_dAs);
  m_M.Calc_Mud(&c, g, judge, mv->GetMd(0));
  m_dKankaku = m_V.Calc_Vyd(&c, g, judge, &m_M, mv->GetVd(0), m_dAw);
  m_nJudge = IsJudge(g, judge);
  // The lap length, whatever the judgement; the cover is the row's.
  const double cmin = g->m_Rtf.m_dKaburiMin;
  // Example with cover 40 and phi 13: 40 / 13 gives 3.077 without stirrups. With m_dAw 253.4 at
  // spacing 150, 15 * 253.4 / (13 * 150) = 1.949 is added, which gives 5.026. An unset or zero
  // spacing leaves the value unset instead of dividing by it.
  if (!IsSet(cmin))
    m_dKc = NO_VALUE;
  else if (!stirrups)
    m_dKc = R45(cmin / phi, 0.001);
  else if (IsSet(m_dKankaku) && m_dKankaku > 0.0 && IsSet(m_dAw))
    m_dKc = R45(cmin / phi + 15.0 * m_dAw / (phi * m_dKankaku), 0.001);
  else
    m_dKc = NO_VALUE;
  m_dTugite = LapOf(c.m_Tokusei.m_dFck, c.m_Anzen.m_dGammaC, judge->m_dFyd, phi, m_dKc);
  return m_nJudge;
}
