// Every labour-table editor saves the table it was opened on unchanged:
// each value goes onto its control and back (reals through four decimals,
// six for the finest wear rate), and values no control shows pass.
#include <gtest/gtest.h>

#include "tests/estimate/buga_editor_fixture.h"

namespace {
using bedtest::EditorEnv;

// Each row opens its editor three times: once to measure the pages and close without saving, then
// twice to save. The second save starts from the table the first one left, so a value that drifts
// by a little on each trip shows in the second file even when the first looks right.
TEST(BugaEditors, SavingUnchangedWritesTheTableAsItWas) {
  struct Row {
    const char* name;
    UINT idd;
    std::function<void(CEstyFile&)> open;
    // The lambdas below spell out the CBuga& return type because a deduced one would be a copy of
    // the derived table, not a reference to the one in the file.
    std::function<CBuga&(CEstyFile&)> table;
  } rows[] = {
      {"bui", 4203, [](CEstyFile& f) { f.BugaSijoTankaDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaSijoTanka; }},
      {"buk", 4012, [](CEstyFile& f) { f.BugaKensetusyouDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaKensetusyou; }},
      {"bur 0", 4079, [](CEstyFile& f) { f.BugaRockBoltDlgShow(0); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaRockBolt; }},
      {"bur 1", 4080, [](CEstyFile& f) { f.BugaRockBoltDlgShow(1); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaRockBolt; }},
      {"bur 2", 4081, [](CEstyFile& f) { f.BugaRockBoltDlgShow(2); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaRockBolt; }},
      {"bur 3", 4082, [](CEstyFile& f) { f.BugaRockBoltDlgShow(3); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaRockBolt; }},
      {"bud", 4010, [](CEstyFile& f) { f.BugaDobokuTankaDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaDobokuTanka; }},
      {"bua", 4180, [](CEstyFile& f) { f.BugaAirGurautoDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaAirGurauto; }},
      {"bus", 4190, [](CEstyFile& f) { f.BugaSoilNailsDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaSoilNails; }},
      {"bun", 4215, [](CEstyFile& f) { f.BugaNnfDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaNnf; }},
      {"buu", 4212, [](CEstyFile& f) { f.BugaUtnDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaUtn; }},
      {"bue", 4247, [](CEstyFile& f) { f.BugaEsnDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaEsn; }},
      {"buh", 4296, [](CEstyFile& f) { f.BugaEghDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaEgh; }},
      {"bul", 4307, [](CEstyFile& f) { f.BugaHalDlgShow(); }, [](CEstyFile& f) -> CBuga& { return f.m_BugaHal; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new environment for each row keeps the four "bur" rows apart, which open different dialogs
    // on the same m_BugaRockBolt.
    EditorEnv t;
    CBuga& table = r.table(t.file);
    // Taken before any dialog opens, so it is the reference for both saves.
    const std::string before = bedtest::Bytes(table);
    const std::string ext = std::string(".") + table.Extension();
    const CString first = t.Path(("first" + ext).c_str()), second = t.Path(("second" + ext).c_str());
    // The pages fit the rectangle the host gives them.
    t.desk->ScriptDialog(r.idd, [&](DialogDriver& d) {
      // Nothing checks this cast at run time; each row's dialog must derive from CBugaEditorDlg.
      auto& host = static_cast<CBugaEditorDlg&>(d.Dialog());
      const auto& controls = host.GetTemplate()->controls;
      // The bound i + 1 < size() keeps controls[i + 1] in range and, unlike size() - 1, does not
      // wrap on an empty list. An editor without a tab control passes through with nothing
      // measured.
      for (size_t i = 0; i + 1 < controls.size(); ++i) {
        if (controls[i].kind != CtlKind::Tab) continue;
        // The frame is found by position: the control listed right after the tab in the template.
        // Putting another control between them would measure the pages against the wrong
        // rectangle.
        const ControlItem& frame = controls[i + 1];
        for (int p = 0; p < host.GetPageCount(); ++p) {
          const DialogTemplate* page = host.GetPage(p)->GetTemplate();
          EXPECT_LE(page->cx, frame.cx) << page->id;
          EXPECT_LE(page->cy, frame.cy) << page->id;
        }
      }
      d.Click(bugaed::IDC_CLOSE);
    });
    r.open(t.file);
    for (const CString& path : {first, second}) {
      // The script is set again on each pass and before r.open, which shows the dialog it drives.
      t.desk->ScriptDialog(r.idd, [&](DialogDriver& d) {
        // Every tab shown once, as a person looking through the editor.
        if (auto* tabs = d.Dialog().Item<CTabCtrl>(bugaed::IDC_TAB))
          for (int i = tabs->GetItemCount() - 1; i >= 0; --i) d.Select(bugaed::IDC_TAB, i);
        bedtest::SaveTo(t, d, path);
      });
      r.open(t.file);
      // A failed save ends the whole test here, before missing files are compared and before later
      // rows run.
      ASSERT_EQ(t.desk->Dialogs().back().result, IDOK);
    }
    EXPECT_EQ(plat::ReadFileBytes(first), before);
    EXPECT_EQ(plat::ReadFileBytes(second), before);
    EXPECT_EQ(t.Boxes(), 0u);
  }
}

}  // namespace

// Every control of the editors' templates lies inside its dialog.
TEST(BugaEditors, ControlsLieInsideTheirDialogs) {
  const UINT ids[] = {4010, 4012, 4014, 4015, 4016, 4017, 4031, 4033, 4035, 4037, 4039, 4041, 4043, 4045, 4049, 4051,
                      4053, 4055, 4057, 4059, 4061, 4063, 4065, 4069, 4079, 4080, 4081, 4082, 4137, 4149, 4180, 4181,
                      4182, 4183, 4184, 4185, 4186, 4190, 4191, 4192, 4193, 4194, 4195, 4203, 4212, 4215, 4241, 4243,
                      4247, 4249, 4251, 4296, 4298, 4299, 4305, 4306, 4307};
  for (UINT id : ids) {
    const DialogTemplate* t = plat::FindDialogTemplate(id);
    // A missing template stops the test, since the loop below reads through t.
    ASSERT_NE(t, nullptr) << id;
    // Touching the edge is allowed: in a dialog 100 wide, a control at x 60 may be 40 wide, but
    // not 41.
    for (const ControlItem& c : t->controls)
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.cx <= t->cx && c.y + c.cy <= t->cy)
          << id << " control " << c.id << " " << c.text.str() << " at " << c.x << "," << c.y << " " << c.cx << "x" << c.cy
          << " in " << t->cx << "x" << t->cy;
  }
}
