// The design-condition dialogs drawn by the Qt backend on a case, left in
// desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/core/dialog_template.h"
#include "platform/qt/qt_ui.h"
#include "core/section/soil_props.h"
#include "stage/conditions/genba_dlg.h"
#include "stage/conditions/jouken_dlg.h"
#include "stage/conditions/koho_dlg.h"
#include "stage/conditions/sankouti_fsp_kh_dlg.h"
#include "stage/conditions/sankouti_taup_dlg.h"
#include "stage/conditions/tiso_table_dlg.h"
#include "tests/core/stability/slope_case.h"
#include "tests/desktop/grab_dialog.h"
#include "tests/desktop/qt_env.h"

using desktop_test::Grab;

// Builds one straight slope case and gives the dialogs either that case or small local data, one
// dialog to a block. Each is configured first and then passed to Grab with its file name; the test
// body itself asserts nothing. The case is shared, so what an early block stores in it is still
// there for the later ones. The backend is declared first and so outlives the dialogs.
TEST(ConditionDialogs, DrawnOnACase) {
  int argc = 0;
  plat::qt::Backend backend(argc, nullptr);
  slope_test::SettingsGuard settings;
  slope_test::SlopeCase slope(slope_test::Straight());
  slope->SetKohoType(6);
  slope->SetKh(0.15);
  slope->SetPFs(1.2, 0);
  {
    CStage1_JoukenDlg dlg;
    dlg.SetCasePtr(slope.get());
    Grab(dlg, "conditions_11015.png");
  }
  {
    CTisoTableDlg dlg;
    dlg.SetCasePtr(slope.get());
    Grab(dlg, "conditions_11230.png");
  }
  {
    slope->SetGenba("国道1号 法面対策");
    slope->SetComment(0, "切土のり面の補強");
    CStage0_GenbaDlg dlg;
    dlg.SetCasePtr(slope.get());
    Grab(dlg, "conditions_11101.png");
  }
  {
    // Declared before the dialog, so it is destroyed after it and the pointer from SetTauPPtr
    // stays valid throughout.
    CTisoTauP data;
    data.m_tiban = 5;
    data.m_nValue = 25;
    const int ids[4] = {0, 1, 2, 3};
    CSankoutiTauPDlg dlg;
    dlg.SetSyutten(0, ids);
    dlg.SetTauPPtr(&data);
    Grab(dlg, "conditions_11409.png");
  }
  {
    const int ids[2] = {0, 1};
    CSankoutiKhDlg dlg;
    dlg.SetSyutten(1, 4, 0, ids);
    Grab(dlg, "conditions_11344.png");
  }
  {
    const int ids[4] = {0, 1, 2, 3};
    CSankoutiFspDlg dlg;
    dlg.SetSyutten(0, ids);
    Grab(dlg, "conditions_11018.png");
  }
  {
    CStage0_KohoDlg dlg;
    dlg.SetDataPtr(slope.get(), nullptr);
    Grab(dlg, "conditions_11232.png");
  }
}
