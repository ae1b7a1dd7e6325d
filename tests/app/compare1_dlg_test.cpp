// The Type 1 comparison: the report's pages and named cells (form by search
// kind, columns and pages of the slots, what an empty slot, a case without
// pattern and an adopted arrangement write), the pictures in the frames, and
// the dialog (combos, stage, the modified message, the preview).
#include "app/compare/compare1_dlg.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "app/case_dialogs/case_file_read.h"
#include "app/compare/compare_report.h"
#include "core/case/case.h"
#include "core/case/case_array.h"
#include "core/case/case_compare.h"
#include "core/geometry/library_globals.h"
#include "core/geometry/unit_filter.h"
#include "platform/core/cp932.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "platform/core/print_service.h"
#include "platform/core/recording_dc.h"
#include "tests/app/app_fixture.h"
#include "tests/core/reinforcement/reinforced_slope_fixture.h"

namespace {
using Cmp1 = CCaseCompareDlg;

class Compare1 : public apptest::AppTest {
 protected:
  // The example project in slot 0 (a specified-slip case without pattern,
  // named "基本案"), empty records in the other slots.
  void SetUp() override {
    AppTest::SetUp();
    StartOnExample();
    CCaseArray& cases = app_->GetCaseArray();
    for (int i = 0; i < cases.GetSize(); ++i) cases.GetCase(i)->SetRepeatCase(0);
    cases.GetCase(0)->SetName("基本案");
    Compare().Init();
    ui_->ClearShown();
    ui_->MainWindow()->ClearMessages();
  }
  CCaseCompare& Compare() { return *app_->GetCaseArray().GetCaseCompare(); }
  // Slot `slot` of the case array gets the hand-worked slope with its arrangement.
  void PutAdoptedSlope(int index) {
    reinforced::ReinforcedSlope slope;
    CHokyoPattern* p = slope.p.get();
    p->GetHokyozaiPtr(0)->GetKikakuPacPtr()->Zai.m_strName = "SD345";
    p->GetHokyozaiPtr(0)->GetKikakuPacPtr()->Kei.m_strName = "D25";
    p->GetHokyozaiPtr(2)->ResetLengthAngle(slope.get(), 1.5, 7.25, NO_VALUE, nullptr);
    slope.c->SetHkPattern(slope.p.release(), true);
    slope.c->SetName("補強案");
    case_dlg::CopyCaseInto(app_->GetCaseArray().GetCase(index), slope.get());
  }
  // Fills a job as the preview does.
  void Fill() {
    job_.BeginPrinting();
    report_ = std::make_unique<compare::CompareReport>(app_->GetCaseArray(), Compare());
    report_->Fill(job_, _GetAppPath() + "PrnFiles/");
    ASSERT_TRUE(job_.GetErrors().empty()) << job_.GetErrors()[0].c_str();
  }
  const PlacedBlock* Page(int page) {
    const PrintPage* p = job_.GetPage(page);
    return p && !p->blocks.empty() ? &p->blocks[0] : nullptr;
  }
  CString CellOn(int page, const char* base, int column) {
    return Page(page)->SlotText(compare::ReportSlot(compare::CellName(base, column)));
  }
  int Modified() {
    int n = 0;
    for (const auto& m : ui_->MainWindow()->Messages())
      if (m.message == UM_SET_MODIFIED && m.wParam == 1 && m.lParam == 0) ++n;
    return n;
  }
  CInsAll3 job_;
  std::unique_ptr<compare::CompareReport> report_;
};

TEST(CompareReportCells, NamesMapToTheFormsSlots) {
  EXPECT_EQ(compare::CellName("**判定", 2), "**判定2");
  EXPECT_EQ(compare::ReportSlot("**タイトル"), 1);
  EXPECT_EQ(compare::ReportSlot("**ケース名1"), 100);
  EXPECT_EQ(compare::ReportSlot("**判定3"), 335);
  EXPECT_EQ(compare::ReportSlot("**合計日数2"), 234);
  EXPECT_EQ(compare::ReportSlot("**判定4"), -1);
  EXPECT_EQ(compare::ReportSlot("**不明1"), -1);
  EXPECT_EQ(compare::PictureCell(3), "R4");
}

TEST_F(Compare1, NoCaseChosenStillWritesTitleLengthLabelsAndEmptyJudgements) {
  Compare().m_title = "比較";
  Fill();
  ASSERT_EQ(job_.GetPageCount(), 1);
  ASSERT_NE(Page(1), nullptr);
  EXPECT_EQ(Page(1)->name, "指定すべり");
  EXPECT_TRUE(job_.GetPage(1)->landscape);
  EXPECT_EQ(Page(1)->SlotText(1), "比較");
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(CellOn(1, "**全長名", n), "全長") << n;
    EXPECT_EQ(CellOn(1, "**判定", n), "") << n;
    EXPECT_EQ(CellOn(1, "**ケース名", n), "") << n;
  }
  EXPECT_EQ(job_.GetPage(1)->frames.size(), 3u);
}

TEST_F(Compare1, ARepeatedSearchCaseMakesEveryPageRepeatedAndSlotFourFillsPageTwo) {
  CCaseArray& cases = app_->GetCaseArray();
  case_dlg::CopyCaseInto(cases.GetCase(2), cases.GetCase(0));
  cases.GetCase(2)->SetName("繰返し");
  cases.GetCase(2)->SetRepeatCase(1);
  cases.GetCase(0)->SetHkPattern(nullptr, true);  // the first alternative undecided
  Compare().m_caseNo[0] = 0;
  Compare().m_caseNo[3] = 2;  // 第4案: column 1 of page 2
  Compare().m_mark[3] = 1;
  Fill();
  ASSERT_EQ(job_.GetPageCount(), 2);
  EXPECT_EQ(Page(1)->name, "繰返し円弧");
  EXPECT_EQ(Page(2)->name, "繰返し円弧");
  EXPECT_EQ(CellOn(1, "**ケース名", 1), "第1案　基本案");
  EXPECT_EQ(CellOn(2, "**ケース名", 1), "第4案　繰返し");
  EXPECT_EQ(CellOn(2, "**判定", 1), "○");
  EXPECT_EQ(CellOn(1, "**判定", 1), "");
  // A case without a pattern writes its label only, and no picture.
  EXPECT_EQ(CellOn(1, "**鉄筋", 1), "");
  EXPECT_EQ(CellOn(1, "**すべりA", 1), "");
  CRecordingDC dc;
  dc.SetPrinting(true);
  job_.DrawPage(&dc, 1, 1);
  const size_t before = dc.Ops().size();
  report_->DrawFigures(job_, &dc, 1);
  EXPECT_EQ(dc.Ops().size(), before);
}

TEST_F(Compare1, AnAdoptedArrangementWritesItsValuesAndItsPicture) {
  PutAdoptedSlope(5);
  Compare().m_caseNo[1] = 5;  // column 2
  Fill();
  EXPECT_EQ(CellOn(1, "**ケース名", 2), "第2案　補強案");
  EXPECT_EQ(CellOn(1, "**鉄筋", 2), "SD345、D25");
  EXPECT_EQ(CellOn(1, "**全長名", 2), "全長（最大値）");
  EXPECT_EQ(CellOn(1, "**全長", 2), "L = 7.250 (m)");
  EXPECT_EQ(CellOn(1, "**水平間隔", 2), "SH = 1.50 (m)");
  EXPECT_EQ(CellOn(1, "**すべりA", 2), "指定すべり");
  EXPECT_EQ(CellOn(1, "**すべりB", 2), "－");
  EXPECT_EQ(CellOn(1, "**補強前C", 2), "－");
  EXPECT_NE(CellOn(1, "**補強後A", 2), "－");
  // No earthquake check: the note is left as the form has it.
  EXPECT_EQ(CellOn(1, "**コメント地震", 2), "");
  // No estimate: the cost and day cells stay empty.
  EXPECT_EQ(CellOn(1, "**鉄筋金額", 2), "");
  EXPECT_EQ(CellOn(1, "**合計日数", 2), "");
  // The picture goes into frame K4 only.
  CRecordingDC dc;
  dc.SetPrinting(true);
  job_.DrawPage(&dc, 1, 1);
  const size_t before = dc.Ops().size();
  report_->DrawFigures(job_, &dc, 1);
  EXPECT_GT(dc.Ops().size(), before);
}

// A specified slip whose restraining force and safety factor before
// reinforcement were never worked out: their cells stay empty and no
// no-value number (-9e32 printed in full) is drawn on the page; with the
// earthquake check an earthquake value that is set still shows in brackets.
TEST_F(Compare1, UnsetSlipValuesLeaveTheirCellsEmpty) {
  PutAdoptedSlope(5);
  CCase* c = app_->GetCaseArray().GetCase(5);
  c->SetQuake(1);
  for (int i = 0; i < 3; ++i) {
    c->SetSiteiPr(NO_VALUE, i);
    c->SetSiteiFs(NO_VALUE, i);
  }
  c->SetSiteiFs(0.95, 1);
  Compare().m_caseNo[1] = 5;  // column 2
  Fill();
  EXPECT_EQ(CellOn(1, "**抑止力A", 2), "");
  const CString f = Format("%%.%dlf", CUnitFilter::ValidDigit(13));
  EXPECT_EQ(CellOn(1, "**補強前A", 2), "(" + Format(f.c_str(), 0.95) + ")");
  EXPECT_NE(CellOn(1, "**補強後A", 2), "");
  CRecordingDC dc;
  dc.SetPrinting(true);
  job_.DrawPage(&dc, 1, 1);
  int texts = 0;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    ++texts;
    EXPECT_EQ(op.text.Find("00000000"), -1) << op.text.str();
  }
  EXPECT_GT(texts, 10);
}

TEST_F(Compare1, DialogEditsTheRecordAndMarksModifiedOnlyAfterAChange) {
  struct Row {
    const char* what;
    std::function<void(DialogDriver&)> act;
    int messages;
  };
  const Row rows[] = {
      {"nothing", [](DialogDriver& d) { d.Escape(); }, 0},
      {"stage", [](DialogDriver& d) { d.Click(Cmp1::IDC_STAGE3), d.OK(); }, 1},
      {"case", [](DialogDriver& d) { d.Select(Cmp1::IDC_CASE5, 1), d.Escape(); }, 1},
      {"mark", [](DialogDriver& d) { d.Select(Cmp1::IDC_MARK6, 2), d.OK(); }, 1},
  };
  for (const Row& r : rows) {
    Compare().Init();
    ui_->MainWindow()->ClearMessages();
    desktop_->ScriptDialog(Cmp1::IDD, [&](DialogDriver& d) {
      EXPECT_EQ(d.Dialog().Item<CComboBox>(Cmp1::IDC_CASE6)->GetLBText(1), " 1 基本案");
      r.act(d);
    });
    ShowCompare1Dlg(&app_->GetCaseArray());
    EXPECT_EQ(Modified(), r.messages) << r.what;
  }
  EXPECT_EQ(Compare().m_mark[5], 1);  // "  ○" of the last row
}

// The picture of a repeated-search case in the dialog: the letters of its
// registered slips A, B and C (red) stand apart from each other and from
// the strata names, as texts of nominal width (half a letter height for a
// half-width letter) show them.
TEST_F(Compare1, PictureKeepsSlipLettersAndStrataNamesApart) {
  app_->GetCaseArray().GetCase(0)->SetRepeatCase(1);  // the example's search, A, B and C registered
  Compare().m_caseNo[0] = 0;
  CRecordingDC dc;
  desktop_->ScriptDialog(Cmp1::IDD, [&](DialogDriver& d) {
    DRAWITEMSTRUCT dis;
    dis.CtlID = Cmp1::IDC_FRAME1;
    dis.pDC = &dc;
    dis.rcItem = CRect(0, 0, 230, 200);
    static_cast<Cmp1&>(d.Dialog()).OnDrawItem(Cmp1::IDC_FRAME1, &dis);
    d.Escape();
  });
  ShowCompare1Dlg(&app_->GetCaseArray());
  struct Box {
    CString text;
    CRect rc;
  };
  std::vector<Box> boxes;
  int letters = 0;
  for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) {
    const bool letter = op.color == RGB(255, 0, 0);
    const bool name = op.text == "表土" || op.text == "風化砂岩" || op.text == "砂岩";
    if (!letter && !name) continue;
    letters += letter;
    const int h = std::abs(op.font.height), w = (h + 1) / 2 * SjisLength(op.text.str());
    int left = op.pts[0].x;
    if ((op.textAlign & TA_CENTER) == TA_CENTER) left -= w / 2;
    else if (op.textAlign & TA_RIGHT) left -= w;
    boxes.push_back({op.text, CRect(left, op.pts[0].y, left + w, op.pts[0].y + h)});
  }
  EXPECT_EQ(letters, 3);
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const CRect& a = boxes[i].rc;
      const CRect& b = boxes[j].rc;
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << boxes[i].text.str() << " over " << boxes[j].text.str();
    }
}

// A project whose slots hold no case (a project of one case never has its
// slots chosen) has nothing to compare: the preview says so and shows no
// empty form.
TEST_F(Compare1, PreviewWithoutACaseSaysThereIsNothingToCompare) {
  plat::ScopedHeadlessPrint print;
  CCaseArray& cases = app_->GetCaseArray();
  // A slot pointing past the project's cases holds none either.
  Compare().m_caseNo[2] = cases.GetSize();
  desktop_->ScriptDialog(Cmp1::IDD, [&](DialogDriver& d) {
    d.Click(Cmp1::IDC_PREVIEW);
    d.OK();
  });
  ShowCompare1Dlg(&cases);
  EXPECT_TRUE(print->Jobs().empty());
  ASSERT_EQ(ui_->Shown().size(), 1u);
  EXPECT_EQ(ui_->Shown()[0].text, Cmp1::kNothingToCompare);
}

TEST_F(Compare1, PreviewShowsTheFilledPages) {
  plat::ScopedHeadlessPrint print;
  Compare().m_caseNo[4] = 0;
  desktop_->ScriptDialog(Cmp1::IDD, [&](DialogDriver& d) {
    d.Click(Cmp1::IDC_PREVIEW);
    d.OK();
  });
  ShowCompare1Dlg(&app_->GetCaseArray());
  ASSERT_EQ(print->Jobs().size(), 1u);
  EXPECT_TRUE(print->Jobs()[0].preview);
  EXPECT_EQ(print->Jobs()[0].pages, 2);
  EXPECT_TRUE(ui_->Shown().empty());
}

}  // namespace
