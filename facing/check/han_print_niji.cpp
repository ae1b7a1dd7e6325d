// Facing report: the check of a secondary product on the selected facing
// range, with the product's own sections handed over to (nets, prest net,
// GTF plate).
#include <climits>

#include "facing/check/han_manager.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

using hanprint::kDash;
using hanprint::Num;
using hanprint::Put;

namespace {

// How a product row is reported, by its check-method code.
struct NijiLayout {
  const char* firstForm = nullptr;  // null: the later form's own blocks
  const char* laterForm = "Han_1_Niji.gfm";
  CString name;                     // the product in the closing sentence
};

// The unit net's plate diameter φ, wire diameter φn and the spacings X
// (across) and Y (along the slope), in mm, that its A and TA are worked from.
constexpr int kUtnPlateSlot = 541;
constexpr int kUtnWireSlot = 542;
constexpr int kUtnXSlot = 543;
constexpr int kUtnYSlot = 544;

// The integer field of a product row, none when unset.
double NijiIntField(const CDataNiji& p) { return p.IntPrm == INT_MIN ? NO_VALUE : p.IntPrm; }

// "a×b" of two lengths in mm, empty when either is unset.
CString NijiPair(double a, double b) {
  if (!hanprint::IsSetValue(a) || !hanprint::IsSetValue(b)) return "";
  return Format("%.0lf×%.0lf", a, b);
}

}  // namespace

int CHanManager::PrintNiji(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return 0;
  CHanResultNiji* r = hanprint::SelectedNiji(a);
  if (!r) return 0;
  const CHanJouken& j = m_JoukenCalc;
  const int kind = m_Jouken.GetKindHan();
  const CDataNiji& p = r->m_Res.Niji;
  hanprint::DesignForces(list, j, a->GetTd(0));
  Put(list, 15, j.GetHanNameGroup("( %s )"));
  hanprint::NijiProductValues(list, *r, kind, *a);

  const int code = p.Keijou;
  if (code == 4) {
    PrintNijiPsn(print, list, a);
    return 1;
  }
  if (code == 7) return 1;

  const bool ground = r->m_bJiban != 0;
  const CString groundBlock = ground ? "1" : "0";
  NijiLayout layout;
  layout.name = p.HanName;
  switch (code) {
    case 2:
    case 3:
      Num(list, 18, NijiIntField(p), 0);
      Num(list, hanprint::kPlateAreaSlot, p.A, 3);
      layout.firstForm = code == 2 ? "Han_1_Kumonosu.gfm" : "Han_1_hd.gfm";
      layout.laterForm = "Han_1_LL.gfm";
      layout.name = code == 2 ? " 支圧板（クモ用プレート）" : " 支圧板（HDプレート）";
      hanprint::Page(print, layout.firstForm, "0");
      break;
    case 9:
      Num(list, 18, p.A, 3);
      hanprint::Page(print, "Han_1_gtf.gfm", groundBlock);
      break;
    case 5: {
      Num(list, 18, r->m_Res.GetA(kind), 3);
      Num(list, 19, p.TUN, 1);
      const double tate = r->m_dTateKankaku;
      const double suihei = r->m_dSuiheiKankaku;
      const double y = hanprint::IsSetValue(tate) ? tate * 1000.0 : NO_VALUE;
      const double x = hanprint::IsSetValue(suihei) ? suihei * 1000.0 : NO_VALUE;
      Put(list, 20, NijiPair(y, x));
      // What A and TA of the unit net are worked out from: the plate's
      // diameter, the wire's and the spacings in mm.
      Num(list, kUtnPlateSlot, NijiIntField(p), 0);
      Num(list, kUtnWireSlot, p.NetPhi, 1);
      Num(list, kUtnXSlot, x, 0);
      Num(list, kUtnYSlot, y, 0);
      hanprint::Page(print, "Han_1_utn.gfm", groundBlock);
      break;
    }
    case 10: {
      Num(list, 18, p.A, 3);
      Put(list, 19, p.IntPrm == INT_MIN ? CString() : Format("%d×%d", p.IntPrm, p.IntPrm));
      Put(list, 20, NijiPair(p.Tate, p.Yoko));
      hanprint::Page(print, "Han_1_esn.gfm", groundBlock);
      break;
    }
    case 1:
      Num(list, 18, p.A, 3);
      layout.laterForm = "Han_1_LL.gfm";
      hanprint::Page(print, layout.laterForm, groundBlock);
      break;
    default:
      Num(list, 18, p.A, 3);
      hanprint::Page(print, layout.laterForm, groundBlock);
      break;
  }

  hanprint::NijiChecks(list, *r, *a, layout.name);

  const char* later = layout.laterForm;
  // The ground pressure as the check works it out: a net's plate bears To
  // on its own area ("15"), the LL product twice To ("9", "10").
  const bool netPlate = code == 2 || code == 3;
  hanprint::Page(print, later, j.GetSenTd(a->m_nStage, 0) == 0 ? "2" : "3");
  if (j.IsHosei() != 0) {
    hanprint::Page(print, later, "4");
    hanprint::Page(print, later, j.m_bToTd != 0 ? "8" : "7");
    if (ground) hanprint::Page(print, later, netPlate ? "15" : "10");
  } else {
    hanprint::Page(print, later, j.m_bToTd != 0 ? "6" : "5");
    if (code == 5) hanprint::Page(print, later, "13");
    if (ground) hanprint::Page(print, later, netPlate ? "15" : (code == 5 || code == 9 || code == 10) ? "14" : "9");
  }
  hanprint::Page(print, later, "11");

  switch (code) {
    case 2:
      print->SetReturn();
      PrintNijiKmn(print, list, a);
      break;
    case 3:
      print->SetReturn();
      PrintNijiHdn(print, list, a);
      break;
    case 9:
      PrintNijiGtf(print, list, a);
      break;
    case 5:
      print->SetReturn();
      hanprint::Page(print, "Han_1_utn.gfm", "3");
      break;
    default:
      break;
  }
  return 1;
}

void CHanManager::PrintNijiGtf(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a || a->GetSize() == 0) return;
  CHanResultNiji* r = hanprint::SelectedNiji(a);
  if (!r || !r->m_pResGtf) return;
  const CHanResGtf& gtf = *r->m_pResGtf;
  const CDataGtf& g = gtf.GtfRow;
  if (g.NakanukeOn == 0) return;
  const CDataGtfNakanuke& n = gtf.GtfNakanuke;
  const double lx = r->m_dSuiheiKankaku;
  const double ly = r->m_dTateKankaku;
  Num(list, 1, g.FrameB, 2);
  Num(list, 2, g.FrameH, 2);
  Num(list, 3, g.FrameA, 3);
  Num(list, 4, lx, 2);
  Num(list, 5, ly, 2);
  Put(list, 11, "(" + g.GridName + ")");
  Num(list, 12, g.Bgt, 2);
  Num(list, 13, g.Tgt, 1);
  Num(list, 14, g.Cgt, 1);
  Num(list, 21, g.KoubaiN, 2);
  Num(list, 22, g.KoubaiTheta, 1);
  Num(list, 23, ly, 2);
  Num(list, 24, hanprint::IsSetValue(lx) && hanprint::IsSetValue(g.FrameB) ? lx - g.FrameB : NO_VALUE, 2);
  Num(list, 25, g.SuberiD, 2);
  Num(list, 26, 1, 0);
  Num(list, 27, g.DeltaFs, 2);
  Num(list, 31, g.SoilGamma, 2);
  Num(list, 32, g.FrameGamma, 2);
  Num(list, 33, g.BaseGamma, 2);
  Num(list, 34, g.SprayD, 0);
  const double factors[] = {g.GammaMg, g.GammaMs, g.GammaBg, g.GammaBs, g.GammaA, g.GammaF, g.GammaI};
  for (int i = 0; i < 7; ++i) Num(list, 41 + i, factors[i], 2);
  Num(list, 51, n.ArcR, 3);
  Num(list, 52, n.ArcAngle, 4);
  Num(list, 53, n.SoilWt, 2);
  Num(list, 54, n.FrameWt, 2);
  Num(list, 55, n.BaseWt, 2);
  Num(list, 56, n.GetW(), 2);
  Num(list, 61, n.DeltaT, 2);
  Num(list, 62, n.Sd, 2);
  Num(list, 71, n.Tgd, 2);
  Num(list, 72, n.Rgd, 2);
  Num(list, 73, n.Sag, 3);
  Num(list, 74, n.GridBeta, 2);
  Num(list, 75, n.RatioSR, 3);
  hanprint::Judge(list, 76, 77, gtf.JudgeRatio);
  Num(list, 81, n.Lreq, 2);
  hanprint::Judge(list, 82, 83, gtf.JudgeLreq);
  // The five parts of the check, each of a few lines, run on down the
  // pages (each stood on a page of its own).
  for (const char* block : {"7", "9", "11", "13", "15"}) {
    hanprint::NextSection(print);
    hanprint::Page(print, "Han_1_gtf.gfm", block);
  }
}
