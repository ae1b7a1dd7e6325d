// Editing the rows of a pattern on a case (insertion, new lengths, the head
// part, the spec pack), the facing areas that hold the heads, the spacing
// texts, the plates at the ends of a facing area and the drawing, on the
// reinforced slope of reinforced_slope_fixture.h (heads (11,9), (13,7),
// (15,5) on the face (10,10)-(20,0), 6 m rows, L1 2.5, 1.5, 0.5).
#include <gtest/gtest.h>

#include <cmath>

#include "core/reinforcement/hokyozai_option.h"
#include "core/reinforcement/parts_pac.h"
#include "core/reinforcement/parts_peculiar.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"
#include "tests/support/view_fixture.h"

using reinforced::ReinforcedSlope;

namespace {

const double kRoot2 = std::sqrt(2.0);

// Area 0 of the stage-2 engine along the whole face, from its upper end.
CHokyoArea* FaceArea(CCase* c, int startType = 1, double length = NO_VALUE) {
  CHokyoArea* a = c->GetStg2EnginePtr()->GetAreaPtrFromID(0);
  a->UpperPt = CDPoint(10, 10);
  a->LowerPt = CDPoint(20, 0);
  a->LineType = CHokyoArea::LINE_STRAIGHT;
  a->StartType = startType;
  for (double& v : a->StartValue) v = 0;
  a->NoriLength = length;
  return a;
}

void ExpectAt(const CDPoint& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

}  // namespace

TEST(PatternEdit, InsertPastTheEndSortsAlongTheGroundAndRemakesIntervals) {
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  // A head at (12, 8) meets the slip at t = 8 - 6 = 2 from it, at (10.4,
  // 6.8); 5 m long it has 3 m beyond. An index past the end appends, and
  // the order along the ground puts it second.
  CHokyozai* row = p.InsertHk(99, c, 0, CDPoint(12, 8), 1.5, 5.0, reinforced::kSita, 65.0);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(p.GetSize(), 4);
  EXPECT_EQ(p.GetHokyozaiPtr(1), row);
  EXPECT_EQ(p.GetDansuu(), 4);
  EXPECT_EQ(row->GetKikakuPacList(), p.GetHokyozaiPtr(0)->GetKikakuPacList());
  ExpectAt(row->FindSlideCrossPoint(0), 10.4, 6.8);
  EXPECT_NEAR(row->GetBaseLength(2), 3.0, 1e-9);
  EXPECT_NEAR(row->GetAlpha(0), std::atan(0.5), 1e-9);
  // A negative index puts it at the front before sorting; from the right
  // end of the ground the order turns round.
  p.InsertHk(-5, c, 0, CDPoint(14, 6), 1.5, 5.0, reinforced::kSita, 65.0);
  EXPECT_NEAR(p.GetTopPoint(3).x, 14, 1e-9);
  p.Sort2(c, true);
  EXPECT_NEAR(p.GetTopPoint(0).x, 15, 1e-9);
  EXPECT_NEAR(p.GetTopPoint(4).x, 11, 1e-9);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternEdit, NewLengthsRemakeTheIntervals) {
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  p.ResetLengthAngle(0, c, 0, 1.5, 8.0, NO_VALUE, nullptr);
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetTotalLength(), 8.0, 1e-9);
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetBaseLength(1), 5.5, 1e-9);
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetAlpha(1), std::atan(0.5), 1e-9);
  // Lengths for the first two rows only: the third keeps its own, and the
  // use flags stay.
  p.SetUseFlag2(1, 0, nullptr, 0);
  CArrayT<double> lengths;
  lengths.Add(3.0);
  lengths.Add(4.0);
  p.ResetLengthAll(c, lengths);
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetTotalLength(), 3.0, 1e-9);
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetBaseLength(0), 0.5, 1e-9);
  EXPECT_NEAR(p.GetHokyozaiPtr(1)->GetTotalLength(), 4.0, 1e-9);
  EXPECT_EQ(p.GetHokyozaiPtr(1)->GetUse2(), 0);
  EXPECT_NEAR(p.GetHokyozaiPtr(2)->GetTotalLength(), 6.0, 1e-9);
  // A slip the case does not have leaves the intervals alone.
  const int before = p.GetHokyozaiPtr(2)->GetKukanSize(4);
  p.MakeHkKukan(4, c);
  EXPECT_EQ(p.GetHokyozaiPtr(2)->GetKukanSize(4), before);
}

TEST(PatternEdit, NonFrameLengthGrowsUntilThePullOutCarriesTheShare) {
  // Pr 40 over three crossing rows at SH 1.5: T = 20.0 per row. The first
  // row's angle to the slip normal is 90 − 63.43 = 26.57°: e = cos 26.57° ×
  // tan 30° + sin 26.57° = 0.516376 + 0.447292 = 0.963668, Pri = 20.0 / e =
  // 20.754. From 3 m (L2 0.5) the total grows by the 0.5 m step; T2pa =
  // 10.210 × L2 first reaches Pri at L2 = 2.5 (25.525; 2.0 gives 20.420):
  // a total of 5.0.
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  c->SetSiteiPr(40.0, 0);
  p.ResetLengthAngle(0, c, 0, 1.5, 3.0, NO_VALUE, nullptr);
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->Calc_Pri(0, c, 20.0), 20.754, 1e-9);
  p.ResetLengthAngleNNF(0, c, 0, 1.5, 3.0, NO_VALUE, nullptr);
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetTotalLength(), 5.0, 1e-9);
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetBaseLength(0), 2.5, 1e-9);
  // A row that already carries its share keeps its length.
  p.ResetLengthAngleNNF(2, c, 0, 1.5, 6.0, NO_VALUE, nullptr);
  EXPECT_NEAR(p.GetHokyozaiPtr(2)->GetTotalLength(), 6.0, 1e-9);
  // Without a required force there is nothing to carry.
  c->SetSiteiPr(NO_VALUE, 0);
  p.ResetLengthAngleNNF(1, c, 0, 1.5, 3.0, NO_VALUE, nullptr);
  EXPECT_NEAR(p.GetHokyozaiPtr(1)->GetTotalLength(), 3.0, 1e-9);
  // A row short of the slip (2 m, L1 2.5) grows while the calculation area
  // goes deeper: at 3 m it is beyond the slip, where without a force it
  // stops. It stays when the area ends above its bottom, and, in an area
  // without a bottom, when a step would pass the maximum length.
  struct Case {
    double bottom, lmax, total;
  };
  for (const Case& k : {Case{-3.0, 99.9, 3.0}, Case{8.0, 99.9, 2.0}, Case{NO_VALUE, 99.9, 3.0},
                        Case{NO_VALUE, 2.2, 2.0}}) {
    c->SetAreaBottom(k.bottom);
    c->GetStg2EnginePtr()->Lmax = k.lmax;
    p.ResetLengthAngleNNF(0, c, 0, 1.5, 2.0, NO_VALUE, nullptr);
    EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetTotalLength(), k.total, 1e-9) << k.bottom << " " << k.lmax;
  }
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternEdit, HeadPartLengthensTheRowsItAppliesTo) {
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  CStg2Engine* e = c->GetStg2EnginePtr();
  CPartsPeculiar parts;
  // Not switched on: no parts pack, nothing else changes.
  p.SetPartsParam(c, &parts, NO_VALUE);
  EXPECT_EQ(p.GetPartsPacPtr(0), nullptr);

  // Part 0 on heads at 6 m or higher (rows 1 and 2): extra 0.04 m; total
  // 6.04 rounded up to the 0.5 m step: 6.5, so a length of 6.46.
  e->SetUseParts(1);
  e->SetPartsSelect(0);
  e->SetPartsHani(1);
  e->SetPartsHaniY2(6.0);
  e->YochoOn = 1;
  p.SetPartsParam(c, &parts, NO_VALUE);
  ASSERT_NE(p.GetPartsPacPtr(0), nullptr);
  EXPECT_EQ(p.GetPartsPacPtr(0)->Zai.m_nId, parts.GetPartsPeculiarZai(0)->m_nId);
  const KikakuPac* spec = p.GetKikakuPacPtr(0);
  const bool sized = parts.GetPartsPeculiarZai(0)->GetPartsPeculiarKei(spec->Kei.GetKouzaiType(), spec->Kei.m_dD);
  EXPECT_EQ(p.GetPartsPacPtr(0)->NoKei, sized ? 0 : 1);
  const int index[3] = {0, 0, -1};
  const double total[3] = {6.5, 6.5, 6.0};
  for (int i = 0; i < 3; ++i) {
    const CHokyozai* row = p.GetHokyozaiPtr(i);
    EXPECT_EQ(row->GetPartsPacIndex(), index[i]) << i;
    EXPECT_NEAR(row->GetTotalLength(), total[i], 1e-9) << i;
  }
  EXPECT_NEAR(p.GetHokyozaiPtr(0)->GetLength(), 6.46, 1e-9);
  // ΣLB = (6.46 + 6.46 + 6.0) × 10 / 1.5 = 126.133.
  EXPECT_NEAR(p.GetSigmaLB(), 126.133, 1e-9);
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternEdit, HeadPartRulesOfTheEngine) {
  CStg2Engine e;
  e.SetUseParts(1);
  e.SetPartsSelect(1);
  e.SetPartsHaniY1(6.0);
  e.SetPartsHaniY2(4.0);
  struct Case {
    int hani;
    double y;
    int applies;
  };
  for (const Case& k : {Case{0, -100, 1}, Case{1, 4.0, 1}, Case{1, 3.9, 0}, Case{2, 5.0, 1}, Case{2, 6.5, 0},
                        Case{3, 6.0, 1}, Case{3, 6.1, 0}, Case{4, 5.0, 0}}) {
    e.SetPartsHani(k.hani);
    EXPECT_EQ(e.IsPartsTekiyo(k.y), k.applies) << k.hani << " " << k.y;
  }
  e.SetPartsSelect(-1);
  e.SetPartsHani(0);
  EXPECT_EQ(e.IsPartsTekiyo(5.0), 0);
  e.YochoOn = 1;
  e.YochoVal = 0.2;
  EXPECT_EQ(e.GetPartsYocho(0), 0.04);
  EXPECT_EQ(e.GetPartsYocho(1), 0.03);
  EXPECT_EQ(e.GetPartsYocho(-1), 0.2);
  EXPECT_EQ(e.GetPartsYocho(2), 0.0);
  e.YochoOn = 0;
  EXPECT_EQ(e.GetPartsYocho(-1), 0.0);
}

TEST(PatternEdit, FacingAreasHoldTheHeads) {
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  CStg2Engine* e = c->GetStg2EnginePtr();
  double d = 0;
  EXPECT_EQ(e->GetHanAreaID(c, &p, 0, &d), -1);
  EXPECT_EQ(d, NO_VALUE);
  double mx = -1, mn = -1;
  p.GetLengthHanArea(c, 0, mx, mn);
  EXPECT_EQ(mx, 0.0);
  EXPECT_EQ(mn, 9e32);

  CHokyoArea* a = FaceArea(c);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(e->GetHanAreaID(c, &p, j, &d), 0);
    EXPECT_NEAR(d, (j + 1) * 2 * kRoot2 - kRoot2, 1e-9);  // straight from (10, 10)
  }
  // Along the ground line the distance is rounded half up to 0.001.
  a->LineType = CHokyoArea::LINE_GROUND;
  EXPECT_EQ(e->GetHanAreaID(c, &p, 1, &d), 0);
  EXPECT_DOUBLE_EQ(d, 4.243);
  EXPECT_EQ(e->GetHanAreaID(c, &p, 3, &d), -1);

  p.ResetLengthAngle(1, c, 0, 1.5, 7.0, NO_VALUE, nullptr);
  p.GetLengthHanArea(c, 0, mx, mn);
  EXPECT_NEAR(mx, 7.0, 1e-9);
  EXPECT_NEAR(mn, 6.0, 1e-9);
  // The facing check off: no plate thickness anywhere.
  CDPoint head(11, 9);
  EXPECT_EQ(e->GetHanAtusa(c, &p, &head), 0.0);
}

TEST(PatternEdit, PlatesAtTheEndsOfAFacingArea) {
  // Plates 1 m wide (W/2 = 0.5). Heads at 1.414, 4.243, 7.071 from the
  // upper end (10, 10) along the face, which falls at 45°: a runs down the
  // face, b up it.
  const double down[2] = {1 / kRoot2, -1 / kRoot2};
  struct Case {
    const char* what;
    int side;
    double length;  // of the area
    bool single;    // only the middle row
    int row;
    int kind;
    double w1, d1;  // first width and its distance from the head (+ down, - up)
    double w2, d2;
  };
  const double N = NO_VALUE;
  const double far3 = 7.0710678 + 0.5 + 0.3;  // a gap of 0.3 after the last row
  const double far1 = 4.2426407 + 0.5 + 0.3;
  const Case cases[] = {
      // The first head lies 1.414 from the start: a gap of 0.914, filled
      // with at most 0.8, whose middle is 0.5 + 0.4 up the face.
      {"near gap limited to 0.8", 1, 14.142, false, 0, 2, 0.8, -0.9, N, 0},
      {"far gap of 0.3 gets half a plate", 1, far3, false, 2, 2, 0.5, 0.75, N, 0},
      {"long area: nothing at the far end", 1, 14.142, false, 2, 0, N, 0, N, 0},
      {"single row, side 1: far gap, then near gap", 1, far1, true, 0, 3, 0.5, 0.75, 0.8, -0.9},
      {"single row, side 2: near gap, then far gap", 2, far1, true, 0, 3, 0.8, -0.9, 0.5, 0.75},
      {"start rule of the centre: skipped", 0, far1, true, 0, 0, N, 0, N, 0},
  };
  for (const Case& k : cases) {
    ReinforcedSlope s;
    CHokyoPattern& p = *s.p;
    CCase* c = s.get();
    if (k.single) {
      p.DeleteHk(2, c);
      p.DeleteHk(0, c);
    }
    for (int i = 0; i < p.GetSize(); ++i) p.GetHokyozaiPtr(i)->SetHanHaba(1.0);
    FaceArea(c, k.side, k.length);
    CHokyozaiOptionArray out;
    p.GetHokyozaiOptionInfo(c, &out);
    ASSERT_EQ(out.GetSize(), p.GetSize()) << k.what;
    const CHokyozaiOption* o = out.GetAt(k.row);
    EXPECT_EQ(o->m_nKind, k.kind) << k.what;
    const CDPoint T = p.GetTopPoint(k.row);
    auto at = [&](double d) { return CDPoint(T.x + d * down[0], T.y + d * down[1]); };
    if (k.w1 != N) {
      EXPECT_NEAR(o->m_dWidth1, k.w1, 1e-6) << k.what;
      EXPECT_NEAR(o->m_pt1.x, at(k.d1).x, 1e-6) << k.what;
      EXPECT_NEAR(o->m_pt1.y, at(k.d1).y, 1e-6) << k.what;
    }
    if (k.w2 != N) {
      EXPECT_NEAR(o->m_dWidth2, k.w2, 1e-6) << k.what;
      EXPECT_NEAR(o->m_pt2.x, at(k.d2).x, 1e-6) << k.what;
      EXPECT_NEAR(o->m_pt2.y, at(k.d2).y, 1e-6) << k.what;
    }
  }
}

TEST(PatternEdit, SpacingTexts) {
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CStringArray t;
  auto texts = [&]() {
    std::vector<CString> v;
    for (int i = 0; i < t.GetSize(); ++i) v.push_back(t.GetAt(i));
    return v;
  };
  p.GetSuiheiKankakuInfo(nullptr, 0, 0, &t);
  EXPECT_EQ(texts(), (std::vector<CString>{"1.50", "3", "", "", ""}));
  // The SERAC method: rows of 1.8 m are S rows, the others D rows.
  p.SetSuiheiKankaku(1.8);
  p.GetHokyozaiPtr(0)->SetSuiheiKankaku(1.8);
  p.GetHokyozaiPtr(2)->SetSuiheiKankaku(1.8);
  p.GetHokyozaiPtr(1)->SetSuiheiKankaku(0.9);
  p.GetSuiheiKankakuInfo(nullptr, 3, 2, &t);
  EXPECT_EQ(texts(), (std::vector<CString>{"1.80", "3", "Sタイプ", "1", "2"}));
  for (int type : {0, 1}) {
    p.GetSuiheiKankakuInfo(nullptr, 3, type, &t);
    EXPECT_EQ(texts(), (std::vector<CString>{"1.8/0.9", " 2/ 1", "Sタイプ/Dタイプ", "1", "2"})) << type;
  }
  p.GetHokyozaiPtr(1)->SetSuiheiKankaku(1.8);
  p.GetSuiheiKankakuInfo(nullptr, 3, 0, &t);
  EXPECT_EQ(t.GetAt(2), CString("Sタイプ"));
  // Another spacing is a free type: named by the case's own panel.
  p.SetSuiheiKankaku(1.2);
  p.GetSuiheiKankakuInfo(nullptr, 3, 2, &t);
  EXPECT_EQ(t.GetAt(2), CString("任意タイプ"));
  s.get()->GetHanManager()->m_JoukenCalc.m_Niji.m_Svl.KikakuName = "自由パネル";
  p.GetSuiheiKankakuInfo(s.get(), 3, 2, &t);
  EXPECT_EQ(t.GetAt(2), CString("自由パネル"));
  p.SetSuiheiKankaku(0.9);
  p.GetSuiheiKankakuInfo(s.get(), 3, 4, &t);
  EXPECT_EQ(t.GetAt(2), CString("自由パネル"));
  p.SetSuiheiKankaku(NO_VALUE);
  p.GetSuiheiKankakuInfo(nullptr, 0, 2, &t);
  EXPECT_EQ(t.GetAt(0), CString(""));
  EXPECT_TRUE(ui->Shown().empty());
}

TEST(PatternEdit, DrawingTheRowsAndTheirNumbers) {
  plat::ScopedHeadlessUi ui;
  ReinforcedSlope s;
  CHokyoPattern& p = *s.p;
  CCase* c = s.get();
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 12, 20, -8, 400, 400);
  p.SetCurSel(1);
  p.GetHokyozaiPtr(2)->SetUse2(0);
  p.Draw(&view, c, true, false);
  const auto lines = dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].pen.width, 1);
  EXPECT_EQ(lines[1].pen.width, 2);  // the current row
  EXPECT_EQ(lines[2].pen.color, RGB(204, 204, 204));  // switched off
  CDPoint top = p.GetTopPoint(0), bottom = p.GetHokyozaiPtr(0)->GetBottomPoint();
  EXPECT_EQ(lines[0].pts[0], view.LPtoDP(&top));
  EXPECT_EQ(lines[0].pts[1], view.LPtoDP(&bottom));
  const auto texts = dc.OpsOf(DrawOp::Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, CString("1"));
  EXPECT_EQ(texts[2].text, CString("3"));
  EXPECT_EQ(texts[0].pts[0], view.LPtoDP(&bottom));
  EXPECT_EQ(texts[0].color, RGB(0, 0, 0));
  EXPECT_EQ(texts[2].color, RGB(204, 204, 204));
  EXPECT_EQ(texts[0].font.faceName, CString("ＭＳ ゴシック"));
  EXPECT_EQ(texts[0].font.height, 12);
  EXPECT_EQ(texts[0].bkMode, TRANSPARENT);

  // A staggered arrangement draws every other row dotted; without numbers
  // no text.
  dc.Clear();
  p.SetCurSel(-1);
  p.GetHokyozaiPtr(2)->SetUse2(1);
  c->GetStg2EnginePtr()->HaitiKousei = 1;
  p.Draw(&view, c, false, false);
  const auto again = dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[1].pen.style, PS_DOT);
  EXPECT_EQ(again[0].pen.style, PS_SOLID);
  EXPECT_EQ(again[2].pen.style, PS_SOLID);
  EXPECT_TRUE(dc.OpsOf(DrawOp::Kind::Text).empty());
  EXPECT_TRUE(ui->Shown().empty());
}
