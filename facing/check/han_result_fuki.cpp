/*
 * Handles the facings chosen as product rows rather than designed: sprayed, long-life and Bask.
 * The shared template takes a row from the database into m_Res, can list all rows as candidates,
 * and checks the chosen one against the range. The three classes supply the row count and the row,
 * and turn the chosen row into estimate quantities and costs. Conditions and the matching database
 * must be set first, or there are no rows to choose from. Sprayed results also read an older file
 * layout.
 */
#include "facing/check/han_result_fuki.h"

#include "facing/archive_fields.h"
#include "facing/check/han_jouken.h"
#include "facing/products/data_waku.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"

using talverd::DropDoubles;
using talverd::DropInts;
using talverd::DropString;
using talverd::Field;

namespace talverd {

// The kind selects both the use flags and the database rows. The -1 given without conditions does
// not reach GetRow from the loops here, because GetDataMax is then 0.
template <class Part>
int CHanResultSprayT<Part>::Kind() const {
  return m_pJouken ? m_pJouken->GetKindHan() : -1;
}

template <class Part>
void CHanResultSprayT<Part>::Copy(const CHanResult* other) {
  if (!other || other == this) return;
  // Only a result of the same class has our part and candidates.
  if (const auto* same = dynamic_cast<const CHanResultSprayT<Part>*>(other)) {
    m_Res = same->m_Res;
    // The copies are built aside and then moved in, so a failed allocation leaves the old
    // candidate list whole. Each result owns its own parts.
    std::vector<std::unique_ptr<Part>> copies;
    for (const auto& c : same->m_aryRes) copies.push_back(std::make_unique<Part>(*c));
    m_aryRes = std::move(copies);
  }
  CHanResult::Copy(other);
}

// No force enters the choice: the first row flagged for use wins. With flags 0, 0, 1, 1 row 2 is
// taken, and with no flag set m_Res keeps its former row.
template <class Part>
void CHanResultSprayT<Part>::CalcLoop(double /*To*/, double /*Td*/) {
  if (!m_pJouken) return;
  const int kind = Kind();
  const int n = GetDataMax();
  for (int i = 0; i < n; ++i) {
    if (m_pJouken->m_Use.GetFlag(kind, i) == 0) continue;
    m_Res.Data = GetRow(i);
    return;
  }
}

template <class Part>
int CHanResultSprayT<Part>::CheckInHan(CHanHokyoArray* /*rows*/) {
  // A range with any length unset passes without the product being checked.
  if (m_dAreaL != NO_VALUE && m_dHariU != NO_VALUE && m_dHariD != NO_VALUE) return m_Res.CheckIn();
  return 1;
}

// The chosen row is found again by product name, so of two rows with the same name the first is
// reported. A name not in the list, or an empty list, gives -1.
template <class Part>
int CHanResultSprayT<Part>::GetSelectIndex() const {
  for (size_t i = 0; i < m_aryRes.size(); ++i)
    if (m_aryRes[i]->Data.KikakuName == m_Res.Data.KikakuName) return static_cast<int>(i);
  return -1;
}

template <class Part>
int CHanResultSprayT<Part>::CalcCandidates(int flag1, int flag2) {
  // The list is rebuilt only for flag1 zero with flag2 set; any other call leaves the old
  // candidates standing and still returns 1. The chosen row in m_Res is not changed.
  if (flag1 != 0 || flag2 == 0) return 1;
  RemoveAll();
  const int n = GetDataMax();
  for (int i = 0; i < n; ++i) {
    auto part = std::make_unique<Part>();
    part->Data = GetRow(i);
    m_aryRes.push_back(std::move(part));
  }
  return 1;
}

template <class Part>
void CHanResultSprayT<Part>::SetGaisanCommon(CString* range, CString* product, CString* remark, double* q1,
                                             double* q4) const {
  if (range) *range = Format("範囲 %d", m_nAreaNo + 1);
  if (product) *product = m_Res.Data.KikakuName;
  if (remark) remark->Empty();
  // The quantity is for a 10 m width: a length of 3.2 gives 32. The unset test comes first because
  // multiplying NO_VALUE would hide that it is unset, while q4 hands the plain length on.
  if (q1) *q1 = m_dAreaL != NO_VALUE ? f8_45(m_dAreaL * 10.0, 0.001) : NO_VALUE;
  if (q4) *q4 = m_dAreaL;
}

// The template bodies live in this source file, so a further part type needs its own line here or
// its users will not link.
template class CHanResultSprayT<CHanResFuki>;
template class CHanResultSprayT<CHanResCjm>;
template class CHanResultSprayT<CHanResBask>;

}  // namespace talverd

namespace {

// Outputs the caller did not ask for are null and skipped. T is deduced from both arguments, so a
// double output needs 0.0; a plain 0 does not compile.
template <class T>
void Put(T* out, T value) {
  if (out) *out = value;
}

// The three cost items and rates of a long-life or Bask row.
void PutCosts(const talverd::CostRow3& row, int* c2, int* c3, int* c4, double* r1, double* r2, double* r3) {
  // The costs start at c2: c1, which the sprayed facing fills with Hosei, is left unwritten for
  // these rows.
  Put(c2, row.Cost1);
  Put(c3, row.Cost2);
  Put(c4, row.Cost3);
  Put(r1, row.Sekou1);
  Put(r2, row.Sekou2);
  Put(r3, row.Sekou3);
}

}  // namespace

// ---- Sprayed facing ----

int CHanResultFuki::Serialize(CArchive& ar, int version) {
  // Writing uses the shared layout whatever the version, so everything below is reading only, for
  // versions under 700.
  if (ar.IsStoring() || version >= 700) return CHanResultSprayT::Serialize(ar, version);
  // The layout of the oldest files: the range lengths and the row count, then
  // the frame values that result then carried, and the row last.
  if (version >= 363) {
    Field(ar, m_dAreaL);
    Field(ar, m_dHariU);
    Field(ar, m_dHariD);
  }
  // The dropped fields must keep their number, types and order: each one moves the archive on, and
  // one too few would shift all later values.
  if (version >= 420) DropString(ar);
  if (version >= 555) DropInts(ar, 1);
  DropDoubles(ar, 3);
  const int n = ar.ReadInt();
  // The file holds the row count less one: -1 means no rows and 9999 means 10000. Anything outside
  // is refused before it can become a count.
  if (n < -1 || n >= 10000) CArchive::ThrowBadSchema("sprayed result: member-row count out of range");
  m_nHokyoNum = n + 1;
  DropDoubles(ar, 3);
  DropInts(ar, 1);
  DropDoubles(ar, 5);
  DropInts(ar, 1);
  DropDoubles(ar, 1);
  if (version >= 551) {
    // The old frame record is read by its own class just to step past it, as its layout may depend
    // on the version.
    CDataWaku dropped;
    dropped.Serialize(ar, version);
  }
  m_Res.Serialize(ar, version);
  return 1;
}

void CHanResultFuki::SetGaisanParam(double* /*spacings*/, CString* range, CString* product, CString* remark,
                                    double* q1, double* q2, double* q3, double* q4, int* c1, int* c2, int* /*c3*/,
                                    int* /*c4*/, int* /*c5*/, double* r1, double* /*r2*/, double* /*r3*/) {
  SetGaisanCommon(range, product, remark, q1, q4);
  Put(q2, 0.0);
  Put(q3, 0.0);
  Put(c1, m_Res.Data.Hosei);
  Put(c2, m_Res.Data.Cost);
  Put(r1, m_Res.Data.Sekou);
}

// The zero without database or conditions is what protects GetRow, which uses the database pointer
// untested. Call GetRow only with an index below this count.
int CHanResultFuki::GetDataMax() const { return m_pDBFuki && m_pJouken ? m_pDBFuki->GetFukiDataMax(Kind()) : 0; }

CDataFuki CHanResultFuki::GetRow(int index) const { return m_pDBFuki->GetFukiData(Kind(), index); }

// ---- Long-life facing ----

void CHanResultCjm::SetGaisanParam(double* spacings, CString* range, CString* product, CString* remark, double* q1,
                                   double* q2, double* q3, double* q4, int* /*c1*/, int* c2, int* c3, int* c4,
                                   int* /*c5*/, double* r1, double* r2, double* r3) {
  SetGaisanCommon(range, product, remark, q1, q4);
  // Heads per 10 m of width; a spacing of zero or none counts no member (it
  // would hand an infinite quantity to the estimate).
  double heads = 0.0;
  // The array must hold m_nHokyoNum spacings. Spacings of 2.0 and 2.5 give 5 + 4 = 9 heads; a null
  // array gives 0.
  for (int i = 0; spacings && i < m_nHokyoNum; ++i)
    if (spacings[i] > 0.0) heads += 10.0 / spacings[i];
  Put(q2, f8_45(heads, 0.001));
  Put(q3, 0.0);
  PutCosts(m_Res.Data, c2, c3, c4, r1, r2, r3);
}

int CHanResultCjm::GetDataMax() const { return m_pDBCjm && m_pJouken ? m_pDBCjm->GetCjmDataMax(Kind()) : 0; }

CDataCjm CHanResultCjm::GetRow(int index) const { return m_pDBCjm->GetCjmData(Kind(), index); }

// ---- Bask ----

void CHanResultBask::SetGaisanParam(double* /*spacings*/, CString* range, CString* product, CString* remark,
                                    double* q1, double* q2, double* q3, double* q4, int* /*c1*/, int* c2, int* c3,
                                    int* c4, int* /*c5*/, double* r1, double* r2, double* r3) {
  SetGaisanCommon(range, product, remark, q1, q4);
  // The same figure as q1, worked out again for q3, so a length of 3.2 gives 32 in both.
  const double area = m_dAreaL != NO_VALUE ? f8_45(m_dAreaL * 10.0, 0.001) : NO_VALUE;
  // One metre of crack per square metre.
  Put(q2, m_dAreaL != NO_VALUE ? f8_45(1.0 * m_dAreaL * 10.0, 0.001) : NO_VALUE);
  Put(q3, area);
  PutCosts(m_Res.Data, c2, c3, c4, r1, r2, r3);
}

// As with the other two products, a missing database or missing conditions gives no rows, so the
// loops end before GetRow is called.
int CHanResultBask::GetDataMax() const { return m_pDBBask && m_pJouken ? m_pDBBask->GetBaskDataMax(Kind()) : 0; }

CDataBask CHanResultBask::GetRow(int index) const { return m_pDBBask->GetBaskData(Kind(), index); }
