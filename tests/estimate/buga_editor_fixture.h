// What the tests of the labour-table editors share: the headless desktop and
// message boxes, the application's tables with their folder, a scratch
// folder for the files, a table's file bytes, and the pages of the open host.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "estimate/dialogs/buga_editor.h"
#include "estimate/master/esty_file.h"
#include "platform/core/archive.h"
#include "platform/core/desktop.h"
#include "platform/core/dialog_driver.h"
#include "platform/core/file.h"
#include "platform/core/grid_driver.h"
#include "platform/core/ui.h"
#include "tests/support/test_util.h"

namespace bedtest {

// The table as its file holds it.
template <class T>
std::string Bytes(T& table) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    table.Serialize(ar);
  }
  return f.GetBytes();
}

struct EditorEnv {
  plat::ScopedHeadlessUi ui;
  plat::ScopedHeadlessDesktop desk;
  CEstyFile file;
  testutil::ScratchDir dir;

  EditorEnv() { file.SetAppPath("/opt/talusk/SystemData/"); }
  CString Path(const char* name) const { return dir.File(name); }
  // Runs the editor the launcher opens with the script on its host.
  template <class Dlg>
  void Run(UINT idd, std::function<void(DialogDriver&, Dlg&)> script, std::function<void()> launch) {
    desk->ScriptDialog(idd, [script](DialogDriver& d) { script(d, static_cast<Dlg&>(d.Dialog())); });
    launch();
  }
  CString Box(size_t i) { return i < ui->Shown().size() ? ui->Shown()[i].text : CString("(none)"); }
  size_t Boxes() { return ui->Shown().size(); }
  // The last file dialog's proposal.
  const FileChoice& LastChoice() { return desk->FileChoices().back(); }
};

// The driver of a page of the open host (its tab selected first).
inline DialogDriver Page(CBugaEditorDlg& host, DialogDriver& d, int tab) {
  d.Select(bugaed::IDC_TAB, tab);
  return DialogDriver(*host.GetPage(tab));
}
inline GridDriver PageGrid(CBugaEditorDlg& host, DialogDriver& d, int tab, int id) {
  d.Select(bugaed::IDC_TAB, tab);
  return GridDriver(*host.GetPage(tab), id);
}
// Saves through "保存して閉じる" to the path.
inline void SaveTo(EditorEnv& t, DialogDriver& d, const CString& path) {
  t.desk->ScriptFile(path);
  d.Click(bugaed::IDC_SAVE);
}
// Reads the path through "．．．".
inline void ReadFrom(EditorEnv& t, DialogDriver& d, const CString& path) {
  t.desk->ScriptFile(path);
  d.Click(bugaed::IDC_READ);
}

}  // namespace bedtest
