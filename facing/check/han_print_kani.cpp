// Design report, facing chapter: the simplified check of a secondary product
// range by range, with the sections of the spider net, HD net, prestressed
// net and GTF plate.
#include "facing/check/han_print_kani.h"

#include <climits>

#include "facing/check/han_manager.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"

using hanprint::Num;
using hanprint::Put;

namespace hanprint {

// Prints the simplified check of secondary products by putting values into numbered slots of a
// string list and then printing the form blocks that go with them. PrintNijiKani walks the
// results, skips ranges without member rows and branches on the product family: 4 leaves before
// the common slots are filled, 2, 3 and 9 go to their own printers after them, and the rest are
// laid out in the loop. All sections share one list and reuse its slot numbers, so slots have to
// be filled before the Page call of their block.
CHanResult* KaniResultAt(const CHanResultArray* a, int i) {
  if (!a || i < 0 || i >= a->GetSize()) return nullptr;
  return a->GetAt(i);
}

CString KaniPrefix(int printed) { return Format("(%d) ", printed + 1); }

// The two numbers can differ, because skipped ranges take no prefix: the second printed range with
// index 3 reads "(2) のり面工範囲 4の検討".
CString KaniRangeTitle(int printed, int rangeIndex) {
  return KaniPrefix(printed) + Format("のり面工範囲 %dの検討", rangeIndex + 1);
}

// Relies on the caller to raise printed once for each range it starts; with a count left at 0 the
// opening block would be printed again.
void KaniRangeStart(CInsAll3* print, int printed, const char* firstForm) {
  print->SetReturn();
  if (printed == 0)
    Page(print, firstForm, "0");
  else
    Gap(print, 5);
}

}  // namespace hanprint

namespace {

constexpr const char* kPlanAccount14 = "PlanAccount14.gfm";

// Gives null both for a position outside the array and for a result of another kind, since
// dynamic_cast passes null through; callers test the one pointer.
CHanResultNiji* KaniNijiAt(const CHanResultArray* a, int i) {
  return dynamic_cast<CHanResultNiji*>(hanprint::KaniResultAt(a, i));
}

// "≦"/"OK" or "＞"/"OUT" of a pass flag stored as 1.
void KaniMarks(CStringArray* list, int relation, int verdict, int flag) {
  hanprint::Judge(list, relation, verdict, flag == 1);
}

}  // namespace

// Returns 0 only when an argument is null; an array with nothing to print still gives 1.
int CHanManager::PrintNijiKani(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  if (!print || !list || !a) return 0;
  const CHanJouken& j = m_JoukenCalc;
  const int kind = m_Jouken.GetKindHan();
  // Counts printed ranges, not array positions. It drives the heading number and the choice of
  // opening block, so every branch that prints a range raises it before moving on.
  int printed = 0;
  for (int i = 0; i < a->GetSize(); ++i) {
    CHanResultNiji* r = KaniNijiAt(a, i);
    // The test accepts null, so results of another kind drop out here without using up a number.
    if (!hanprint::KaniPrintsRange(r)) continue;
    const CDataNiji& p = r->m_Res.Niji;
    const int family = p.Keijou;
    hanprint::KaniRangeStart(print, printed, kPlanAccount14);
    // A negative area number falls back to the array position. Both count from 0: area -1 at
    // position 2 is titled as range 3.
    const CString title = hanprint::KaniRangeTitle(printed, r->m_nAreaNo >= 0 ? r->m_nAreaNo : i);
    // Handled before the common slots because PrintNijiKaniPsn gives 372 to 377 meanings of its
    // own; only 370 and 371 are filled for it here.
    if (family == 4) {
      Put(list, 370, title);
      Put(list, 371, "プレストネット工法の規格" + p.KikakuName + "について安全性を検討する。");
      PrintNijiKaniPsn(print, list, a, i);
      ++printed;
      continue;
    }
    if (family == 7) break;  // the SERAC panel has a chapter of its own

    // Taken from the array, so it is the same for each range. The reduced value from CalcTd_Dash,
    // not td itself, is what CalcTo works on.
    const double td = a->GetTd(0);
    const double tdDash = j.CalcTd_Dash(td);
    const double to = j.CalcTo(tdDash);
    Put(list, 370, title);
    // When To is taken as Td no coefficient enters, so a dash stands in its slot.
    if (j.m_bToTd != 0)
      Put(list, 371, hanprint::kDash);
    else
      Num(list, 371, j.m_dMyu, 2);
    Num(list, 372, td, 3);
    Put(list, 373, p.KikakuName);
    Num(list, 374, p.TA[0], 1);
    Num(list, 375, to, 3);
    KaniMarks(list, 376, 377, r->m_Res.Judge);

    // These printers rely on slots 370 to 377 filled above and add only their own, so the call has
    // to come after the common part.
    if (family == 2 || family == 3 || family == 9) {
      if (family == 2)
        PrintNijiKaniKmn(print, list, a, i);
      else if (family == 3)
        PrintNijiKaniHdn(print, list, a, i);
      else
        PrintNijiKaniGtf(print, list, a, i);
      ++printed;
      continue;
    }

    hanprint::DesignForces(list, j, td);
    Put(list, 15, p.HanName + "　" + p.KikakuName + "　について安全性を検討する。");
    hanprint::NijiProductValues(list, *r, kind, *a);
    Num(list, 18, r->m_Res.GetA(kind), 3);

    // Families 5 and 10 take just their opening block from a form of their own; all later blocks
    // come from this one.
    const char* form = family == 1 ? "PlanAccount14_LL.gfm" : "PlanAccount14_Niji.gfm";
    const bool ground = r->m_bJiban != 0;
    const CString first = ground ? "1" : "0";
    if (family == 5) {
      Num(list, 19, p.TUN, 1);
      const double along = r->m_dTateKankaku;
      const double across = r->m_dSuiheiKankaku;
      // Both spacings must be set, otherwise the slot is blanked so that no earlier text stays in
      // it. The factor 1000 turns 1.5 and 2.0 into "1500×2000".
      const bool set = hanprint::IsSetValue(along) && hanprint::IsSetValue(across);
      Put(list, 20, set ? Format("%.0lf×%.0lf", along * 1000.0, across * 1000.0) : CString());
      hanprint::Page(print, "PlanAccount14_utn.gfm", first);
    } else if (family == 10) {
      // INT_MIN marks an unset width. A set one is printed as a square: 200 becomes "200×200".
      const CString width = p.IntPrm == INT_MIN ? CString() : Format("%d", p.IntPrm);
      Put(list, 19, width.IsEmpty() ? CString() : width + "×" + width);
      // Unlike the spacings of family 5, these two lengths are printed without a factor.
      const bool set = hanprint::IsSetValue(p.Tate) && hanprint::IsSetValue(p.Yoko);
      Put(list, 20, set ? Format("%.0lf×%.0lf", p.Tate, p.Yoko) : CString());
      hanprint::Page(print, "PlanAccount14_esn.gfm", first);
    } else {
      hanprint::Page(print, form, first);
    }

    hanprint::NijiChecks(list, *r, *a, p.HanName);

    hanprint::Page(print, form, j.GetSenTd(a->m_nStage, 0) != 0 ? "3" : "2");
    // The correction decides which set of blocks follows. Without it, family 5 with the ground
    // check and To not equal to Td prints 5, 13, 14 and then the closing 11.
    if (j.IsHosei() != 0) {
      hanprint::Page(print, form, "4");
      hanprint::Page(print, form, j.m_bToTd != 0 ? "8" : "7");
      if (ground) hanprint::Page(print, form, "10");
    } else {
      hanprint::Page(print, form, j.m_bToTd != 0 ? "6" : "5");
      if (family == 5) hanprint::Page(print, form, "13");
      if (ground) hanprint::Page(print, form, family == 5 ? "14" : family == 10 ? "15" : "9");
    }
    hanprint::Page(print, form, "11");
    ++printed;
  }
  return 1;
}

namespace {

// The texts and blocks that tell the spider net from the HD net.
struct KaniNetTexts {
  // Only the start of the sentence; the product name and "を採用する。" are appended when the product
  // passes.
  const char* adoption;
  const char* none;
  const char* failed;
  const char* blocks[4];  // with vegetation weight: plain, To = Td; without: plain, To = Td
};

constexpr KaniNetTexts kKaniSpider = {"したがって、支圧板(クモ用プレ－ト)",
                                      "クモの巣ネット工法で当計画に適用する規格が存在しない。",
                                      "期待でない。",
                                      {"1", "2", "3", "4"}};
constexpr KaniNetTexts kKaniHd = {"したがって、支圧板(HDプレ－ト)", "HDネット工法で当計画に適用する規格が存在しない。",
                                  "期待できない。", {"5", "6", "7", "8"}};

// Works for any result type that offers CalcNakanuke, MinNakanuke, IsJudge and NetRow, which lets
// both nets share one layout.
template <class Res>
void KaniNetSection(CInsAll3* print, CStringArray* list, const CHanJouken& j, CHanResultNiji& r, Res& net,
                    const KaniNetTexts& texts) {
  const CDataNiji& p = r.m_Res.Niji;
  // Must run before MinNakanuke and IsJudge are read below. It works on the stored result, which
  // is why net is not const.
  net.CalcNakanuke(&p, r.m_dTateKankaku, r.m_dSuiheiKankaku);
  // Adoption follows the range's own verdict alone; the outcome of the calculation above gets a
  // separate sentence in slot 383.
  if (r.m_Res.Judge == 1)
    Put(list, 384, CString(texts.adoption) + p.KikakuName + "を採用する。");
  else
    Put(list, 384, texts.none);
  const auto& m = net.MinNakanuke;
  Num(list, 378, m.ResistR, 3);
  Num(list, 379, m.SlideS, 3);
  Num(list, 380, m.Fs, 2);
  const bool holds = net.IsJudge();
  Put(list, 381, holds ? "≧" : "＜");
  Put(list, 382, hanprint::OkText(holds));
  Put(list, 383, holds ? "期待できることとなる。" : texts.failed);
  const bool vegetation = net.NetRow.Shokusei != 0;
  // Picks one of four blocks: no vegetation weight and To equal to Td give 2 + 1 = 3, which is
  // block "4" for the spider net and "8" for the HD net.
  const int choice = (vegetation ? 0 : 2) + (j.m_bToTd != 0 ? 1 : 0);
  hanprint::Page(print, kPlanAccount14, texts.blocks[choice]);
}

}  // namespace

// Here range is the array position, not the area number. Without a spider net result nothing is
// printed, yet the caller still counts the range.
void CHanManager::PrintNijiKaniKmn(CInsAll3* print, CStringArray* list, CHanResultArray* a, int range) {
  CHanResultNiji* r = KaniNijiAt(a, range);
  if (print && list && r && r->m_pResKmn) KaniNetSection(print, list, m_JoukenCalc, *r, *r->m_pResKmn, kKaniSpider);
}

void CHanManager::PrintNijiKaniHdn(CInsAll3* print, CStringArray* list, CHanResultArray* a, int range) {
  CHanResultNiji* r = KaniNijiAt(a, range);
  if (print && list && r && r->m_pResHdn) KaniNetSection(print, list, m_JoukenCalc, *r, *r->m_pResHdn, kKaniHd);
}

// Expects the title and the opening sentence in slots 370 and 371 from PrintNijiKani, and prints
// everything with a single block at the end.
void CHanManager::PrintNijiKaniPsn(CInsAll3* print, CStringArray* list, CHanResultArray* a, int range) {
  CHanResultNiji* r = KaniNijiAt(a, range);
  if (!print || !list || !r || !r->m_pResPsn) return;
  const CHanResPsn& psn = *r->m_pResPsn;
  const CDataNiji& p = r->m_Res.Niji;
  const char* form = "PlanAccount14_psn.gfm";
  const CString length = hanprint::IsSetValue(p.Tate) ? Format("%.0f", p.Tate) : CString();
  // The symbol comes from the product name and the size from the row: a name with "□" and a length
  // of 300 give "□300". An unset length leaves the symbol alone.
  const CString plate = CString(p.KikakuName.Find("□") >= 0 ? "□" : "φ") + length;
  // The name alone tells wire from bar, and this flag steers the ground part, the sentences and
  // the final block.
  const bool wire = p.KikakuName.Find("WRφ") >= 0;
  const bool ground = r->m_bJiban != 0;
  // The ground check is shown for the bar type only; the wire type names its plate without a
  // condition.
  if (ground && !wire) {
    Num(list, 372, r->m_Res.JibanQ, 2);
    Num(list, 373, r->m_dQa, 0);
    KaniMarks(list, 374, 375, r->m_Res.JibanOk);
    Put(list, 376, r->m_Res.JibanOk == 1
                       ? "よって、受圧板は" + plate + "を用いる。"
                       : CString("以上より、受圧板に作用する引張り力を満足する受圧板は存在しない。"));
  } else {
    Put(list, 376, "　受圧板は" + plate + "を用いる。");
  }
  Num(list, 377, psn.Pc, 2);
  Num(list, 378, psn.BarCap, 2);
  hanprint::Judge(list, 379, 380, psn.BarOk);
  if (wire) {
    const CString connection = hanprint::IsSetValue(psn.BarPhi) ? Format("φ%.0f", psn.BarPhi) : CString("φ");
    Put(list, 381, psn.BarOk
                       ? "よって、連結ワイヤーは" + connection + "を用いる。"
                       : CString("以上より、連結ワイヤーに作用する引張り力を満足する連結ワイヤーは存在しない。"));
  } else {
    // Names containing "SNR" keep this fixed text. Others are built from the row's diameter with
    // one decimal, so 13 gives "φ13.0(SS400)".
    CString connection = "φ14.5(SNR490)";
    if (p.KikakuName.Find("SNR") < 0)
      connection = "φ" + (hanprint::IsSetValue(p.Phi) ? Format("%.1f", p.Phi) : CString()) + "(SS400)";
    Put(list, 381, psn.BarOk ? "よって、連結鋼棒は" + connection + "を用いる。"
                             : CString("以上より、連結鋼棒に作用する引張り力を満足する連結鋼棒は存在しない。"));
  }
  Num(list, 383, psn.PinCap, 2);
  hanprint::Judge(list, 384, 385, psn.PinOk);
  if (wire) {
    Put(list, 386, psn.PinOk ? "よって、ワイヤー留めピンはせん断に対して安全である。"
                             : "以上より、ワイヤー留めピンはせん断に対して不安定である。");
    hanprint::Page(print, form, "4");
  } else {
    Put(list, 386, psn.PinOk ? "よって、鋼棒留めピンはせん断に対して安全である。"
                             : "以上より、鋼棒留めピンはせん断に対して不安定である。");
    hanprint::Page(print, form, ground ? "0" : "1");
  }
}

void CHanManager::PrintNijiKaniGtf(CInsAll3* print, CStringArray* list, CHanResultArray* a, int range) {
  CHanResultNiji* r = KaniNijiAt(a, range);
  if (!print || !list || !r) return;
  const CDataNiji& p = r->m_Res.Niji;
  const char* form = "PlanAccount14_3.gfm";
  CHanResGtf* gtf = r->m_pResGtf;
  // Refreshes the values read from GtfNakanuke further down, so it has to stay ahead of them.
  if (gtf) gtf->CalcNakanukeGtf(&p, r->m_dTateKankaku, r->m_dSuiheiKankaku);
  const bool toTd = m_JoukenCalc.m_bToTd != 0;
  const bool strong = r->m_Res.Judge == 1;
  const bool ground = r->m_bJiban != 0;
  // Strength alone decides unless the ground is checked too; then both must pass, so a strong
  // plate with JibanOk 0 is reported as not adopted.
  bool adopted = strong;
  if (ground) {
    Num(list, 18, p.A, 3);
    Num(list, 31, r->m_dQa, 0);
    Num(list, 32, r->m_Res.JibanQ, 0);
    KaniMarks(list, 33, 34, r->m_Res.JibanOk);
    adopted = strong && r->m_Res.JibanOk == 1;
  }
  Put(list, 384, "したがって、ＧＴＦ受圧板　" + p.KikakuName + (adopted ? "　を採用する。" : "　は採用できない。"));
  if (ground)
    hanprint::Page(print, form, toTd ? "4" : "3");
  else
    hanprint::Page(print, form, toTd ? "2" : "1");
  // The adoption block is already out at this point; only the second block depends on the extra
  // result and its switch.
  if (!gtf || gtf->GtfRow.NakanukeOn == 0) return;
  const CDataGtfNakanuke& n = gtf->GtfNakanuke;
  Num(list, 41, n.Sd, 2);
  Num(list, 42, n.Rgd, 2);
  Num(list, 43, gtf->GtfRow.GammaI, 2);
  Num(list, 44, n.Lreq, 2);
  Num(list, 45, n.RatioSR, 3);
  hanprint::Judge(list, 46, 47, gtf->JudgeRatio);
  hanprint::Judge(list, 49, 50, gtf->JudgeLreq);
  Num(list, 51, r->m_dTateKankaku, 2);
  Num(list, 52, r->m_dSuiheiKankaku, 2);
  Put(list, 53, gtf->JudgeRatio && gtf->JudgeLreq ? "期待できることとなる。" : "期待できない。");
  hanprint::Page(print, form, "5");
}
