// Drawing a member row on the recording device context, its pen, the head
// plate outline, the slope inclination at the head, the report lines of its
// strata and the option records of the facing figures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/reinforcement/hokyozai_option.h"
#include "core/stages/hokyo_area.h"
#include "platform/core/arrays.h"
#include "platform/core/gdi.h"
#include "platform/core/recording_dc.h"
#include "tests/core/reinforcement/row_case_fixture.h"
#include "tests/support/view_fixture.h"

using namespace rowfix;

TEST(HokyozaiDraw, PenByUseAndSpacing) {
  struct Case {
    const char* what;
    int method, rule, use, use2;
    double spacing;
    bool bold, dotted;
    LOGPEN pen;
  };
  const Case cases[] = {
      {"switched off", 0, 0, 1, 0, 1.5, true, true, {PS_SOLID, 2, RGB(204, 204, 204)}},
      {"out of the trial", 0, 0, 0, 1, 1.5, true, false, {PS_DOT, 1, RGB(160, 160, 160)}},
      {"plain", 0, 0, 1, 1, 1.5, false, false, {PS_SOLID, 1, RGB(0, 0, 0)}},
      {"bold", 0, 0, 1, 1, 1.5, true, false, {PS_SOLID, 2, RGB(0, 0, 0)}},
      {"dotted", 0, 0, 1, 1, 1.5, true, true, {PS_DOT, 0, RGB(0, 0, 0)}},
      {"SERAC 1.80 m", 3, 0, 1, 1, 1.8, false, false, {PS_SOLID, 1, RGB(0, 0, 192)}},
      {"SERAC 0.90 m", 3, 0, 1, 1, 0.9, false, true, {PS_DOT, 0, RGB(0, 160, 96)}},
      {"SERAC other spacing", 3, 0, 1, 1, 1.2, false, false, {PS_SOLID, 1, RGB(128, 128, 0)}},
      {"SERAC arbitrary panel", 3, 4, 1, 1, 1.8, false, false, {PS_SOLID, 1, RGB(128, 128, 0)}},
  };
  for (const Case& k : cases) {
    RowCase rc;
    rc.c->SetKohoType(k.method);
    rc.c->GetStg2EnginePtr()->GetIncident()->SeracRule = k.rule;
    CHokyozai r;
    r.SetUse(k.use);
    r.SetUse2(k.use2);
    r.SetSuiheiKankaku(k.spacing);
    CPen pen;
    r.SetHokyozaiPen(&pen, k.bold, k.dotted, rc.c.get());
    EXPECT_EQ(pen.GetLogPen(), k.pen) << k.what;
  }
  // Without a case the SERAC colours cannot be told: black.
  CHokyozai r;
  r.SetSuiheiKankaku(1.8);
  CPen pen;
  r.SetHokyozaiPen(&pen, false, false, nullptr);
  EXPECT_EQ(pen.GetLogPen().color, RGB(0, 0, 0));
}

TEST(HokyozaiDraw, AxisOfTheRowOnTheDeviceContext) {
  RowCase rc;
  auto r = rc.Row();
  CRecordingDC dc;
  ViewInf view = testutil::MakeTestView(&dc, 0, 20, 20, 0, 400, 400);
  r->DrawLine(&view, rc.c.get(), true, false, false);
  r->DrawLine(&view, rc.c.get(), false, true, true);
  const auto lines = dc.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  // The head (12, 8) and the bottom (4, 2) in device units, 20 per metre
  // with y downwards.
  const CDPoint head(12, 8), bottom(4, 2);
  EXPECT_EQ(lines[0].pts[0], view.LPtoDP(&head));
  EXPECT_EQ(lines[0].pts[1], view.LPtoDP(&bottom));
  EXPECT_EQ(lines[0].pen, (LOGPEN{PS_SOLID, 2, RGB(0, 0, 0)}));
  // Extended: from the outer tip, 0.15 beyond the head (extra 0.1, plate 0.05).
  const CDPoint tip = Along(-0.15);
  EXPECT_EQ(lines[1].pts[0], view.LPtoDP(&tip));
  EXPECT_EQ(lines[1].pen, (LOGPEN{PS_DOT, 0, RGB(0, 0, 0)}));
  // The pen selected before is back.
  EXPECT_EQ(dc.GetCurrentPenInfo(), LOGPEN{});
  // A row without points draws nothing.
  CHokyozai empty;
  empty.DrawLine(&view, rc.c.get(), false, false, false);
  EXPECT_EQ(dc.OpsOf(DrawOp::Kind::Line).size(), 2u);
}

TEST(HokyozaiDraw, HeadPlateOutline) {
  RowCase rc;
  auto r = rc.Row();
  // The face at H falls along (1, -1)/√2, so t = -45° and the outward
  // normal n = +45°: out[0] = H + 0.5·(0.7071, -0.7071), out[3] = H - the
  // same, out[1] and out[2] 0.2 outwards, out[5] and out[6] 0.3 outwards.
  CDPoint out[7];
  r->GetHanPoint(rc.Planned(), out, 0.2, 1.0, nullptr, 0.3);
  const double h = 0.5 / std::sqrt(2.0), t = 0.2 / std::sqrt(2.0), t2 = 0.3 / std::sqrt(2.0);
  ExpectPoint(out[0], 12 + h, 8 - h);
  ExpectPoint(out[3], 12 - h, 8 + h);
  ExpectPoint(out[1], 12 + h + t, 8 - h + t);
  ExpectPoint(out[2], 12 - h + t, 8 + h + t);
  ExpectPoint(out[4], 12 + h, 8 - h);
  ExpectPoint(out[5], 12 + h + t2, 8 - h + t2);
  ExpectPoint(out[6], 12 - h + t2, 8 + h + t2);

  // Without a second thickness the last two stay invalid; without width or
  // thickness only the direction is looked at; without a ground nothing.
  r->GetHanPoint(rc.Planned(), out, 0.2, 1.0, nullptr, NO_VALUE);
  EXPECT_TRUE(out[4].IsValidPoint());
  EXPECT_FALSE(out[5].IsValidPoint());
  r->GetHanPoint(rc.Planned(), out, NO_VALUE, 1.0, nullptr, 0.3);
  for (const CDPoint& p : out) EXPECT_FALSE(p.IsValidPoint());
  r->GetHanPoint(nullptr, out, 0.2, 1.0, nullptr, 0.3);
  for (const CDPoint& p : out) EXPECT_FALSE(p.IsValidPoint());

  // A vertical face at x = 10, the member going down to the left (its
  // direction below -90°): t = -90°, the plate stands out to +x.
  CShape wall;
  SetPoints(&wall, {{0, 10}, {10, 10}, {10, 0}, {30, 0}});
  CHokyozai w;
  w.SetTopBottom(CDPoint(10, 5), CDPoint(5, 2));
  w.GetHanPoint(&wall, out, 0.2, 1.0, nullptr, NO_VALUE);
  ExpectPoint(out[0], 10, 4.5);
  ExpectPoint(out[3], 10, 5.5);
  ExpectPoint(out[1], 10.2, 4.5);
  ExpectPoint(out[2], 10.2, 5.5);
}

TEST(HokyozaiDraw, SlopeInclinationUnderTheHead) {
  struct Case {
    const char* what;
    CDPoint upper, lower;
    int lineType;
    CDPoint head;
    double angle;
  };
  const double quarter = HALF_TURN / 4;
  const Case cases[] = {
      // The face (10, 10)-(20, 0) falls at 45°.
      {"straight face", CDPoint(10, 10), CDPoint(20, 0), CHokyoArea::LINE_STRAIGHT, CDPoint(12, 8), quarter},
      // The ground segment at the head, not the area's chord (10,10)-(30,0).
      {"face along the ground", CDPoint(10, 10), CDPoint(30, 0), CHokyoArea::LINE_GROUND, CDPoint(12, 8), quarter},
      {"straight chord", CDPoint(10, 10), CDPoint(30, 0), CHokyoArea::LINE_STRAIGHT, CDPoint(12, 8),
       std::atan(0.5)},
      {"head beyond the area", CDPoint(10, 10), CDPoint(12, 8), CHokyoArea::LINE_STRAIGHT, CDPoint(14, 6), NO_VALUE},
      {"area without points", CDPoint(), CDPoint(), CHokyoArea::LINE_STRAIGHT, CDPoint(12, 8), NO_VALUE},
  };
  for (const Case& k : cases) {
    RowCase rc;
    CHokyoArea* area = rc.c->GetStg2EnginePtr()->GetAreaPtrFromID(2);
    area->UpperPt = k.upper;
    area->LowerPt = k.lower;
    area->LineType = k.lineType;
    CHokyozai r;
    r.SetTopBottom(k.head, CDPoint(4, 2));
    const double got = r.Calc_SyamenKoubai(rc.c.get());
    if (k.angle == NO_VALUE)
      EXPECT_EQ(got, NO_VALUE) << k.what;
    else
      EXPECT_NEAR(got, k.angle, 1e-10) << k.what;  // the program's π is 2e-11 off
  }
}

TEST(HokyozaiDraw, StratumLinesOfTheReport) {
  RowCase rc;
  auto r = rc.Row();
  CCase* c = rc.c.get();
  CStringArray lines1, lines2;
  // L1 side: 表土 5 m and 基盤 2 m ("%-10s" pads 表土, four bytes in
  // Shift-JIS, with six blanks); Pm1 = L × tca, Pm2 = L × tpa.
  r->GetStringTisoProperty(false, 0, 0, 0, c, &lines1, &lines2);
  ASSERT_EQ(lines1.GetSize(), 2);
  EXPECT_EQ(lines1[0], CString("・表土      , La= 5.000, τp=0.100"));
  EXPECT_EQ(lines2[0], CString("Pm1= 578.055, Pm2=  51.050"));
  EXPECT_EQ(lines1[1], CString("・基盤      , La= 2.000, τp=0.400"));
  EXPECT_EQ(lines2[1], CString("Pm1= 231.222, Pm2=  81.682"));
  // L2 side, tpa only: 基盤 3 m.
  r->GetStringTisoProperty(true, 0, 0, 1, c, &lines1, &lines2);
  ASSERT_EQ(lines1.GetSize(), 1);
  EXPECT_EQ(lines1[0], CString("・基盤      , L= 3.000, τp=0.400"));
  EXPECT_EQ(lines2[0], CString(" 122.523"));
  // Type 2: the bare length and a blank.
  r->GetStringTisoProperty(true, 0, 0, 2, c, &lines1, &lines2);
  EXPECT_EQ(lines1[0], CString(" 3.000"));
  EXPECT_EQ(lines2[0], CString(" "));

  double tauP = 0;
  int count = 0;
  EXPECT_FALSE(r->IsTisoSingle(false, 0, tauP, count));
  EXPECT_EQ(count, 2);
  EXPECT_DOUBLE_EQ(tauP, 0.1);
  EXPECT_TRUE(r->IsTisoSingle(true, 0, tauP, count));
  EXPECT_EQ(count, 1);
  EXPECT_DOUBLE_EQ(tauP, 0.4);
  EXPECT_FALSE(r->IsTisoSingle(true, 4, tauP, count));
  EXPECT_EQ(tauP, NO_VALUE);
}

TEST(HokyozaiDraw, OptionRecordsAreOwnedByTheirList) {
  CHokyozaiOption o;
  EXPECT_EQ(o.m_nKind, 0);
  EXPECT_FALSE(o.m_pt1.IsValidPoint());
  EXPECT_EQ(o.m_dWidth2, NO_VALUE);
  o.m_nKind = 3;
  o.m_pt2 = CDPoint(1, 2);
  o.m_dWidth1 = 0.5;
  CHokyozaiOption copy;
  copy = o;
  EXPECT_EQ(copy.m_nKind, 3);
  EXPECT_EQ(copy.m_pt2, CDPoint(1, 2));
  EXPECT_EQ(copy.m_dWidth1, 0.5);
  CHokyozaiOptionArray list;
  list.Add(new CHokyozaiOption(o));
  list.Add(new CHokyozaiOption);
  list.Init();
  EXPECT_EQ(list.GetSize(), 0);
  list.Add(new CHokyozaiOption);  // deleted with the list
}
