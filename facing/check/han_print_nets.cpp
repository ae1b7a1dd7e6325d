// Facing report: the in-between collapse checks of the spider net and the HD
// net with their lists of wedge cases, and the prest net's plate, connection
// and pin checks.
#include <climits>
#include <cmath>

#include "facing/check/han_manager.h"
#include "facing/check/han_print_text.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"

using hanprint::Num;
using hanprint::Put;
using hanprint::SelectedNiji;

namespace {

// An angle rounded half up to 0.1 degree; none stays none.
double Rounded1(double degrees) { return hanprint::IsSetValue(degrees) ? f8_45(degrees, 0.1) : NO_VALUE; }

// The main section of a net; spider: the spider net's extra values.
template <class Res>
void NetSection(CInsAll3* print, CStringArray* list, const CHanResultNiji& r, const Res& res, const char* form,
                bool spider) {
  // The row holds the inputs and MinNakanuke the wedge case reported here. NetList later marks its
  // rows by the Alpha of that same case, so both parts must read one result object.
  const auto& net = res.NetRow;
  const CDataNetAmi& ami = net.m_Ami;
  const CDataNetNakanuke& m = res.MinNakanuke;
  Num(list, 1, r.m_dSuiheiKankaku, 3);
  Num(list, 2, r.m_dTateKankaku, 3);
  // The slope angle is written rounded to its one decimal wherever it
  // stands, as in the bracket after the gradient: an angle taken from the
  // terrain (33.69°) read "(33.7°)" there and "θ ＝ 33.6" beside it.
  const double theta = Rounded1(net.KoubaiTheta);
  // The slope stands either as a gradient with the angle in brackets or as the angle alone with a
  // bare "(°)" behind it. With KoubaiN 1.5 and an angle of 33.69, slots 3 and 4 read "1:1.50" and
  // "(33.7°)"; in the other branch slot 3 holds the rounded angle itself.
  if (net.IsKoubaiN()) {
    Put(list, 3, hanprint::IsSetValue(net.KoubaiN) ? Format("1:%.2lf", net.KoubaiN) : CString());
    Put(list, 4, hanprint::IsSetValue(theta) ? Format("(%.1lf°)", theta) : CString("(°)"));
  } else {
    Num(list, 3, theta, 1);
    Put(list, 4, "(°)");
  }
  // The governing angle as the list gives it: a step of a fraction of a
  // degree must not print a whole angle that ρ = θ − α contradicts, and ρ
  // is rounded as θ is.
  Num(list, 5, m.Alpha, 1);
  Num(list, 6, theta, 1);
  Num(list, 11, Rounded1(m.ThetaAlpha), 1);
  Num(list, 12, m.Lx, 3);
  Num(list, 13, m.Hz, 3);
  if (spider) Num(list, 14, m.Hn, 3);
  Num(list, 21, net.SoilGamma, 1);
  // Slots 22 and 23 differ between the two forms: the spider form takes c1 and phi1 there and the
  // soil's own values in 27 and 28, while the HD form takes the soil's values directly. A slot
  // number must therefore be checked against the form it is printed with.
  if (spider) {
    Num(list, 22, net.Get_c1(), 2);
    Num(list, 23, net.Get_phi1(), 2);
    Num(list, 26, net.Teigen, 1);
    Num(list, 27, net.SoilC, 2);
    Num(list, 28, net.SoilPhi, 2);
  } else {
    Num(list, 22, net.SoilC, 2);
    Num(list, 23, net.SoilPhi, 2);
  }
  hanprint::Page(print, form, "3");
  hanprint::NewPageGap(print, 5);

  // This flag is used twice, here for block "4" and further down for the choice between "10" and
  // "16". Both must follow the same condition, or the weight would be worked out without its
  // inputs having been shown.
  const bool vegetation = net.Shokusei != 0;
  if (vegetation) {
    Num(list, 24, net.ShokuseiGamma, 1);
    Num(list, 25, net.ShokuseiAtusa, 0);
    hanprint::Page(print, form, "4");
  }
  // An empty name gives an empty text, so no bare pair of brackets is printed.
  Put(list, 30, ami.AmiName.IsEmpty() ? CString() : "(" + ami.AmiName + ")");
  Num(list, 31, ami.WireD, 1);
  Num(list, 32, ami.SigmaSu, 0);
  Num(list, 33, ami.Omega, 1);
  Num(list, 34, ami.SafetyF, 1);
  Num(list, 35, ami.T1, 2);
  // The flag picks block "6" or "5" here and "9" or "15" in the weight section below.
  const bool weight = ami.WeightOn != 0;
  hanprint::Page(print, form, weight ? "6" : "5");

  const CDataNiji& plate = r.m_Res.Niji;
  Num(list, 41, ami.MeshA, 0);
  Num(list, 42, ami.MeshB, 0);
  Num(list, 43, ami.TwoAlpha1, 1);
  Num(list, 44, ami.Get_alpha1(), 1);
  Num(list, 51, ami.LossK, 3);
  Num(list, 52, ami.Ty, 2);
  if (spider) {
    Num(list, 53, ami.Tx, 2);
    Num(list, 54, ami.TyPerM, 2);
    Num(list, 55, ami.TxPerM, 2);
  }
  Put(list, 56, plate.KikakuName);
  // INT_MIN marks an unset integer. It is turned into NO_VALUE first, so that the marker itself is
  // not written as a number.
  Num(list, 57, plate.IntPrm == INT_MIN ? NO_VALUE : plate.IntPrm, 0);
  Num(list, 58, m.NetP, 2);
  hanprint::Page(print, form, "7");
  print->SetReturn();

  // The soil's weight ("8"), the net's and the vegetation's each worked out
  // with its numbers ("9", "10") or stated as not counted ("15", "16"), then
  // the sum, the forces and the verdict ("11").
  CString blocks = "8";
  // The block list is built up while the slots are filled, and one Page call prints it at the end.
  // With the net's weight counted and no vegetation it becomes "8,9,16,11".
  Num(list, 61, m.SoilW, 3);
  if (weight) {
    Put(list, 62, hanprint::IsSetValue(m.NetW) ? Format("%.3f (kN)", m.NetW) : CString());
    Num(list, 63, m.NetW, 3);
    blocks += ",9";
  } else {
    // Slot 62 carries the zero together with the note that the weight is left out, slot 63 the
    // bare zero. Both are written as text and do not read NetW.
    Put(list, 62, spider ? "0.000 (kN)　　　※高強度ネットの重量は考慮しない。"
                         : "0.000 (kN)　　　※HDネットの重量は考慮しない。");
    Put(list, 63, "0.000");
    blocks += ",15";
  }
  if (vegetation) {
    Put(list, 64, hanprint::IsSetValue(m.VegW) ? Format("%.3f (kN)", m.VegW) : CString());
    Num(list, 65, m.VegW, 3);
    blocks += ",10";
  } else {
    Put(list, 64, "0.000 (kN)　　　※植生工の重量は考慮しない。");
    Put(list, 65, "0.000");
    blocks += ",16";
  }
  blocks += ",11";
  Num(list, 66, m.SumW, 3);
  Num(list, 67, m.SlideS, 3);
  Num(list, 71, m.ResistR, 3);
  Num(list, 72, m.NetPn, 3);
  Num(list, 73, m.SumR, 3);
  Num(list, 81, m.Fs, 2);
  // The sign, the mark and the sentence follow the stored judgement. They are not derived from the
  // printed Fs, which is rounded to two decimals and could look equal to a limit it misses.
  if (res.IsJudge()) {
    Put(list, 82, "≧");
    Put(list, 83, "OK");
    Put(list, 84, "期待できることとなる。");
  } else {
    Put(list, 82, "＜");
    Put(list, 83, "OUT");
    Put(list, 84, "期待でない。");
  }
  hanprint::Page(print, form, blocks);
  print->SetReturn();
}

// The list of every wedge case, the governing ones marked; the cases are
// built for the printing and dropped after it.
template <class Res>
void NetList(CInsAll3* print, CStringArray* list, const CHanResultNiji& r, Res& res, const char* form, bool spider) {
  // Building the cases changes the result object, which is why res is taken by non-const reference
  // here and by const reference in NetSection.
  res.CreateAryNakanuke(&r.m_Res.Niji, r.m_dTateKankaku, r.m_dSuiheiKankaku);
  const double governing = res.MinNakanuke.Alpha;
  // The title belongs to the first table head. Slot 100 is emptied right after it, so that the
  // heads repeated on later pages come out without the title.
  Put(list, 100, "最小安全率計算結果一覧");
  hanprint::Page(print, form, "12");
  Put(list, 100, "");
  for (int i = 0; i < res.GetResSize(); ++i) {
    const CDataNetNakanuke* e = res.GetAtRes(i);
    if (!e) continue;
    // When the page is full the table is closed with its foot "14", a new page is started and the
    // head "12" is printed again before the row goes out.
    if (CHanManager::CheckPrintBottomOver(print, 1000) == 1) {
      hanprint::Page(print, form, "14");
      print->SetReturn();
      hanprint::Page(print, form, "12");
    }
    // The number comes from the array index, so a skipped null entry leaves a gap in the
    // numbering.
    Num(list, 101, i + 1, 0);
    Num(list, 102, e->Alpha, 1);
    Num(list, 103, e->Hz, 3);
    if (spider) Num(list, 104, e->Hn, 3);
    Num(list, 105, e->SlideS, 3);
    Num(list, 106, e->SumR, 3);
    Num(list, 107, e->Fs, 2);
    // The angles are compared with a tolerance, not for equality. With 45.0 governing, a row at
    // 45.05 is marked and one at 45.2 is not. Both must be set, since two unset angles would
    // otherwise differ by nothing and count as a match.
    const bool marked = hanprint::IsSetValue(governing) && hanprint::IsSetValue(e->Alpha) &&
                        std::fabs(governing - e->Alpha) < 0.1;
    // The slot is written for unmarked rows too; otherwise the mark of an earlier row would stay
    // in the list and be printed again.
    Put(list, 108, marked ? "最小安全率" : "");
    hanprint::Page(print, form, "13");
  }
  hanprint::Page(print, form, "14");
  res.RemoveAll();
}

// The section and the case list take their blocks from the same form, so the two parts share one
// set of block numbers.
constexpr const char* kKumonosu = "Han_1_Kumonosu.gfm";
constexpr const char* kHdNet = "Han_1_hd.gfm";

}  // namespace

// Prints the section and then the case list for the spider net. The list method repeats the checks
// because it can also be called by itself, and it looks up the selected result again from the
// array.
void CHanManager::PrintNijiKmn(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultNiji* r = SelectedNiji(a);
  if (!print || !list || !r || !r->m_pResKmn) return;
  NetSection(print, list, *r, *r->m_pResKmn, kKumonosu, true);
  PrintNijiKmnList(print, list, a);
}

// Works as PrintNijiKmn does, but with the HD result and form, and with the spider values switched
// off.
void CHanManager::PrintNijiHdn(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultNiji* r = SelectedNiji(a);
  if (!print || !list || !r || !r->m_pResHdn) return;
  NetSection(print, list, *r, *r->m_pResHdn, kHdNet, false);
  PrintNijiHdnList(print, list, a);
}

void CHanManager::PrintNijiKmnList(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultNiji* r = SelectedNiji(a);
  if (print && list && r && r->m_pResKmn) NetList(print, list, *r, *r->m_pResKmn, kKumonosu, true);
}

void CHanManager::PrintNijiHdnList(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultNiji* r = SelectedNiji(a);
  if (print && list && r && r->m_pResHdn) NetList(print, list, *r, *r->m_pResHdn, kHdNet, false);
}

// Prints the prest net's plate, connection and pin checks. Most of the wording, the forms and the
// decimals depend on whether the product is a wire type, which is read from its name.
void CHanManager::PrintNijiPsn(CInsAll3* print, CStringArray* list, CHanResultArray* a) {
  CHanResultNiji* r = SelectedNiji(a);
  if (!print || !list || !r || !r->m_pResPsn) return;
  const CHanJouken& j = m_JoukenCalc;
  const CHanResPsn& psn = *r->m_pResPsn;
  const CDataNiji& p = r->m_Res.Niji;
  const double td = a->GetTd(0);
  const double to = j.CalcTo(j.CalcTd_Dash(td));
  // The variants are recognised by characters in the product name, so renaming a product row can
  // change its form, its limits and its sentences.
  const bool wire = p.KikakuName.Find("WRφ") >= 0;
  const bool square = p.KikakuName.Find("□") >= 0;
  // Preload and ground bearing are left out for a wire type whatever the row and the result say.
  const bool preload = !wire && psn.PsnRow.IsSeal() != 0;
  const bool ground = !wire && r->m_bJiban != 0;
  const char* form = wire ? "Han_1_Psn_Wire.gfm" : "Han_1_Psn.gfm";
  // The alternative form serves the force blocks "6" and "7"; the other blocks come from the plain
  // form.
  const char* forceForm = j.m_bToTd != 0 ? (wire ? "Han_1_Psn_Wire2.gfm" : "Han_1_Psn2.gfm") : form;

  Put(list, 41, square ? "(縦×横)" : "");
  if (preload) {
    Num(list, 40, psn.PsnRow.Tpr, 1);
    hanprint::Page(print, form, "1");
  } else {
    hanprint::Page(print, form, "0");
  }
  // The chapters run on down the pages (each of a few lines stood alone).
  hanprint::NextSection(print);
  // The first row is for bars, the second for wire. The values are texts, so that "45.80" and
  // "277.5" keep their own number of decimals.
  const char* allowable[2][6] = {{"140", "210", "185", "277.5", "80", "120"},
                                 {"45.80", "68.70", "65.90", "98.85", "80", "120"}};
  for (int i = 0; i < 6; ++i) Put(list, 51 + i, allowable[wire ? 1 : 0][i]);
  hanprint::Page(print, form, square ? "4" : "3");
  hanprint::NextSection(print);
  Num(list, 63, td, 3);

  // To governs unless there is a preload and both values are set with To below Tpr. To 30 against
  // Tpr 50 gives "＜" and the preload; equal values give "≧" and To. The result also selects block
  // "13" or "14" later, so the two places agree.
  bool toGoverns = true;
  if (preload) {
    const double tpr = psn.PsnRow.Tpr;
    toGoverns = !(hanprint::IsSetValue(to) && hanprint::IsSetValue(tpr) && to < tpr);
    if (toGoverns) {
      Put(list, 65, "≧");
      Put(list, 66, "のり面工に作用する補強材引張力 To ＝" + Format("%.3f", to) + "(kN/本)とする。");
    } else {
      Put(list, 65, "＜");
      Put(list, 66, "先行荷重 Tpr ＝" + Format("%.1f", tpr) + "(kN/本)とする。");
    }
    hanprint::Page(print, forceForm, "6");
  } else {
    hanprint::Page(print, forceForm, "7");
  }
  hanprint::Gap(print, 2);

  const CString size = CString(square ? "□" : "φ") + Format("%.0f", p.Tate);
  Put(list, 71, size);
  if (ground) {
    Num(list, hanprint::kPlateAreaSlot, p.A, 3);
    // The plate size is in mm and is written in metres, 300 as 0.300. It is tested first, because
    // dividing NO_VALUE would give a number no longer recognised as unset.
    Num(list, 72, hanprint::IsSetValue(p.Tate) ? p.Tate / 1000.0 : NO_VALUE, 3);
    Num(list, 73, r->m_Res.JibanQ, 0);
    Num(list, 74, r->m_dQa, 0);
    const bool ok = r->m_Res.JibanOk == 1;
    hanprint::Judge(list, 75, 76, ok);
    Put(list, 78, ok ? "よって受圧板は" + size + "を用いる。"
                     : CString("以上より、受圧板に作用する引張り力を満足する受圧板は存在しない。"));
    if (square) {
      Num(list, 77, hanprint::IsSetValue(p.Yoko) ? p.Yoko / 1000.0 : NO_VALUE, 3);
      hanprint::Page(print, form, "9");
    } else {
      hanprint::Page(print, form, "8");
    }
  } else {
    hanprint::Page(print, form, "12");
  }
  hanprint::NextSection(print);

  Num(list, 81, psn.PsnRow.FutanF, 2);
  Num(list, 82, psn.Pc, 2);
  const double dr = psn.BarPhi;
  CString connector;
  // The wire test comes first, then SNR in the name, and the rest is taken as SS400. A BarPhi of
  // 13 gives "φ13.0(SS400)", while the SNR text is fixed and does not use BarPhi.
  if (wire)
    connector = Format("φ%.0f(ワイヤーロープ=JIS G 3525 6×24 φ%.0f)", dr, dr);
  else if (p.KikakuName.Find("SNR") >= 0)
    connector = "φ14.5(SNR490)";
  else
    connector = "φ" + Format("%.1f", dr) + "(SS400)";
  Put(list, 83, connector);
  Num(list, 84, dr, 1);
  Num(list, 86, psn.BarCap, 2);
  // The decimals match the limits listed above: two for wire, as in 65.90, and one for bars, as in
  // 277.5.
  Num(list, 85, psn.BarSigma, wire ? 2 : 1);
  hanprint::Judge(list, 87, 88, psn.BarOk);
  if (wire)
    Put(list, 90, psn.BarOk ? "よって、ワイヤーロープは上記の" + CString("φ") + Format("%.0f", dr) + "を用いる。"
                            : CString("以上より、連結ワイヤーに作用する引張り力を満足するワイヤーロープは存在しない。"));
  else
    Put(list, 90, psn.BarOk ? "よって、連結鋼棒は" + connector + "を用いる。"
                            : CString("以上より、連結鋼棒に作用する引張り力を満足する連結鋼棒は存在しない。"));
  Num(list, 89, psn.BarLoss, 1);
  hanprint::Page(print, form, toGoverns ? "13" : "14");

  Num(list, 91, psn.PinPhi, 1);
  Num(list, 92, psn.PinTau, 0);
  Num(list, 93, psn.PinCap, 2);
  hanprint::Judge(list, 94, 95, psn.PinOk);
  if (wire)
    Put(list, 97, psn.PinOk ? "よって、ワイヤー留めピンはせん断に対して安全である。"
                            : "以上より、ワイヤー留めピンはせん断に対して不安定である。");
  else
    Put(list, 97, psn.PinOk ? "よって、鋼棒留めピンはせん断に対して安全である。"
                            : "以上より、鋼棒留めピンはせん断に対して不安定である。");
  Num(list, 96, psn.PinLoss, 1);
  hanprint::Page(print, form, "15");
}
