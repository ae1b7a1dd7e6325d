// The person's input during a work started from the search result list (its
// 印刷, its Word, its 計算開始): the work's window is closed by × first, then
// the person clicks what the list, the view and the main window offer. Each
// click is refused with a word and runs nothing: the list stays open, the
// registrations stay, and the work ends with the same pages, the same
// document or the same results as when nobody pressed anything.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/application/app_command_ids.h"
#include "app/application/app_globals.h"
#include "app/window/stage_commands.h"
#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg2_engine.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/grid_driver.h"
#include "platform/core/long_work.h"
#include "platform/core/main_messages.h"
#include "platform/core/ui.h"
#include "stage/construction/kussaku_dlg.h"
#include "stage/construction/manual_kekka_dlg.h"
#include "stage/construction/stage4_kekka_base.h"
#include "stage/controller/stage4.h"
#include "stage/controller/stage_manage.h"
#include "stage/output/insatu_dlg.h"
#include "stage/results/kekka_dlg.h"
#include "stage/search/enko_kekka_dlg.h"
#include "tests/support/copied_example_fixture.h"
#include "tests/support/example_project.h"
#include "tests/support/print_items.h"
#include "tests/support/unity_id.h"
#include "tests/support/word_docs.h"

namespace TALUSK_UNITY_ID {

using L = CStage1_EnkoKekkaDlg;

// The works the list starts.
enum class Work { kPrint, kWord, kSearch };

struct WorkKind {
  const char* name;
  int button;         // the list's button that starts it
  const char* window;  // its window's caption (empty: the calculation's)
  const char* step;    // the text its window shows once the work is well under way
  const char* refusal;
};

const WorkKind kWorks[] = {
    {"Print", L::IDC_PRINT, "印刷中", "2 / ", "印刷中です。終わるまでお待ちください。\n止めるときは「中止」を押してください。"},
    {"Word", L::IDC_WORD, "Word出力中", "2 頁目",
     "Word出力中です。終わるまでお待ちください。\n止めるときは「中止」を押してください。"},
    {"Search", L::IDC_RUN, "", "",
     "計算中です。終わるまでお待ちください。\n止めるときは「キャンセル」を押してください。"},
};

class WorkInput : public shelltest::CopiedExampleFixture {
 protected:
  // What a work left.
  struct Made {
    std::vector<std::string> pages;  // the print job's page texts
    std::string document;            // the Word document's body
    std::string results;             // the stage-1 search engine as stored (results, registrations)
    bool listOpen = false;           // the list still open when the work had ended
    int jobs = 0;
    std::vector<std::string> told;   // what the person was told, less the refusals
    bool operator==(const Made&) const = default;
  };

  static std::string Stored(CRepEngine* e) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    e->Serialize(ar);
    return file.GetBytes();
  }

  // Runs the work from the list; request (when given) runs as the person's
  // input once the work's window has been closed by ×.
  Made Run(Work work, const std::function<void(DialogDriver& list)>& request = nullptr) {
    const WorkKind& kind = kWorks[static_cast<int>(work)];
    const std::string path = scratch_.File("list.docx");
    std::filesystem::remove(path);
    const size_t jobs = print_->Jobs().size();
    given_ = false;
    Made made;
    desktop_->ScriptDialog(L::IDD, [&](DialogDriver& list) {
      if (work == Work::kPrint) desktop_->ScriptDialog(CInsatuDlg::IDD, [](DialogDriver& d) { d.OK(); });
      if (work == Work::kWord) {
        desktop_->ScriptDialog(CWordDlg::IDD, [](DialogDriver& d) { d.OK(); });
        desktop_->ScriptFile(path.c_str());
      }
      if (request) AtStep(kind, [&] {
          EXPECT_TRUE(ui_->PressProgressClose());
          ui_->PostInput([&] {
            given_ = true;
            request(list);
          });
        });
      list.Click(kind.button);
      made.listOpen = !list.Ended();
      if (!list.Ended()) list.Click(L::IDC_CLOSE);
    });
    Send(shell::StageCommandMenuId(1, 6));
    made.jobs = static_cast<int>(print_->Jobs().size() - jobs);
    if (made.jobs > 0)
      for (const CString& t : print_->Jobs()[jobs].texts) made.pages.push_back(t.str());
    if (plat::FileExists(path.c_str())) {
      worddocs::Package p = worddocs::ReadPackage(path);
      if (const plat::ZipEntry* body = p.Part("word/document.xml")) made.document = body->data;
    }
    if (ActiveCase()) made.results = Stored(ActiveCase()->GetStg1RepEng());
    for (const std::string& text : Texts())
      if (text != kind.refusal) made.told.push_back(text);
    EXPECT_TRUE(!request || given_) << "the request was not given during the work";
    return made;
  }
  // Runs f from the work's events once its newest window shows step.
  void AtStep(const WorkKind& kind, std::function<void()> f) {
    ui_->PostEvent([this, &kind, f] {
      for (int i = ui_->ProgressCount() - 1; i >= 0; --i) {
        const ProgressRecord& r = ui_->Progress(i);
        if (r.destroyed || r.caption.str() != kind.window) continue;
        if (r.timeText.str().rfind(kind.step, 0) == 0) {
          f();
          return;
        }
        break;
      }
      AtStep(kind, f);
    });
  }
  // The work run undisturbed, once for the program's run; the project is
  // opened again after it, as every row starts.
  const Made& Reference(Work work) {
    static std::map<Work, Made> made;
    if (!made.count(work)) {
      made[work] = Run(work);
      app_->SetProjectModified(0);
      EXPECT_TRUE(app_->OpenProjectPath(project_.c_str()));
      printitems::TickEvery(*Manager(), 1);
      ui_->ClearShown();
    }
    return made[work];
  }
  void Send(UINT id) { frame_->SendMessage(WM_COMMAND, id, 0); }

  bool given_ = false;
};

// What the person clicks during the work; the dialogs and files it would
// ask for are scripted on a desktop of its own, so that anything it started
// shows there.
struct Request {
  const char* name;
  // Told the refusal: what reaches the program's refusal always does; the
  // list's own controls may instead be locked during its work.
  bool told;
  std::function<void(CMainFrame&, DialogDriver& list, HeadlessDesktop&, const std::string& project)> give;
};

const Request kRequests[] = {
    {"RowFiveRegisterA", false,
     [](CMainFrame&, DialogDriver& list, HeadlessDesktop&, auto&) {
       GridDriver grid(list.Dialog(), L::IDC_GRID);
       list.Focus(L::IDC_GRID);
       grid.Click(L::COL_A, 5);
     }},
    {"RowFiveRegisterB", false,
     [](CMainFrame&, DialogDriver& list, HeadlessDesktop&, auto&) {
       list.Focus(L::IDC_GRID);
       GridDriver(list.Dialog(), L::IDC_GRID).Click(L::COL_B, 5);
     }},
    {"RowFiveRegisterC", false,
     [](CMainFrame&, DialogDriver& list, HeadlessDesktop&, auto&) {
       list.Focus(L::IDC_GRID);
       GridDriver(list.Dialog(), L::IDC_GRID).Click(L::COL_C, 5);
     }},
    {"ListRun", false, [](CMainFrame&, DialogDriver& list, HeadlessDesktop&, auto&) { list.Click(L::IDC_RUN); }},
    {"ListClose", false, [](CMainFrame&, DialogDriver& list, HeadlessDesktop&, auto&) { list.Click(L::IDC_CLOSE); }},
    {"ListPrint", false,
     [](CMainFrame&, DialogDriver& list, HeadlessDesktop& d, auto&) {
       d.ScriptDialog(CInsatuDlg::IDD, [](DialogDriver& dlg) { dlg.OK(); });
       list.Click(L::IDC_PRINT);
     }},
    {"ListWord", false,
     [](CMainFrame&, DialogDriver& list, HeadlessDesktop& d, const std::string& project) {
       d.ScriptDialog(CWordDlg::IDD, [](DialogDriver& dlg) { dlg.OK(); });
       d.ScriptFile((project + ".second.docx").c_str());
       list.Click(L::IDC_WORD);
     }},
    {"ViewClick", true,
     [](CMainFrame& f, DialogDriver&, HeadlessDesktop&, auto&) {
       if (CTaluskView* v = f.GetActiveChildView()) v->UserLButtonDown(0, CPoint(200, 200));
     }},
    {"MainNew", true, [](CMainFrame& f, DialogDriver&, HeadlessDesktop&, auto&) { f.SendMessage(WM_COMMAND, ID_FILE_NEW_PROJECT, 0); }},
    {"MainSearch", true,
     [](CMainFrame& f, DialogDriver&, HeadlessDesktop&, auto&) {
       f.SendMessage(WM_COMMAND, shell::StageCommandMenuId(1, 5), 0);
     }},
};

class InputDuringAWork : public WorkInput, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(InputDuringAWork, IsRefusedAndTheWorkEndsAsUndisturbed) {
  const int w = std::get<0>(GetParam());
  const Request& request = kRequests[std::get<1>(GetParam())];
  const Work work = static_cast<Work>(w);
  const Made& reference = Reference(work);
  ASSERT_TRUE(reference.listOpen);
  ASSERT_TRUE(work == Work::kPrint ? reference.jobs == 1 && reference.pages.size() > 2 : reference.jobs == 0);
  ASSERT_TRUE(work != Work::kWord || !reference.document.empty());

  size_t ran = 0;
  const Made made = Run(work, [&](DialogDriver& list) {
    plat::ScopedHeadlessDesktop own;
    request.give(*frame_, list, *own, project_);
    ran = own->Dialogs().size() + own->FileChoices().size();
  });
  if (request.told) {
    EXPECT_TRUE(Told(kWorks[w].refusal)) << ::testing::PrintToString(Texts());
  }
  EXPECT_EQ(made.told, reference.told) << "told other than the refusal";
  EXPECT_EQ(ran, 0u) << "dialogs and files asked for by the request";
  EXPECT_FALSE(plat::FileExists((project_ + ".second.docx").c_str()));
  EXPECT_FALSE(plat::IsLongWorkUnderWay());
  EXPECT_FALSE(frame_->IsDestroyed());
  EXPECT_TRUE(made.listOpen) << "the list closed under its work";
  EXPECT_EQ(made.jobs, reference.jobs);
  EXPECT_EQ(made.pages, reference.pages);
  EXPECT_TRUE(made.document == reference.document) << "the document differs from the one written untouched";
  EXPECT_TRUE(made.results == reference.results) << "the results or registrations differ from an undisturbed run";
}

INSTANTIATE_TEST_SUITE_P(EveryWorkAndRequest, InputDuringAWork,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kWorks))),
                                            ::testing::Range(0, static_cast<int>(std::size(kRequests)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                           return std::string(kWorks[std::get<0>(info.param)].name) + "_" +
                                  kRequests[std::get<1>(info.param)].name;
                         });

// ---- The stage-4 manual window ----

using M = CStage4KekkaBase;

// The manual check's window open beside the main one, its steps taken from
// the members' heads (掘削標高の設定 → 補強材位置で代入 → 代入 → OK); its 計算開始
// runs the loop over the steps.
class ManualWindowInput : public WorkInput {
 protected:
  CStage4_ManualKekkaDlg* OpenManual() {
    Send(shell::StageCommandMenuId(4, 8));
    auto* stage4 = dynamic_cast<CStage4*>(Manager()->GetStageObject(4));
    if (!stage4 || !stage4->GetManualDlg()) return nullptr;
    CStage4_ManualKekkaDlg* manual = stage4->GetManualDlg();
    DialogDriver(*manual).Click(CStage4_ManualKekkaDlg::IDC_KUSSAKU);
    CStage4_KussakuDlg* kussaku = manual->GetKussakuDlg();
    if (!kussaku) return nullptr;
    desktop_->ScriptDialog(CStage4_HokyoItiDainyuu2Dlg::IDD, [](DialogDriver& d) { d.OK(); });
    DialogDriver excavation(*kussaku);
    excavation.Click(CStage4_KussakuDlg::IDC_HEADS);
    excavation.OK();
    ui_->ClearShown();
    return manual;
  }
  // The window's 閉じる.
  void CloseManual() {
    auto* stage4 = dynamic_cast<CStage4*>(Manager()->GetStageObject(4));
    if (stage4 && stage4->GetManualDlg()) DialogDriver(*stage4->GetManualDlg()).Click(M::IDC_CLOSE);
  }
  // Each step's level and minimum Fs after the run, and the window's rows.
  std::vector<std::string> Steps(CStage4_ManualKekkaDlg* manual) {
    std::vector<std::string> out;
    CStg4Engine* e = ActiveCase()->GetStg4EnginePtr();
    for (int k = 0; k < e->GetDanSize(2); ++k) {
      const CStg4DanInfo* s = e->GetDanInfo(k, 2);
      out.push_back(Format("%.6f %d %.9g", s->Hyoukou, s->HkCount, s->MinFs).str());
    }
    GridDriver grid(*manual, M::IDC_GRID);
    for (long r = 1; r <= grid.Grid()->GetMaxRows(); ++r) out.push_back(grid.Text(M::COL_FS, r).str());
    return out;
  }
  // Runs the loop from the window; request (when given) as the person's
  // input once 計算中 has been closed by ×.
  std::vector<std::string> RunLoop(CStage4_ManualKekkaDlg* manual, const std::function<void()>& request) {
    given_ = false;
    if (request) AtStep(kWorks[static_cast<int>(Work::kSearch)], [&] {
        EXPECT_TRUE(ui_->PressProgressClose());
        ui_->PostInput([&] {
          given_ = true;
          request();
        });
      });
    DialogDriver(*manual).Click(M::IDC_RUN);
    EXPECT_TRUE(!request || given_) << "the request was not given during the loop";
    return Steps(manual);
  }
};

struct ManualRequest {
  const char* name;
  std::function<void(CMainFrame&, CStage4_ManualKekkaDlg&, HeadlessDesktop&, const std::string& project)> give;
};

void Click(CDialog& dlg, int id) { DialogDriver(dlg).Click(id); }

const ManualRequest kManualRequests[] = {
    {"Restrictions", [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop&, auto&) { Click(m, M::IDC_KISEI); }},
    {"Contours", [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop&, auto&) { Click(m, M::IDC_CONTOUR); }},
    {"Run", [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop&, auto&) { Click(m, M::IDC_RUN); }},
    {"CopyConditions",
     [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop&, auto&) { Click(m, M::IDC_COPY_CONDITIONS); }},
    {"Excavation",
     [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop&, auto&) {
       Click(m, CStage4_ManualKekkaDlg::IDC_KUSSAKU);
     }},
    {"SlipList", [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop&, auto&) { Click(m, M::IDC_SLIP_LIST); }},
    {"Print",
     [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop& d, auto&) {
       d.ScriptDialog(CInsatuDlg::IDD, [](DialogDriver& dlg) { dlg.OK(); });
       Click(m, M::IDC_PRINT);
     }},
    {"Word",
     [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop& d, const std::string& project) {
       d.ScriptDialog(CWordDlg::IDD, [](DialogDriver& dlg) { dlg.OK(); });
       d.ScriptFile((project + ".second.docx").c_str());
       Click(m, M::IDC_WORD);
     }},
    {"RowChosen",
     [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop&, auto&) {
       DialogDriver(m).Focus(M::IDC_GRID);
       GridDriver(m, M::IDC_GRID).Click(M::COL_STAGE, 2);
     }},
    {"Close", [](CMainFrame&, CStage4_ManualKekkaDlg& m, HeadlessDesktop&, auto&) { Click(m, M::IDC_CLOSE); }},
    {"ViewClick",
     [](CMainFrame& f, CStage4_ManualKekkaDlg&, HeadlessDesktop&, auto&) {
       if (CTaluskView* v = f.GetActiveChildView()) v->UserLButtonDown(0, CPoint(200, 200));
     }},
    {"MainNew",
     [](CMainFrame& f, CStage4_ManualKekkaDlg&, HeadlessDesktop&, auto&) {
       f.SendMessage(WM_COMMAND, ID_FILE_NEW_PROJECT, 0);
     }},
};

class InputDuringTheManualLoop : public ManualWindowInput, public ::testing::WithParamInterface<int> {};

TEST_P(InputDuringTheManualLoop, IsRefusedAndTheLoopEndsAsUndisturbed) {
  const ManualRequest& request = kManualRequests[GetParam()];
  CStage4_ManualKekkaDlg* manual = OpenManual();
  ASSERT_NE(manual, nullptr) << ::testing::PrintToString(Texts());
  const std::vector<std::string> reference = RunLoop(manual, nullptr);
  ASSERT_GT(reference.size(), 2u) << ::testing::PrintToString(Texts());
  ui_->ClearShown();
  auto* stage4 = dynamic_cast<CStage4*>(Manager()->GetStageObject(4));

  size_t ran = 0;
  const std::vector<std::string> steps = RunLoop(manual, [&] {
    plat::ScopedHeadlessDesktop own;
    request.give(*frame_, *manual, *own, project_);
    ran = own->Dialogs().size() + own->FileChoices().size();
  });
  EXPECT_TRUE(Told(kWorks[static_cast<int>(Work::kSearch)].refusal)) << ::testing::PrintToString(Texts());
  EXPECT_EQ(ran, 0u) << "dialogs and files asked for by the request";
  EXPECT_FALSE(plat::IsLongWorkUnderWay());
  EXPECT_FALSE(frame_->IsDestroyed());
  ASSERT_EQ(stage4->GetManualDlg(), manual) << "the window closed under its loop";
  EXPECT_EQ(manual->GetKussakuDlg(), nullptr) << "the excavation window opened under the loop";
  EXPECT_EQ(steps, reference);
  CloseManual();
}

INSTANTIATE_TEST_SUITE_P(EveryButton, InputDuringTheManualLoop,
                         ::testing::Range(0, static_cast<int>(std::size(kManualRequests))),
                         [](const ::testing::TestParamInfo<int>& info) { return kManualRequests[info.param].name; });

// ---- The manual window during the main window's works ----

// A work of the main window while the manual window stands open beside it;
// run gives what the work made.
struct OutsideWork {
  const char* name;
  WorkKind kind;
  std::function<std::string(CMainFrame&, HeadlessDesktop&, const std::string& path)> run;
};

const OutsideWork kOutsideWorks[] = {
    {"Print", kWorks[0],
     [](CMainFrame& f, HeadlessDesktop&, auto&) {
       f.SendMessage(UM_PRINT, 0, 0);
       return std::string();
     }},
    {"Word", kWorks[1],
     [](CMainFrame& f, HeadlessDesktop&, const std::string& path) {
       f.SendMessage(UM_WORD, 0, 0);
       if (!plat::FileExists(path.c_str())) return std::string();
       worddocs::Package p = worddocs::ReadPackage(path);
       const plat::ZipEntry* body = p.Part("word/document.xml");
       return body ? body->data : std::string();
     }},
    // The arrangement run from stage 2's result list, on the example's own
    // design values; what it made is the list of arrangements.
    {"Stage2Loop", kWorks[2],
     [](CMainFrame& f, HeadlessDesktop& d, auto&) {
       CKikaku spec;
       spec.m_strFilePath = exampletest::SpecPath();
       if (spec.ReadKikaku() != 1) return std::string();
       CStageManage* manager = f.GetActiveChildView()->GetStageManage();
       manager->SetKikaku(&spec);
       d.ScriptDialog(CStage2_KekkaDlg::IDD, [](DialogDriver& list) {
         list.Click(CStage2_KekkaDlg::IDC_RUN);
         list.Click(CStage2_KekkaDlg::IDC_CLOSE);
       });
       f.SendMessage(WM_COMMAND, shell::StageCommandMenuId(2, 7), 0);
       manager->SetKikaku(g_pKikaku);
       std::string list;
       CCase* c = manager->GetCasePtr();
       CStg2Engine* e = c->GetStg2EnginePtr();
       EXPECT_GT(e->GetResultCount(), 0) << "no arrangement made";
       for (int i = 0; i < e->GetResultCount(); ++i) {
         CHokyoPattern* p = e->GetResultAt(i);
         list += Format("%d %d %d\n", p->GetGoukei(2), p->IsFsOK(c) ? 1 : 0, p->IsHanOK() ? 1 : 0).str();
       }
       return list;
     }},
};

class ManualWindowDuringAWork : public ManualWindowInput,
                                public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  // The work run with the manual window open: its output, the print jobs it
  // made (their texts), and the window's steps afterwards.
  std::string Run(const OutsideWork& work, CStage4_ManualKekkaDlg* manual, const std::function<void()>& request) {
    const std::string path = scratch_.File("outside.docx");
    std::filesystem::remove(path);
    desktop_->ScriptFile(path.c_str());
    const size_t jobs = print_->Jobs().size();
    given_ = false;
    if (request) AtStep(work.kind, [&] {
        EXPECT_TRUE(ui_->PressProgressClose());
        ui_->PostInput([&] {
          given_ = true;
          request();
        });
      });
    std::string made = work.run(*frame_, *desktop_, path);
    for (size_t j = jobs; j < print_->Jobs().size(); ++j)
      for (const CString& t : print_->Jobs()[j].texts) made += t.str() + "\n";
    for (const std::string& step : Steps(manual)) made += step + "\n";
    EXPECT_TRUE(!request || given_) << "the request was not given during the work";
    return made;
  }
};

TEST_P(ManualWindowDuringAWork, ItsButtonsAreRefusedAndTheWorkEndsAsUndisturbed) {
  const OutsideWork& work = kOutsideWorks[std::get<0>(GetParam())];
  const ManualRequest& request = kManualRequests[std::get<1>(GetParam())];
  CStage4_ManualKekkaDlg* manual = OpenManual();
  ASSERT_NE(manual, nullptr) << ::testing::PrintToString(Texts());
  // The steps with their results, so that every button of the window offers itself.
  RunLoop(manual, nullptr);
  ui_->ClearShown();
  // The work undisturbed, once for the program's run.
  static std::map<std::string, std::string> references;
  if (!references.count(work.name)) references[work.name] = Run(work, manual, nullptr);
  const std::string& reference = references[work.name];
  ASSERT_FALSE(reference.empty());
  ui_->ClearShown();
  auto* stage4 = dynamic_cast<CStage4*>(Manager()->GetStageObject(4));

  size_t ran = 0;
  const std::string made = Run(work, manual, [&] {
    plat::ScopedHeadlessDesktop own;
    request.give(*frame_, *manual, *own, project_);
    ran = own->Dialogs().size() + own->FileChoices().size();
  });
  // Stage 2's run clears the steps' results under the window, which offers
  // its slip list no more: a click on it is nothing to refuse.
  const bool offered =
      std::string(request.name) != "SlipList" || manual->GetDlgItem(M::IDC_SLIP_LIST)->IsWindowEnabled();
  if (offered) {
    EXPECT_TRUE(Told(work.kind.refusal)) << ::testing::PrintToString(Texts());
  }
  EXPECT_EQ(ran, 0u) << "dialogs and files asked for by the request";
  EXPECT_FALSE(plat::IsLongWorkUnderWay());
  ASSERT_EQ(stage4->GetManualDlg(), manual) << "the window closed under the work";
  EXPECT_EQ(manual->GetKussakuDlg(), nullptr) << "the excavation window opened under the work";
  EXPECT_TRUE(made == reference) << "the output or the steps differ from an undisturbed run";
  CloseManual();
}

INSTANTIATE_TEST_SUITE_P(EveryWorkAndButton, ManualWindowDuringAWork,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kOutsideWorks))),
                                            ::testing::Range(0, static_cast<int>(std::size(kManualRequests)))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                           return std::string(kOutsideWorks[std::get<0>(info.param)].name) + "_" +
                                  kManualRequests[std::get<1>(info.param)].name;
                         });

}  // namespace TALUSK_UNITY_ID
