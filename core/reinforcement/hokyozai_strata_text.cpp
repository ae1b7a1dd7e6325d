// The report lines of the strata a member row passes on one side of the
// slip surface: stratum, length and τp, and the resistances of each part.
#include "core/case/case.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/stratum_poly.h"
#include "platform/core/arrays.h"
#include "platform/core/format.h"

namespace {

// The part of interval k on the chosen side, when it is set and not 0.
bool HasPart(double part) { return part != NO_VALUE && part != 0.0; }

}  // namespace

// Counts intervals, not distinct strata, so a stratum met twice on the side gives 2. tauP is that
// of the first part and stays set when several parts make the result false; with no part it is
// NO_VALUE.
bool CHokyozai::IsTisoSingle(bool L2side, int n, double& tauP, int& count) const {
  tauP = NO_VALUE;
  count = 0;
  for (int k = 0; k < GetKukanSize(n); ++k) {
    if (m_aryKukan[n].GetAt(k)->m_nTiso == -1) continue;
    if (!HasPart(L2side ? GetKukanL2(n, k) : GetKukanL1(n, k))) continue;
    if (count == 0) tauP = Calc_tauP(n, k) / 1000.0;
    ++count;
  }
  return count == 1;
}

// Each part on the side adds one line to each list, so equal indices belong together; either list
// may be null. Type 0 gives both resistances, type 1 only the tpa value without a prefix, and
// other types the bare length with a blank second line.
void CHokyozai::GetStringTisoProperty(bool L2side, int n, int i, int type, CCase* c, CStringArray* lines1,
                                      CStringArray* lines2) const {
  if (lines1) lines1->RemoveAll();
  if (lines2) lines2->RemoveAll();
  const char* lenPrefix = L2side ? "L=" : "La=";
  const char* tcaPrefix = L2side ? "Pb1=" : "Pm1=";
  const char* tpaPrefix = type == 1 ? "" : (L2side ? "Pb2=" : "Pm2=");
  for (int k = 0; k < GetKukanSize(n); ++k) {
    const int tiso = m_aryKukan[n].GetAt(k)->m_nTiso;
    if (tiso == -1) continue;
    const double part = L2side ? GetKukanL2(n, k) : GetKukanL1(n, k);
    // GetKukanL1 and GetKukanL2 return 0 for an interval on the other side, so this test also
    // picks the side.
    if (!HasPart(part)) continue;

    // Stays empty without a case or when the shape is not a stratum polygon; the padded name
    // column is then blank.
    CString name;
    if (c)
      if (auto* poly = dynamic_cast<CSpTisoPoly*>(c->GetShape(SHAPE_STRATUM_POLY, tiso))) name = poly->GetPropString(0);
    const CString bare = Format("%6.3f", part);
    const CString len = type == 2 ? bare : CString(lenPrefix) + bare;
    const CString tau = "τp=" + Format("%5.3f", Calc_tauP(n, k) / 1000.0);
    const CString line1 = type == 2 ? bare : "・" + Format("%-10s", name) + ", " + len + ", " + tau;

    const double tcaValue = L2side ? Calc_L2_tca(n, i, k, c) : Calc_L1_tca(n, i, k, c);
    const double tpaValue = L2side ? Calc_L2_tpa(n, i, k) : Calc_L1_tpa(n, i, k);
    const CString tca = CString(tcaPrefix) + Format("%8.3f", tcaValue);
    const CString tpa = CString(tpaPrefix) + Format("%8.3f", tpaValue);
    CString line2;
    if (type == 0)
      line2 = tca + ", " + tpa;
    else if (type == 1)
      line2 = tpa;
    else
      line2 = " ";
    if (lines1) lines1->Add(line1);
    if (lines2) lines2->Add(line2);
  }
}
