// What the facing-report tests share: a manager whose calculation conditions
// the result arrays point to, the shipped databases, a print job on the
// shipped form templates with its 550 value slots, and readers of the page
// model (the blocks placed, page by page).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "facing/check/han_hokyo.h"
#include "facing/check/han_res_frame.h"
#include "facing/check/han_res_tekkin_daik.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_result_waku.h"
#include "facing/products/han_db_bask.h"
#include "facing/products/han_db_cjm.h"
#include "facing/products/han_db_fuki.h"
#include "facing/products/han_db_niji.h"
#include "facing/products/han_db_waku.h"
#include "platform/core/file.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"
#include "platform/core/ui.h"
#include "tests/facing/facing_test_util.h"

namespace hanprinttest {

using facingtest::NV;

struct Report {
  explicit Report(int kind, double td = 100.0) {
    m.m_pDBWaku = &waku;
    m.m_pDBNiji = &niji;
    m.m_pDBFuki = &fuki;
    m.m_pDBCjm = &cjm;
    m.m_pDBBask = &bask;
    m.m_Jouken.m_nKindHan = kind;
    m.m_JoukenCalc.m_nKindHan = kind;
    m.m_JoukenCalc.m_dMyu = 1.0;
    SetUp(a, td);
    list.SetSize(550);
    print.SetSoejiFlag(1);  // as the view prints the facing report
    print.SetStart(&list, plat::ExecutableFolder() + "PrnFiles/");
  }
  // Every block a section asked for is in the shipped templates.
  ~Report() {
    print.SetEnd();
    for (const CString& e : print.GetErrors()) ADD_FAILURE() << e.str();
  }

  void SetUp(CHanResultArray& array, double td) {
    array.SetData(&m.m_JoukenCalc, &waku, &niji, &fuki, &cjm, &bask, 1, td, 1, td);
  }
  // A result of the kind for range `area`.
  template <class T = CHanResult>
  T* AddRange(int area, CHanResultArray* array = nullptr) {
    CHanResultArray& target = array ? *array : a;
    CHanResult* r = CHanResult::CreateHanResult(m.m_JoukenCalc.GetHanType());
    r->SetData(&m.m_JoukenCalc, &waku, &niji, &fuki, &cjm, &bask);
    r->m_nAreaNo = area;
    target.SetAtGrow(area, r);
    return dynamic_cast<T*>(r);
  }
  CHanHokyo* AddRow(int area, double pos, double suihei, double td, CHanResultArray* array = nullptr) {
    auto* h = new CHanHokyo;
    h->m_nAreaNo = area;
    h->m_dAreaPos = pos;
    h->m_dSuihei = suihei;
    h->m_dTd = td;
    h->m_dTdQuake = td;
    h->m_strZaisitu = "SD345";
    h->m_strKei = "D19";
    (array ? *array : a).m_aHokyo.Add(h);
    return h;
  }

  // Every block placed, as "template:block", page by page.
  std::vector<std::vector<std::string>> Pages() const {
    std::vector<std::vector<std::string>> pages;
    for (const PrintPage& p : print.GetPages()) {
      std::vector<std::string> names;
      for (const PlacedBlock& b : p.blocks) names.push_back(b.templateName.str() + ":" + b.name.str());
      pages.push_back(names);
    }
    return pages;
  }
  // Every block placed, all pages in one list.
  std::vector<std::string> Blocks() const {
    std::vector<std::string> all;
    for (const auto& page : Pages()) all.insert(all.end(), page.begin(), page.end());
    return all;
  }
  // The blocks of one template, in order.
  std::vector<std::string> BlocksOf(const char* form) const {
    std::vector<std::string> out;
    const std::string prefix = std::string(form) + ":";
    for (const std::string& b : Blocks())
      if (b.rfind(prefix, 0) == 0) out.push_back(b.substr(prefix.size()));
    return out;
  }
  // Every placed block of that template and name, in page order.
  std::vector<const PlacedBlock*> Placed(const char* form, const char* name) const {
    std::vector<const PlacedBlock*> out;
    for (const PrintPage& p : print.GetPages())
      for (const PlacedBlock& b : p.blocks)
        if (b.templateName == form && b.name == name) out.push_back(&b);
    return out;
  }
  std::string Slot(int i) const { return i < list.GetSize() ? list[i].str() : std::string("<beyond>"); }

  plat::ScopedHeadlessUi ui;
  CHanManager m;
  CHanDBWaku waku;
  CHanDBNiji niji;
  CHanDBFuki fuki;
  CHanDBCjm cjm;
  CHanDBBask bask;
  CHanResultArray a;
  CStringArray list;
  CInsAll3 print;
};

// The stresses σs, σc, τ and τo of a frame member (N/mm2).
struct MemberStresses {
  double s, c, tau, o;
};

// A trapezoid frame's allowable-stress design with these stresses of its
// vertical and horizontal members.
inline void SetDaikStresses(CHanResTekkinDaikKyoyou& e, const MemberStresses& vertical,
                            const MemberStresses& horizontal) {
  const MemberStresses both[2] = {vertical, horizontal};
  for (int dir = 0; dir < 2; ++dir) {
    e.m_dSigmaS[dir] = both[dir].s;
    e.m_dSigmaC[dir] = both[dir].c;
    e.m_dTau[dir] = both[dir].tau;
    e.m_dTauO[dir] = both[dir].o;
  }
}

// Every optional page of a frame report on: the ground (qa 200 kN/m2), the
// bearing under a 150 mm plate and the plate of 12 mm on a 100 mm span
// (σsa 140 N/mm2).
inline void AllFramePages(CHanResFrame& g) {
  g.m_bJiban = 1;
  g.m_dQa = 200.0;
  g.m_bSiatu = 1;
  g.m_dPlateU = 150.0;
  g.m_bPlate = 1;
  g.m_dPlateSigma = 140.0;
  g.m_dPlateT = 12.0;
  g.m_dPlateD1 = 100.0;
}

// Cast-frame range `area`: 3 spans of 1.5 m down the slope, 4 of 2.0 m
// across, overhangs 0.5 m, b = h = 300 mm, d = 250 mm, `rows` member rows.
inline CHanResultWaku* CastFrameRange(Report& r, int area, int rows) {
  auto* w = r.AddRange<CHanResultWaku>(area);
  CHanResWaku& g = w->m_ResWaku;
  g.m_nSpan[0] = g.m_nCompSpan = 3;
  g.m_nSpan[1] = 4;
  g.m_dSpan[0] = 1.5;
  g.m_dSpan[1] = 2.0;
  g.m_dLa[0] = g.m_dCompLa = 0.5;
  g.m_dLb[0] = g.m_dCompLb = 0.5;
  g.m_dLa[1] = g.m_dLb[1] = 0.5;
  g.m_Waku.m_dB = g.m_Waku.m_dH = 300;
  g.m_Waku.m_dD = 250;
  w->m_nHokyoNum = rows;
  return w;
}

// The cast-frame conditions a user enters for a design by `method` (0 limit
// states, 1 allowable stresses) besides what the program's factory values
// give (the section table, the load model, the spans of the horizontal
// frame): the box-out of a VU 40 pipe (outer diameter 48 mm) at the member
// heads, the guide's allowable stresses for SD295 bars, its safety factors and
// the member strengths of a mortar frame with SD345 bars and stirrups.
inline CHanJoukenWaku& CastFrameConditions(Report& r, int method) {
  CHanJoukenWaku& c = r.m.m_JoukenCalc.m_Waku;
  c.m_nKeisan = method;
  c.m_dHakonukiD = 48.0;
  c.m_Ouryoku = r.waku.m_Ouryoku[0][1];
  c.m_Anzen = r.waku.m_Anzen[0];
  c.m_Tokusei.SetData(18.0, 22.0, "SD345", 345.0, 200.0, "SD345", 345.0);
  return c;
}

// Cast-frame range `area` laid out as the stage-2 range builder lays a frame
// over member rows (one per design force in `tds`, kN): the rows 1.5 m apart
// down the slope and 2.0 m apart across it, the first `top` m below the
// range's top and the last `foot` m above its foot. The vertical frame has a
// span between each two rows and reaches to the range's ends (overhangs of
// at most half a span); the horizontal frame has the conditions' span count,
// with overhangs of the conditions' ratio of a span where the design takes the
// overhangs, and the member forces are taken over the overhangs only then.
// The array's design force is the largest of its rows', as the arrangement
// hands it to the check.
inline CHanResultWaku* LaidCastFrameRange(Report& r, int area, const std::vector<double>& tds, double top = 0.5,
                                          double foot = 0.5) {
  const double SV = 1.5;
  const double SH = 2.0;
  const CHanJoukenWaku& c = r.m.m_JoukenCalc.m_Waku;
  const bool overhangs = c.m_bHaridasi != 0;
  const int rows = static_cast<int>(tds.size());
  auto* w = r.AddRange<CHanResultWaku>(area);
  w->m_nHokyoNum = rows;
  w->m_dAreaL = top + SV * (rows - 1) + foot;
  w->m_dHariU = top;
  w->m_dHariD = foot;
  CHanResWaku& g = w->m_ResWaku;
  g.m_nSpan[0] = g.m_nCompSpan = rows - 1;
  g.m_nSpan[1] = c.m_nYokoSpan;
  g.m_dSpan[0] = SV;
  g.m_dSpan[1] = SH;
  g.m_dLa[0] = c.GetHariU(SV, top);
  g.m_dLb[0] = c.GetHariD(SV, foot);
  g.m_dLa[1] = overhangs ? c.GetHariL(SH) : 0.0;
  g.m_dLb[1] = overhangs ? c.GetHariR(SH) : 0.0;
  g.m_dCompLa = overhangs ? g.m_dLa[0] : 0.0;
  g.m_dCompLb = overhangs ? g.m_dLb[0] : 0.0;
  for (int i = 0; i < rows; ++i) r.AddRow(area, top + SV * i, SH, tds[i]);
  r.a.m_nNoTdMax = -1;
  r.a.m_dTdMax = NO_VALUE;
  for (int i = 0; i < r.a.m_aHokyo.GetSize(); ++i) {
    const double td = r.a.m_aHokyo[i]->m_dTd;
    if (r.a.m_nNoTdMax == -1 || td > r.a.m_dTdMax) {
      r.a.m_nNoTdMax = i + 1;
      r.a.m_dTdMax = td;
    }
  }
  return w;
}

// What the program works out for a cast frame before its report: the
// stage-2 size selection (each candidate section of the conditions' table in
// turn, at its width, until every range of the array passes; answers the row
// taken, -1 when none passes) and then the check of the chosen arrangement.
inline int WorkOutCastFrame(Report& r) {
  int chosen = -1;
  const CAryWaku& table = r.m.m_JoukenCalc.m_Waku.m_AryWaku;
  for (int row = 0; row < CAryWaku::kRows && chosen == -1; ++row) {
    const CDataWaku* s = table.GetDataWaku(row);
    if (s->m_bKentou == 0) continue;
    r.a.m_dCheckAtusa = RoundUp(s->m_dB / 1000.0, 0.001);
    if (r.a.CalcLoop(row) != NO_VALUE) chosen = row;
    r.a.m_dCheckAtusa = NO_VALUE;
  }
  r.a.CalcOne(2, 0, 0);
  return chosen;
}

// The spider-net conditions of a slope entered as 1:1.5 (33.69 degrees) and
// the selected range 0 with the spacings 1.5 x 2.0 m and the first plate,
// the factory net's weight and a thin vegetation.
inline CHanResultNiji* SpiderNetRange(Report& r) {
  CDataKmn& k = r.m.m_JoukenCalc.m_Niji.m_Kmn;
  k.KoubaiType = 0;
  k.KoubaiN = 1.5;
  k.KoubaiTheta = 33.69;
  k.SoilGamma = 18;
  k.SoilC = 5;
  k.SoilPhi = 30;
  // The factory net's weight ω (0.0175 kN/m2) and a vegetation of 3 cm at
  // 15 kN/m3: every weight of the in-between check is known.
  k.m_Ami.Omega = 17.5;
  k.ShokuseiAtusa = 3;
  k.ShokuseiGamma = 15;
  auto* n = r.AddRange<CHanResultNiji>(0);
  n->m_dTateKankaku = 1.5;
  n->m_dSuiheiKankaku = 2.0;
  n->m_nHokyoNum = 1;
  n->m_Res.Niji = r.niji.GetNijiData(9, 0);
  r.a.m_nSelect = 0;
  return n;
}

// The selected range 0 of the report's secondary-product kind on row `row`
// of its product table, its member rows 1.5 m apart along the slope and
// 2.0 m across, with one member row unless told.
inline CHanResultNiji* ProductRange(Report& r, int row, bool withMember = true) {
  auto* n = r.AddRange<CHanResultNiji>(0);
  n->m_dTateKankaku = 1.5;
  n->m_dSuiheiKankaku = 2.0;
  n->m_nHokyoNum = 1;
  n->m_Res.Niji = r.niji.GetNijiData(r.m.m_JoukenCalc.m_nKindHan, row);
  r.a.m_nSelect = 0;
  if (withMember) r.AddRow(0, 1.0, 2.0, r.a.GetTd(0));
  return n;
}

// To of the report's Td through the conditions' force chain.
inline double ReportTo(const Report& r) {
  return r.m.m_JoukenCalc.CalcTo(r.m.m_JoukenCalc.CalcTd_Dash(r.a.GetTd(0)));
}

// A spider net (spider) or an HD net on a slope of 1:1.5 (33.7°) in a soil
// of 18 kN/m3, C 5 kN/m2, φ 30°, the factory net with its weight and a
// vegetation of 3 cm at 15 kN/m3, on the second plate with the ground check
// (qa 2000 kN/m2), checked: every value of its report is known.
inline CHanResultNiji* NetCollapseRange(Report& r, bool spider) {
  CHanJoukenNiji& c = r.m.m_JoukenCalc.m_Niji;
  CDataNet& row = spider ? static_cast<CDataNet&>(c.m_Kmn) : static_cast<CDataNet&>(c.m_Hdn);
  row.KoubaiType = 0;
  row.KoubaiN = 1.5;
  row.KoubaiTheta = 33.7;
  row.SoilGamma = 18;
  row.SoilC = 5;
  row.SoilPhi = 30;
  row.ShokuseiAtusa = 3;
  row.ShokuseiGamma = 15;
  c.m_bJiban = 1;
  c.m_dQa = 2000.0;
  CHanResultNiji* n = ProductRange(r, 1);
  n->CalcNiji(ReportTo(r), ReportTo(r), 0, 0);
  return n;
}

// The GTF plate with its in-between check on a slope of 45° (1:1.00), the
// horizontal frames 2.0 m apart, the soil 18, the frame 24 and the sprayed
// base 10 kN/m3 of 50 mm, the factory geogrid, checked.
inline CHanResultNiji* GtfCollapseRange(Report& r) {
  CDataGtf& g = r.m.m_JoukenCalc.m_Niji.m_Gtf;
  g = facingtest::GtfCheckedRow();
  g.KoubaiN = 1.0;
  CHanResultNiji* n = ProductRange(r, 0);
  n->m_dTateKankaku = 2.0;
  n->CalcNiji(ReportTo(r), ReportTo(r), 0, 0);
  return n;
}

// A power net of three member rows (δ, αδ, φ) under Pr = 10 kN/m on rows
// 2.0 m apart in n = 3 tiers, γRd = 0.7, V = 10 kN, on a slope of 40° in a
// soil of 18 kN/m3, C 5 kN/m2, φ 30°, δ1 60° and t 1.0 m, with both terms of
// resistance: TRd = Pr·B/(γRd·n)/(cos αδ + sin αδ·tan φ), each term rounded
// to 0.0001:
// row 1 (αδ 20°, φ 30°): k = 0.9397 + 0.1975 = 1.1372, TRd = 8.375 kN;
// row 2 (αδ 30°, φ 25°): k = 0.8660 + 0.2332 = 1.0992,
// TRd = 10 × 2.0/(0.7 × 3)/1.0992 = 8.664 kN, the largest;
// row 3 (αδ 25°, φ 28°): k = 0.9063 + 0.2247 = 1.1310, TRd = 8.421 kN.
inline CHanResultNiji* PowerNetRange(Report& r) {
  CDataPwn& row = r.m.m_JoukenCalc.m_Niji.m_Pwn;
  row.V = 10;
  row.KoubaiTheta = 40;
  row.SoilGamma = 18;
  row.SoilC = 5;
  row.SoilPhi = 30;
  row.Delta1 = 60;
  row.TMode = 1;
  row.TSitei = 1.0;
  CHanResultNiji* n = ProductRange(r, 0, false);
  const double rows[3][4] = {{20, 20, 30, 8.375}, {25, 30, 25, 8.664}, {20, 25, 28, 8.421}};  // δ αδ φ TRd
  for (const auto& v : rows) {
    CHanHokyo* h = r.AddRow(0, 1.0, 2.0, 30.0);
    h->SetDataZai(v[3], 40.0, 60.0, 60.0, v[0], v[1], v[2], NO_VALUE, NO_VALUE);
  }
  r.a.SetDataPwn(8.664, 60.0, 60.0, 20.0, 1.0, 10.0, 3);
  r.a.m_nHaikin = 3;  // the pattern's three tiers
  n->CalcNijiPwn(r.a.GetTo(), 60.0, 60.0, 20.0, 1.0, 0, 0);
  return n;
}

}  // namespace hanprinttest
