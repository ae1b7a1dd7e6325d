// Facing report: the power net, its resistance table and ground check, its
// in-between collapse check and the lists of the collapse cases of the two
// mechanisms.
#include <cmath>
#include <memory>
#include <vector>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"

using hanprint::kDash;
using hanprint::Num;
using hanprint::Put;

namespace {

constexpr const char* kPwn = "Han_1_Pwn.gfm";
constexpr const char* kPwn2 = "Han_1_Pwn2.gfm";
constexpr const char* kPwn3 = "Han_1_Pwn3.gfm";
constexpr const char* kPwn4 = "Han_1_Pwn4.gfm";

// Facing result 0 of the array when it is a power net.
CHanResultNiji* PwnResult(const CHanResultArray* a) {
  if (!a || a->GetSize() == 0) return nullptr;
  auto* r = dynamic_cast<CHanResultNiji*>(a->GetAt(0));
  return r && r->m_pResPwn ? r : nullptr;
}

// The block lists chosen by the resistance type r (1: the restraining term
// cos αδ alone, "9"; 2: the tightening term sin αδ·tan φ alone, "8"; any
// other: both, "10") and the anchoring type h (a negative restraining term
// taken as 0, "7").
CString PwnFormulaBlocks(int r, int h) {
  if (r == 1) return h == 0 ? "6,9" : "6,7,9";
  if (r == 2) return "6,8";
  return h == 0 ? "6,10" : "6,7,10";
}

CString PwnGroundBlocks(int r, int h) {
  if (r == 1) return h == 0 ? "0,3" : "0,1,3";
  if (r == 2) return "0,2";
  return h == 0 ? "0" : "0,1";
}

// "≦", "OK", "安全である。" or "＞", "OUT", "不安定である。".
void PwnVerdict(CStringArray* list, int first, bool ok) {
  hanprint::Judge(list, first, first + 1, ok);
  Put(list, first + 2, ok ? "安全である。" : "不安定である。");
}

// The conditions both sections open with: Pr, the spacing B, the count n,
// V with its factors and the net's strength with its factors.
void PwnConditions(CStringArray* list, double pr, double spacing, int count, const CDataPwn& row) {
  Num(list, 6, pr, 1);
  Num(list, 7, spacing, 3);
  Num(list, 8, count < 0 ? NO_VALUE : count, 0);  // none set: empty, not -1
  Num(list, 9, row.V, 1);
  Num(list, 10, row.GammaVd, 1);
  Num(list, 11, row.GammaRd, 1);
  Num(list, 16, row.m_Ami.DR, 0);
  Num(list, 17, row.m_Ami.GammaR, 1);
  Num(list, 18, row.m_Ami.GammaE, 1);
}

// cos or sin of an angle in degrees as the resistance of a row takes it,
// rounded half up to 0.0001 (cut, it printed 0.9396 for the 0.9397 used).
double PwnDegrees(double v, double (*f)(double)) {
  return hanprint::IsSetValue(v) ? f8_45(f(v / 180.0 * 3.14159265358979), 0.0001) : NO_VALUE;
}

}  // namespace

int CHanManager::PrintNijiPwn(CInsAll3* print, CStringArray* list, CHanResultArray* a, int teikoType,
                              int hikitomeType, double horizontalSpacing) {
  CHanResultNiji* r = PwnResult(a);
  if (!print || !list || !r) return 0;
  const CHanResPwn& pwn = *r->m_pResPwn;
  const CDataPwn& row = pwn.PwnRow;
  const CDataPwnAmi& ami = row.m_Ami;
  PwnConditions(list, a->m_dPr, horizontalSpacing, a->m_nDansuu, row);
  Put(list, 15, "(" + m_JoukenCalc.GetHanNameGroup("%s") + ")");
  hanprint::Page(print, kPwn, "0");

  hanprint::Page(print, kPwn, "2");
  for (int i = 0; i < a->m_aHokyo.GetSize(); ++i) {
    const CHanHokyo* h = a->m_aHokyo.GetAt(i);
    if (!h) continue;
    if (CheckPrintBottomOver(print, 1360) == 1) {
      hanprint::Page(print, kPwn, "5");
      hanprint::NewPageGap(print, 5);
      hanprint::Page(print, kPwn, "2");
    }
    Put(list, 101, Format("[%d]", i + 1));
    Num(list, 102, h->m_dSitaZai, 2);
    Num(list, 103, h->m_dBeta, 2);
    Num(list, 104, h->m_dFaiCross, 4);
    Num(list, 105, PwnDegrees(h->m_dBeta, std::cos), 4);
    Num(list, 106, PwnDegrees(h->m_dBeta, std::sin), 4);
    Num(list, 107, h->m_dTRd, 3);
    Num(list, 108, h->m_dT2pa, 3);
    Num(list, 109, h->m_dTsa, 3);
    Num(list, 110, h->m_dTpa, 3);
    hanprint::Page(print, kPwn, "3");
  }
  Num(list, 21, a->m_dTRdMax, 3);
  Num(list, 22, a->m_dTsaMin, 3);
  Num(list, 23, a->m_dTpaMin, 3);
  hanprint::Page(print, kPwn, "4");
  // The row of the largest TRd, whose numbers the formula of TRd is worked
  // with and the ground check names.
  const int best = a->GetHokyoNumTRdMax();
  if (best >= 0 && best < a->m_aHokyo.GetSize() && a->m_aHokyo.GetAt(best)) {
    const CHanHokyo* h = a->m_aHokyo.GetAt(best);
    Num(list, 25, h->m_dBeta, 2);
    Num(list, 26, h->m_dFaiCross, 4);
    Num(list, 28, h->m_dSuihei, 3);
  }
  if (CheckPrintBottomOver(print, 4550) == 1) hanprint::NewPageGap(print, 5);
  hanprint::Page(print, kPwn, PwnFormulaBlocks(teikoType, hikitomeType));
  print->SetReturn();

  Num(list, 24, row.GetVd(), 3);
  const double to = a->GetTo();
  Num(list, 27, to, 3);
  Num(list, 31, hanprint::IsSetValue(to) ? ami.GetGammae_To(to) : NO_VALUE, 3);
  Num(list, 33, ami.GetGammaR_DR(), 3);
  // The net's verdict sits around γTa: [32] the relation, [34] and [35].
  Put(list, 32, ami.DROk ? "≦" : "＞");
  Put(list, 34, hanprint::OkText(ami.DROk));
  Put(list, 35, ami.DROk ? "安全である。" : "不安定である。");
  PwnVerdict(list, 36, pwn.JudgeTsa);
  hanprint::Page(print, kPwn2, PwnGroundBlocks(teikoType, hikitomeType));
  // How To is found, then the checks that use it.
  CHanJouken* conditions = a->m_pJouken ? a->m_pJouken : &m_JoukenCalc;
  hanprint::Page(print, kPwn2, conditions->GetSenTo(a->m_nStage) == 0 ? "4" : "5");
  hanprint::Page(print, kPwn2, "11");
  print->SetReturn();
  return 1;
}

int CHanManager::PrintNijiPwnNakanuke(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultNiji* r = PwnResult(a);
  if (!print || !list || !r) return 0;
  const CHanResPwn& pwn = *r->m_pResPwn;
  const CDataPwn& row = pwn.PwnRow;
  const CDataPwnAmi& ami = row.m_Ami;
  PwnConditions(list, a->m_dPr, r->m_dSuiheiKankaku, a->m_nHaikin, row);
  Num(list, 21, a->m_dTRdMax, 3);
  Num(list, 22, a->m_dTsaMin, 3);
  Num(list, 23, a->m_dTpaMin, 3);
  Num(list, 24, row.GetVd(), 3);
  Num(list, 27, a->GetTo(), 3);

  Num(list, 41, r->m_dSuiheiKankaku, 3);
  Num(list, 42, r->m_dTateKankaku, 3);
  Num(list, 43, pwn.GetDelta(), 2);
  Num(list, 44, row.KoubaiTheta, 1);
  Num(list, 45, pwn.Get_t(), 1);
  Num(list, 46, row.SoilGamma, 1);
  Num(list, 47, row.Teigen, 1);
  Num(list, 48, row.SoilPhi, 2);
  Num(list, 49, row.Get_fai_Dash(), 2);
  Num(list, 50, row.SoilC, 2);
  Num(list, 51, row.Get_c_Dash(), 2);
  Num(list, 52, ami.PR, 0);
  Num(list, 53, ami.GammaR, 1);
  Num(list, 54, ami.ZR, 0);
  Num(list, 55, ami.GammaZd, 1);
  Num(list, 56, ami.GetZd(), 3);
  Put(list, 57, ami.AmiName.IsEmpty() ? CString() : "(" + ami.AmiName + ")の条件");
  hanprint::Page(print, kPwn2, "6");
  print->SetReturn();

  const double yoko = r->m_Res.Niji.Yoko;
  Num(list, 61, pwn.Ared, 3);
  Num(list, 62, hanprint::IsSetValue(yoko) ? yoko / 1000.0 : NO_VALUE, 2);
  Num(list, 63, row.Delta1, 0);
  Num(list, 66, pwn.Beta0, 1);
  hanprint::Page(print, kPwn2, row.Delta1 == 90.0 ? "8" : "7");
  print->SetReturn();

  hanprint::NumOr(list, 71, pwn.PAMax, 3, kDash);
  hanprint::NumOr(list, 72, pwn.PBMax, 3, kDash);
  Num(list, 73, pwn.GetPMax(), 3);
  Num(list, 81, ami.GetGammaR_PR(), 3);
  PwnVerdict(list, 82, pwn.JudgePR);
  PwnVerdict(list, 86, pwn.JudgeTpa);
  hanprint::Page(print, kPwn2, "9");
  print->SetReturn();
  PrintNijiPwnList(print, list, a);
  return 1;
}

namespace {

// The columns [102] to [108] of a case table: fields of a collapse case.
using PwnFields = double CDataPwnNakanuke::*[7];

// The blocks of one case table: head, row, governing row, foot.
struct PwnBlocks {
  const char* head;
  const char* row;
  const char* governing;
  const char* foot;
};

// One table of the cases of a mechanism (page test 1300): a row is the
// governing one when its β and its force equal the governing case's.
void PwnCaseTable(CInsAll3* print, CStringArray* list, const char* form, const PwnBlocks& b,
                  const std::vector<std::unique_ptr<CDataPwnNakanuke>>& cases, const PwnFields& fields,
                  const CDataPwnNakanuke& max, double CDataPwnNakanuke::*force) {
  hanprint::Page(print, form, b.head);
  for (size_t i = 0; i < cases.size(); ++i) {
    if (CHanManager::CheckPrintBottomOver(print, 1300) == 1) {
      hanprint::Page(print, form, b.foot);
      hanprint::NewPageGap(print, 5);
      hanprint::Page(print, form, b.head);
    }
    const CDataPwnNakanuke& e = *cases[i];
    Num(list, 101, static_cast<double>(i + 1), 0);
    for (int k = 0; k < 7; ++k) Num(list, 102 + k, e.*fields[k], k == 0 ? 0 : 3);
    const bool governing = e.Beta == max.Beta && e.*force == max.*force;
    hanprint::Page(print, form, governing ? b.governing : b.row);
  }
  hanprint::Page(print, form, b.foot);
}

}  // namespace

void CHanManager::PrintNijiPwnList(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultNiji* r = PwnResult(a);
  if (!print || !list || !r) return;
  CHanResPwn& pwn = *r->m_pResPwn;
  pwn.CreateAryNakanuke(&r->m_Res.Niji, r->m_dTateKankaku, r->m_dSuiheiKankaku, a->m_dTRdMax, a->m_dTsaMin,
                        a->m_dTpaMin, a->m_dDeltaAve, a->m_dDep);
  using P = CDataPwnNakanuke;
  const PwnFields modelA = {&P::Beta, &P::Hw, &P::Sa, &P::La, &P::Aa, &P::Wa, &P::PA};
  const PwnFields modelB = {&P::Beta, &P::Aa, &P::Ab, &P::Wa, &P::Wb, &P::Pab, &P::PB};
  const PwnFields shapeB = {&P::Beta, &P::Lt, &P::Lr, &P::Sa, &P::Sb, &P::La, &P::Lb};
  if (!pwn.AryA.empty()) {
    hanprint::Page(print, kPwn3, "0");
    PwnCaseTable(print, list, kPwn3, {"2", "3", "4", "5"}, pwn.AryA, modelA, pwn.MaxA, &P::PA);
    if (CheckPrintBottomOver(print, 3880) == 1) hanprint::NewPageGap(print, 5);
    hanprint::Page(print, kPwn3, "6");
  }
  if (!pwn.AryB.empty()) {
    if (!pwn.AryA.empty()) print->SetReturn();
    hanprint::Page(print, kPwn4, "0");
    PwnCaseTable(print, list, kPwn4, {"2", "3", "4", "5"}, pwn.AryB, modelB, pwn.MaxB, &P::PB);
    hanprint::NewPageGap(print, 5);
    PwnCaseTable(print, list, kPwn4, {"7", "8", "9", "10"}, pwn.AryB, shapeB, pwn.MaxB, &P::PB);
    if (CheckPrintBottomOver(print, 6400) == 1) hanprint::NewPageGap(print, 5);
    hanprint::Page(print, kPwn4, "11");
  }
}
