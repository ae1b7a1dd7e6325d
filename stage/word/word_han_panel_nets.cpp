// The HD-net and spider-net reports: after the common chapters with the net's
// type chapter, the check against the in-between collapse of the surface soil
// between the member heads: design conditions, sliding force, resistance and
// safety factor of the governing trial, and the list of every trial.
#include <climits>
#include <cmath>
#include <functional>

#include "facing/check/han_res_net.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/word_module.h"
#include "stage/word/stage_print_word.h"

namespace {

// The parts of a net's check that both nets have.
struct PanelNetView {
  // Null means that the result holds no data for the requested net; callers test this one pointer,
  // as the other two are set together with it.
  const CDataNet* net = nullptr;
  const CDataNetAmi* ami = nullptr;
  // The governing trial, whose values fill the chapters; the other trials appear in the list
  // alone.
  const CDataNetNakanuke* min = nullptr;
  bool judge = false;
};

// The pointers reach into the result object, so a view is valid as long as that result is and owns
// nothing. The view stays empty for a null result or when the result has no data for the net asked
// for.
PanelNetView PanelNetOf(const CHanResultNiji* r, bool spider) {
  PanelNetView v;
  if (!r) return v;
  if (spider && r->m_pResKmn) {
    // All four members are set in one assignment, so a view is either complete or empty.
    v = {&r->m_pResKmn->NetRow, &r->m_pResKmn->NetRow.m_Ami, &r->m_pResKmn->MinNakanuke, r->m_pResKmn->IsJudge()};
  } else if (!spider && r->m_pResHdn) {
    v = {&r->m_pResHdn->NetRow, &r->m_pResHdn->NetRow.m_Ami, &r->m_pResHdn->MinNakanuke, r->m_pResHdn->IsJudge()};
  }
  return v;
}

// The HD net name comes first and the spider net name second; swapped arguments would still
// compile.
const char* PanelNetBlock(bool spider, const char* hdn, const char* kmn) { return spider ? kmn : hdn; }

// The trial rows of a net part, built for the list and released after it.
template <class Res>
void PanelNetTrials(Res* res, const CHanResultNiji& r, const std::function<void(const CDataNetNakanuke&, int)>& row) {
  // The trial rows exist between this call and RemoveAll, so the callback must not keep the
  // reference it is given.
  res->CreateAryNakanuke(&r.m_Res.Niji, r.m_dTateKankaku, r.m_dSuiheiKankaku);
  for (int i = 0; i < res->GetResSize(); ++i)
    if (const CDataNetNakanuke* e = res->GetAtRes(i)) row(*e, i);
  res->RemoveAll();
}

}  // namespace

// ---- HD net ----

void CStagePrintWord::WordHanReportPanelHdn() {
  WordHanReportPanelSummaryHdn();
  // The summary is written in any case and the collapse chapters follow if net data exists.
  // WordHanReportPanelPolicyHdn has no test of its own and depends on this one.
  if (!PanelNetOf(HanPanelResult(), false).net) return;
  WordHanReportPanelPolicyHdn();
  WordHanReportPanelDesignHdn();
  WordHanReportPanelSlideHdn();
  WordHanReportPanelResistHdn();
  WordHanReportPanelCheckHdn();
  WordHanReportPanelListHdn();
}

void CStagePrintWord::WordHanReportPanelSummaryHdn() {
  WordHanReportPanelTitle();
  WordHanReportPanelCase();
  WordHanReportPanelCalcInp();
  // The type chapter is what sets this apart from the common summary.
  WordHanReportPanelTypeHdn();
  WordHanReportPanelDesignTd();
  if (HanPanelResult()->m_bJiban) WordHanReportPanelGround();
  WordHanReportPanelResult();
}

void CStagePrintWord::WordHanReportPanelPolicyHdn() {
  PageReturn();
  HanBlock("ＺＰ＿ＨＤＮ＿ＰＯＬＩＣＹ", 9);
}

void CStagePrintWord::WordHanReportPanelDesignHdn() {
  const CHanResultNiji* r = HanPanelResult();
  const PanelNetView v = PanelNetOf(r, false);
  // HanPanelNetSlope below reads the view without a test, so this return has to come first.
  if (!v.net) return;
  HanField("Ｂ", SetWordDbl(r->m_dSuiheiKankaku, 63));
  HanField("Ａ", SetWordDbl(r->m_dTateKankaku, 63));
  // Fills the slope fields but writes no block, so it belongs between the other fields and their
  // HanBlock.
  HanPanelNetSlope(false);
  HanField("β", SetWordDbl(v.min->ThetaAlpha, 62));
  // Field letters and members do not correspond by name: here ｈ takes Lx and ｂ takes Hz, while the
  // spider net puts Hz in ｈ and Lx in ｄ.
  HanField("ｈ", SetWordDbl(v.min->Lx, 63));
  HanField("ｂ", SetWordDbl(v.min->Hz, 63));
  HanField("γ１", SetWordDbl(v.net->SoilGamma, 62));
  HanField("Ｃ", SetWordDbl(v.net->SoilC, 64));
  HanField("φ", SetWordDbl(v.net->SoilPhi, 64));
  HanBlock("ＺＰ＿ＨＤＮ＿ＤＥＳＩＧＮ＿ＩＮＰ", 34);
  PageReturn();
  // The vegetation block is left out entirely when there is none; the slide chapter then shows its
  // weight as 0.
  if (v.net->Shokusei != 0) {
    HanField("γ３", SetWordDbl(v.net->ShokuseiGamma, 62));
    HanField("ｔ", SetWordDbl(v.net->ShokuseiAtusa, 61));
    HanBlock("ＺＰ＿ＨＤＮ＿ＶＥＧＥＴＡＴＩＯＮ", 5);
  }
  HanField("ｄ１", SetWordDbl(v.ami->WireD, 62));
  HanField("σｓｕ", SetWordDbl(v.ami->SigmaSu, 61));
  HanBlock("ＺＰ＿ＨＤＮ＿ＮＥＴ＿ＷＩＲＥ", 6);
  // The same flag decides in HanPanelNetSlide whether the net's weight is shown or given as 0, so
  // both chapters agree.
  if (v.ami->WeightOn != 0) {
    HanField("γ２", SetWordDbl(v.ami->Omega, 62));
    HanBlock("ＺＰ＿ＨＤＮ＿ＮＥＴ＿ＷＩＲＥ＿ＬＯＡＤ", 1);
  }
  HanField("Ｆ", SetWordDbl(v.ami->SafetyF, 62));
  HanField("Ｔｅａ", SetWordDbl(v.ami->T1, 64));
  HanBlock("ＺＰ＿ＨＤＮ＿ＮＥＴ＿ＷＩＲＥ＿ＳＡＦＥ", 5);
  HanField("Ｎａ", SetWordDbl(v.ami->MeshA, 61));
  HanField("Ｎｂ", SetWordDbl(v.ami->MeshB, 61));
  HanField("Ｎｃ", SetWordDbl(v.ami->TwoAlpha1, 62));
  HanField("α１", SetWordDbl(v.ami->Get_alpha1(), 62));
  HanField("ｋ", SetWordDbl(v.ami->LossK, 63));
  HanField("ｆｙ", SetWordDbl(v.ami->Ty, 64));
  HanField("Ｐｌａｔｅ", SetWordStr(r->m_Res.Niji.KikakuName));
  // INT_MIN marks an unset integer here and is exchanged for NO_VALUE, the marker used for
  // doubles; otherwise it would go out as a large negative number.
  HanField("ｎ１", SetWordDbl(r->m_Res.Niji.IntPrm == INT_MIN ? NO_VALUE : r->m_Res.Niji.IntPrm, 61));
  HanField("Ｐ", SetWordDbl(v.min->NetP, 64));
  HanBlock("ＺＰ＿ＨＤＮ＿ＮＥＴ＿ＦＯＲＭ", 25);
}

// These wrappers fix the spider flag to false; the chapter bodies are shared, so a change there
// affects both nets.
void CStagePrintWord::WordHanReportPanelSlideHdn() { HanPanelNetSlide(false); }
void CStagePrintWord::WordHanReportPanelResistHdn() { HanPanelNetResist(false); }
void CStagePrintWord::WordHanReportPanelCheckHdn() { HanPanelNetCheck(false); }
void CStagePrintWord::WordHanReportPanelListHdn() { HanPanelNetList(false); }

// ---- Spider net ----

void CStagePrintWord::WordHanReportPanelKmn() {
  WordHanReportPanelSummaryKmn();
  // As for the HD net, this test also covers the policy chapter, which writes its block
  // unconditionally.
  if (!PanelNetOf(HanPanelResult(), true).net) return;
  WordHanReportPanelPolicyKmn();
  WordHanReportPanelDesignKmn();
  WordHanReportPanelSlideKmn();
  WordHanReportPanelResistKmn();
  WordHanReportPanelCheckKmn();
  WordHanReportPanelListKmn();
}

void CStagePrintWord::WordHanReportPanelSummaryKmn() {
  WordHanReportPanelTitle();
  WordHanReportPanelCase();
  WordHanReportPanelCalcInp();
  WordHanReportPanelTypeKmn();
  WordHanReportPanelDesignTd();
  if (HanPanelResult()->m_bJiban) WordHanReportPanelGround();
  WordHanReportPanelResult();
}

void CStagePrintWord::WordHanReportPanelPolicyKmn() {
  PageReturn();
  HanBlock("ＺＰ＿ＫＭＮ＿ＤＥＳＩＧＮ", 7);
}

// The same sequence as the HD net's design chapter with other block names and field letters. In
// addition it shows Hn, the values from Get_c1() and Get_phi1() beside SoilC and SoilPhi, and the
// strengths in the x direction and per metre.
void CStagePrintWord::WordHanReportPanelDesignKmn() {
  const CHanResultNiji* r = HanPanelResult();
  const PanelNetView v = PanelNetOf(r, true);
  if (!v.net) return;
  HanField("Ｂ", SetWordDbl(r->m_dSuiheiKankaku, 63));
  HanField("Ｌ", SetWordDbl(r->m_dTateKankaku, 63));
  HanPanelNetSlope(true);
  HanField("ρ", SetWordDbl(v.min->ThetaAlpha, 62));
  HanField("ｄ", SetWordDbl(v.min->Lx, 63));
  HanField("ｈ", SetWordDbl(v.min->Hz, 63));
  HanField("Ｄ", SetWordDbl(v.min->Hn, 63));
  HanBlock("ＺＰ＿ＫＭＮ＿ＤＥＳＩＧＮ＿ＩＮＰ", 30);
  HanField("γ１", SetWordDbl(v.net->SoilGamma, 62));
  // Ｃ１ and φ１ come from getters, while Ｃ and φ below are the stored values.
  HanField("Ｃ１", SetWordDbl(v.net->Get_c1(), 64));
  HanField("φ１", SetWordDbl(v.net->Get_phi1(), 64));
  HanField("ａ", SetWordDbl(v.net->Teigen, 62));
  HanField("Ｃ", SetWordDbl(v.net->SoilC, 64));
  HanField("φ", SetWordDbl(v.net->SoilPhi, 64));
  HanBlock("ＺＰ＿ＫＭＮ＿ＤＥＳＩＧＮ＿ＳＯＩＬ", 5);
  PageReturn();
  if (v.net->Shokusei != 0) {
    HanField("γ２", SetWordDbl(v.net->ShokuseiGamma, 62));
    HanField("Ｄ１", SetWordDbl(v.net->ShokuseiAtusa, 61));
    HanBlock("ＺＰ＿ＫＭＮ＿ＶＥＧＥＴＡＴＩＯＮ", 5);
  }
  // An empty name gives an empty text, so that no bare "()" is printed.
  HanField("ＮｅｔＮａｍｅ", v.ami->AmiName.IsEmpty() ? CString() : SetWordStr("(" + v.ami->AmiName + ")"));
  HanField("ｄ１", SetWordDbl(v.ami->WireD, 62));
  HanField("σｓｕ", SetWordDbl(v.ami->SigmaSu, 61));
  HanBlock("ＺＰ＿ＫＭＮ＿ＮＥＴ＿ＷＩＲＥ", 5);
  if (v.ami->WeightOn != 0) {
    HanField("ω", SetWordDbl(v.ami->Omega, 62));
    HanBlock("ＺＰ＿ＫＭＮ＿ＮＥＴ＿ＷＩＲＥ＿ＬＯＡＤ", 1);
  }
  HanField("Ｆ", SetWordDbl(v.ami->SafetyF, 62));
  HanField("Ｔｅａ", SetWordDbl(v.ami->T1, 64));
  HanBlock("ＺＰ＿ＫＭＮ＿ＮＥＴ＿ＷＩＲＥ＿ＳＡＦＥ", 5);
  // ａ already served for Teigen in the soil block. Reuse works because that block was written
  // before the field gets the mesh size, so this line must stay below it.
  HanField("ａ", SetWordDbl(v.ami->MeshA, 61));
  HanField("ｂ", SetWordDbl(v.ami->MeshB, 61));
  HanField("２α１", SetWordDbl(v.ami->TwoAlpha1, 62));
  HanField("α１", SetWordDbl(v.ami->Get_alpha1(), 62));
  HanField("ｋ", SetWordDbl(v.ami->LossK, 63));
  HanField("ｆｙ", SetWordDbl(v.ami->Ty, 64));
  HanField("ｆｘ", SetWordDbl(v.ami->Tx, 64));
  HanField("Ｆｙ", SetWordDbl(v.ami->TyPerM, 64));
  HanField("Ｆｘ", SetWordDbl(v.ami->TxPerM, 64));
  HanField("Ｐｌａｔｅ", SetWordStr(r->m_Res.Niji.KikakuName));
  // Unset is mapped from INT_MIN to NO_VALUE as in the HD net chapter.
  HanField("ｎ１", SetWordDbl(r->m_Res.Niji.IntPrm == INT_MIN ? NO_VALUE : r->m_Res.Niji.IntPrm, 61));
  HanField("Ｐ", SetWordDbl(v.min->NetP, 64));
  HanBlock("ＺＰ＿ＫＭＮ＿ＮＥＴ＿ＦＯＲＭ", 30);
}

void CStagePrintWord::WordHanReportPanelSlideKmn() { HanPanelNetSlide(true); }
void CStagePrintWord::WordHanReportPanelResistKmn() { HanPanelNetResist(true); }
void CStagePrintWord::WordHanReportPanelCheckKmn() { HanPanelNetCheck(true); }
void CStagePrintWord::WordHanReportPanelListKmn() { HanPanelNetList(true); }

// ---- Shared by both nets ----

void CStagePrintWord::HanPanelNetSlope(bool spider) {
  // The view is read without a null test, so callers must have checked v.net.
  const PanelNetView v = PanelNetOf(HanPanelResult(), spider);
  const CDataNet& net = *v.net;
  // A slope given as a ratio shows 1:n with the angle in brackets: n 0.5 and 63.4 degrees give
  // "1:0.50" and "(63.4°)". Otherwise the angle itself goes in θ１ and just the unit in θ２.
  if (net.IsKoubaiN()) {
    HanField("θ１", net.KoubaiN == NO_VALUE ? CString() : Format("1:%.2lf", net.KoubaiN));
    // Without an angle the brackets and the unit remain, so the form keeps its shape.
    HanField("θ２", net.KoubaiTheta == NO_VALUE ? CString("(°)") : Format("(%.1lf°)", net.KoubaiTheta));
  } else {
    HanField("θ１", SetWordDbl(net.KoubaiTheta, 62));
    HanField("θ２", "(°)");
  }
  HanField("α", SetWordDbl(v.min->Alpha, 61));
  HanField("θ", SetWordDbl(net.KoubaiTheta, 62));
}

void CStagePrintWord::HanPanelNetSlide(bool spider) {
  const PanelNetView v = PanelNetOf(HanPanelResult(), spider);
  if (!v.net) return;
  PageReturn();
  HanField("Ｗｓ", SetWordDbl(v.min->SoilW, 63));
  // The soil weight block is given 6 for the spider net and 7 for the HD net; this count has to be
  // kept per net when a block changes.
  HanBlock(PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＳＬＩＤＥ＿ＷＳ", "ＺＰ＿ＫＭＮ＿ＳＬＩＤＥ＿ＷＳ"), spider ? 6 : 7);
  // When the net's weight is left out, a 0 is printed through the _ＮＯＴ block, which has a count of
  // 4 instead of 5.
  if (v.ami->WeightOn != 0) {
    HanField("Ｗｔ", SetWordDbl(v.min->NetW, 63));
    HanBlock(PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＳＬＩＤＥ＿ＷＴ", "ＺＰ＿ＫＭＮ＿ＳＬＩＤＥ＿ＷＴ"), 5);
  } else {
    HanField("Ｗｔ", SetWordDbl(0.0, 63));
    HanBlock(PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＳＬＩＤＥ＿ＷＴ＿ＮＯＴ", "ＺＰ＿ＫＭＮ＿ＳＬＩＤＥ＿ＷＴ＿ＮＯＴ"), 4);
  }
  if (v.net->Shokusei != 0) {
    HanField("Ｗｃ", SetWordDbl(v.min->VegW, 63));
    HanBlock(PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＳＬＩＤＥ＿ＷＣ", "ＺＰ＿ＫＭＮ＿ＳＬＩＤＥ＿ＷＣ"), 5);
  } else {
    HanField("Ｗｃ", SetWordDbl(0.0, 63));
    HanBlock(PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＳＬＩＤＥ＿ＷＣ＿ＮＯＴ", "ＺＰ＿ＫＭＮ＿ＳＬＩＤＥ＿ＷＣ＿ＮＯＴ"), 4);
  }
  // Ｗ is the stored total, not a sum of the three printed weights, so the zeros written above do
  // not influence it.
  HanField("Ｗ", SetWordDbl(v.min->SumW, 63));
  HanField("Ｓ", SetWordDbl(v.min->SlideS, 63));
  HanBlock(PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＳＬＩＤＥ", "ＺＰ＿ＫＭＮ＿ＳＬＩＤＥ"), 8);
}

void CStagePrintWord::HanPanelNetResist(bool spider) {
  const PanelNetView v = PanelNetOf(HanPanelResult(), spider);
  if (!v.net) return;
  // No page break comes first, so this chapter continues on the page of the sliding force.
  HanField("Ｒ１", SetWordDbl(v.min->ResistR, 63));
  HanField("Ｒ２", SetWordDbl(v.min->NetPn, 63));
  HanField("Ｒ", SetWordDbl(v.min->SumR, 63));
  HanBlock(PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＲＥＳＩＳＴ", "ＺＰ＿ＫＭＮ＿ＲＥＳＩＳＴ"), 17);
}

void CStagePrintWord::HanPanelNetCheck(bool spider) {
  const PanelNetView v = PanelNetOf(HanPanelResult(), spider);
  if (!v.net) return;
  HanField("Ｆｓ", SetWordDbl(v.min->Fs, 64));
  // The comparison sign is itself a field. Sign, evaluation and sentence all follow the stored
  // judgement, so they agree with each other; nothing is compared with the printed Ｆｓ.
  HanField("≧", v.judge ? "≧" : "＜");
  HanField("Ｅｖａ", v.judge ? "OK" : "OUT");
  HanField("Ｒｅｓｕｌｔ", v.judge ? "期待できることとなる。" : "期待でない。");
  HanBlock(PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＣＨＥＣＫ", "ＺＰ＿ＫＭＮ＿ＣＨＥＣＫ"), 7);
}

void CStagePrintWord::HanPanelNetList(bool spider) {
  CHanResultNiji* r = HanPanelResult();
  const PanelNetView v = PanelNetOf(r, spider);
  if (!v.net) return;
  const char* head = PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＬＩＳＴ＿ＨＥＡＤ", "ＺＰ＿ＫＭＮ＿ＬＩＳＴ＿ＨＥＡＤ");
  const char* data = PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＬＩＳＴ＿ＤＡＴＡ", "ＺＰ＿ＫＭＮ＿ＬＩＳＴ＿ＤＡＴＡ");
  // Copied before PanelNetTrials builds its rows, so marking a row compares against a fixed
  // number.
  const double governing = v.min->Alpha;
  PageReturn();
  HanBlock(PanelNetBlock(spider, "ＺＰ＿ＨＤＮ＿ＬＩＳＴ＿ＴＩＴＬＥ", "ＺＰ＿ＫＭＮ＿ＬＩＳＴ＿ＴＩＴＬＥ"), 2);
  HanBlock(head, 4);
  // Runs once per trial while the rows exist. Capturing by reference is fine, as PanelNetTrials
  // calls it before this method returns.
  auto row = [&](const CDataNetNakanuke& e, int i) {
    // Tested before the row is filled: at 46 lines or more a new page starts with the head block,
    // and the row's fields are set afterwards.
    if (46 - m_nLine <= 0) {
      PageReturn();
      HanBlock(head, 4);
    }
    HanField("Ｎｏ", SetWordDbl(i + 1, 61));
    HanField("α", SetWordDbl(e.Alpha, 62));
    // Hz goes to ｈ for the spider net and to ｂ for the HD net, matching the letters of their
    // design chapters.
    if (spider) {
      HanField("ｈ", SetWordDbl(e.Hz, 63));
      HanField("Ｄ", SetWordDbl(e.Hn, 63));
    } else {
      HanField("ｂ", SetWordDbl(e.Hz, 63));
    }
    HanField("Ｓ", SetWordDbl(e.SlideS, 63));
    HanField("Ｒ", SetWordDbl(e.SumR, 63));
    HanField("Ｆｓ", SetWordDbl(e.Fs, 64));
    // The governing trial is found again by its angle, with a tolerance because these are doubles:
    // for 45.0 a trial at 45.05 is marked and one at 46.0 is not. NO_VALUE on either side marks
    // nothing.
    const bool marked = governing != NO_VALUE && e.Alpha != NO_VALUE && std::fabs(e.Alpha - governing) < 0.1;
    // The field is set in unmarked rows too, with an empty text, so a row does not depend on what
    // an earlier one put there.
    HanField("Ｒｅｍａｒｋｓ", marked ? "最小安全率" : "");
    HanBlock(data, 1);
  };
  // The two nets have different result types, so the template is instantiated per branch. The
  // pointer is not null here, since v.net was taken from the same object.
  if (spider) {
    PanelNetTrials(r->m_pResKmn, *r, row);
  } else {
    PanelNetTrials(r->m_pResHdn, *r, row);
  }
}
