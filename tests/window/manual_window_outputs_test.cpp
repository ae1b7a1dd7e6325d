// The outputs of the example made while the stage-4 manual window is open
// over its first case, against the same outputs made without the window.
// The window is modeless: it stays open across the stages (another case
// shown closes it), and what it sets for its own steps (the print from its
// selection, a step's ground in the case's place at stage 4) is stage 4's
// alone. Every other output reads the case as without it: the printed
// reports of stages 1-3 and of the second case (made once the window has
// closed with its case's tab), the stage-1 Word report, both comparison tables
// and the comparison's figure, the facing report and the estimate printed at
// stage 4, the facing Word report, the CAD export; the decided
// arrangement's stored safety factors stay as they were, and a save and the
// whole project's report with the window open are those after it closed.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/compare/compare1_dlg.h"
#include "app/compare/compare2_dlg.h"
#include "app/compare/compare_values.h"
#include "app/exchange/cad_export_dlg.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/ground_line.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "facing/check/han_result_array.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/dxf_file.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/grid_driver.h"
#include "platform/core/main_messages.h"
#include "platform/core/recording_dc.h"
#include "stage/construction/kussaku_dlg.h"
#include "stage/construction/manual_kekka_dlg.h"
#include "stage/construction/stage4_kekka_base.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "tests/support/package_parts.h"
#include "tests/support/print_items.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/unity_id.h"

namespace TALUSK_UNITY_ID {

namespace {

using B = CStage4KekkaBase;
using K = CStage4_KussakuDlg;
using M = CStage4_ManualKekkaDlg;

// What one output gave, by its name.
using Outputs = std::map<std::string, std::string>;

// Where two outputs part, with a little of each; empty when they are equal.
std::string Parting(const std::string& want, const std::string& got) {
  if (want == got) return std::string();
  size_t at = 0;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  const size_t from = at > 120 ? at - 120 : 0;
  return Format("%zu and %zu bytes, parting at %zu:\n--- without the window:\n", want.size(), got.size(), at).str() +
         want.substr(from, 400) + "\n--- with it:\n" + got.substr(from, 400);
}

// The states of the window the outputs are made in.
enum class Window { kEmpty, kStepShown };

class ManualWindowOutputs : public shelltest::ShellFixture, public ::testing::WithParamInterface<Window> {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    CStageManage::ResetPrintSettings();
    OpenExample();
    c_ = ActiveCase();
    ASSERT_NE(c_, nullptr);
    ASSERT_NE(c_->GetHkPattern(3), nullptr);
  }
  void TearDown() override {
    CStageManage::ResetPrintSettings();
    ShellFixture::TearDown();
  }
  CStage4* Stage4() { return dynamic_cast<CStage4*>(Manager()->GetStageObject(4)); }
  CStg4Engine* Stg4() { return c_->GetStg4EnginePtr(); }
  // The view at a stage's tab (stage 0, the whole project's, prints from
  // any).
  void Stage(int stage) {
    if (stage > 0) Command(shell::ID_SELECT_STAGE1 + static_cast<UINT>(stage - 1));
  }
  std::string Shown() {
    std::string all;
    for (const auto& m : ui_->Shown()) all += std::string(m.text.GetString()) + "\n";
    return all;
  }

  // The pages of the print a message to the main window starts, with their
  // texts; "none" when it started none.
  std::string Printed(WPARAM kind, LPARAM param) {
    const size_t before = print_->Jobs().size();
    frame_->SendMessage(UM_PRINT, kind, param);
    if (print_->Jobs().size() == before) return "none";
    const HeadlessPrint::Job& job = print_->Jobs().back();
    std::string out = Format("%d pages\n", job.pages).str();
    for (const CString& page : job.texts) out += page.str() + "\f\n";
    return out;
  }
  // The report of a stage, every item it can print ticked.
  std::string StageReport(int stage) {
    Stage(stage);
    printitems::TickEvery(*Manager(), stage);
    return Printed(0, 0);
  }
  // The Word report of a stage, every item ticked: the document's parts and
  // what the person was told.
  std::string StageWord(int stage, const std::string& file) {
    Stage(stage);
    printitems::TickEvery(*Manager(), stage);
    return Word(0, 0, file);
  }
  // The Word report a message to the main window writes: the document's
  // parts and what the person was told.
  std::string Word(WPARAM kind, LPARAM param, const std::string& file) {
    const std::string path = scratch_.File(file);
    std::filesystem::remove(path);
    desktop_->ScriptFile(path.c_str());
    ui_->ClearShown();
    frame_->SendMessage(UM_WORD, kind, param);
    if (!std::filesystem::exists(path)) return Shown() + "no document";
    return Shown() + testpkg::PackageParts(path);
  }
  // The Type 1 comparison's report in its preview.
  std::string CompareOne() {
    const size_t before = print_->Jobs().size();
    desktop_->ScriptDialog(CCaseCompareDlg::IDD, [&](DialogDriver& d) {
      d.Click(CCaseCompareDlg::IDC_PREVIEW);
      d.Cancel();
    });
    ShowCompare1Dlg(&app_->GetCaseArray());
    if (print_->Jobs().size() == before) return "none";
    std::string out;
    for (const CString& page : print_->Jobs().back().texts) out += page.str() + "\f\n";
    return out;
  }
  // The Type 2 comparison's workbook.
  std::string CompareTwo(const std::string& file) {
    const std::string path = scratch_.File(file);
    std::filesystem::remove(path);
    desktop_->ScriptFile(path.c_str());
    desktop_->ScriptDialog(CCaseCompare2Dlg::IDD, [&](DialogDriver& d) {
      d.Click(CCaseCompare2Dlg::IDC_EXCEL);
      d.Cancel();
    });
    ShowCompare2Dlg(&app_->GetCaseArray());
    return testpkg::PackageParts(path);
  }
  // The comparison's picture of the case, as both tables draw it.
  std::string CompareFigure() {
    CRecordingDC dc;
    compare::DrawCaseTo(&dc, CRect(0, 0, 2400, 1600), c_, nullptr, 20, 1, 0, true);
    std::string out;
    for (const DrawOp& op : dc.Ops()) {
      out += Format("%d", static_cast<int>(op.kind)).str();
      for (const CPoint& p : op.pts) out += Format(" %ld,%ld", static_cast<long>(p.x), static_cast<long>(p.y)).str();
      out += " " + op.text.str() + "\n";
    }
    return out;
  }
  // The CAD export's polylines.
  std::string Cad(const std::string& file) {
    const std::string path = scratch_.File(file);
    std::filesystem::remove(path);
    desktop_->ScriptFile(path.c_str());
    desktop_->ScriptDialog(CDv5ExportDlg::IDD, [&](DialogDriver& d) {
      d.Click(CDv5ExportDlg::IDC_OUTPUT);
      d.Cancel();
    });
    app_->OnCommand(ID_DV5_EXPORT);
    const auto lines = plat::ReadDxfPolylines(plat::ReadFileBytes(path.c_str()));
    if (!lines) return "unreadable";
    std::string out;
    for (const plat::DxfPolyline& l : *lines) {
      out += l.layer.str();
      for (const auto& p : l.points) out += Format(" %.4f,%.4f", p.x, p.y).str();
      out += "\n";
    }
    return out;
  }
  // The safety factors the decided arrangement keeps (normal, earthquake).
  std::string StoredFs() {
    CHokyoPattern* decided = c_->GetHkPattern(3);
    std::string out;
    for (int k = 0; k < 3; ++k) out += Format("%.6f (%.6f) ", decided->GetFs(0, k), decided->GetFs(1, k)).str();
    return out;
  }

  // Every output, the stage-4 view's first (the comparison stores the
  // factors it works out), then those of stages 1-3, then the second
  // case's report; the first case active at stage 4 afterwards.
  Outputs Collect() {
    Outputs o;
    Stage(4);
    o["the comparison's figure"] = CompareFigure();
    o["比較表1 プレビュー"] = CompareOne();
    o["比較表2 workbook"] = CompareTwo("compare.xlsx");
    o["the facing report at stage 4"] = Printed(5, 0);
    // The facing report of the first range of slip A.
    for (int code : {2, 3})
      if (CHanResultArray* ranges = c_->GetHkPattern(code)->GetHanResultArray(0)) ranges->m_nSelect = 0;
    o["the facing Word report at stage 4"] = Word(5, 4, "facing.docx");
    o["the estimate at stage 4"] = Printed(1, 0);
    o["the decided arrangement's Fs"] = StoredFs();
    o["stage 1 printed"] = StageReport(1);
    o["stage 1 Word"] = StageWord(1, "stage1.docx");
    o["CAD at stage 1"] = Cad("section.dxf");
    o["stage 2 printed"] = StageReport(2);
    o["stage 3 printed"] = StageReport(3);
    Stage(4);
    return o;
  }
  // The second case's stage-1 report; the first case active at stage 4
  // afterwards.
  std::string SecondCaseReport() {
    frame_->SendMessage(UM_ACTIVATE_CASE, 1, 0);
    const std::string printed = StageReport(1);
    frame_->SendMessage(UM_ACTIVATE_CASE, 0, 0);
    Stage(4);
    return printed;
  }

  // The manual window at stage 4, its steps set from the members' heads and
  // worked out (計算開始), the first step chosen.
  M* OpenAndRun() {
    M* manual = Stage4()->GetManualDlg();
    desktop_->ScriptDialog(CStage4_HokyoItiDainyuu2Dlg::IDD, [](DialogDriver& d) { d.OK(); });
    DialogDriver(*manual).Click(M::IDC_KUSSAKU);
    K* excavation = manual->GetKussakuDlg();
    if (!excavation) return nullptr;
    DialogDriver(*excavation).Click(K::IDC_HEADS);
    DialogDriver(*excavation).OK();
    if (manual->GetKussakuDlg() || Stg4()->GetDanSize(2) == 0) return nullptr;
    DialogDriver(*manual).Click(B::IDC_RUN);
    if (!GridDriver(*manual, B::IDC_GRID).Click(B::COL_FS, 1)) return nullptr;
    return manual;
  }

  CCase* c_ = nullptr;
};

// The outputs of the example as it opens, without the window: made once a
// test program, by the first test that asks, before it opens the window.
const Outputs& WithoutTheWindow(const std::function<Outputs()>& collect) {
  static std::optional<Outputs> made;
  if (!made) made = collect();
  return *made;
}

TEST_P(ManualWindowOutputs, EveryOtherOutputReadsAsWithoutIt) {
  const Outputs& without = WithoutTheWindow([this] {
    Outputs o = Collect();
    o["the second case's stage 1 printed"] = SecondCaseReport();
    return o;
  });
  ASSERT_NE(without.at("stage 1 printed"), "none");
  ASSERT_NE(without.at("比較表1 プレビュー"), "none");

  Stage(4);
  Command(shell::StageCommandMenuId(4, 8));
  M* manual = Stage4()->GetManualDlg();
  ASSERT_NE(manual, nullptr) << Shown();
  if (GetParam() == Window::kStepShown) {
    ASSERT_EQ(OpenAndRun(), manual) << Shown();
    const CStg4DanInfo* step = Stg4()->GetDanInfo(0, 2);
    ASSERT_TRUE(step && step->Tikei);
    ASSERT_EQ(c_->GetShape(SHAPE_PLANNED_GROUND, 0), step->Tikei);
  }
  ui_->ClearShown();

  const Outputs with = Collect();
  for (const auto& [name, made] : with) EXPECT_EQ(Parting(without.at(name), made), "") << name;
  // The window stays over its case, its step shown at stage 4.
  ASSERT_EQ(Stage4()->GetManualDlg(), manual);
  if (GetParam() == Window::kStepShown) {
    EXPECT_EQ(c_->GetShape(SHAPE_PLANNED_GROUND, 0), Stg4()->GetDanInfo(0, 2)->Tikei);
  }

  // Saved at stage 4 with the window open, and again once it has closed.
  auto saved = [&](const char* name) {
    const std::string path = scratch_.File(name);
    desktop_->ScriptFile(path.c_str());
    EXPECT_TRUE(app_->OnSaveProjectAs());
    return plat::ReadFileBytes(path.c_str());
  };
  // The whole project's report describes the case's current check, which
  // the window makes its own as it opens (and leaves so): the report with
  // the window open is the one after it closed.
  const std::string wholeOpen = StageReport(0);
  const std::string open = saved("window_open.tl13");
  DialogDriver(*manual).Click(B::IDC_CLOSE);
  ASSERT_EQ(Stage4()->GetManualDlg(), nullptr);
  const std::string closed = saved("window_closed.tl13");
  EXPECT_FALSE(open.empty());
  EXPECT_TRUE(open == closed) << "the files part at byte " << Parting(open, closed).substr(0, 80);
  EXPECT_NE(wholeOpen, "none");
  EXPECT_EQ(Parting(StageReport(0), wholeOpen), "");

  // Another case shown: the window over the first case closes with its
  // case's tab left, and the second case's report reads as it did.
  Command(shell::StageCommandMenuId(4, 8));
  CStage4* first = Stage4();
  ASSERT_NE(first->GetManualDlg(), nullptr) << Shown();
  frame_->SendMessage(UM_ACTIVATE_CASE, 1, 0);
  EXPECT_EQ(first->GetManualDlg(), nullptr);
  frame_->SendMessage(UM_ACTIVATE_CASE, 0, 0);
  EXPECT_EQ(Parting(without.at("the second case's stage 1 printed"), SecondCaseReport()), "");
}

INSTANTIATE_TEST_SUITE_P(States, ManualWindowOutputs, ::testing::Values(Window::kEmpty, Window::kStepShown),
                         [](const ::testing::TestParamInfo<Window>& info) {
                           return std::string(info.param == Window::kEmpty ? "Empty" : "RunAStepShown");
                         });

}  // namespace

}  // namespace TALUSK_UNITY_ID
