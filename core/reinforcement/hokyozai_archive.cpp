// The stored record of a member row in every document version.
#include "core/geometry/library_globals.h"
#include "core/reinforcement/hokyozai.h"
#include "platform/core/archive.h"

// Stores and loads one row's record, with fields switched on by document version. Storing writes
// straight from the members. Loading fills a temporary row and copies it into this one only after
// the last read, so a load that is cut short by an exception leaves this row as it was. Both
// branches must test the same versions in the same order, or every later value is read from the
// wrong place.
void CHokyozai::Serialize(CArchive& ar) {
  const int v = _talGetDocVer();
  const int slips = v >= 755 ? 6 : 4;
  if (ar.IsStoring()) {
    if (v >= 415) ar << m_nKikakuPac;
    if (v >= 1107) ar << m_nPartsPac;
    ar << m_dFsa[0];
    if (v >= 26) ar << m_dFsa[1];
    if (v >= 732) ar << m_dFsa[2];
    ar << m_nSckId << m_dMyu << m_dRamda << m_dYotyo;
    if (v >= 414) ar << m_dHanAtusa;
    if (v >= 700) ar << m_dHanHaba;
    ar << m_dSita << m_dSuiheiKankaku << m_ptTop.x << m_ptTop.y << m_ptBottom.x << m_ptBottom.y << m_nUse2;
    if (v >= 805) ar << m_nTeigen;
    if (v >= 1104) ar << m_dSakkou;
    m_aryKukanMaster.Serialize(ar);
    for (int n = 0; n < slips; ++n) m_aryKukan[n].Serialize(ar);
    for (int n = 0; n < slips; ++n) ar << m_dAlpha[n];
    if (v >= 680) ar << m_nZeroHosei << m_nHokyoHosei << m_dHoseiAngle << m_dNnfKeisu;
    if (v >= 729) ar << m_dNnf2 << m_dNnf3;
    return;
  }

  CHokyozai r;
  // Below version 415 nothing is read here, so this 0 is the index the row ends up with.
  r.m_nKikakuPac = 0;
  if (v >= 415) ar >> r.m_nKikakuPac;
  if (v >= 1107) ar >> r.m_nPartsPac;
  ar >> r.m_dFsa[0];
  if (v >= 26) ar >> r.m_dFsa[1];
  // Versions 26 to 731 hold two factors, so the third condition takes the second one's value.
  if (v >= 732) ar >> r.m_dFsa[2];
  else r.m_dFsa[2] = r.m_dFsa[1];
  ar >> r.m_nSckId >> r.m_dMyu >> r.m_dRamda >> r.m_dYotyo;
  if (v >= 414) ar >> r.m_dHanAtusa;
  if (v >= 700) ar >> r.m_dHanHaba;
  ar >> r.m_dSita >> r.m_dSuiheiKankaku >> r.m_ptTop.x >> r.m_ptTop.y >> r.m_ptBottom.x >> r.m_ptBottom.y >> r.m_nUse2;
  if (v >= 805) ar >> r.m_nTeigen;
  if (v >= 1104) ar >> r.m_dSakkou;
  r.m_aryKukanMaster.Serialize(ar);
  for (int n = 0; n < slips; ++n) r.m_aryKukan[n].Serialize(ar);
  for (int n = 0; n < slips; ++n) ar >> r.m_dAlpha[n];
  if (v >= 680) ar >> r.m_nZeroHosei >> r.m_nHokyoHosei >> r.m_dHoseiAngle >> r.m_dNnfKeisu;
  if (v >= 729) ar >> r.m_dNnf2 >> r.m_dNnf3;

  // Everything was read: take it over, with the links this row already has.
  r.m_nUse = 1;
  CopyValues(r);
  m_nKikakuPac = r.m_nKikakuPac;
  m_nPartsPac = r.m_nPartsPac;
  m_aryKukanMaster.CopyFrom(r.m_aryKukanMaster);
  // A record below version 755 brings four surfaces; this loop leaves the interval lists of
  // surfaces 4 and 5 alone.
  for (int n = 0; n < kSlipCount; ++n)
    if (n < slips) m_aryKukan[n].CopyFrom(r.m_aryKukan[n]);
  for (int n = 0; n < slips; ++n) m_dAlpha[n] = r.m_dAlpha[n];
}

// Handles a flag that Serialize leaves out, with no version test.
void CHokyozai::SerializeStaticMember(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_bIsShowNum;
    return;
  }
  int on = 0;
  ar >> on;
  m_bIsShowNum = on;
}
