// The member-spec and special-parts editors keep a whole copy of their
// catalogue to put back on Cancel: 初期値 or 開く failing at chosen
// allocations, then Cancel answered OK, leaves the catalogue as it was
// before the button or as the button made it. Before, the copy taken after
// the button was cleared and then filled, and a fill cut short (memory run
// out) was put over the catalogue by Cancel, its materials lost.
#include <gtest/gtest.h>

#include <string>

#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/parts_peculiar.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/ui.h"
#include "stage/members/kikaku_dlg.h"
#include "stage/members/parts_dlg.h"
#include "tests/alloc_failure/chosen_allocations.h"
#include "tests/stage/members/members_fixture.h"
#include "tests/support/test_util.h"

namespace {

using members_test::MembersCase;
using SpecD = CStage2_KikakuDlg;
using PartsD = CStage2_PartsDlg;

struct BackupRow {
  const char* what;
  bool parts;  // the special-parts editor, else the member-spec one
  int button;
};

// The special parts alike but for the file they name (開く names another).
bool SameSizes(const CPartsPeculiar& a, const CPartsPeculiar& b) {
  CPartsPeculiar x, y;
  x.Copy(&a);
  y.Copy(&b);
  for (CPartsPeculiar* p : {&x, &y}) {
    p->m_strFileName = CString();
    p->m_strFilePath = CString();
  }
  return x.IsSame(&y) != 0;
}

// The editor of the row opened on the catalogue of a fresh case, the
// button pressed with the n-th allocation failing (0: none), then Cancel
// answered OK; the allocations the button made, and whether the catalogue
// is whole after: as before the button or as the button made it (the
// factory catalogue, which the file opened holds too).
long PressAndCancel(const BackupRow& k, long n, bool* whole) {
  MembersCase t;
  testutil::ScratchDir dir(std::to_string(n));
  t.env.ui->SetAnswerer([](const MessageBoxCall&) { return IDOK; });
  const CString file = dir.File(k.parts ? "factory.pats" : "factory.kkk").c_str();
  t.env.desk->ScriptFile(file);
  long made = 0;
  auto script = [&](DialogDriver& d) {
    made = alloc_rows::RunFailingAt(n, [&] { d.Click(k.button); });
    d.Cancel();
    EXPECT_TRUE(d.Ended());
  };
  if (k.parts) {
    t.parts.DeleteZaiData();
    t.parts.m_strSetumei = "試験用";
    CPartsPeculiar before, factory;
    before.Copy(&t.parts);
    factory.m_strFilePath = file;
    EXPECT_EQ(factory.WriteParts(), 1);
    t.env.desk->ScriptDialog(PartsD::IDD, script);
    PartsD dlg;
    // No part chosen: Cancel reads no sizes back from the grid.
    dlg.GetPartsPointer(&t.parts, "存在しない部品");
    dlg.GetStg2EngPointer(t.engine());
    dlg.DoModal();
    *whole = SameSizes(t.parts, before) || SameSizes(t.parts, factory);
  } else {
    CKikaku before, factory;
    before.Copy(t.kikaku.get());
    factory.Default();
    factory.m_strFilePath = file;
    EXPECT_EQ(factory.WriteKikaku(), 1);
    t.env.desk->ScriptDialog(SpecD::IDD, script);
    SpecD dlg;
    dlg.GetKikakuPointer(t.kikaku.get(), "", "");
    dlg.GetStg2EngPointer(t.engine());
    dlg.DoModal();
    *whole = t.kikaku->IsSame(&before) || t.kikaku->IsSame(&factory);
  }
  return made;
}

TEST(CatalogueBackupAllocFailure, CancelAfterAButtonThatFailedPutsBackAWholeCatalogue) {
  const BackupRow rows[] = {
      {"規格 初期値", false, SpecD::IDC_DEFAULT},
      {"規格 開く", false, SpecD::IDC_OPEN},
      {"部品 初期値", true, PartsD::IDC_DEFAULT},
      {"部品 開く", true, PartsD::IDC_OPEN},
  };
  for (const BackupRow& k : rows) {
    SCOPED_TRACE(k.what);
    bool whole = false;
    const long total = PressAndCancel(k, 0, &whole);
    ASSERT_GT(total, 0);
    EXPECT_TRUE(whole);
    for (const long n : alloc_rows::ChosenAllocations(total, 24)) {
      PressAndCancel(k, n, &whole);
      EXPECT_TRUE(whole) << "allocation " << n << " of " << total;
    }
  }
}

}  // namespace
