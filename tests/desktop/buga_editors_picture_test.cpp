// The labour-table editors drawn offscreen into desktop_out/ for a person to
// look at: every page of every editor, opened on the factory tables.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>

#include "estimate/dialogs/buga_air_gurauto_dlg.h"
#include "estimate/dialogs/buga_doboku_tanka_dlg.h"
#include "estimate/dialogs/buga_egh_dlg.h"
#include "estimate/dialogs/buga_esn_dlg.h"
#include "estimate/dialogs/buga_hal_dlg.h"
#include "estimate/dialogs/buga_kensetusyou_dlg.h"
#include "estimate/dialogs/buga_nnf_dlg.h"
#include "estimate/dialogs/buga_rock_bolt_dlg.h"
#include "estimate/dialogs/buga_sijo_tanka_dlg.h"
#include "estimate/dialogs/buga_soil_nails_dlg.h"
#include "estimate/dialogs/buga_utn_dlg.h"
#include "estimate/master/esty_file.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/grid_fit.h"
#include "tests/desktop/qt_env.h"

namespace {
// Walks a list of editor factories, each paired with the labour table it edits, the tables all
// being members of one CEstyFile. An editor gets its table before its window is created; then each
// of its pages is selected, grabbed, saved and checked for enough ink and for cut cells. The
// editors are handed plain pointers, so the file object is declared first and outlives them.
int g_bugaArgc = 1;
// A writable array, since argv holds char* and a string literal does not convert to that.
char g_bugaName[] = "desktop_tests";
char* g_bugaArgv[] = {g_bugaName, nullptr};
}  // namespace

TEST(BugaEditorsPicture, EveryPageOfEveryEditor) {
  plat::qt::Backend backend(g_bugaArgc, g_bugaArgv);
  plat::ScopedHeadlessUi ui;
  CEstyFile file;
  file.SetAppPath("/opt/talusk/SystemData/");
  struct Editor {
    // A factory instead of a finished dialog, so one editor at a time exists: it is built when its
    // turn comes and freed at the end of that pass.
    std::function<std::unique_ptr<CBugaEditorDlg>()> make;
    // Not owned. The four rock bolt editors point to the same table.
    CBuga* table;
  } editors[] = {
      {[] { return std::make_unique<CBugaSijoTankaDlg>(); }, &file.m_BugaSijoTanka},
      {[] { return std::make_unique<CBugaKensetusyouDlg>(); }, &file.m_BugaKensetusyou},
      {[] { return std::make_unique<CBugaRockBoltHenseiDlg>(); }, &file.m_BugaRockBolt},
      {[] { return std::make_unique<CBugaRockBoltSakkouDlg>(); }, &file.m_BugaRockBolt},
      {[] { return std::make_unique<CBugaRockBoltSonmouDlg>(); }, &file.m_BugaRockBolt},
      {[] { return std::make_unique<CBugaRockBoltKousyuDlg>(); }, &file.m_BugaRockBolt},
      {[] { return std::make_unique<CBugaDobokuTankaDlg>(); }, &file.m_BugaDobokuTanka},
      {[] { return std::make_unique<CBugaAirGurautoDlg>(); }, &file.m_BugaAirGurauto},
      {[] { return std::make_unique<CBugaSoilNailsDlg>(); }, &file.m_BugaSoilNails},
      {[] { return std::make_unique<CBugaNnfDlg>(); }, &file.m_BugaNnf},
      {[] { return std::make_unique<CBugaUtnDlg>(); }, &file.m_BugaUtn},
      {[] { return std::make_unique<CBugaEsnDlg>(); }, &file.m_BugaEsn},
      {[] { return std::make_unique<CBugaEghDlg>(); }, &file.m_BugaEgh},
      {[] { return std::make_unique<CBugaHalDlg>(); }, &file.m_BugaHal},
  };
  for (const Editor& e : editors) {
    std::unique_ptr<CBugaEditorDlg> dlg = e.make();
    dlg->SetBugaPointer(e.table);
    const UINT id = dlg->GetTemplateId();
    ASSERT_TRUE(dlg->Create(id));
    // An editor that reports 0 pages still gets one pass, with tab 0.
    const int pages = std::max(1, dlg->GetPageCount());
    for (int tab = 0; tab < pages; ++tab) {
      // Item gives null where the template has no tab control; the dialog is then grabbed as it
      // opened.
      if (auto* tabs = dlg->Item<CTabCtrl>(bugaed::IDC_TAB)) tabs->UserSelect(tab);
      const QImage img = plat::qt::GrabDialog(*dlg);
      // Template id and tab together name the picture, so the pages of one editor do not overwrite
      // each other.
      img.save(QString::fromStdString(desktop_test::OutputDir() + "/buga_" + std::to_string(id) + "_" +
                                      std::to_string(tab) + ".png"));
      EXPECT_GT(desktop_test::InkPixels(img), 2000) << id << " " << tab;
      EXPECT_EQ(desktop_test::DialogCutCells(*dlg), "") << id << " " << tab;
    }
    dlg->DestroyWindow();
  }
}
