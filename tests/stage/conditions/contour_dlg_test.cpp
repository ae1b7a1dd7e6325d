// The contour settings: the level check of OK, the midpoints, the key left
// as it was by a refused OK and Cancel, and empty values.
#include <gtest/gtest.h>

#include <functional>

#include "core/stability/rep_key.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/ui.h"
#include "core/stability/rep_mesh.h"
#include "stage/conditions/contour_dlg.h"
#include "tests/stage/search/kekka_fixture.h"

namespace {
using ContourT = CStage1_ContourDlg;

// Runs the dialog on a key that outlives it, so a test can prepare the key before Run and read
// what was stored after it. The defaults are stage 1 with the line flag off.
struct ContourDlgRun {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CRepKey key;
  int Run(std::function<void(DialogDriver&)> script, int stage = 1, int line = 0) {
    // The script must be in place before DoModal, which plays it and returns only when the dialog
    // has ended.
    desk->ScriptDialog(ContourT::IDD, std::move(script));
    ContourT dlg;
    dlg.SetRepKey(&key, stage);
    dlg.SetLineFlag(line);
    return static_cast<int>(dlg.DoModal());
  }
};

TEST(ContourDlg, LevelsPassInEitherDirectionAndOnTheFirstLevel) {
  struct Case {
    int item;
    const char *l1, *l3, *l5;
    const char* refusal;  // null: OK closes
  };
  // Item 0 is Fs and item 1 is Pr. Level 3 has to lie between levels 1 and 5, whichever of them is
  // larger: 200, 100, 0 passes as 1.0, 1.1, 1.2 does. Being equal to level 1 is allowed; 1.3
  // between 1.0 and 1.2 is refused.
  const Case cases[] = {
      {0, "1.0", "1.1", "1.2", nullptr},
      {1, "200", "100", "0", nullptr},
      {0, "1.2", "1.1", "1.0", nullptr},
      {0, "1.0", "1.0", "1.2", nullptr},
      {0, "1.0", "1.3", "1.2", "安全率の範囲が正しくありません"},
      {1, "200", "250", "0", "抑止力の範囲が正しくありません"},
  };
  // Indexed by item, then by level 1, 3 or 5. Levels 2 and 4 are not typed but worked out.
  const int edits[2][3] = {{ContourT::IDC_FS_LEVEL1, ContourT::IDC_FS_LEVEL3, ContourT::IDC_FS_LEVEL5},
                           {ContourT::IDC_PR_LEVEL1, ContourT::IDC_PR_LEVEL3, ContourT::IDC_PR_LEVEL5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.l1) + " " + k.l3 + " " + k.l5);
    ContourDlgRun t;
    const int result = t.Run([&](DialogDriver& d) {
      d.Click(k.item == 0 ? ContourT::IDC_FS_MIN : ContourT::IDC_PR_MAX);
      d.Fill(edits[k.item][0], k.l1);
      d.Fill(edits[k.item][1], k.l3);
      d.Fill(edits[k.item][2], k.l5);
      d.OK();
    });
    if (k.refusal) {
      // The script does nothing after the refused OK, and the run is then expected to come back as
      // IDCANCEL.
      EXPECT_EQ(result, IDCANCEL);
      ASSERT_EQ(t.ui->Shown().size(), 1u);
      EXPECT_EQ(t.ui->Shown()[0].text, k.refusal);
    } else {
      EXPECT_EQ(result, IDOK);
      EXPECT_EQ(t.ui->Shown().size(), 0u);
      EXPECT_EQ(t.key.m_nContourItem, k.item);
      // Index 2 holds level 3, as the levels are counted from 0 in the key.
      EXPECT_DOUBLE_EQ(t.key.m_dLevel[k.item][2], atof(k.l3));
    }
  }
}

TEST(ContourDlg, LevelsTwoAndFourAreTheMidpointsOfTheirSide) {
  ContourDlgRun t;
  t.Run([](DialogDriver& d) {
    d.Fill(ContourT::IDC_FS_LEVEL1, "0.9");
    // Switching to Pr and back works out the Fs midpoints from the Fs levels.
    d.Click(ContourT::IDC_PR_MAX);
    d.Click(ContourT::IDC_FS_MIN);
    // Typed after the last switch, so level 4 must follow this edit too: (1.1 + 1.5) / 2 = 1.3.
    // Level 2 is (0.9 + 1.1) / 2 = 1.0. No Pr level is typed, so 150 and 50 come from the values
    // already there.
    d.Fill(ContourT::IDC_FS_LEVEL5, "1.5");
    d.OK();
  });
  EXPECT_DOUBLE_EQ(t.key.m_dLevel[0][1], (0.9 + 1.1) / 2);
  EXPECT_DOUBLE_EQ(t.key.m_dLevel[0][3], (1.1 + 1.5) / 2);
  EXPECT_DOUBLE_EQ(t.key.m_dLevel[1][1], 150);
  EXPECT_DOUBLE_EQ(t.key.m_dLevel[1][3], 50);
}

// A refused OK writes nothing, so the Cancel after it leaves the key whole.
TEST(ContourDlg, ARefusedOkThenCancelKeepsTheKey) {
  ContourDlgRun t;
  t.key.m_dPitch[0] = 0.02;
  const CRepKey before = t.key;
  t.Run([](DialogDriver& d) {
    d.Fill(ContourT::IDC_FS_PITCH, "0.05");
    d.Click(ContourT::IDC_QUAKE);
    // 3.0 lies outside levels 1 and 5, which makes OK fail after the pitch and the earthquake case
    // have already been changed in the dialog.
    d.Fill(ContourT::IDC_FS_LEVEL3, "3.0");
    d.OK();
    EXPECT_FALSE(d.Ended());
    d.Cancel();
  });
  EXPECT_EQ(t.key.m_dPitch[0], before.m_dPitch[0]);
  EXPECT_EQ(t.key.m_nContourCase, before.m_nContourCase);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t.key.m_dLevel[0][i], before.m_dLevel[0][i]);
}

TEST(ContourDlg, LaterStagesCannotChoosePrAndLinesKeepTheirLineSettings) {
  ContourDlgRun t;
  // Both flags start at 0, so an OK that wrote the hidden line controls back as switched on would
  // show in the key.
  t.key.m_bShowContour = 0;
  t.key.m_bPaint = 0;
  t.Run([](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(ContourT::IDC_PR_MAX));
    EXPECT_FALSE(d.Visible(ContourT::IDC_LINES));
    EXPECT_FALSE(d.Visible(ContourT::IDC_PAINT_MODE));
    d.OK();
  }, 3, 1);
  EXPECT_EQ(t.key.m_bShowContour, 0);
  EXPECT_EQ(t.key.m_bPaint, 0);
}

// Empty intervals and levels are kept as no value: the contours of a search
// are then simply not drawn.
TEST(ContourDlg, EmptyValuesAreStoredAsNoValueAndDrawNoContours) {
  kekka_test::KekkaCase t;
  // Registered first, because the contour dialog opens from inside the script of the result dialog
  // below.
  t.desk->ScriptDialog(ContourT::IDD, [](DialogDriver& d) {
    d.Fill(ContourT::IDC_FS_PITCH, "");
    d.Fill(ContourT::IDC_FS_LEVEL1, "");
    d.Fill(ContourT::IDC_FS_LEVEL3, "");
    d.OK();
  });
  t.Run([](DialogDriver& d) { d.Click(kekka_test::K::IDC_CONTOUR); });
  const CRepKey* key = t.rep()->GetRepKey();
  EXPECT_EQ(key->m_dPitch[0], NO_VALUE);
  EXPECT_EQ(key->m_dLevel[0][0], NO_VALUE);
  // A midpoint needs both its ends. Level 4 is without a value because level 3 is empty, although
  // level 5 was left alone.
  EXPECT_EQ(key->m_dLevel[0][1], NO_VALUE);
  EXPECT_EQ(key->m_dLevel[0][3], NO_VALUE);
  // With the mesh known to exist, the null below can only be the answer to the empty values.
  ASSERT_NE(t.rep()->GetResultMesh(), nullptr);
  EXPECT_EQ(t.rep()->GetResultMesh()->CreateContour(key), nullptr);
}

}  // namespace
