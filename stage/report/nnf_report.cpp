// The report of the non-frame method: its frame (title page, outline,
// design conditions, soil constants, stability before reinforcement,
// arrangement), the required tensile force of each member, the member
// lengths with the tension and shear checks. The reinforcing forces, the
// member table and the stability after reinforcement are in nnf_forces.cpp.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/soil_props.h"
#include "core/section/suberi.h"
#include "core/stages/judgement.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"

namespace {

constexpr double kNnfPi = 3.1415926536;

// NO_VALUE must pass through untouched: scaled, it would become an ordinary number that no later
// test against NO_VALUE recognises. An angle of 0.5 rad comes out as about 28.65.
double NnfDeg(double radians) { return radians == NO_VALUE ? NO_VALUE : radians / kNnfPi * 180; }

// arctan of a tangent in degrees; NO_VALUE stays.
double NnfAtanDeg(double tanValue) { return tanValue == NO_VALUE ? NO_VALUE : std::atan(tanValue) / kNnfPi * 180; }

// The bar diameter d and area As of a spec, the reduced ones with its
// corrosion allowance.
double NnfBarD(const KikakuPac* k) { return k ? k->Kei.Getd(CStage2::SpecCorroded(k)) : NO_VALUE; }
// A null spec yields NO_VALUE rather than zero, so callers may pass the result of a failed lookup
// straight on. The corrosion flag comes from the spec itself, which keeps As consistent with the
// diameter from NnfBarD.
double NnfBarAs(const KikakuPac* k) { return k ? k->Kei.GetAs(CStage2::SpecCorroded(k)) : NO_VALUE; }

}  // namespace

// Builds the report top to bottom. Values go into numbered slots first, then SetPage prints a
// named block of a template, so a slot has to be filled before its block. The slot numbers are
// shared by the section methods called here and are reused with other meanings, which makes the
// order of the calls part of the result.
void CStage2::SetInsatu2_18NF() {
  if (!m_pInsAll || !m_pCase) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  SetPrintStr(0, m_pCase->GetKohoName() + " 報告書");
  SetPrintStr(1, m_pCase->GetGenba());
  SetPrintStr(2, m_pCase->GetName());
  SetPrintStr(3, m_pCase->GetBikou());
  m_pInsAll->SetPage("PlanAccount1.gfm", 1, "0");
  KaiPage(false);
  m_pInsAll->SetPage("NnfReport_1_Gaiyo.gfm", 1, "2");
  KaiPage(false);
  CHokyoPattern* P = ReportPattern();
  // Without an arrangement the report ends here, with the title and outline pages already set.
  if (!P) return;

  const int q = m_pCase->GetKentouNQK(2);
  const bool quake = q == 1;
  // n is the condition index of the first set of figures and 1 is that of the earthquake set. With
  // q = 1 the report covers conditions 0 and 1; with q = 2 it covers condition 2 alone; with any
  // other q, condition 0 alone.
  const int n = q == 2 ? 2 : 0;
  const char* sekkei = "NnfReport_2_Sekkei.gfm";
  SetPrintValue(1, m_pCase->GetPFs(n), 5, 63);
  SetPrintValue(2, m_pCase->GetPFs(1), 5, 63);
  m_pInsAll->SetPage(sekkei, 1, "11");
  m_pInsAll->SetPage(sekkei, 1, "12");
  if (quake) m_pInsAll->SetPage(sekkei, 1, "14");
  SetInsatu2_18NF_Dositu();

  const KikakuPac* k0 = P->GetKikakuPacPtr(0);
  // Taken from spec 0 and kept for the test on 65 further down. NO_VALUE, when there is no spec,
  // has to be excluded there before the comparison.
  const double D = k0 ? k0->Kei.m_dSakkou : NO_VALUE;
  if (k0) {
    SetPrintStr(4, k0->Zai.m_strName + " " + k0->Kei.m_strName);
    SetPrintValue(3, D, 5, 62);
    // Material and shape must both belong to the same family to get block 2 or 3. A material of
    // one family with a shape of another falls through to the general block 4.
    const char* member = k0->Zai.IsSameNNS490Rod() && k0->Kei.IsSameNNS490Rod() ? "2"
                         : k0->Zai.IsSameNNSRod() && k0->Kei.IsSameNNSRod()     ? "3"
                                                                                 : "4";
    m_pInsAll->SetPage(sekkei, 1, member);
  }
  PrintGyokan(1);
  SetInsatu2_6();
  KaiPage(false);
  PrintGyokan(5);
  static const char* const kTaup[4] = {"0", "1", "2", "3"};
  const int source = m_pCase->GetSyuttenTauP();
  // The range test guards the index into kTaup; a source outside 0 to 3 prints no block.
  if (source >= 0 && source <= 3) m_pInsAll->SetPage("NnfReport_2_Taup.gfm", 1, kTaup[source]);
  KaiPage(false);

  // The reinforcement effect.
  SetPrintStr(8, "");
  // Slots 8 and 9 hold the two optional notes below. They are emptied first because the soil table
  // has used slot 8 for the unit weight of water, which would otherwise appear in place of a note.
  SetPrintStr(9, "");
  const double L = P->GetIdoatu();
  const int N = e->NnfNValue;
  SetPrintValue(5, P->GetHokyoKoka(1), 5, 64);
  SetPrintValue(6, L, 5, 64);
  // A negative N stands for no value and prints as a dash.
  if (N < 0)
    SetPrintStr(7, " -");
  else
    SetPrintValueInt(7, N, 3, 1);
  if (L != NO_VALUE && L < 1.0) SetPrintStr(8, "平均不安定表層土厚  L = 1.00 以下の場合は 1.00の値とする。");
  if (N < 5) SetPrintStr(9, "移動層の N値 = 5 以下の場合は N値 = 5 の値とする。");
  m_pInsAll->SetPage(sekkei, 1, "7");
  // Exactly 65.0 does not count: the extra block with GetHokyoKoka(0) appears from just above it.
  if (D != NO_VALUE && D > 65.0) {
    SetPrintValue(10, P->GetHokyoKoka(0), 5, 64);
    m_pInsAll->SetPage(sekkei, 1, "6");
  }
  m_pInsAll->SetPage(sekkei, 1, "15");
  KaiPage(false);
  SetInsatu2_18NF_KihonAntei();

  // The arrangement and the required forces of the whole slope.
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  // A repeat case takes its Pr from GetRegPr, any other case from GetSiteiPr. The pair for
  // condition 1 is fetched even when the earthquake check is off; the quake flag then decides
  // which blocks are printed.
  const double PrA = repeat ? m_pCase->GetRegPr(n, 0) : m_pCase->GetSiteiPr(n);
  const double PrB = repeat ? m_pCase->GetRegPr(1, 0) : m_pCase->GetSiteiPr(1);
  // Pr is turned into Tr once, here. The same TrA and TrB go to the tensile force and length
  // sections, so the forces printed there rest on the totals shown on this page.
  const double TrA = P->Calc_Tr_Need(PrA, 0, m_pCase);
  const double TrB = P->Calc_Tr_Need(PrB, 0, m_pCase);
  const char* haiti = "NnfReport_2_Haiti.gfm";
  SetPrintValue(20, P->GetTateKankaku(), 4, 64);
  // An angle of NO_VALUE means the members are set square to the slope, so it has to be tested
  // before the angle is formatted as a number.
  if (P->GetKakudo() == NO_VALUE)
    SetPrintStr(21, "のり面に直角に");
  else if (P->IsAllZaiRightAngle(m_pCase))
    SetPrintStr(21, "すべり面に直角に");
  else
    SetPrintStr(21, "打設角度 " + ::Format("%.0f", P->GetKakudo()) + "°で");
  const int rows = P->GetSize();
  const int crossing = P->GetCountCrossingSlide(0, m_pCase, false);
  SetPrintValueInt(22, rows, 3, 1);
  SetPrintValue(24, P->GetSuiheiKankaku(), 4, 64);
  SetPrintValueInt(26, crossing, 3, 1);
  SetPrintValue(25, PrA, 7, 25);
  SetPrintValue(27, TrA, 8, 63);
  SetPrintValue(28, PrB, 7, 25);
  SetPrintValue(29, TrB, 8, 63);
  m_pInsAll->SetPage(haiti, 1, "11");
  // With 6 rows of which 5 cross the slip surface, a note says that 5 are considered in the
  // calculation; when the counts agree it is left out.
  if (rows != crossing) PrintKomidasi(5, "(※このうち計算で考慮する補強材は " + ::Format("%d", crossing) + " 本である。)", "");
  m_pInsAll->SetPage(haiti, 1, quake ? "14" : "13");
  m_pInsAll->SetPage(haiti, 1, "15");
  KaiPage(false);

  SetInsatu2_18NF_HitsuyoHippari(P, PrA, PrB, TrA, TrB);
  SetInsatu2_18NF_NagasaSantei(P, PrA, PrB, TrA, TrB);
  SetInsatu2_18NF_CalcHokyoRyoku(P);
  m_pInsAll->SetPage("NnfReport_2_Title.gfm", 1, "7");
  SetInsatu2_18NF_EachHokyozai(P, n);
  // When quake is true n is 0, so this second pass adds condition 1 without repeating the first.
  if (quake) {
    PrintGyokan(5);
    SetInsatu2_18NF_EachHokyozai(P, 1);
  }
  m_pInsAll->SetPage("NnfReport_2_Title.gfm", 1, "8");
  SetInsatu2_18NF_AfterDasetu(P, n);
  if (quake) {
    PrintGyokan(5);
    SetInsatu2_18NF_AfterDasetu(P, 1);
  }
  m_pInsAll->SetPage("NnfReport_3_Other.gfm", 1, "0");
  KaiPage(false);
  m_pInsAll->SetPage("NnfReport_3_Other.gfm", 1, "1");
}

// Prints the soil constants as a table of header, rows and closing line, then a second table for
// layers with m_bUseCoef set. Before a row that no longer fits, the table is closed, a new page
// begun and the header repeated. It ends the page itself, so the caller continues on a fresh one.
void CStage2::SetInsatu2_18NF_Dositu() {
  if (!m_pInsAll || !m_pCase) return;
  const char* form = "st0_01b.gfm";
  m_pInsAll->SetPage("NnfReport_2_Sekkei.gfm", 1, "1");
  PrintGyokan(2);
  const int count = m_pCase->GetTisoPropCount();
  if (count > 0) m_pInsAll->SetPage(form, 1, "0");
  // One buffer serves every formatted cell, so each text has to reach its slot before the next
  // formatting call overwrites it.
  char buffer[256];
  // A name longer than the field goes to the narrow field of the template.
  auto names = [&](CTisoProp* layer) {
    // A name fills either its normal or its narrow slot, so all four are emptied first or the
    // previous layer's name would show beside the new one. Lengths are in Shift_JIS bytes: 7
    // full-width characters make 14 and stay in slot 1, while 8 make 16 and go to slot 101.
    for (int slot : {1, 2, 101, 102}) SetPrintStr(slot, "");
    SetPrintStr(SjisLength(layer->m_name.str()) > 14 ? 101 : 1, layer->m_name);
    SetPrintStr(SjisLength(layer->m_soilName.str()) > 14 ? 102 : 2, layer->m_soilName);
  };
  for (int i = 0; i < count; ++i) {
    CTisoProp* layer = m_pCase->GetTisoProp(i);
    // A missing layer is skipped but still uses up its number, since the printed number is the
    // index plus one.
    if (!layer) continue;
    if (CheckPrintBottomOver(1260)) {
      m_pInsAll->SetPage(form, 1, "2");
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(form, 1, "0");
    }
    SetPrintStr(0, AdjustPointNumFloor(i + 1, 4, 0, buffer, true));
    names(layer);
    SetPrintStr(3, AdjustPointNumBlank45(layer->m_gammaT, 7, 16, NO_VALUE, buffer, true));
    SetPrintStr(4, AdjustPointNumBlank45(layer->m_gammaSat, 7, 15, NO_VALUE, buffer, true));
    SetPrintStr(5, AdjustPointNumBlank45(layer->m_c, 8, 3, NO_VALUE, buffer, true));
    SetPrintStr(6, AdjustPointNumBlank45(layer->m_phi, 7, 10, NO_VALUE, buffer, true));
    SetPrintStr(7, AdjustPointNumBlank45(TanFai(layer->m_phi), 8, 11, NO_VALUE, buffer, true));
    m_pInsAll->SetPage(form, 1, "1");
  }
  if (count > 0) {
    m_pInsAll->SetPage(form, 1, "2");
    SetPrintValue(8, CCase::GetGammaW(), 6, 17);
    m_pInsAll->SetPage(form, 1, "3");
  }

  // The layers whose strength grows with depth.
  bool any = false;
  for (int i = 0; i < count && !any; ++i) {
    CTisoProp* layer = m_pCase->GetTisoProp(i);
    any = layer && layer->m_bUseCoef;
  }
  // The room for the second table is checked before its heading is set, so that the heading does
  // not land at the foot of a page.
  if (any) {
    if (CheckPrintBottomOver(2700)) {
      KaiPage(false);
      PrintGyokan(5);
    }
  } else {
    PrintGyokan(1);
  }
  if (any) {
    m_pInsAll->SetPage(form, 1, "12");
    for (int i = 0; i < count; ++i) {
      CTisoProp* layer = m_pCase->GetTisoProp(i);
      if (!layer || !layer->m_bUseCoef) continue;
      if (CheckPrintBottomOver(1260)) {
        m_pInsAll->SetPage(form, 1, "14");
        KaiPage(false);
        PrintGyokan(5);
        m_pInsAll->SetPage(form, 1, "12");
      }
      // The number is the one the layer has in the first table, so gaps appear here where layers
      // without the coefficient are left out.
      SetPrintValue(0, i + 1, 4, 61);
      names(layer);
      SetPrintValue(3, layer->m_coefK, 6, 64);
      SetPrintValue(4, layer->m_baseLevel, 9, 34);
      m_pInsAll->SetPage(form, 1, "13");
    }
    m_pInsAll->SetPage(form, 1, "14");
    m_pInsAll->SetPage(form, 1, "15");
  }
  KaiPage(false);
}

void CStage2::SetInsatu2_18NF_KihonAntei() {
  if (!m_pInsAll || !m_pCase) return;
  PrintSenteiUtiwake(2);
  KaiPage(false);
}

// Prints one block per member with its angles and its share Pri of the required force, or a line
// saying why the member is not counted. All angles refer to slip surface 0. Room is checked before
// the heading so that heading and block stay on one page.
void CStage2::SetInsatu2_18NF_HitsuyoHippari(CHokyoPattern* P, double /*PrA*/, double /*PrB*/, double TrA,
                                             double TrB) {
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "NnfReport_2_Hippari.gfm";
  const bool quake = m_pCase->GetKentouNQK(2) == 1;
  CSpSuberi* slip = m_pCase->GetSuberi(0);
  m_pInsAll->SetPage(form, 1, "0");
  for (int i = 0; i < P->GetSize(); ++i) {
    CHokyozai* h = P->GetHokyozaiPtr(i);
    if (!h) continue;
    const double real = h->Calc_ThetaiReal(0, slip, true);
    const double design = h->Calc_Thetai(0, slip, true);
    const CString title = "補強材 No. " + ::Format("%d", i + 1);
    // A missing real angle means the member does not cross the slip surface. A real angle without
    // a design angle means the member crosses but is left out of the calculation; the text quotes
    // the limit angle if the member has one.
    if (real == NO_VALUE || design == NO_VALUE) {
      if (real == NO_VALUE)
        SetPrintStr(34, "この補強材はすべり面と交差しない。");
      else if (h->GetHoseiAngle() != NO_VALUE)
        SetPrintStr(34, "θi= " + ::Format("%.2f", NnfDeg(real)) + "°≦ " + ::Format("%.1f", h->GetHoseiAngle()) +
                            "°なので、この補強材は計算上考慮しない。");
      else
        SetPrintStr(34, "");
      if (CheckPrintBottomOver(780)) {
        KaiPage(false);
        PrintGyokan(5);
      }
      PrintKomidasi(2, title, "・");
      m_pInsAll->SetPage(form, 1, "3");
      continue;
    }
    SetPrintValue(30, NnfAtanDeg(h->GetTanFaiCross(0, m_pCase)), 7, 10);
    double theta = real;
    // The design angle replaces the real one only upward and only with GetZeroHosei set: a real 3°
    // with a design 5° prints as 5°, but as 3° without the setting.
    if (h->GetZeroHosei() && real < design) theta = design;
    SetPrintValue(31, NnfDeg(theta), 6, 64);
    SetPrintValue(32, h->Calc_Pri(0, m_pCase, TrA), 8, 47);
    SetPrintValue(33, h->Calc_Pri(0, m_pCase, TrB), 8, 47);
    if (CheckPrintBottomOver(quake ? 3360 : 2100)) {
      KaiPage(false);
      PrintGyokan(5);
    }
    PrintKomidasi(2, title, "・");
    m_pInsAll->SetPage(form, 1, quake ? "2" : "1");
  }
  KaiPage(false);
}

// For each member that counts, works out Lca and Lpa, adopts the longer, raises it to L2min and,
// if required, to the fixed ground, then prints the tension and shear checks. Members the tensile
// force section reported as not considered are skipped by the same two angle tests.
void CStage2::SetInsatu2_18NF_NagasaSantei(CHokyoPattern* P, double /*PrA*/, double /*PrB*/, double TrA,
                                           double TrB) {
  if (!m_pInsAll || !m_pCase || !P) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const int q = m_pCase->GetKentouNQK(2);
  const bool quake = q == 1;
  const int n = q == 2 ? 2 : 0;
  // Whether the earthquake lengths govern is read from the text of the pattern's remark. Rewording
  // that remark where it is made would change the length adopted here.
  const bool g = quake && P->GetRemark().Find("地震") >= 0;
  const bool shear = e->GetTypeSendan() == 0;
  const char* nagasa = "NnfReport_2_Nagasa.gfm";
  const char* saiyo = "NnfReport_2_SaiyoL.gfm";
  const char* list = "NnfReport_2_NagasaList.gfm";
  // The length searches change the members while they search: they run on
  // a copy.
  std::unique_ptr<CHokyoPattern> copy(P->CopyObject(true));
  // The copy is addressed by the same index i as P, so both must keep their members in the same
  // order.
  copy->SetCasePtr(m_pCase);
  SetPrintValue(39, e->Lmin, 4, 64);
  SetPrintValue(40, e->L2min, 4, 64);
  m_pInsAll->SetPage(nagasa, 1, "0");
  m_pInsAll->SetPage(nagasa, 1, "2");
  if (shear) m_pInsAll->SetPage("NnfReport_2_Sendan.gfm", 1, "0");
  CSpSuberi* slip = m_pCase->GetSuberi(0);
  for (int i = 0; i < P->GetSize(); ++i) {
    CHokyozai* h = P->GetHokyozaiPtr(i);
    if (!h) continue;
    const double real = h->Calc_ThetaiReal(0, slip, true);
    const double design = h->Calc_Thetai(0, slip, true);
    if (real == NO_VALUE || design == NO_VALUE) continue;
    // A new page is started for member 0, with the earthquake check, and outside a repeat case.
    // Otherwise members follow one another while there is room, 6660 being asked for when the
    // shear check is included.
    if (i == 0 || quake || !m_pCase->IsRepeatCase() || CheckPrintBottomOver(5220 + (shear ? 1440 : 0))) {
      KaiPage(false);
      PrintGyokan(5);
    } else {
      PrintGyokan(2);
    }
    PrintKomidasi(6, "補強材 No. " + ::Format("%d", i + 1), "・");
    const KikakuPac* K = P->GetKikakuPacPtr(h->GetKikakuPacIndex());
    const double PriA = h->Calc_Pri(0, m_pCase, TrA), PriB = h->Calc_Pri(0, m_pCase, TrB);
    SetPrintValue(41, PriA, 8, 47);
    SetPrintValue(45, PriB, 8, 47);
    SetPrintValue(42, NnfBarD(K), 5, 62);
    SetPrintValue(43, e->GetFutyaku(n), 4, 42);
    SetPrintValue(46, e->GetFutyaku(1), 4, 42);
    const double LcaA = copy->Calc_Lca(i, PriA, 0, n, m_pCase);
    SetPrintValue(44, LcaA, 6, 63);
    double LcaB = NO_VALUE;
    if (quake) {
      LcaB = copy->Calc_Lca(i, PriB, 0, 1, m_pCase);
      SetPrintValue(47, LcaB, 6, 63);
      m_pInsAll->SetPage(nagasa, 1, "4");
    } else {
      m_pInsAll->SetPage(nagasa, 1, "3");
    }
    // Slots 48 and 49 are also read back as text by the layer list below, so they must be set
    // before groundBond runs.
    SetPrintValue(48, e->GetFsa(n), 5, 59);
    SetPrintValue(49, K ? K->Kei.m_dSakkou : NO_VALUE, 5, 62);
    m_pInsAll->SetPage(nagasa, 1, "5");

    // The ground bond length of one condition, with the layer list when the
    // anchored part crosses several layers.
    auto groundBond = [&](int c, double pri, const char* singleBlock, double* lpa) {
      *lpa = copy->Calc_Lpa(i, pri, 0, c, m_pCase);
      SetPrintValue(51, *lpa, 6, 63);
      double tauP = NO_VALUE;
      int layers = 0;
      const bool single = h->IsTisoSingle(true, 0, tauP, layers);
      SetPrintValue(50, tauP, 5, 45);
      m_pInsAll->SetPage(nagasa, 1, single ? singleBlock : "8");
      if (single) return;
      m_pInsAll->SetPage(list, 1, "0");
      CStringArray A, B;
      h->GetStringTisoProperty(true, 0, c, 1, m_pCase, &A, &B);
      double r = pri;
      // Each row but the last takes off the force v that the layer carries, and the last turns the
      // rest into a length. With Pri 50 and layers carrying 20 and 12, the rows show 30 = 50 - 20
      // and 18 = 30 - 12, and the third layer starts from 18.
      for (int j = 0; j < A.GetSize(); ++j) {
        SetPrintStr(0, A.GetAt(j));
        // A layer with no matching force text counts as carrying 0, leaving the remainder
        // unchanged.
        const double v = j < B.GetSize() ? atof(B.GetAt(j).c_str()) : 0.0;
        if (j == A.GetSize() - 1) {
          // Reading the printed texts back gives the formula the same digits as the block above
          // it; they are trimmed to drop the padding of the fields.
          CString fsa = GetPrintValue(48), dd = GetPrintValue(49);
          fsa.Trim();
          dd.Trim();
          SetPrintStr(1, ::Format("L = (%.3f", r) + ") / (" + fsa + "×" + dd + "×π×τp)");
        } else {
          SetPrintStr(1, "残りPri " + ::Format("%8.3f = %8.3f -%8.3f", r - v, r, v));
        }
        m_pInsAll->SetPage(list, 1, "1");
        r -= v;
      }
      PrintGyokan(3);
    };
    SetPrintStr(53, quake ? "(常時)" : "");
    double LpaA = NO_VALUE, LpaB = NO_VALUE;
    groundBond(n, PriA, "6", &LpaA);
    if (quake) {
      SetPrintStr(53, "(地震時)");
      // The earthquake Fsa has to replace the one in slot 48 before the second call, because the
      // layer list quotes that slot.
      SetPrintValue(48, e->GetFsa(1), 5, 59);
      groundBond(1, PriB, "7", &LpaB);
    }

    // The adopted length; without Lca and Lpa (no Pri) neither a
    // comparison nor an adopted length, and the rule's block, not L2min's.
    const double Lca = g ? LcaB : LcaA, Lpa = g ? LpaB : LpaA;
    const bool adopted = Lca != NO_VALUE || Lpa != NO_VALUE;
    SetPrintStr(54, !adopted ? "" : Lca < Lpa ? "Lca＜Lpa" : "Lpa≦Lca");
    const double LL = Lca < Lpa ? Lpa : Lca;
    SetPrintValue(55, LL, 6, 63);
    // An adopted length below L2min is raised to it: 2.4 against an L2min of 3.0 becomes 3.0.
    double L2 = !adopted ? NO_VALUE : LL < e->L2min ? e->L2min : LL;
    SetPrintValue(56, L2, 6, 63);
    // s selects the block. 0 or 1 says whether L2 equals L2min, so a length that meets it exactly
    // also counts as 1. The earthquake check adds 2 when the normal lengths govern and 4 when the
    // earthquake lengths do, giving 0 to 5.
    int s = adopted && L2 == e->L2min ? 1 : 0;
    if (quake) s += g ? 4 : 2;
    if (m_pCase->GetTypeFixGround() == 1) {
      const double F = h->GetFixGroundLength(m_pCase, 0);
      if (F != NO_VALUE) {
        const double E = m_pCase->GetDistFixGround();
        SetPrintValue(57, F, 6, 63);
        SetPrintValue(58, E, 6, 63);
        // F + E can only lengthen the member: 2.0 + 1.0 against an L2 of 2.5 gives 3.0. Blocks 7
        // to 9 then replace the number built above, and slot 56 is written again because it
        // already holds the shorter length.
        if (adopted && F + E > L2) {
          L2 = F + E;
          s = quake ? (g ? 9 : 8) : 7;
          SetPrintValue(56, L2, 6, 63);
        }
      }
    }
    m_pInsAll->SetPage(saiyo, 1, ::Format("%d", s));

    // The tension check.
    const int h0 = shear ? (quake ? 4860 : 3000) : (quake ? 2340 : 1560);
    // Room is asked for the tension and shear checks together, so the amount depends on whether
    // shear is printed and on the number of conditions.
    if (CheckPrintBottomOver(h0 + 960)) {
      KaiPage(false);
      PrintGyokan(5);
    }
    m_pInsAll->SetPage(nagasa, 1, "9");
    // Without Pri (or Tsa) the row states no comparison either way.
    const double TsaA = h->Calc_Tsa(n, m_pCase);
    const judge::Line tensionA = judge::NeedMet(PriA, TsaA, "≧", "＜");
    // Slots 54 to 56 held the length comparison until now; its block is already printed, so they
    // are free for the tension check.
    SetPrintValue(54, TsaA, 5, 62);
    SetPrintStr(55, tensionA.sign);
    SetPrintStr(56, tensionA.verdict);
    SetPrintValue(66, NnfBarAs(K), 6, 63);
    SetPrintValue(67, K ? K->Zai.GetSigmaSa(n) : NO_VALUE, 6, 40);
    if (quake) {
      const double TsaB = h->Calc_Tsa(1, m_pCase);
      const judge::Line tensionB = judge::NeedMet(PriB, TsaB, "≧", "＜");
      SetPrintValue(57, TsaB, 5, 62);
      SetPrintStr(58, tensionB.sign);
      SetPrintStr(59, tensionB.verdict);
      SetPrintValue(68, K ? K->Zai.GetSigmaSa(1) : NO_VALUE, 6, 40);
      m_pInsAll->SetPage(nagasa, 1, "11");
    } else {
      m_pInsAll->SetPage(nagasa, 1, "10");
    }
    // The shear check takes the Tr of the whole arrangement, not this member's Pri.
    SetInsatu2_18NF_Sendan(P, n, TrA);
    if (quake) SetInsatu2_18NF_Sendan(P, 1, TrB);

    // Slots 66 to 68 change meaning here from bar area and allowable stresses to lengths, so this
    // must stay after the tension block. L2 is the value worked out above, whereas the
    // moving-layer and total lengths are read from the member itself.
    SetPrintValue(66, h->GetMoveLength(0), 6, 63);
    SetPrintValue(67, L2, 6, 63);
    SetPrintValue(68, h->GetTotalLength(), 6, 63);
    SetPrintValue(69, e->YochoVal, 4, 64);
    SetPrintValue(70, e->MarumeTani, 4, 64);
    m_pInsAll->SetPage(nagasa, 1, "14");
  }
  KaiPage(false);
}

// Prints the shear check of one condition c. The member comes from Get_CanCalcHokyozai, not from
// the caller's loop; when none is returned, nothing is printed.
void CStage2::SetInsatu2_18NF_Sendan(CHokyoPattern* P, int c, double Tr) {
  if (!m_pInsAll || !m_pCase || !P) return;
  if (m_pCase->GetStg2EnginePtr()->GetTypeSendan() == 1) return;
  CHokyozai* M = P->Get_CanCalcHokyozai(c, m_pCase);
  if (!M) return;
  const KikakuPac* K = P->GetKikakuPacPtr(M->GetKikakuPacIndex());
  const bool quake = m_pCase->GetKentouNQK(2) == 1;
  // The label is needed only when both conditions are printed; otherwise the slot is emptied.
  SetPrintStr(60, !quake ? "" : c == 1 ? "(地震時)" : "(常時)");
  const double tau = M->Calc_tau_NonFrame(0, c, m_pCase, Tr);
  const double tauSa = K ? K->Zai.GetTauSa(c) : NO_VALUE;
  SetPrintValue(62, tau, 8, 63);
  SetPrintValue(64, tauSa, 6, 41);
  // A τ of a Tr never worked out is no value, and judges nothing.
  const judge::Line shear = judge::NeedMet(tau, tauSa, "≦", "＞");
  SetPrintStr(63, shear.sign);
  SetPrintStr(65, shear.verdict);
  char buffer[64];
  const double as = NnfBarAs(K);
  // A missing area prints as an empty text, since NO_VALUE would otherwise be formatted as a
  // number.
  SetPrintStr(61, as == NO_VALUE ? CString() : CString(NumToValidStr(as, 4, buffer)));
  m_pInsAll->SetPage("NnfReport_2_Sendan.gfm", 1, c == 1 ? "2" : "1");
}
