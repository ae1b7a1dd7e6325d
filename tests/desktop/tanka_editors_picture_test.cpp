// The unit-price editor, the material list and the material pictures drawn
// offscreen into desktop_out/ for a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "estimate/dialogs/tanka_dlg.h"
#include "estimate/dialogs/tanka_kouzai_dlg.h"
#include "estimate/dialogs/tanka_sonmou_dlg.h"
#include "estimate/dialogs/tanka_zairyou_dlg.h"
#include "estimate/dialogs/zairyou_dlg.h"
#include "estimate/dialogs/zairyou_itiran_dlg.h"
#include "estimate/master/esty_file.h"
#include "platform/core/ui.h"
#include "platform/qt/qt_ui.h"
#include "tests/desktop/qt_env.h"

namespace {
// Qt keeps referring to argc and argv while its application object lives, so they stand at file
// scope. The name is a writable array because argv holds char pointers, and the list ends with a
// null as in main.
int g_tankaArgc = 1;
char g_tankaName[] = "desktop_tests";
char* g_tankaArgv[] = {g_tankaName, nullptr};

// The picture is saved before its ink is counted, so a page that fails can still be looked at.
// More than 2000 ink pixels are needed; exactly 2000 fails.
void SaveTankaShot(CDialog& dlg, const std::string& name) {
  const QImage img = plat::qt::GrabDialog(dlg);
  img.save(QString::fromStdString(desktop_test::OutputDir() + "/" + name + ".png"));
  EXPECT_GT(desktop_test::InkPixels(img), 2000) << name;
}
}  // namespace

TEST(TankaEditorsPicture, PagesListAndPictures) {
  plat::qt::Backend backend(g_tankaArgc, g_tankaArgv);
  // Declared after the backend, so it is destroyed before it.
  plat::ScopedHeadlessUi ui;
  // Most dialogs below work on this one object's m_Tanka through a pointer, so it is declared
  // ahead of them and must outlive them.
  CEstyFile file;
  file.SetAppPath("/opt/talusk/SystemData/");
  CTankaDlg dlg;
  dlg.SetTankaPointer(&file.m_Tanka);
  ASSERT_TRUE(dlg.Create(CTankaDlg::IDD));
  // The count comes from the dialog, so a page added later gets its picture too. The file's suffix
  // is the tab's index from 0.
  for (int tab = 0; tab < dlg.GetPageCount(); ++tab) {
    dlg.Item<CTabCtrl>(bugaed::IDC_TAB)->UserSelect(tab);
    SaveTankaShot(dlg, "dialog_4089_" + std::to_string(tab));
  }
  dlg.DestroyWindow();
  CTankaSonmouDlg wear;
  wear.SetTankaPointer(&file.m_Tanka);
  ASSERT_TRUE(wear.Create(CTankaSonmouDlg::IDD));
  for (int tab = 0; tab < wear.GetPageCount(); ++tab) {
    wear.Item<CTabCtrl>(bugaed::IDC_TAB)->UserSelect(tab);
    SaveTankaShot(wear, "dialog_4167_" + std::to_string(tab));
  }
  wear.DestroyWindow();
  // The material goes in before the dialog is given the prices. It stays in m_Tanka for the
  // dialogs that follow.
  file.m_Tanka.Zairyou.ZairyouList[0][0].SetData("ビット", "φ42mm", "個", 5180, 0, "土砂用");
  CTankaZairyouDlg materials;
  materials.SetTankaPointer(&file.m_Tanka);
  ASSERT_TRUE(materials.Create(CTankaZairyouDlg::IDD));
  for (int tab = 0; tab < materials.GetPageCount(); ++tab) {
    materials.Item<CTabCtrl>(bugaed::IDC_TAB)->UserSelect(tab);
    SaveTankaShot(materials, "dialog_4168_" + std::to_string(tab));
  }
  materials.DestroyWindow();
  // The steel prices are a local object apart from the file's. The dialog takes both pointers, so
  // both must last until it is destroyed.
  CTankaKouzai steel;
  steel.KouzaiHon[0].SetData("異形棒鋼", "D19 L=2.0m", "本", 3000, 2.0);
  steel.Fuzoku[0].SetData("ビット", "φ42mm", "個", 5180, 0, "");
  CTankaKouzaiDlg kouzai;
  kouzai.SetTankaPointer(&file.m_Tanka, &steel);
  ASSERT_TRUE(kouzai.Create(CTankaKouzaiDlg::IDD));
  for (int tab = 0; tab < kouzai.GetPageCount(); ++tab) {
    // The tab control's id comes from CTankaDataHostDlg here, not from bugaed as in the three
    // dialogs above.
    kouzai.Item<CTabCtrl>(CTankaDataHostDlg::IDC_TAB)->UserSelect(tab);
    SaveTankaShot(kouzai, "dialog_4119_" + std::to_string(tab));
  }
  kouzai.DestroyWindow();
  CTankaParts parts;
  // Only the entry at index 6 is filled; the others stay as constructed.
  parts.Parts[6].SetData(1, "特殊プレート", "150角", "枚", 2500, "");
  CTankaPartsDlg partsDlg;
  partsDlg.SetTankaPointer(&file.m_Tanka, &parts);
  ASSERT_TRUE(partsDlg.Create(CTankaPartsDlg::IDD));
  SaveTankaShot(partsDlg, "dialog_4300_filled");
  partsDlg.DestroyWindow();
  CZairyouItiranDlg list;
  list.SetZairyouList(&file.m_Tanka, 1, 25);
  ASSERT_TRUE(list.Create(CZairyouItiranDlg::IDD));
  SaveTankaShot(list, "dialog_4171_filled");
  list.DestroyWindow();
  // Unlike the others, this dialog is given no data before Create.
  CZairyouDlg pictures;
  ASSERT_TRUE(pictures.Create(CZairyouDlg::IDD));
  SaveTankaShot(pictures, "dialog_4179_filled");
  pictures.DestroyWindow();
}
