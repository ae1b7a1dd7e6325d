/*
 * Keeps the precast product used on a facing range, checks it, stores it and turns it into
 * cost-estimate quantities. SetData must come first: the conditions it hands over decide the kind,
 * which selects the table rows, the method check object and the blocks in the archive. The Loop
 * calls then try the ticked rows, the Same calls take a given one, and both leave the row and its
 * check in m_Res. GetAllJudge reads those results together with the method check and the fit
 * between member rows. SetGaisanParam and the drawing calls read the same state, so they need a
 * finished calculation.
 */
#include "facing/check/han_result_niji.h"

#include <cmath>

#include "facing/archive_fields.h"
#include "facing/check/han_hokyo.h"
#include "facing/check/han_jouken.h"
#include "facing/products/collapse_math.h"
#include "facing/products/data_waku.h"
#include "facing/products/han_db_niji.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talverd::DropDoubles;
using talverd::DropInts;
using talverd::Field;

namespace {

// NO_VALUE marks a missing figure and is compared exactly, so test a figure here before doing
// arithmetic with it; a sum that includes the marker is no longer recognised.
bool Set(double v) { return v != NO_VALUE; }

// Callers may pass null for a figure they don't want; it is then skipped.
template <class T>
void Put(T* out, T value) {
  if (out) *out = value;
}

// The check object, made when missing.
template <class T>
T* Made(T*& p) {
  if (!p) p = new T;
  return p;
}

// Makes or drops a check object so that it exists exactly when wanted.
template <class T>
void Keep(T*& p, bool wanted) {
  // An object already there is kept with its contents; it is not made afresh.
  if (wanted && !p) p = new T;
  if (!wanted && p) {
    delete p;
    p = nullptr;
  }
}

// Copies the other's check object into ours when the kind has one.
template <class T>
void CopyCheck(T*& mine, const T* theirs, bool kindHasIt) {
  // A kind without this check leaves our object as it is, while a missing source object deletes
  // ours.
  if (!kindHasIt) return;
  if (theirs) {
    // The contents are copied, not the pointer: each result deletes its own check objects, so a
    // shared one would be deleted twice.
    if (!mine) mine = new T;
    *mine = *theirs;
  } else {
    delete mine;
    mine = nullptr;
  }
}

// Σ 10 / spacing over the first n spacings that pass the filter; spacings of
// none or of zero or less carry no member.
template <class Filter>
double PerTenMetres(const double* spacings, int n, Filter keep) {
  // Members per 10 m of width, summed over the rows: spacings 2.0 and 2.5 give 5 + 4 = 9. A null
  // array gives 0.
  double sum = 0.0;
  for (int i = 0; spacings && i < n; ++i) {
    const double s = spacings[i];
    // The negated comparison also turns away NaN, which would otherwise spoil the whole sum.
    if (!Set(s) || !(s > 0.0) || !std::isfinite(s) || !keep(s)) continue;
    sum += 10.0 / s;
  }
  return sum;
}

}  // namespace

CHanResultNiji::~CHanResultNiji() {
  RemoveAll();
  DeleteChecks();
}

// The pointers are set to null because InitData comes through here on a live object, and Made and
// Keep create an object only where the pointer is null.
void CHanResultNiji::DeleteChecks() {
  delete m_pResKmn;
  delete m_pResHdn;
  delete m_pResPsn;
  delete m_pResPwn;
  delete m_pResGtf;
  m_pResKmn = nullptr;
  m_pResHdn = nullptr;
  m_pResPsn = nullptr;
  m_pResPwn = nullptr;
  m_pResGtf = nullptr;
}

// Without conditions the kind is -1.
int CHanResultNiji::Kind() const { return m_pJouken ? m_pJouken->GetKindHan() : -1; }

void CHanResultNiji::InitData() {
  CHanResult::InitData();
  m_Res.InitData();
  m_dTateKankaku = NO_VALUE;
  m_dSuiheiKankaku = NO_VALUE;
  m_bJiban = 0;
  m_dQa = NO_VALUE;
  m_strTekkin.Empty();
  DeleteChecks();
}

// Clears the outcome of the method checks and the candidates. The check objects themselves, m_Res,
// the spacings and the bearing data stay.
void CHanResultNiji::InitKekka() {
  if (m_pResKmn) m_pResKmn->InitKekka();
  if (m_pResHdn) m_pResHdn->InitKekka();
  if (m_pResPsn) m_pResPsn->InitKekka();
  if (m_pResPwn) m_pResPwn->InitKekka();
  if (m_pResGtf) m_pResGtf->InitKekka();
  RemoveAll();
}

void CHanResultNiji::RemoveAll() { m_aryRes.clear(); }

int CHanResultNiji::GetDataMax() const { return m_pDBNiji && m_pJouken ? m_pDBNiji->GetNijiDataMax(Kind()) : 0; }

// Finds the product in use among the candidates by its KikakuName; the first match counts. The
// answer is -1 while no list has been made or when the row isn't in it.
int CHanResultNiji::GetSelectIndex() const {
  for (size_t i = 0; i < m_aryRes.size(); ++i)
    if (m_aryRes[i]->Niji.KikakuName == m_Res.Niji.KikakuName) return static_cast<int>(i);
  return -1;
}

CDataNiji CHanResultNiji::Row(int index) const {
  return m_pDBNiji ? m_pDBNiji->GetNijiData(Kind(), index) : CDataNiji();
}

// Makes just the check object of the current kind and refreshes its input row; an object that
// exists already is reused, and those of other kinds are not removed here.
void CHanResultNiji::SetData(CHanJouken* jouken, CHanDBWaku* waku, CHanDBNiji* niji, CHanDBFuki* fuki,
                             CHanDBCjm* cjm, CHanDBBask* bask) {
  CHanResult::SetData(jouken, waku, niji, fuki, cjm, bask);
  if (!jouken) return;
  const CHanJoukenNiji& c = jouken->m_Niji;
  m_bJiban = c.m_bJiban;
  m_dQa = c.m_dQa;
  if (jouken->IsNijiKmn())
    Made(m_pResKmn)->NetRow = c.m_Kmn;
  else if (jouken->IsNijiHdn())
    Made(m_pResHdn)->NetRow = c.m_Hdn;
  else if (jouken->IsNijiPsn())
    Made(m_pResPsn)->PsnRow = c.m_Psn;
  else if (jouken->IsNijiPwn())
    Made(m_pResPwn)->PwnRow = c.m_Pwn;
  else if (jouken->IsNijiGtf())
    Made(m_pResGtf)->GtfRow = c.m_Gtf;
}

void CHanResultNiji::Copy(const CHanResult* other) {
  if (!other || other == this) return;
  // Only a secondary-product result has our parts: from any other class the
  // range data alone is taken.
  if (const auto* o = dynamic_cast<const CHanResultNiji*>(other)) {
    m_Res = o->m_Res;
    m_dTateKankaku = o->m_dTateKankaku;
    m_dSuiheiKankaku = o->m_dSuiheiKankaku;
    m_bJiban = o->m_bJiban;
    m_dQa = o->m_dQa;
    m_strTekkin = o->m_strTekkin;
    // The kind is asked of this object, not of the source, so a check is taken over only if our
    // own conditions call for it.
    CopyCheck(m_pResKmn, o->m_pResKmn, IsNijiKmn() != 0);
    CopyCheck(m_pResHdn, o->m_pResHdn, IsNijiHdn() != 0);
    CopyCheck(m_pResPsn, o->m_pResPsn, IsNijiPsn() != 0);
    CopyCheck(m_pResPwn, o->m_pResPwn, IsNijiPwn() != 0);
    CopyCheck(m_pResGtf, o->m_pResGtf, IsNijiGtf() != 0);
    // The candidates are owned singly and need a copy each. The new list is built aside and moved
    // in whole, so a failed allocation leaves the old one intact.
    std::vector<std::unique_ptr<CHanResNiji>> list;
    for (const auto& e : o->m_aryRes) list.push_back(std::make_unique<CHanResNiji>(*e));
    m_aryRes = std::move(list);
  }
  CHanResult::Copy(other);
}

// ---- Storage ----

int CHanResultNiji::Serialize(CArchive& ar, int version) {
  // Storing uses the current layout whatever the version; only reading branches to the older ones:
  // 700 to 715 to SerializeOld, anything lower to SerializeBelow700. The order of the fields is
  // the file format.
  if (!ar.IsStoring() && version <= 715) return version >= 700 ? SerializeOld(ar, version) : SerializeBelow700(ar, version);
  const bool store = ar.IsStoring();
  CHanResult::Serialize(ar, version);
  m_Res.Serialize(ar, version);
  Field(ar, m_dTateKankaku);
  Field(ar, m_dSuiheiKankaku);
  // Files of versions 716 to 913 lack these two fields, so the values already held remain.
  if (store || version >= 914) {
    Field(ar, m_bJiban);
    Field(ar, m_dQa);
  }
  Field(ar, m_strTekkin);
  // The block of the kind's check object; reading makes it when SetData has not.
  Keep(m_pResKmn, IsNijiKmn() || (store && m_pResKmn));
  // Reading drops the objects of other kinds; storing keeps them, so that saving does not alter
  // the result.
  Keep(m_pResHdn, IsNijiHdn() || (store && m_pResHdn));
  Keep(m_pResPsn, IsNijiPsn() || (store && m_pResPsn));
  Keep(m_pResPwn, IsNijiPwn() || (store && m_pResPwn));
  Keep(m_pResGtf, IsNijiGtf() || (store && m_pResGtf));
  if (IsNijiKmn()) m_pResKmn->Serialize(ar, version);
  if (IsNijiHdn()) m_pResHdn->Serialize(ar, version);
  if (IsNijiPsn()) m_pResPsn->Serialize(ar, version);
  // Older files have no block for this kind. Reading one would take the bytes of whatever follows,
  // so the object just keeps what it holds.
  if (IsNijiPwn() && (store || version >= 804)) m_pResPwn->Serialize(ar, version);
  if (IsNijiGtf() && (store || version >= 910)) m_pResGtf->Serialize(ar, version);
  return 1;
}

int CHanResultNiji::SerializeOld(CArchive& ar, int version) {
  CHanResult::Serialize(ar, version);
  m_Res.Serialize(ar, version);
  Field(ar, m_dTateKankaku);
  Field(ar, m_dSuiheiKankaku);
  // Versions 700 to 714 have an extra integer and double here, which must be passed over to reach
  // the string.
  if (version < 715) {
    DropInts(ar, 1);
    DropDoubles(ar, 1);
  }
  Field(ar, m_strTekkin);
  if (IsNijiKmn()) {
    Keep(m_pResKmn, true);
    m_pResKmn->Serialize(ar, version);
  }
  if (IsNijiHdn()) {
    Keep(m_pResHdn, true);
    m_pResHdn->Serialize(ar, version);
  }
  return 1;
}

int CHanResultNiji::SerializeBelow700(CArchive& ar, int version) {
  if (version >= 363) {
    Field(ar, m_dAreaL);
    Field(ar, m_dHariU);
    Field(ar, m_dHariD);
  }
  if (version >= 420) Field(ar, m_strTekkin);
  if (version >= 555) DropInts(ar, 1);
  DropDoubles(ar, 3);
  const int n = ar.ReadInt();
  // The file holds the last row's index: no more rows than a range can carry.
  if (n < -1 || n >= 10000) CArchive::ThrowBadSchema("secondary-product result: member-row count out of range");
  // An index of -1 means no rows and 4 means five; the limit above also keeps the addition from
  // overflowing.
  m_nHokyoNum = n + 1;
  Field(ar, m_dTateKankaku);
  DropDoubles(ar, 2);
  DropInts(ar, 1);
  Field(ar, m_dSuiheiKankaku);
  DropDoubles(ar, 4);
  Field(ar, m_bJiban);
  Field(ar, m_dQa);
  // The row is read only to move the archive on to the product row behind it.
  if (version >= 551) {
    CDataWaku dropped;
    dropped.Serialize(ar, version);
  }
  m_Res.Serialize(ar, version);
  if (IsNijiKmn()) {
    // Those files kept the plate's count of net intersections in A.
    const double a = m_Res.Niji.A;
    // Checked before the cast, because converting a double outside the range of int is undefined
    // behaviour; NaN is caught too.
    if (!std::isfinite(a) || a < 0.0 || a > 2147483647.0)
      CArchive::ThrowBadSchema("spider-net result: intersection count out of range");
    m_Res.Niji.IntPrm = static_cast<int>(a);
    // With the count moved to IntPrm, A is taken again from the table row of the same name.
    // Without a database or a match it keeps the figure read.
    if (m_pDBNiji) {
      const int rows = m_pDBNiji->GetNijiDataMax(Kind());
      for (int i = 0; i < rows; ++i) {
        const CDataNiji row = m_pDBNiji->GetNijiData(Kind(), i);
        if (row.KikakuName == m_Res.Niji.KikakuName) {
          m_Res.Niji.A = row.A;
          break;
        }
      }
    }
    Keep(m_pResKmn, true);
    m_pResKmn->Serialize(ar, version);
  }
  return 1;
}

// ---- Calculation ----

void CHanResultNiji::CheckRow(CHanResNiji& res, double To, double TdDash, int jiban) const {
  // The unit net's area and allowable load depend on the spacings, so its check needs them too.
  if (IsNijiUtn())
    res.CalcUtn(To, TdDash, jiban, m_dQa, m_dTateKankaku, m_dSuiheiKankaku);
  else
    res.Calc(To, TdDash, jiban, m_dQa);
}

// Checks the row already in m_Res, then runs the method check of the kind. Candidates are rebuilt
// only with flag 0 and makeList set, and get the row check alone, without the method check.
int CHanResultNiji::CalcNiji(double To, double TdDash, int flag, int makeList) {
  if (flag == 0 && makeList != 0) {
    RemoveAll();
    const int n = GetDataMax();
    for (int i = 0; i < n; ++i) {
      auto e = std::make_unique<CHanResNiji>();
      e->Niji = Row(i);
      CheckRow(*e, To, TdDash, m_bJiban);
      m_aryRes.push_back(std::move(e));
    }
  }
  CheckRow(m_Res, To, TdDash, m_bJiban);
  if (IsNijiKmn() && m_pResKmn) m_pResKmn->CalcNakanuke(&m_Res.Niji, m_dTateKankaku, m_dSuiheiKankaku);
  if (IsNijiHdn() && m_pResHdn) m_pResHdn->CalcNakanuke(&m_Res.Niji, m_dTateKankaku, m_dSuiheiKankaku);
  // The row goes to the bar or wire check through a pointer, so Calc runs again afterwards on the
  // row as it then stands.
  if (IsNijiPsn() && m_pResPsn) {
    int jiban = m_bJiban;
    if (m_pJouken->m_Niji.m_Psn.WireType != 0) {
      m_pResPsn->CalcWire(&m_Res.Niji, To, m_pJouken->m_bKasetu);
      jiban = 0;  // a wire has no bearing check
    } else {
      m_pResPsn->CalcBar(&m_Res.Niji, To, m_pJouken->m_bKasetu);
    }
    m_Res.Calc(To, TdDash, jiban, m_dQa);
  }
  if (IsNijiGtf() && m_pResGtf) m_pResGtf->CalcNakanukeGtf(&m_Res.Niji, m_dTateKankaku, m_dSuiheiKankaku);
  return 1;
}

// Here the verdict comes from the power-net object alone: neither m_Res nor the candidates get a
// row check.
int CHanResultNiji::CalcNijiPwn(double To, double Tsa, double Tpa, double DeltaAve, double Depth, int flag,
                                int makeList) {
  if (flag == 0 && makeList != 0) {
    RemoveAll();
    const int n = GetDataMax();
    for (int i = 0; i < n; ++i) {
      auto e = std::make_unique<CHanResNiji>();
      e->Niji = Row(i);
      m_aryRes.push_back(std::move(e));
    }
  }
  if (m_pResPwn)
    m_pResPwn->CalcNakanuke(&m_Res.Niji, m_dTateKankaku, m_dSuiheiKankaku, To, Tsa, Tpa, DeltaAve, Depth);
  return 1;
}

// Tries the ticked rows in table order and stops at the first that passes. With rows 1 and 3
// ticked and 1 failing, row 3 is tried next. If none passes, the last ticked row stays in m_Res
// with its failed check; if none is ticked, m_Res is unchanged.
void CHanResultNiji::CalcLoop(double To, double TdDash) {
  if (!m_pJouken) return;
  const int n = GetDataMax();
  for (int i = 0; i < n; ++i) {
    if (m_pJouken->m_Use.GetFlag(Kind(), i) == 0) continue;
    m_Res.Niji = Row(i);
    CalcNiji(To, TdDash, 1, 1);
    if (GetAllJudge(nullptr) == 1) break;
  }
}

// Takes the row at index as given: its tick is not looked at, and a failing check does not lead to
// another row.
void CHanResultNiji::CalcSame(double To, double TdDash, int index) {
  m_Res.Niji = Row(index);
  CalcNiji(To, TdDash, 1, 1);
}

// The same search as CalcLoop, with the extra loads that the power-net check needs.
void CHanResultNiji::CalcLoopPwn(double To, double Tsa, double Tpa, double DeltaAve, double Depth) {
  if (!m_pJouken) return;
  const int n = GetDataMax();
  for (int i = 0; i < n; ++i) {
    if (m_pJouken->m_Use.GetFlag(Kind(), i) == 0) continue;
    m_Res.Niji = Row(i);
    CalcNijiPwn(To, Tsa, Tpa, DeltaAve, Depth, 1, 1);
    if (GetAllJudge(nullptr) == 1) break;
  }
}

void CHanResultNiji::CalcSamePwn(double To, double Tsa, double Tpa, double DeltaAve, double Depth, int index) {
  m_Res.Niji = Row(index);
  CalcNijiPwn(To, Tsa, Tpa, DeltaAve, Depth, 1, 1);
}

// The row comes from the conditions instead of the table, and only its CDataNiji part is copied.
void CHanResultNiji::CalcSameSvlCustom(double To, double TdDash) {
  if (!m_pJouken) return;
  m_Res.Niji = static_cast<const CDataNiji&>(m_pJouken->m_Niji.m_Svl);
  CalcNiji(To, TdDash, 1, 1);
}

// ---- Judgements ----

int CHanResultNiji::GetAllJudge(CHanHokyoArray* rows) {
  if (IsNijiSvl()) return 1;  // the array judges the SERAC members
  if (m_nHokyoNum < 0) return 1;
  // Without its check object a power net fails, since nothing else judges it; m_Res.Judge is not
  // consulted because CalcNijiPwn doesn't set it.
  if (IsNijiPwn()) return m_pResPwn && m_pResPwn->IsJudge() && CheckInHan(rows) == 1 ? 1 : 0;
  if (m_Res.Judge != 1 || m_Res.JibanOk != 1 || CheckInHan(rows) != 1) return 0;
  if (IsNijiKmn() && m_pResKmn && !m_pResKmn->IsJudge()) return 0;
  if (IsNijiHdn() && m_pResHdn && !m_pResHdn->IsJudge()) return 0;
  if (IsNijiPsn() && m_pResPsn && !m_pResPsn->IsJudge()) return 0;
  if (IsNijiGtf() && m_pResGtf && !m_pResGtf->IsJudge()) return 0;
  return 1;
}

int CHanResultNiji::CheckInHan(CHanHokyoArray* rows) {
  // Without the range's length and end distances there is nothing to fit against, so the range
  // passes.
  if (!Set(m_dAreaL) || !Set(m_dHariU) || !Set(m_dHariD) || IsNijiHal()) return 1;
  // With no row list, as in the search loops, the range's own spacings and bar stand in for the
  // rows.
  if (!rows || rows->GetSize() == 0)
    return m_Res.CheckIn(m_dTateKankaku, m_dSuiheiKankaku, m_dHariU, m_dHariD, m_strTekkin);
  int result = 1;
  double prev = 0.0;
  // Rows must come in order of position, as each gap is measured from the row before. In a range
  // 4.0 long with rows at 1.0 and 2.5, the first is checked with 1.0 to the top and 3.0 to the
  // bottom, the second with spacing 1.5 and 1.5 to the bottom.
  for (const CHanHokyo* h : *rows) {
    if (!h || h->m_nAreaNo != m_nAreaNo) continue;
    const double pos = h->m_dAreaPos;
    const double gap = pos - prev;
    const int fits = prev == 0.0 ? m_Res.CheckIn(NO_VALUE, h->m_dSuihei, gap, m_dAreaL - pos, h->m_strKei)
                                 : m_Res.CheckIn(gap, h->m_dSuihei, NO_VALUE, m_dAreaL - pos, h->m_strKei);
    if (fits == 0) result = 0;
    if (IsNijiGtf() && m_pResGtf && !m_pResGtf->CheckInGtf(m_dTateKankaku, m_dAreaL)) result = 0;
    prev = pos;
  }
  return result;
}

// ---- Cost estimate and drawing ----

void CHanResultNiji::SetGaisanParam(double* spacings, CString* s2, CString* s3, CString* s4, double* d5,
                                    double* d6, double* d7, double* d8, int* i9, int* i10, int* i11, int* i12,
                                    int* i13, double* d14, double* d15, double* d16) {
  // The meaning of d5 to d7 and s4 depends on the kind. Outputs that a kind doesn't use keep the
  // zero set below or, for s4, whatever the caller had there.
  const CDataNiji& row = m_Res.Niji;
  const int n = m_nHokyoNum;
  Put(s2, Format("範囲 %d", m_nAreaNo + 1));
  Put(s3, GetHanKikakuName());
  double members = PerTenMetres(spacings, n, [](double) { return true; });
  if (IsNijiLlh()) members /= 2.0;
  Put(d5, f8_45(members, 0.001));
  Put(d6, 0.0);
  Put(d7, 0.0);
  const bool ranged = Set(m_dAreaL) && Set(m_dHariU) && Set(m_dHariD);
  // The length between the end distances: 10.0 with 1.5 at both ends leaves 7.0.
  const double lc = ranged ? f8_45(m_dAreaL - (m_dHariU + m_dHariD), 0.001) : NO_VALUE;
  // A single member row has no length between rows, so its spacing along the slope is used
  // instead.
  const double tateOrLc = n == 1 ? (Set(m_dTateKankaku) ? f8_45(m_dTateKankaku, 0.001) : NO_VALUE) : lc;
  // Net area per 10 m of width, with the wraps at both ends added: length 7.0 and wraps 30 and 20
  // give (7.0 + 0.3 + 0.2) × 10 = 75. A single row counts half its spacing as the length.
  auto netArea = [&](double kata, double jiri) {
    const double L = n == 1 ? (Set(m_dTateKankaku) ? f8_45(m_dTateKankaku / 2.0, 0.001) : NO_VALUE) : lc;
    if (!Set(L) || !Set(kata) || !Set(jiri)) return NO_VALUE;
    return f8_45((L + kata / 100.0 + jiri / 100.0) * 10.0, 0.001);
  };
  if (IsNijiKmn() || IsNijiHdn() || IsNijiPwn()) {
    if (IsNijiKmn() && m_pResKmn) Put(d6, netArea(m_pResKmn->NetRow.MakikomiKata, m_pResKmn->NetRow.MakikomiJiri));
    if (IsNijiHdn() && m_pResHdn) Put(d6, netArea(m_pResHdn->NetRow.MakikomiKata, m_pResHdn->NetRow.MakikomiJiri));
    if (IsNijiPwn() && m_pResPwn) Put(d6, netArea(m_pResPwn->PwnRow.MakikomiKata, m_pResPwn->PwnRow.MakikomiJiri));
  } else if (IsNijiUtn()) {
    Put(d6, tateOrLc);
  } else if (IsNijiGtf()) {
    Put(s4, Format("%.2lfm×%.2lfm", m_dTateKankaku, m_dSuiheiKankaku));
    const double tate = m_dTateKankaku;
    const double suihei = m_dSuiheiKankaku;
    // Quantities per 10 m of width need both spacings above zero.
    if (m_pResGtf && Set(tate) && tate > 0.0 && Set(suihei) && suihei > 0.0) {
      const CHanResGtf& g = *m_pResGtf;
      const double h = g.GtfRow.FrameB / 2.0;
      // An end counts only where it reaches beyond half a frame width, since the frame itself
      // covers anything shorter.
      const double nU = Set(g.HariUp) && g.HariUp > h ? RoundUp(g.HariUp / tate, 1.0) : 0.0;
      const double nD = Set(g.HariDown) && g.HariDown > h ? RoundUp(g.HariDown / tate, 1.0) : 0.0;
      // SpanTate spans have SpanTate + 1 crossings; those with a member row are taken off. Three
      // spans and two rows leave 2, and more rows than crossings give 0.
      int k = g.SpanTate + 1 - n;
      if (k < 0) k = 0;
      Put(d6, f8_45((nU + k + nD) * 10.0 / suihei, 0.001));
      const double up = Set(g.HariUp) && g.HariUp > h ? g.HariUp : h;
      const double down = Set(g.HariDown) && g.HariDown > h ? g.HariDown : h;
      // Frame length is the uprights plus the cross beams. Three spans of 2.0 with ends 1.0 and
      // 0.15 give 7.15; at a spacing of 2.0 that is 35.75, plus 4 beams of 10 m, 75.75 in all.
      const double lv = f8_45(g.SpanTate * tate + up + down, 0.001);
      double frames = f8_45(lv * 10.0 / suihei + (g.SpanTate + 1) * 10.0, 0.001);
      if (frames < 0.0) frames = 0.0;
      Put(d7, frames);
    }
  } else if (IsNijiEsn()) {
    Put(d6, tateOrLc);
    Put(s4, Format("□%d", row.IntPrm));
  } else if (IsNijiEgh()) {
    Put(d6, tateOrLc);
  } else if (IsNijiWds()) {
    Put(d6, f8_45(n * 10.0, 0.001));
  } else if (IsNijiHal()) {
    // Rows spaced 0.9 are counted apart in d6 and the others replace the total in d5. The
    // tolerance is there because 0.9 has no exact binary form.
    auto nearHalf = [](double s) { return std::fabs(s - 0.9) < 1e-9; };
    Put(d5, f8_45(PerTenMetres(spacings, n, [&](double s) { return !nearHalf(s); }), 0.001));
    Put(d6, f8_45(PerTenMetres(spacings, n, nearHalf), 0.001));
    Put(d7, 5.556);
  }
  Put(d8, m_dAreaL);
  Put(i9, row.Cost1);
  Put(i10, row.Cost2);
  Put(i11, row.Cost3);
  Put(i12, row.Cost4);
  Put(i13, row.Cost5);
  Put(d14, row.Sekou1);
  Put(d15, row.Sekou2);
  Put(d16, row.Sekou3);
  // This must follow the general costs, as it overwrites four of them with figures from the first
  // two table rows; i9 keeps the cost of the row in use.
  if (IsNijiHal()) {
    const CDataNiji row0 = Row(0);
    const CDataNiji row1 = Row(1);
    Put(i10, row0.Cost2);
    Put(i11, row1.Cost2);
    Put(i12, row0.Cost3);
    Put(i13, row0.Cost4);
  }
}

// Splits the total length into the upper end and the rest. For other kinds the outputs are left
// untouched, so the caller must set them beforehand.
void CHanResultNiji::GetDrawL(double* first, double* second) {
  if (!IsNijiGtf() || !m_pResGtf) return;
  const double total = m_pResGtf->CalcTotalLengRealTate(m_dTateKankaku);
  Put(first, m_pResGtf->HariUp);
  Put(second, Set(total) && Set(m_pResGtf->HariUp) ? total - m_pResGtf->HariUp : NO_VALUE);
}

void CHanResultNiji::GetDrawSpan(long* count, double* span, double* w1, double* w2) {
  if (!IsNijiGtf() || !m_pResGtf) return;
  Put(count, static_cast<long>(m_pResGtf->SpanTate));
  Put(span, m_dTateKankaku);
  Put(w1, m_pResGtf->GtfRow.FrameB);
  Put(w2, m_pResGtf->GtfRow.FrameB);
}
