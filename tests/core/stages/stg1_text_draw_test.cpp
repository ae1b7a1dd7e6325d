// The stage-1 result texts for the clipboard and the stage-1 figure on a
// recording device context; the seismic map's Kh0 and the check of the
// assumed safety factor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"
#include "core/stability/rep_mesh.h"
#include "core/stability/rep_point.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/recording_dc.h"
#include "tests/support/view_fixture.h"

namespace {

// The display digits at their defaults: Fs 3, Pr 1, C 2, φ 4.
struct Digits {
  int fs = CUnitFilter::m_ValidFs, pr = CUnitFilter::m_ValidPr, c = CUnitFilter::m_ValidC,
      fai = CUnitFilter::m_ValidFAI;
  Digits() {
    CUnitFilter::SetValidFs(3);
    CUnitFilter::SetValidPr(1);
    CUnitFilter::SetValidC(2);
    CUnitFilter::SetValidFAI(4);
  }
  ~Digits() {
    CUnitFilter::SetValidFs(fs);
    CUnitFilter::SetValidPr(pr);
    CUnitFilter::SetValidC(c);
    CUnitFilter::SetValidFAI(fai);
  }
};

struct Result {
  int mark;
  double x, y, r, d;
  double s[2], t[2], fs[2], pr[2];
};

// The results as the listed points of the engine, in order.
void SetList(CRepEngine* engine, const std::vector<Result>& results) {
  auto* mesh = new CRepMesh(1, 1);
  auto* node = new CRepPoint;
  for (const Result& k : results) {
    auto* p = new CRepPoint;
    p->SetABC(k.mark);
    p->SetPoint(CDPoint(k.x, k.y));
    p->m_radius = k.r;
    p->m_depth = k.d;
    for (int cs = 0; cs < 2; ++cs) {
      p->m_S[cs] = k.s[cs];
      p->m_T[cs] = k.t[cs];
      p->m_Fs[cs] = k.fs[cs];
      p->m_Pr[cs] = k.pr[cs];
    }
    node->AddChild(p);
  }
  mesh->SetRepPoint(0, 0, node);
  engine->DeleteResultAll();
  engine->SetResultMesh(mesh);
  engine->GetSerial(true);
}

const char kForces[] = "すべり抵抗力 S(kN/m)\t滑動力 T(kN/m)\t安全率 Fs\t抑止力 Pr(kN/m)";

TEST(Stg1Text, HeadersOfBothLayouts) {
  CStg1Engine e;
  const std::string f = kForces;
  struct Case {
    int quake, style, method;
    std::string text;
  };
  const Case cases[] = {
      {1, 0, 0,
       "登録A\t登録B\t登録C\t円弧\t\t\t\t常時\t\t\t\t地震時\t\t\t"
       "\n\t\t\t中心 X(m)\t中心 Y(m)\t半径 r(m)\t深度(m)\t" + f + "\t" + f + "\n"},
      {0, 1, 3,
       "登録A\t登録B\t登録C\t直線すべり\t\t\t\t常時\t\t\t"
       "\n\t\t\t末端 X(m)\t末端 Y(m)\t傾斜角 (°)\t平均層厚(m)\t" + f + "\n"},
      // Method type 6 registers one surface: one registration column.
      {1, 1, 6,
       "登録\t直線すべり\t\t\t\t常時\t\t\t\t地震時\t\t\t"
       "\n\t末端 X(m)\t末端 Y(m)\t傾斜角 (°)\t平均層厚(m)\t" + f + "\t" + f + "\n"},
      {0, 0, 6, "登録\t円弧\t\t\t\t常時\t\t\t\n\t中心 X(m)\t中心 Y(m)\t半径 r(m)\t深度(m)\t" + f + "\n"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(std::string(e.GetStrResult(k.quake, k.style, k.method).c_str()), k.text) << k.quake << k.style << k.method;
}

TEST(Stg1Text, RowsOfTheSearchResults) {
  Digits digits;
  CStg1Engine e;
  SetList(e.GetEnkoEngine(), {
                                 // Registered as B; no earthquake safety factor.
                                 {1, 1.5, 2.25, 10, 3, {120.456, 100}, {80, 90}, {1.5056, NO_VALUE}, {12.34, 5}},
                                 // Registered as A; no normal safety factor.
                                 {0, -2, 0.5, 8.125, 1, {1, 2}, {3, 4}, {NO_VALUE, 1.2}, {NO_VALUE, NO_VALUE}},
                                 {-1, 0, 0, 1, 1, {0, 0}, {0, 0}, {2, 2}, {0, 0}},
                             });
  const std::string abc = e.GetStrResult(1, 0, 0).c_str();
  const std::string rows = abc.substr(abc.find("Pr(kN/m)\n", abc.find("Pr(kN/m)\t")) + 9);
  // Fs with 3 decimals ("%.3lf": 1.5056 -> 1.506), Pr with 1 (12.34 -> 12.3);
  // a value without one leaves its tab alone and the columns after it keep
  // their places.
  EXPECT_EQ(rows,
            "\t○\t\t1.500\t2.250\t10.000\t3.000\t120.46\t80.00\t1.506\t12.3\t100.00\t90.00\t\t5.0\n"
            "○\t\t\t-2.000\t0.500\t8.125\t1.000\t1.00\t3.00\t\t\t2.00\t4.00\t1.200\t\n"
            "\t\t\t0.000\t0.000\t1.000\t1.000\t0.00\t0.00\t2.000\t0.0\t0.00\t0.00\t2.000\t0.0\n");

  // Without the earthquake a row ends after Pr of the normal case; the one
  // registration column marks only A.
  const std::string one = e.GetStrResult(0, 0, 6).c_str();
  const std::string oneRows = one.substr(one.find("Pr(kN/m)\n") + 9);
  EXPECT_EQ(oneRows,
            "\t1.500\t2.250\t10.000\t3.000\t120.46\t80.00\t1.506\t12.3\n"
            "○\t-2.000\t0.500\t8.125\t1.000\t1.00\t3.00\t\t\n"
            "\t0.000\t0.000\t1.000\t1.000\t0.00\t0.00\t2.000\t0.0\n");
}

TEST(Stg1Text, BackAnalysisList) {
  Digits digits;
  CStg1Engine e;
  EXPECT_EQ(e.GetStrResultGyaku(0), "");  // no results: no header either

  auto* mesh = new CRepMesh(1, 1);
  auto* node = new CRepPointGyaku;
  auto* p = new CRepPointGyaku;
  p->SetPoint(CDPoint(1, 2));
  p->m_radius = 3;
  p->m_depth = 4;
  p->m_C0 = 20;
  p->m_TanFai0 = 0.5;
  p->m_Fai0 = std::atan(0.5) * 180 / 3.1415926536;  // 26.56505...
  p->m_SumSFixed = 50;
  p->m_SumL = 10;
  p->m_SumNU = 200;
  p->m_SumT = 100;
  node->AddChild(p);
  mesh->SetRepPoint(0, 0, node);
  e.GetGyakuEngine()->SetResultMesh(mesh);
  e.GetGyakuEngine()->GetSerial(true);

  const std::string head0 =
      "\t中心\t中心\t半径\t深度\tφ=0時 C\tC=0時 φ\tC=0時 tanφ\t粘着力 C\t内部摩擦角φ\t安全率\n"
      "表示\tX (m)\tY (m)\tr (m)\t(m)\t(kN/m2)\t(°)\t\t(kN/m2)\t(°)\tFs\n";
  // Before a fixed C is entered the strength and safety factor cells are empty.
  EXPECT_EQ(std::string(e.GetStrResultGyaku(0).c_str()),
            head0 + "\t1.000\t2.000\t3.000\t4.000\t20.000\t26.565\t0.500000\t\t\t\n");

  // C fixed at 10: tan φ = 0.25, φ = 14.0362; Fs = (50 + 200·0.25 + 10·10) / 100 = 2.000.
  e.GyakuKotei = 0;
  e.GyakuInC = 10;
  const int round = CUnitFilter::EnableRoundValue(1);
  e.CalcGyakuCFai();
  CUnitFilter::EnableRoundValue(round);
  p->SetABC(0);
  EXPECT_EQ(std::string(e.GetStrResultGyaku(1).c_str()),
            "\t末端\t末端\t傾斜角\t平均層厚\tφ=0時 C\tC=0時 φ\tC=0時 tanφ\t粘着力 C\t内部摩擦角φ\t安全率\n"
            "表示\tX (m)\tY (m)\t(m)\t(m)\t(kN/m2)\t(°)\t\t(kN/m2)\t(°)\tFs\n"
            "○\t1.000\t2.000\t3.000\t4.000\t20.000\t26.565\t0.500000\t10.00\t14.0362\t2.000\n");
}

TEST(Stg1Engine, Kh0FollowsTheCasesReferenceSourceAndSiteiFs0) {
  CCase c;
  c.CreateBasicShapeSet();
  CStg1Engine* e = c.GetStg1EnginePtr();
  // Kh0Index: with source 1, otherwise.
  const double table[][2] = {{0.12, 0.08}, {0.15, 0.10}, {0.18, 0.12}, {0.16, 0.16}, {0.20, 0.20}, {0.24, 0.24}};
  for (int i = 0; i < 6; ++i) {
    e->Kh0Index = i;
    c.SetSyuttenKh(1);
    EXPECT_EQ(e->GetKh0(), table[i][0]) << i;
    c.SetSyuttenKh(0);
    EXPECT_EQ(e->GetKh0(), table[i][1]) << i;
  }
  for (int i : {-1, 6}) {
    e->Kh0Index = i;
    EXPECT_EQ(e->GetKh0(), NO_VALUE) << i;
  }

  // The assumed safety factor is missing only for a back-calculation of C
  // or φ on a specified surface that crosses a back-analysed stratum.
  auto* slip = static_cast<CSpSuberi*>(c.GetShape(SHAPE_SLIP, 0));
  ASSERT_NE(slip, nullptr);
  slip->DeleteAll();
  slip->Add(0, 10);
  slip->Add(10, 0);
  for (int i = 0; i < slip->GetSize(); ++i) slip->SetStrengthType(i, STRENGTH_BACK);
  ASSERT_TRUE(c.IsIncludeRev());
  e->Repeat = 0;
  e->GyakuType = 1;
  e->InpKaiseki = 0;
  e->SiteiFs0 = NO_VALUE;
  EXPECT_EQ(e->IsSiteiFs0(), 0);
  e->SiteiFs0 = 1.2;
  EXPECT_EQ(e->IsSiteiFs0(), 1);
  e->SiteiFs0 = NO_VALUE;
  e->GyakuType = 0;
  EXPECT_EQ(e->IsSiteiFs0(), 1);
  e->GyakuType = 2;
  e->Repeat = 1;
  EXPECT_EQ(e->IsSiteiFs0(), 1);
  e->Repeat = 0;
  e->InpKaiseki = 1;
  EXPECT_EQ(e->IsSiteiFs0(), 1);
  e->InpKaiseki = 0;
  for (int i = 0; i < slip->GetSize(); ++i) slip->SetStrengthType(i, STRENGTH_STRATUM);
  EXPECT_EQ(e->IsSiteiFs0(), 1);
}

// ---- Drawing ----

CSpSuberi* Surface(std::initializer_list<std::pair<double, double>> pts) {
  auto* s = new CSpSuberi;
  for (const auto& p : pts) s->Add(p.first, p.second);
  return s;
}

std::vector<DrawOp> Texts(const CRecordingDC& dc) { return dc.OpsOf(DrawOp::Kind::Text); }

TEST(Stg1Draw, LabelsOfTheRegisteredSurfaces) {
  CStg1Engine e;
  // Three surfaces falling to the right whose second vertices coincide.
  e.SetEnkoABC(0, Surface({{0, 10}, {5, 5}, {10, 0}}), true);
  e.SetEnkoABC(1, Surface({{1, 9}, {5, 5}, {12, 0}}), true);
  e.SetEnkoABC(2, Surface({{2, 8}, {5, 5}, {9, 1}}), true);
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 20, 20, 0, 500, 500);
  const CDPoint anchor(5, 5);
  const CPoint p = view.LPtoDP(&anchor);
  CFont* before = dc.GetCurrentFont();

  e.Draw(&view, 1);
  std::vector<DrawOp> texts = Texts(dc);
  ASSERT_EQ(texts.size(), 3u);
  // f = 1, s = +1 on the screen: 5 below the anchor, each further label on
  // the same device point 12·n to the right: a letter (8) and half a letter
  // between (10·n left 2, and "CB" read as one word).
  const char* labels[] = {"A", "B", "C"};
  for (int k = 0; k < 3; ++k) {
    const DrawOp& t = texts[static_cast<size_t>(k)];
    EXPECT_EQ(t.text, labels[k]);
    EXPECT_EQ(t.pts[0], CPoint(p.x + 12 * k, p.y + 5)) << k;
    EXPECT_EQ(t.color, RGB(255, 0, 0));
    EXPECT_EQ(t.font.faceName, "ＭＳ ゴシック");
    EXPECT_EQ(t.font.charSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(t.font.height, 16);
    EXPECT_EQ(t.font.width, 8);
    EXPECT_EQ(t.textAlign & TA_RIGHT, static_cast<UINT>(TA_RIGHT));  // the surfaces fall to the right
  }
  // The surfaces themselves are drawn, before their labels.
  EXPECT_FALSE(dc.OpsOf(DrawOp::Kind::Line).empty() && dc.OpsOf(DrawOp::Kind::Polyline).empty());
  EXPECT_EQ(dc.GetCurrentFont(), before);
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));

  // On paper (print mapping, f = 2, y up): 32 by 16, 10 below, shifts of 24.
  CRecordingDC paper;
  ViewInf print = testutil::MakeTestView(&paper, 0, 20, 20, 0, 500, 500);
  print.m_bPrint = true;
  const CPoint q = print.LPtoDP(&anchor);
  e.DrawEnkoABC(&print, -1, true);
  texts = Texts(paper);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].pts[0], CPoint(q.x + 24, q.y - 10));
  EXPECT_EQ(texts[2].pts[0], CPoint(q.x + 48, q.y - 10));
  EXPECT_EQ(texts[0].font.height, 32);
  EXPECT_EQ(texts[0].font.width, 16);

  // One slot alone; without labels (mode 0) only the surfaces.
  dc.Clear();
  e.DrawEnkoABC(&view, 1, true);
  texts = Texts(dc);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "B");
  EXPECT_EQ(texts[0].pts[0], CPoint(p.x, p.y + 5));
  dc.Clear();
  e.Draw(&view, 0);
  EXPECT_TRUE(Texts(dc).empty());
  EXPECT_FALSE(dc.Ops().empty());
}

TEST(Stg1Draw, ShortSurfacesAndStraightLines) {
  CStg1Engine e;
  // A surface of one vertex has no anchor: drawn without label.
  e.SetEnkoABC(0, Surface({{5, 5}}), true);
  e.SetEnkoABC(1, Surface({{0, 0}, {10, 10}}), true);  // rises to the right
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 20, 20, 0, 500, 500);
  e.Draw(&view, 1);
  std::vector<DrawOp> texts = Texts(dc);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "B");
  EXPECT_EQ(texts[0].textAlign & TA_RIGHT, 0u);  // left aligned
  CDPoint second(10, 10);
  EXPECT_EQ(texts[0].pts[0], view.LPtoDP(&second) + CPoint(0, 5));
  // Straight slip lines anchor the label at the middle of the surface.
  e.SetRepeatStyle(1);
  dc.Clear();
  e.Draw(&view, 1);
  texts = Texts(dc);
  ASSERT_EQ(texts.size(), 1u);
  CDPoint middle(5, 5);
  EXPECT_EQ(texts[0].pts[0], view.LPtoDP(&middle) + CPoint(0, 5));
}

TEST(Stg1Draw, WhatEachModeDraws) {
  CStg1Engine e;
  e.SetEnkoABC(0, Surface({{0, 10}, {5, 5}, {10, 0}}), true);
  // A pass line of the search, and one listed result with its slip surface.
  auto* line = new CShape;
  line->Add(2, 2);
  line->Add(8, 3);
  e.GetEnkoEngine()->m_PassLine.m_Lines.Add(line);
  SetList(e.GetEnkoEngine(), {{-1, 5, 15, 10, 3, {1, 1}, {1, 1}, {1.5, 1.5}, {1, 1}}});
  std::unique_ptr<CSpSuberi> slip(Surface({{1, 9}, {6, 4}, {12, 0}}));
  e.GetEnkoEngine()->GetSerialAt(0)->SetSlide(slip->CreateDrawObj());

  auto count = [&](ViewInf& view, auto draw) {
    auto* dc = static_cast<CRecordingDC*>(view.m_pDC);
    dc->Clear();
    draw();
    return dc->Ops().size();
  };
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 20, 20, 0, 500, 500);
  const size_t lines = count(view, [&] { e.GetEnkoEngine()->DrawSen(&view); });
  const size_t all = count(view, [&] { e.GetEnkoEngine()->DrawRepAll(&view); });
  ASSERT_GT(lines, 0u);
  ASSERT_GT(all, 0u);

  // Specified-slip mode: nothing, even with registered surfaces.
  e.SetRepeat(0);
  EXPECT_EQ(count(view, [&] { e.Draw(&view, 1); }), 0u);
  e.SetRepeat(1);

  // The search lines are left out for the printer and for Word.
  const size_t screen = count(view, [&] { e.Draw(&view, 1); });
  view.m_bWord = true;
  EXPECT_EQ(count(view, [&] { e.Draw(&view, 1); }), screen - lines);
  view.m_bWord = false;
  dc.SetPrinting(true);
  EXPECT_EQ(count(view, [&] { e.Draw(&view, 1); }), screen - lines);
  dc.SetPrinting(false);

  // Every listed result when the key asks for it.
  e.GetEnkoEngine()->GetRepKey()->m_bDrawListed = 1;
  EXPECT_EQ(count(view, [&] { e.Draw(&view, 1); }), screen + all);
  e.GetEnkoEngine()->GetRepKey()->m_bDrawListed = 0;

  // With the result dialog open only the results are drawn: no labels.
  e.EnkoShow = true;
  const size_t results = count(view, [&] { e.GetEnkoEngine()->Draw(&view, true, true); });
  EXPECT_EQ(count(view, [&] { e.Draw(&view, 1); }), results);
  EXPECT_TRUE(Texts(dc).empty());
  e.EnkoShow = false;
  e.GyakuShow = true;
  EXPECT_TRUE((count(view, [&] { e.Draw(&view, 1); }), Texts(dc).empty()));
  e.GyakuShow = false;

  // The selected result of either search.
  EXPECT_GT(count(view, [&] { e.DrawEnkoSelect(&view, 0); }), 0u);
  EXPECT_EQ(count(view, [&] { e.DrawGyakuSelect(&view, 0); }), 0u);
  EXPECT_EQ(count(view, [&] { e.DrawGyakuShow(&view); }), 0u);
}

}  // namespace
