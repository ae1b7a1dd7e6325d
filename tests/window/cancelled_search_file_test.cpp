// A stage-1 search cancelled part way keeps its mark
// "※計算中断：途中までの結果" through a save and a reopen: the project file
// does not store the mark, and the reader finds it again where what was
// stored shows it. With
// the half-pitch grid around the least Fs asked for, a whole search always
// stores that grid as a child search and a search cancelled in its first
// grid stores none. The result list, the view, the printed and the Word
// report of the reopened search say what they said before the save; a whole
// search reopened says nothing of the kind.
#include <string>

#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/stability/arc_set.h"
#include "core/stability/rep_engine.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/recording_dc.h"
#include "platform/core/ui.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/support/second_case_fixture.h"
#include "tests/support/view_fixture.h"

namespace {

using L = CStage1_EnkoKekkaDlg;

const char* const kMark = "※計算中断：途中までの結果";

class CancelledSearchFile : public shelltest::SecondCaseFixture {
 protected:
  CRepEngine* Engine() { return c_->GetStg1RepEng(); }
  // The search run from 計算結果一覧, cancelled after `centres` centres
  // (0: not cancelled), every question answered Yes; the mark beside the
  // counts.
  std::string Search(int centres) {
    ui_->SetAnswerer([](const MessageBoxCall& m) { return (m.type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK; });
    std::string mark;
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
      if (centres > 0) ui_->ScriptProgressCancel(1 + centres);
      d.Click(L::IDC_RUN);
      ui_->ScriptProgressCancel(0);
      mark = d.Text(L::IDC_INTERRUPTED).GetString();
      d.Click(L::IDC_CLOSE);
    });
    Command(shell::StageCommandMenuId(1, 6));
    ui_->SetAnswerer(nullptr);
    return mark;
  }
  // The mark beside the counts of 計算結果一覧.
  std::string ListMark() {
    std::string mark;
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& d) {
      mark = d.Text(L::IDC_INTERRUPTED).GetString();
      d.Click(L::IDC_CLOSE);
    });
    Command(shell::StageCommandMenuId(1, 6));
    return mark;
  }
  // How often the stage-1 drawing of the view writes the mark.
  int ViewMarks() {
    CRecordingDC dc;
    ViewInf view = testutil::MakeTestView(&dc, -5, 56, 85, -22, 1000, 700);
    c_->DrawStg1Engine(&view);
    int n = 0;
    for (const DrawOp& op : dc.Ops())
      if (op.kind == DrawOp::Kind::Text && op.text == kMark) ++n;
    return n;
  }
};

bool Has(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

TEST_F(CancelledSearchFile, TheMarkOfACancelledSearchOutlivesASave) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "whole");
    OpenSecondCase();
    Engine()->GetArcSetSelect()->m_bInnerMesh = 1;
    // Cancelled while the fourth centre is searched: three centres are done.
    EXPECT_EQ(Search(cancel ? 3 : 0), cancel ? kMark : "");
    ASSERT_EQ(Engine()->IsInterrupted(), cancel);
    ASSERT_GT(Engine()->GetTotalSize(), 0);
    const int total = Engine()->GetTotalSize();
    EXPECT_EQ(Has(Printed(1), kMark), cancel);
    SaveAndOpen(cancel ? "cancelled_search.tl13" : "whole_search.tl13");
    EXPECT_EQ(Engine()->GetTotalSize(), total);
    EXPECT_EQ(Engine()->IsInterrupted(), cancel);
    EXPECT_EQ(ListMark(), cancel ? kMark : "");
    EXPECT_EQ(ViewMarks(), cancel ? 1 : 0);
    EXPECT_EQ(Has(Printed(1), kMark), cancel);
    EXPECT_EQ(Has(WordParagraphs(1, cancel ? "cancelled_search.docx" : "whole_search.docx"), kMark), cancel);
  }
}

}  // namespace
