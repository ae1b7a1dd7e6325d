// The print and Word selection dialogs: tabs and pages of each method, the
// enabling rules of the pages, the empty selection, the header options and
// the settings the choice leaves in the stage manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/dialog_template.h"
#include "stage/controller/stage_manage.h"
#include "stage/output/insatu_dlg.h"
#include "stage/output/print_pages.h"
#include "tests/core/reinforcement/faced_slope.h"
#include "tests/stage/conditions/condition_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {
using D = CInsatuDlg;
using M = CStageManage;
using P = CInsatuPageDlg;
const char* const kNothing = "印刷項目が選択されていません。";

struct Fixture {
  cond_test::Env env;
  slope_test::SlopeCase slope{slope_test::Straight()};
  CStageManage manage;
  // (stage, item) pairs that cannot print; everything else can.
  std::set<std::pair<int, int>> closed;
  Fixture() {
    M::ResetPrintSettings();
    manage.SetCasePtr(slope.get());
    P::SetPrintableQuery([this](int s, int i) { return closed.count({s, i}) == 0; });
  }
  ~Fixture() {
    P::SetPrintableQuery({});
    M::ResetPrintSettings();
  }
  int Count(const char* text) {
    int n = 0;
    for (const auto& b : env.ui->Shown()) n += b.text == text ? 1 : 0;
    return n;
  }
  void Steps(int n) {
    CStg4Engine* e = slope->GetStg4EnginePtr();
    for (int i = 0; i < n; ++i) e->AddDanInfo(e->GetCurSyousa(), new CStg4DanInfo());
  }
};

DialogDriver Page(DialogDriver& d, int i) { return DialogDriver(*static_cast<D&>(d.Dialog()).GetPage(i)); }

TEST(InsatuDlg, TabsOfTheMethodAndTheSelectedStage) {
  struct Case {
    int koho, stage, tabs, tab, printed;
  };
  // Type 6 has two tabs: stages 2-4 open on the second, which prints stage 2.
  const Case cases[] = {{1, 3, 5, 3, 3}, {1, 0, 5, 0, 0}, {6, 3, 2, 1, 2}, {6, 0, 2, 0, 1}, {6, 1, 2, 0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "type " << k.koho << " stage " << k.stage);
    Fixture t;
    t.slope->SetKohoType(k.koho);
    t.manage.SetStage(k.stage);
    M::SetPrnForm(0, 0, 1);
    for (int s = 1; s <= 4; ++s) M::SetPrnForm(s, 0, 1);
    M::SetPrnForm(2, 18, 1);
    t.env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Dialog().Item<CTabCtrl>(D::IDC_TAB)->GetItemCount(), k.tabs);
      EXPECT_EQ(d.Selection(D::IDC_TAB), k.tab);
      auto& dlg = static_cast<D&>(d.Dialog());
      for (int i = 0; i < D::kPages; ++i) EXPECT_EQ(dlg.GetPage(i)->IsWindowVisible() != 0, i == k.tab) << i;
      d.OK();
    });
    EXPECT_EQ(t.manage.ShowPrintDlg(0), 1);
    EXPECT_EQ(M::GetPrnStage(), k.printed);
    EXPECT_FALSE(M::IsPrintToWord());
    EXPECT_EQ(t.manage.GetStage(), k.stage);  // the current stage comes back
  }
}

TEST(InsatuDlg, NothingChosenIsRefusedAndTheDialogStays) {
  Fixture t;
  t.slope->SetKohoType(1);
  t.manage.SetStage(3);
  t.env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    d.OK();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(t.Count(kNothing), 1);
    // A checked box whose chapter cannot print does not count either.
    t.closed = {{3, 0}};
    DialogDriver page = Page(d, 3);
    t.closed.clear();
    EXPECT_TRUE(page.Click(11330));
    t.closed = {{3, 0}};
    d.OK();
    EXPECT_EQ(t.Count(kNothing), 2);
    t.closed.clear();
    d.OK();
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(t.manage.ShowPrintDlg(1), 1);
  EXPECT_EQ(M::GetPrnStage(), 3);
  EXPECT_EQ(M::GetPrnForm(3, 0), 1);
}

TEST(InsatuDlg, TicksSurviveAVisitToTheReportTab) {
  Fixture t;
  t.slope->SetKohoType(1);
  t.manage.SetStage(1);
  t.env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    DialogDriver first = Page(d, 1);
    ASSERT_TRUE(first.Click(11331));  // "表紙"
    ASSERT_TRUE(d.Select(D::IDC_TAB, 0));
    EXPECT_TRUE(Page(d, 0).Dialog().IsWindowVisible());
    EXPECT_FALSE(first.Dialog().IsWindowVisible());
    ASSERT_TRUE(d.Select(D::IDC_TAB, 1));
    EXPECT_TRUE(first.Dialog().IsWindowVisible());
    EXPECT_EQ(first.Check(11331), 1);
    d.OK();
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(t.manage.ShowPrintDlg(0), 1);
  EXPECT_EQ(t.Count(kNothing), 0);
  EXPECT_EQ(M::GetPrnStage(), 1);
}

TEST(InsatuDlg, NonFramePageClearsTheFramedChoiceOfStage2) {
  Fixture t;
  t.slope->SetKohoType(6);
  t.manage.SetStage(2);
  for (int item = 0; item <= 20; ++item) M::SetPrnForm(2, item, 1);
  M::SetPrnForm(3, 5, 1);
  M::SetPrnForm(0, 1, 1);
  t.env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    DialogDriver nnf = Page(d, 1);
    EXPECT_EQ(nnf.Dialog().GetTemplateId(), static_cast<UINT>(CInsatuPage2NnfDlg::IDD));
    EXPECT_EQ(nnf.Text(P::IDC_HEADING), "補強材の配置 (ノンフレーム工法)");
    EXPECT_TRUE(nnf.Visible(P::IDC_NOTE));
    nnf.Click(11332);  // off: item 10
    d.OK();
  });
  EXPECT_EQ(t.manage.ShowPrintDlg(0), 1);
  EXPECT_EQ(M::GetPrnStage(), 2);
  // 18, 2 and 13 as loaded, 10 turned off, the framed items cleared, 20 kept.
  for (int item = 0; item <= 20; ++item)
    EXPECT_EQ(M::GetPrnForm(2, item), (item == 18 || item == 2 || item == 13 || item == 20) ? 1 : 0) << item;
  // The pages without a tab save what they loaded.
  EXPECT_EQ(M::GetPrnForm(3, 5), 1);
  EXPECT_EQ(M::GetPrnForm(0, 1), 1);
}

// The enabling rules of the pages, one case per rule: the controls a click
// or a printable answer opens and closes.
TEST(InsatuPages, EnablingRules) {
  struct Case {
    const char* name;
    bool word;
    int koho, tab;
    std::set<std::pair<int, int>> closed;
    std::vector<int> clicks;  // on the page, in order
    int id;
    bool enabled;
  };
  const Case cases[] = {
      {"report: sources follow the method report", false, 1, 0, {}, {}, 11785, false},
      {"report: sources open with it", false, 1, 0, {}, {11314}, 11785, true},
      {"report: method 9 keeps the facing source shut", false, 9, 0, {}, {11314}, 11282, false},
      {"report: member row needs 指定", false, 1, 0, {}, {11314}, P::IDC_ZAI, false},
      {"report: member row with 指定", false, 1, 0, {}, {11314, P::IDC_SITEI}, P::IDC_ZAI, true},
      {"report: software needs its own answer", false, 1, 0, {{0, 2}}, {11314}, 11316, false},
      {"report: contents need the report printable", false, 1, 0, {{0, 0}}, {}, 11458, false},
      {"stage 1: group shut when the item cannot print", false, 1, 1, {{1, 6}}, {}, 11950, false},
      {"stage 1: box shut when its item cannot print", false, 1, 1, {{1, 14}}, {}, 11324, false},
      {"stage 2: cost needs the list", false, 1, 2, {}, {}, 11335, false},
      {"stage 2: cost with the list", false, 1, 2, {}, {11324}, 11335, true},
      {"stage 2: cost needs item 13", false, 1, 2, {{2, 13}}, {11324}, 11335, false},
      {"stage 2: 指定 needs 抵抗力の算出", false, 1, 2, {}, {}, P::IDC_SITEI, false},
      {"stage 2: 指定 with it", false, 1, 2, {}, {11330}, P::IDC_SITEI, true},
      {"stage 2: facing group follows item 14", false, 1, 2, {{2, 14}}, {}, 11958, false},
      {"stage 3: 指定 needs 抵抗力の算出", false, 1, 3, {}, {11333}, P::IDC_SITEI, true},
      {"stage 3: 抵抗力の算出 follows item 3", false, 1, 3, {{3, 3}}, {}, 11333, false},
      {"stage 3: groups follow item 7", false, 1, 3, {{3, 7}}, {}, 11953, false},
      {"stage 4: range shut without 掘削図", false, 1, 4, {}, {}, 12047, false},
      {"stage 4: range with 掘削図", false, 1, 4, {}, {11350}, 12048, true},
      {"stage 4: 掘削図 follows item 9", false, 1, 4, {{4, 9}}, {}, 11350, false},
      {"word 2: facings shut for members", true, 1, 2, {}, {}, 11336, false},
      {"word 2: facings open for slope-face works", true, 1, 2, {}, {P::IDC_OUT_HAN}, 11337, true},
      {"word 2: members shut for slope-face works", true, 1, 2, {}, {P::IDC_OUT_HAN}, 11322, false},
      {"word 2: 指定 shut for slope-face works", true, 1, 2, {}, {11330, P::IDC_OUT_HAN}, P::IDC_SITEI, false},
      {"word 3: slips open with their output", true, 1, 3, {}, {P::IDC_OUT_ARC}, 11354, true},
      {"word 3: members shut with the slips", true, 1, 3, {}, {P::IDC_OUT_ARC}, 11330, false},
      {"word 3: facings shut with the slips", true, 1, 3, {}, {P::IDC_OUT_ARC}, 11340, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fixture t;
    t.slope->SetKohoType(k.koho);
    t.manage.SetStage(k.tab);
    t.closed = k.closed;
    t.env.desk->ScriptDialog(0, [&](DialogDriver& d) {
      DialogDriver page = Page(d, k.tab);
      for (int id : k.clicks) EXPECT_TRUE(page.Click(id)) << id;
      EXPECT_EQ(page.Dialog().GetDlgItem(k.id)->IsWindowEnabled() != 0, k.enabled);
      d.Cancel();
    });
    if (k.word) t.manage.ShowWordDlg();
    else t.manage.ShowPrintDlg(0);
  }
}

TEST(InsatuDlg, HeaderOptionsAndTheModel) {
  Fixture t;
  t.slope->SetKohoType(1);
  t.slope->SetQuake(1);
  t.manage.SetStage(0);
  M::SetCommonPrnFlag(2, 1);
  t.env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    EXPECT_EQ(d.Dialog().GetWindowText(), "印刷プレビュー");
    // The report tab: the name checks and the model are shut, the checks keep their values.
    EXPECT_FALSE(d.Enabled(D::IDC_CASE_NAME));
    EXPECT_EQ(d.Check(D::IDC_CASE_NAME), 1);
    EXPECT_FALSE(d.Enabled(D::IDC_MODEL));
    EXPECT_TRUE(d.Enabled(D::IDC_PAGE_NO));
    d.Select(D::IDC_TAB, 2);
    EXPECT_TRUE(d.Enabled(D::IDC_CASE_NAME));
    EXPECT_TRUE(d.Enabled(D::IDC_MODEL));
    d.Select(D::IDC_TAB, 4);
    EXPECT_FALSE(d.Enabled(D::IDC_MODEL));
    d.Select(D::IDC_TAB, 1);
    // A click writes the header at once.
    d.Click(D::IDC_PAGE_NO);
    d.Click(D::IDC_MODEL_QUAKE);
    EXPECT_EQ(M::GetCommonPrnFlag(1), 1);
    EXPECT_EQ(M::GetCommonPrnFlag(4), 1);
    // A refused OK keeps the page settings it saved; Cancel restores only the header.
    Page(d, 1).Click(11331);
    t.closed = {{1, 11}};
    d.OK();
    d.Cancel();
  });
  EXPECT_EQ(t.manage.ShowPrintDlg(1), 0);
  EXPECT_EQ(M::GetCommonPrnFlag(1), 0);
  EXPECT_EQ(M::GetCommonPrnFlag(2), 1);
  EXPECT_EQ(M::GetCommonPrnFlag(4), 2);
  EXPECT_EQ(M::GetPrnForm(1, 11), 1);
  EXPECT_EQ(M::GetPrnStage(), -1);

  // No earthquake check, or a temporary-condition case: the model stays shut.
  for (int kasetu : {0, 1}) {
    Fixture u;
    u.slope->SetKohoType(1);
    u.slope->SetQuake(kasetu);
    u.slope->SetModel(kasetu);
    u.manage.SetStage(2);
    u.env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
      EXPECT_FALSE(d.Enabled(D::IDC_MODEL_BOTH));
      d.Cancel();
    });
    u.manage.ShowPrintDlg(0);
  }
}

TEST(InsatuPages, ExcavationRange) {
  // Stored third to fourth step with only two steps: the whole range.
  Fixture t;
  t.slope->SetKohoType(1);
  t.Steps(2);
  t.manage.SetStage(4);
  M::SetPrnStartID(2);
  M::SetPrnEndID(3);
  t.env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    DialogDriver p = Page(d, 4);
    EXPECT_EQ(p.Selection(12047), 0);
    EXPECT_EQ(p.Selection(12048), 1);
    EXPECT_EQ(p.Text(12048), "施工Step 2");
    d.Cancel();
  });
  t.manage.ShowPrintDlg(0);

  // Fifth step as start and second as end: stored in order, zero-based.
  Fixture u;
  u.slope->SetKohoType(1);
  u.Steps(6);
  u.manage.SetStage(4);
  u.env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    DialogDriver p = Page(d, 4);
    p.Click(11350);
    p.Select(12047, 4);
    p.Select(12048, 1);
    d.OK();
  });
  EXPECT_EQ(u.manage.ShowPrintDlg(0), 1);
  EXPECT_EQ(M::GetPrnStartID(), 1);
  EXPECT_EQ(M::GetPrnEndID(), 4);
}

TEST(WordDlg, FortyFiguresAtOnce) {
  // Steps 1-41 warn; 1-40 do not. The selection is accepted either way.
  for (int last : {40, 41}) {
    SCOPED_TRACE(last);
    Fixture t;
    t.slope->SetKohoType(1);
    t.Steps(41);
    t.manage.SetStage(4);
    t.env.desk->ScriptDialog(CWordDlg::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Text(IDOK), "Word出力");
      EXPECT_EQ(d.Dialog().GetDlgItem(D::IDC_CASE_NAME), nullptr);
      DialogDriver p = Page(d, 4);
      p.Click(11350);
      p.Select(12047, 0);
      p.Select(12048, last - 1);
      d.OK();
    });
    EXPECT_EQ(t.manage.ShowWordDlg(), 1);
    EXPECT_TRUE(M::IsPrintToWord());
    EXPECT_EQ(t.Count("一度にWord出力できる掘削図は40面(ステップ)までです。"), last > 40 ? 1 : 0);
  }
}

TEST(WordDlg, OutputChoiceDecidesWhatCounts) {
  Fixture t;
  t.slope->SetKohoType(1);
  t.manage.SetStage(2);
  M::SetPrnForm(2, 0, 1);  // a member item, chosen before
  M::SetPrnForm(2, 20, 1);
  t.env.desk->ScriptDialog(CWordDlg::IDD, [&](DialogDriver& d) {
    DialogDriver p = Page(d, 2);
    EXPECT_EQ(p.Text(11957), "補強土工");
    p.Click(P::IDC_OUT_HAN);
    d.OK();  // member items do not count for slope-face works
    EXPECT_EQ(t.Count(kNothing), 1);
    p.Click(P::IDC_ALL_ON);
    EXPECT_EQ(p.Check(P::IDC_SITEI), 0);  // 全ON leaves 指定 on the Word page
    d.OK();
  });
  EXPECT_EQ(t.manage.ShowWordDlg(), 1);
  EXPECT_EQ(M::GetPrnWordBoltHan(0), 1);
  EXPECT_EQ(M::GetPrnForm(2, 15), 1);
  EXPECT_EQ(M::GetPrnForm(2, 20), 1);  // the hidden days option is not the Word page's

  // The choice is the print dialog's starting point, the output choice aside.
  t.env.desk->ScriptDialog(D::IDD, [&](DialogDriver& d) {
    DialogDriver p = Page(d, 2);
    EXPECT_EQ(p.Check(11337), 1);
    EXPECT_EQ(p.Dialog().GetDlgItem(P::IDC_OUT_HAN), nullptr);
    d.Cancel();
  });
  EXPECT_EQ(t.manage.ShowPrintDlg(0), 0);
}
}  // namespace

namespace {
// OK of a stage-2 print with the facing report chosen, for the method whose
// facings are checked when the report is made (type 3): the facing check of
// the stage-2 arrangement runs and its first result is the one printed. The
// frame's load from the largest head force, by hand: w = Td / 3.7 =
// 44.924 / 3.7 = 12.14 kN/m. Started from a stage dialog nothing runs.
TEST(InsatuDlg, OkChecksTheFacingsTheReportPrints) {
  for (bool fromDialog : {false, true}) {
    SCOPED_TRACE(fromDialog);
    cond_test::Env env;
    M::ResetPrintSettings();
    faced::FacedSlope s;
    CCase* c = s.get();
    c->SetKohoType(3);
    s.p->SetTateKankaku(2.0);
    s.p->SetDansuu(3);
    s.p->SetHanResultInfo(c, 0);
    CHanResultWaku* frame = s.AddFrame(0);
    frame->m_MV.m_dW[0] = 0.0;
    CHanResultArray* first = s.p->GetHanResultArray(0);
    first->m_nSelect = -1;
    CHokyoPattern* pattern = s.p.get();
    c->SetHkPattern(s.p.release(), true);
    ASSERT_EQ(c->GetHkPattern(2), pattern);
    CStageManage manage;
    manage.SetCasePtr(c);
    manage.SetStage(2);
    P::SetPrintableQuery([](int, int) { return true; });
    M::SetPrnForm(2, 15, 1);
    M::SetPrintFromDlg(fromDialog ? 1 : 0);
    env.desk->ScriptDialog(D::IDD, [](DialogDriver& d) { d.OK(); });
    EXPECT_EQ(manage.ShowPrintDlg(0), 1);
    EXPECT_EQ(M::GetPrnStage(), 2);
    if (fromDialog) {
      EXPECT_EQ(frame->m_MV.m_dW[0], 0.0);
      EXPECT_EQ(first->m_nSelect, -1);
    } else {
      EXPECT_DOUBLE_EQ(frame->m_MV.m_dW[0], 12.14);
      EXPECT_EQ(first->m_nSelect, 0);
    }
    M::SetPrintFromDlg(0);
    P::SetPrintableQuery({});
    M::ResetPrintSettings();
  }
}

// A back-analysis of the specified slip without its assumed safety factor:
// the warning shows when the dialog opens, and the dialog still works.
TEST(InsatuDlg, MissingAssumedSafetyFactorWarnsButOpens) {
  for (bool given : {false, true}) {
    SCOPED_TRACE(given);
    Fixture t;
    CStg1Engine* e = t.slope->GetStg1EnginePtr();
    e->Repeat = 0;
    e->InpKaiseki = 0;
    e->GyakuType = 1;
    e->SiteiFs0 = given ? 1.2 : NO_VALUE;
    auto* slip = dynamic_cast<CSpSuberi*>(t.slope->GetActiveShape(SHAPE_SLIP));
    ASSERT_NE(slip, nullptr);
    slip->SetStrengthType(0, STRENGTH_BACK);
    ASSERT_TRUE(t.slope->IsIncludeRev());
    M::SetPrnForm(1, 0, 1);
    t.manage.SetStage(1);
    t.env.desk->ScriptDialog(D::IDD, [](DialogDriver& d) { d.OK(); });
    EXPECT_EQ(t.manage.ShowPrintDlg(0), 1);
    EXPECT_EQ(t.Count("指定すべり逆算の仮定安全率が入力されてませんので計算書が出力できません。\n仮定安全率を入力してください。"),
              given ? 0 : 1);
  }
}
}  // namespace

// The note at a page's foot ("カーソル行が印刷されます。" and the like) stands
// below every row of its page, group frames included, and within the page;
// the longest pages (the stage-1 page, the Word page of stage 3) once drew it
// over their last group's frame.
TEST(InsatuPageLayout, TheNoteStandsBelowTheRowsAndWithinThePage) {
  constexpr int kNote = 1055;
  for (UINT id : {11108u, 11476u, 11109u, 11481u, 11110u, 11475u, 11259u, 11478u, 11111u, 11479u, 11112u, 11480u}) {
    SCOPED_TRACE(id);
    const DialogTemplate* t = plat::FindDialogTemplate(id);
    ASSERT_NE(t, nullptr);
    int rowsEnd = 0, noteTop = -1, noteEnd = 0;
    for (const ControlItem& c : t->controls) {
      const bool list = c.kind == CtlKind::ComboList;
      const int bottom = c.y + (list ? 12 : c.cy);
      if (c.id == kNote) {
        noteTop = c.y;
        noteEnd = bottom;
      } else {
        rowsEnd = std::max(rowsEnd, bottom);
      }
    }
    EXPECT_LE(rowsEnd, t->cy);
    if (noteTop < 0) continue;
    EXPECT_GE(noteTop, rowsEnd);
    EXPECT_LE(noteEnd, t->cy);
  }
}

}  // namespace TALUSK_UNITY_ID
