// The last chapters of the non-frame method's report: the reinforcing force
// of each member in the stable ground (Tb) and in the moving layer (Tm) with
// their summaries, the member table of a load condition, and the stability
// after reinforcement recomputed for the report.
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/judgement.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage2.h"

namespace {

// Prints the member forces of slip 0, the table of its members and its stability after
// reinforcement. The force chapter runs through the members twice, first for the stable ground and
// then for the moving layer, handing each to _Sub1 for the worked calculation and the pattern to
// _Sub2 for the summary. The table and the stability page each cover one load condition c, with 1
// the earthquake. Values are put into numbered slots first, and a SetPage call then emits the
// block, so the order of the two matters throughout.
constexpr double kNnfForcePi = 3.1415926536;

// NO_VALUE passes through unscaled; converted, it would no longer be recognised as unset.
double NnfForceDeg(double radians) { return radians == NO_VALUE ? NO_VALUE : radians / kNnfForcePi * 180; }

// Takes a tangent, not an angle: t = 1 gives 45.
double NnfForceAtanDeg(double t) { return t == NO_VALUE ? NO_VALUE : std::atan(t) / kNnfForcePi * 180; }

}  // namespace

void CStage2::SetInsatu2_18NF_CalcHokyoRyoku(CHokyoPattern* P) {
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "NnfReport_2_HokyoRyoku.gfm";
  const int q = m_pCase->GetKentouNQK(2);
  const bool quake = q == 1;
  // The condition of the first pass: q = 2 calculates condition 2 alone, q = 0 condition 0 alone,
  // and q = 1 condition 0 here and condition 1 in the extra earthquake passes.
  const int n = q == 2 ? 2 : 0;
  CSpSuberi* slip = m_pCase->GetSuberi(0);
  const int m = P->GetSize();
  m_pInsAll->SetPage(form, 1, "0");

  // Returns true when it changed the page. The callers then leave out their own line feed, as the
  // new page has already been given one.
  auto fit = [&](int h) {
    if (CheckPrintBottomOver(h)) {
      KaiPage(false);
      PrintGyokan(5);
      return true;
    }
    return false;
  };
  // One part: each considered member's force, then the summary.
  auto part = [&](bool stable, int indent, const char* summaryHead) {
    for (int i = 0; i < m; ++i) {
      CHokyozai* h = P->GetHokyozaiPtr(i);
      if (!h) continue;
      // A member lacking the real or the design angle gets no calculation; _Sub2 puts its rows to
      // the same two-angle test.
      if (h->Calc_ThetaiReal(0, slip, true) == NO_VALUE || h->Calc_Thetai(0, slip, true) == NO_VALUE) continue;
      double tauP = NO_VALUE;
      int k = 0;
      // Called here for the layer count k only, which sets the height needed; _Sub1 asks again for
      // the values it prints.
      h->IsTisoSingle(stable, 0, tauP, k);
      // One layer needs 2600 + 300 = 2900, three need 2600 + 300 + 900 = 3800. With the
      // earthquake, three need 5300 + 600 + 1800 = 7700, since both calculations must fit.
      const int hgt = quake ? 5300 + 600 * (k > 1 ? 1 : 0) + 600 * k : 2600 + 300 * (k > 1 ? 1 : 0) + 300 * k;
      if (!fit(hgt)) PrintGyokan(2);
      PrintKomidasi(indent, "補強材 No. " + ::Format("%d", i + 1), "・");
      KikakuPac* spec = P->GetKikakuPacPtr(h->GetKikakuPacIndex());
      // Outside the earthquake check the slot is emptied, so the calculation carries no state
      // label.
      SetPrintStr(70, quake ? "(常時)" : "");
      SetInsatu2_18NF_CalcHokyoRyoku_Sub1(stable, n, h, spec);
      if (quake) {
        PrintGyokan(3);
        SetPrintStr(70, "(地震時)");
        SetInsatu2_18NF_CalcHokyoRyoku_Sub1(stable, 1, h, spec);
      }
    }
    // Room for one line per member and two more: m = 10 asks for 4320. Skipped members are counted
    // too, so the height is an upper bound for the rows.
    if (!fit(360 * (m + 2))) PrintGyokan(1);
    PrintKomidasi(4, summaryHead, "");
    if (quake) PrintKomidasi(4, "(常時)", "");
    SetInsatu2_18NF_CalcHokyoRyoku_Sub2(P, stable, n);
    if (quake) {
      if (!fit(360 * (m + 2))) PrintGyokan(1);
      PrintKomidasi(4, "(地震時)", "");
      SetInsatu2_18NF_CalcHokyoRyoku_Sub2(P, stable, 1);
    }
  };
  part(true, 3, "よって不動層における補強力 Tb は以下のようになる。");
  KaiPage(false);
  // The coefficient opens the moving layer's part and has to be printed before it.
  SetPrintValue(83, P->GetHokyoKoka(0), 5, 64);
  m_pInsAll->SetPage(form, 1, "8");
  part(false, 6, "よって移動層における補強力 Tm は以下のようになる。");
  KaiPage(false);
}

void CStage2::SetInsatu2_18NF_CalcHokyoRyoku_Sub1(bool stable, int c, CHokyozai* member, KikakuPac* spec) {
  if (!m_pInsAll || !m_pCase || !member) return;
  const char* form = "NnfReport_2_HokyoRyoku.gfm";
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  SetPrintValue(71, spec ? spec->Kei.Getd(SpecCorroded(spec)) : NO_VALUE, 5, 62);
  // The length on the side in question: beyond the slip surface for the stable ground, before it
  // for the moving layer.
  const double Lx = stable ? member->GetBaseLength(0) : member->GetMoveLength(0);
  SetPrintValue(72, Lx, 6, 33);
  // Slot 172 starts as a second copy of the length and may be replaced further down, while slot 72
  // keeps the member's own value.
  SetPrintValue(172, Lx, 6, 33);
  SetPrintValue(73, e->GetFutyaku(c), 4, 42);
  SetPrintValue(74, stable ? member->Calc_Sigma_Pb1(0, c, m_pCase) : member->Calc_Sigma_Pm1(0, c, m_pCase), 8, 51);
  double tauP = NO_VALUE;
  int k = 0;
  // Whether the side lies in a single layer decides the blocks: one formula with a single tauP, or
  // a formula followed by a list of the layers.
  const bool single = member->IsTisoSingle(stable, 0, tauP, k);
  m_pInsAll->SetPage(form, 1, single ? (stable ? "1" : "9") : (stable ? "5" : "13"));
  SetPrintValue(75, member->GetSakkou(), 5, 62);
  SetPrintValue(76, tauP, 5, 45);
  SetPrintValue(77, e->GetFsa(c), 5, 59);
  SetPrintValue(78, stable ? member->Calc_Sigma_Pb2(0, c) : member->Calc_Sigma_Pm2(0, c), 8, 51);
  if (!stable && single) {
    // The moving layer's length as the layer list sums it.
    CStringArray A, B;
    // The layer lengths arrive as text and are added up as printed. With Lx = 2.500 and layers of
    // 1.20 and 1.25 the sum is 2.45, off by more than 0.001, so slot 172 shows 2.45. An unset Lx
    // is replaced as well.
    member->GetStringTisoProperty(false, 0, c, 2, m_pCase, &A, &B);
    double sum = 0;
    for (int j = 0; j < A.GetSize(); ++j) sum += atof(A.GetAt(j).c_str());
    if (Lx == NO_VALUE || std::fabs(sum - Lx) > 0.001) SetPrintValue(172, sum, 6, 33);
  }
  m_pInsAll->SetPage(form, 1, single ? (stable ? "2" : "10") : (stable ? "3" : "11"));
  if (!single) {
    const char* list = "NnfReport_2_NagasaList.gfm";
    m_pInsAll->SetPage(list, 1, "0");
    CStringArray A, B;
    member->GetStringTisoProperty(stable, 0, c, 0, m_pCase, &A, &B);
    for (int j = 0; j < A.GetSize(); ++j) {
      SetPrintStr(0, A.GetAt(j));
      // B may be shorter than A; the missing entries print empty.
      SetPrintStr(1, j < B.GetSize() ? B.GetAt(j) : CString());
      m_pInsAll->SetPage(list, 1, "1");
    }
    PrintGyokan(3);
  }
  SetPrintValue(79, stable ? member->Calc_Pb(0, c, m_pCase) : member->Calc_Pm(0, c, m_pCase), 8, 51);
  SetPrintValue(80, NnfForceDeg(member->Calc_Thetai(0, m_pCase->GetSuberiST1(0), true)), 6, 64);
  SetPrintValue(81, NnfForceAtanDeg(member->GetTanFaiCross(0, m_pCase)), 7, 10);
  // GetTanFaiCross yields a tangent, so it goes through the arctangent, while the angle above it
  // is only converted from radians.
  SetPrintValue(82, stable ? member->Calc_Tb(0, c, m_pCase) : member->Calc_Tm_NonFrame(0, c, m_pCase), 8, 51);
  m_pInsAll->SetPage(form, 1, stable ? "4" : "12");
}

void CStage2::SetInsatu2_18NF_CalcHokyoRyoku_Sub2(CHokyoPattern* P, bool stable, int c) {
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "NnfReport_2_HokyoRyoku.gfm";
  CSpSuberi* slip = m_pCase->GetSuberiST1(0);
  double sum = 0;
  for (int i = 0; i < P->GetSize(); ++i) {
    CHokyozai* h = P->GetHokyozaiPtr(i);
    if (!h) continue;
    const double design = h->Calc_Thetai(0, slip, true);
    // Same condition as for the worked calculations; a skipped member has neither a row nor a
    // share in the sum.
    if (h->Calc_ThetaiReal(0, slip, true) == NO_VALUE || design == NO_VALUE) continue;
    if (CheckPrintBottomOver(720)) {
      KaiPage(false);
      PrintGyokan(5);
    }
    // The printed number is the member's place in the pattern, so skipped members leave gaps in
    // the numbering.
    SetPrintValueInt(84, i + 1, 4, 1);
    SetPrintValue(79, stable ? h->Calc_Pb(0, c, m_pCase) : h->Calc_Pm(0, c, m_pCase), 8, 51);
    SetPrintValue(80, NnfForceDeg(design), 6, 64);
    SetPrintValue(81, NnfForceAtanDeg(h->GetTanFaiCross(0, m_pCase)), 7, 10);
    const double T = stable ? h->Calc_Tb(0, c, m_pCase) : h->Calc_Tm_NonFrame(0, c, m_pCase);
    SetPrintValue(82, T, 8, 51);
    // An unset force still gets its row but stays out of the sum, which the sentinel would
    // otherwise spoil.
    if (T != NO_VALUE) sum += T;
    m_pInsAll->SetPage(form, 1, stable ? "6" : "14");
  }
  // The total reuses the slot of the single forces, so it may be set only after the last row is
  // out. Without any row it reads 0.
  SetPrintValue(82, sum, 8, 51);
  m_pInsAll->SetPage(form, 1, stable ? "7" : "15");
}

void CStage2::SetInsatu2_18NF_EachHokyozai(CHokyoPattern* P, int c) {
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "NnfReport_2_Hyou.gfm";
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  P->PresetAlpha(m_pCase);
  const bool quake = m_pCase->GetKentouNQK(2) == 1;
  if (quake) PrintKomidasi(4, c == 1 ? "地震時の計算結果" : "常時の計算結果", "・");
  // A temporary case takes its own heading whatever c is.
  m_pInsAll->SetPage(form, 1, m_pCase->IsKasetu() ? "13" : c == 1 ? "12" : "11");
  // The required force comes from the registered result in a repeated search, otherwise from the
  // specified values. Tr is derived from it and feeds every member's Pri below.
  const double Pr = m_pCase->IsRepeatCase() ? m_pCase->GetRegPr(c, 0) : m_pCase->GetSiteiPr(c);
  const double Tr = P->Calc_Tr_Need(Pr, 0, m_pCase);
  // The unique_ptr owns the copy and frees it on return. Lpa and Lca are calculated on it, so
  // whatever those calls change stays out of P.
  std::unique_ptr<CHokyoPattern> copy(P->CopyObject(true));
  copy->SetCasePtr(m_pCase);
  CSpSuberi* slip = m_pCase->GetSuberiST1(0);
  const int size = P->GetSize();
  if (size > 0) {
    m_pInsAll->SetPage(form, 1, "5");
    m_pInsAll->SetPage(form, 1, "0");
  }
  for (int i = 0; i < size; ++i) {
    CHokyozai* h = P->GetHokyozaiPtr(i);
    if (!h) continue;
    // Twelve rows on the first page, twenty-four on every further one.
    if (i % 24 == 12) {
      // Block 2 closes the table on the full page and block 0 heads it again on the next.
      m_pInsAll->SetPage(form, 1, "2");
      KaiPage(false);
      PrintGyokan(5);
      m_pInsAll->SetPage(form, 1, "0");
    }
    // Many of the slots below are set only under conditions; without this clearing a row would
    // show the figures of the member before it.
    for (int s = 79; s <= 99; ++s) SetPrintStr(s, "");
    SetPrintStr(80, ::Format("[%d]", i + 1));
    SetPrintValue(81, h->GetTotalLength(), 7, 33);
    SetPrintValue(82, h->GetLength(), 7, 33);
    const double real = h->Calc_ThetaiReal(0, slip, true);
    if (real != NO_VALUE) {
      const double design = h->Calc_Thetai(0, slip, true);
      double theta = real;
      // With the zero correction on, a real angle below the design angle gives way to it: real -3°
      // and design 0° print 0 as the angle and "(-3.00)" beside it.
      if (h->GetZeroHosei() && design != NO_VALUE && real < design) {
        theta = design;
        SetPrintStr(79, ::Format("(%5.2f)", NnfForceDeg(real)));
      }
      SetPrintValue(83, NnfForceDeg(theta), 6, 64);
    }
    const double pri = h->Calc_Pri(0, m_pCase, Tr);
    SetPrintValue(84, pri, 8, 47);
    SetPrintValue(85, h->GetBaseLength(0), 6, 33);
    if (real != NO_VALUE) {
      SetPrintValue(86, h->Calc_Sigma_Pb1(0, c, m_pCase), 8, 47);
      SetPrintValue(87, h->Calc_Sigma_Pb2(0, c), 8, 47);
    }
    SetPrintValue(89, h->Calc_Tb(0, c, m_pCase), 8, 47);
    SetPrintValue(90, h->GetMoveLength(0), 6, 33);
    if (real != NO_VALUE) {
      SetPrintValue(91, h->Calc_Sigma_Pm1(0, c, m_pCase), 8, 47);
      SetPrintValue(92, h->Calc_Sigma_Pm2(0, c), 8, 47);
    }
    SetPrintValue(94, h->Calc_Tm_NonFrame(0, c, m_pCase), 8, 47);
    // Without a Pri the columns for the tension check and the required length stay blank, as
    // cleared above.
    if (pri != NO_VALUE) {
      // Without a Tsa the row states neither it nor a comparison.
      const double tsa = h->Calc_Tsa(c, m_pCase);
      const judge::Line tension = judge::NeedMet(pri, tsa, "≦ ", "＞ ");
      SetPrintStr(88, tsa == NO_VALUE ? CString() : tension.sign + ::Format("%.1f", tsa));
      const double lpa = copy->Calc_Lpa(i, pri, 0, c, m_pCase);
      const double lca = copy->Calc_Lca(i, pri, 0, c, m_pCase);
      SetPrintValue(95, lca, 6, 63);
      SetPrintValue(96, lpa, 6, 63);
      if (lca != NO_VALUE && lpa != NO_VALUE) {
        // The required length is the larger of the two, but at least L2min: lca = 1.2, lpa = 0.8
        // and L2min = 1.0 give 1.2.
        double L2 = lca > lpa ? lca : lpa;
        if (L2 < e->L2min) L2 = e->L2min;
        // For type 1 the member must also reach the distance past F. With F = 1.5 and a distance
        // of 0.3 the 1.2 from above becomes 1.8; a smaller sum changes nothing.
        if (m_pCase->GetTypeFixGround() == 1) {
          const double F = h->GetFixGroundLength(m_pCase, 0);
          if (F != NO_VALUE && F + m_pCase->GetDistFixGround() >= L2) L2 = F + m_pCase->GetDistFixGround();
        }
        SetPrintValue(97, L2, 6, 63);
        SetPrintStr(93, "以上");
        SetPrintValue(98, pri, 8, 47);
        SetPrintStr(99, tension.verdict);
      }
    }
    m_pInsAll->SetPage(form, 1, "1");
  }
  if (size > 0) {
    m_pInsAll->SetPage(form, 1, "2");
    // The totals go into slots the rows used as well, so they are filled only once the last row
    // and the closing block are out.
    SetPrintValue(81, P->GetTotalLengthTotal(), 7, 33);
    SetPrintValue(82, P->GetLengthTotal(), 7, 33);
    SetPrintValue(89, P->Calc_SigmaTb(c, m_pCase), 8, 47);
    SetPrintValue(94, P->Calc_SigmaTm(c, m_pCase), 8, 47);
    m_pInsAll->SetPage(form, 1, "7");
  }
  KaiPage(false);
}

void CStage2::SetInsatu2_18NF_AfterDasetu(CHokyoPattern* P, int c) {
  if (!m_pInsAll || !m_pCase || !P) return;
  const char* form = "NnfReport_2_Result.gfm";
  const bool e1 = c == 1;
  const bool kasetu = m_pCase->IsKasetu() != 0;
  const bool quake = m_pCase->GetKentouNQK(2) == 1;
  const double Fsp = m_pCase->GetPFs(c);
  if (quake) PrintKomidasi(4, e1 ? "地震時の安定性照査" : "常時の安定性照査", "・");
  m_pInsAll->SetPage(form, 1, kasetu ? "9" : e1 ? "8" : "7");

  const bool repeat = m_pCase->IsRepeatCase() != 0;
  // A repeated search whose slip is not a circle; its page needs the line's points in place of
  // centre and radius alone.
  const bool line = repeat && !m_pCase->IsRepeatEnkoCase();
  // The main block: 1 for a specified slip, 0 for a circle from the search, 10 for a line and 11
  // when moments and radius come from entered analysis values.
  const char* main = "1";
  double Fs0 = NO_VALUE;
  if (repeat) {
    // The circle's centre and radius, or the line's point A, rA and its
    // points M and H with rAH.
    Fs0 = m_pCase->GetRegFs(c, 0);
    double x = NO_VALUE, y = NO_VALUE;
    PrintArcPlace(0, false, 105, 131, false, &x, &y);
    SetPrintValue(103, x, 9, 33);
    SetPrintValue(104, y, 9, 33);
    if (line) {
      // This page puts the bend M before the head H and the head line's
      // angle after them.
      for (int s = 131; s <= 135; ++s) SetPrintStr(s, "     -");
      CRepEngine* rep = m_pCase->GetStg1RepEng();
      // Without an engine or a selected point the dashes set above remain. Each point replaces its
      // own pair only when it is valid.
      if (const CRepPoint* p = rep ? rep->GetSelectABCpt(0) : nullptr) {
        const CSuberiLineInfo& li = p->m_lineInfo;
        if (li.BendPoint().IsValidPoint()) {
          SetPrintValue(131, li.BendPoint().x, 9, 63);
          SetPrintValue(132, li.BendPoint().y, 9, 63);
        }
        if (li.HeadPoint().IsValidPoint()) {
          SetPrintValue(133, li.HeadPoint().x, 9, 63);
          SetPrintValue(134, li.HeadPoint().y, 9, 63);
        }
        if (li.m_angle2 != NO_VALUE) SetPrintValue(135, li.m_angle2, 8, 64);
      }
    }
    main = line ? "10" : "0";
  } else {
    Fs0 = m_pCase->GetSiteiFs(c);
    if (m_pCase->IsInpKaiseki() == 1 && m_pCase->GetTypeKaiseki() == 1) {
      SetPrintValue(120, m_pCase->GetKaisekiMr(c), 11, 64);
      SetPrintValue(121, m_pCase->GetKaisekiMd(c), 11, 64);
      SetPrintValue(122, m_pCase->GetKaisekiR(c), 11, 64);
      main = "11";
    }
  }
  // Narrows the fields by the decimals not in use: with 2 valid digits d is 1, and the widths 9
  // and 6 become 8 and 5.
  const int d = 3 - CUnitFilter::ValidDigit(13);
  SetPrintValue(100, Fs0, 9 - d, 13);
  SetPrintValue(101, Fsp, 9 - d, 13);
  SetPrintValue(106, P->Calc_SigmaTr(c, m_pCase), 9, 63);
  SetPrintValue(107, P->GetSuiheiKankaku(), 8, 64);
  SetPrintValue(108, P->Calc_SigmaTr_perMeter(c, m_pCase, P->GetSuiheiKankaku()), 9, 63);
  SetPrintValueInt(109, P->GetSize(), 3, 1);

  // The safety factor after reinforcement, recomputed; the repeated
  // search's slip stays set as the case's representative one (the print
  // guard puts the case's own back when the job ends).
  m_pCase->SetKeisanSiki(m_nKeisanSiki);
  // CreateSlice below is given no slip, so the one found by the search must already be the case's
  // representative. A copy is handed over, not the registered slip itself.
  if (repeat)
    if (CSpSuberi* s = m_pCase->GetSuberiST1(0)) m_pCase->SetSuberiRep(static_cast<CSpSuberi*>(s->Copy()));
  double fs1 = NO_VALUE, fs2 = NO_VALUE, S = NO_VALUE, T = NO_VALUE;
  {
    CSliceList list;
    CCalcDriver driver;
    list.CreateSlice(m_pCase, nullptr, nullptr, nullptr);
    driver.CreateCalc(m_pCase);
    // The nulls leave out Fs and Pr, as only the factors after reinforcement are wanted. A
    // temporary case takes its target from index 2 instead of 0; fs1 receives that state and fs2
    // the earthquake.
    driver.KeisanFsPr(nullptr, nullptr, nullptr, nullptr, m_pCase->GetPFs(kasetu ? 2 : 0), m_pCase->GetPFs(1), &list, P,
                      &fs1, &fs2, 2);
    // With no slices S and T keep NO_VALUE.
    if (list.GetSize() > 0) {
      S = e1 ? list.GetTotalSe() : list.GetTotalS();
      T = e1 ? list.GetTotalTTe() : list.GetTotalT(0);
    }
  }
  const double Fs = e1 ? fs2 : fs1;
  SetPrintValue(102, Fs, 9 - d, 13);
  SetPrintValue(110, S, 9, 64);
  SetPrintValue(111, T, 9, 64);
  // Fsp appears a second time, in a narrower field, for the line that compares it with Fs.
  SetPrintValue(113, Fsp, 6 - d, 13);
  // Without an Fsp (or an Fs) the line states no comparison either way.
  const judge::Line verdict = judge::NeedMet(Fsp, Fs, "≧", "＜");
  SetPrintStr(112, verdict.sign);
  SetPrintStr(114, verdict.verdict);
  m_pInsAll->SetPage(form, 1, main);
  // A line slip takes block 3 under every load condition; only the others distinguish the
  // earthquake.
  m_pInsAll->SetPage(form, 1, line ? "3" : e1 ? "4" : "2");
  KaiPage(false);
}
