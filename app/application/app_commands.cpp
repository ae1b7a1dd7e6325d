// The menu commands of the application object: the project file commands,
// the program-wide settings and catalogues, the master-data editors, the
// manuals, the data exchange and the version dialog.
#include <functional>
#include <map>

#include "app/about_dlg.h"
#include "app/application/app_command_ids.h"
#include "app/application/app_globals.h"
#include "app/application/talusk_app.h"
#include "app/application/app_window_hooks.h"
#include "app/application/help_files.h"
#include "app/document/talusk_doc.h"
#include "app/exchange/cad_export_dlg.h"
#include "core/case/case.h"
#include "input/settings/set_unit_dlg.h"
#include "input/settings/slide_stretch_dlg.h"
#include "input/shapes/base_dlg.h"
#include "platform/core/not_built.h"
#include "platform/core/ui.h"
#include "stage/controller/stage0.h"
#include "stage/controller/stage2.h"
#include "stage/controller/stage_manage.h"

void CTaluskApp::OnAppAbout() {
  CAboutDlg dlg;
  dlg.DoModal();
}

// Edits the active case through the pointer it hands the dialog. The view is redrawn only after
// OK, as a cancelled dialog calls for no new picture.
void CTaluskApp::OnSetSlideStretch() {
  CSlideStretchDlg dlg;
  dlg.SetCase(m_caseArray.GetActiveCasePtr());
  if (dlg.DoModal() == IDOK) inp::RedrawView();
}

// Handles a command in two steps: the block of recent-file ids is tested as a range, and any other
// id is looked up in a table of actions. FALSE means that the id is in neither, so the caller can
// try another handler.
BOOL CTaluskApp::OnCommand(UINT id) {
  if (id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST) {
    // The offset counts from 0: ID_FILE_MRU_FIRST itself gives entry 0, and ID_FILE_MRU_FIRST + 3
    // gives entry 3.
    OnOpenRecentFile(static_cast<int>(id - ID_FILE_MRU_FIRST));
    return TRUE;
  }
  // References, not copies: the dialogs opened below must change the application's own master
  // data.
  CEstyFile& e = m_esty;
  CHanFile& h = m_han;
  // Calling manual() opens nothing; it returns an action that keeps the name pointer and builds
  // the path when run. The pointer is not copied into a string, so pass text that outlives the
  // table, such as a literal.
  const auto manual = [this](const char* name) { return [this, name] { OpenHelpFile(GetSystemFolder() + name, "マニュアル"); }; };
  // Built anew for each call that gets this far, and only the chosen action runs. A map holds an
  // id once, so a second entry with the same id would be dropped without any error.
  const std::map<UINT, std::function<void()>> commands = {
      {ID_FILE_NEW_PROJECT, [this] { OnNewProject(); }},
      {ID_FILE_OPEN_PROJECT, [this] { OnOpenProject(); }},
      {ID_FILE_SAVE_PROJECT, [this] { OnSaveProject(); }},
      {ID_FILE_SAVE_PROJECT_AS, [this] { OnSaveProjectAs(); }},
      {ID_READ_PELMORA_CASE, [this] { ReadPelmoraCase(); }},
      {ID_CAD_TERRAIN_READ, [this] { ReadCadTerrain(); }},
      {ID_DV5_EXPORT,
       [this] {
         // Headless runs have no hooks and so no view to ask; the dialog then gets a default
         // SHOWINFO.
         ShowDv5ExportDlg(m_caseArray.GetActiveCasePtr(), GetActiveStage(),
                          m_pHooks ? m_pHooks->ActiveViewShowInfo() : SHOWINFO{});
       }},
      {ID_XML_TERRAIN_READ, [this] { ReadCommonTerrainXml(); }},
      {ID_XML_TERRAIN_WRITE, [this] { WriteCommonTerrainXml(CString()); }},
      {ID_SET_ROUNDING, [this] { SetRoundingRules(m_caseArray); }},
      {ID_SET_SLIDE_STRETCH, [this] { OnSetSlideStretch(); }},
      {ID_CALC_CONDITIONS,
       [this] {
         // Before the documents exist there is no active one. The command then does nothing, yet
         // still counts as handled.
         if (CTaluskDoc* doc = GetActiveDocument()) doc->GetStageManage()->ShowCalcCondDlg();
       }},
      {ID_TISO_TABLE, [] { CStage0::ShowTisoTable(); }},
      {ID_EDIT_KIKAKU, [this] { CStage2::EditKikaku(m_caseArray.GetActiveCasePtr(), g_pKikaku); }},
      {ID_EDIT_PARTS, [this] { CStage2::EditParts(m_caseArray.GetActiveCasePtr(), &m_parts); }},
      {ID_HAN_WAKU, [&h] { h.WakuDlgShow(); }},
      {ID_HAN_TEKKIN, [&h] { h.TekkinDlgShow(); }},
      {ID_HAN_HAKONUKI, [&h] { h.HakonukiDlgShow(); }},
      {ID_HAN_OURYOKU, [&h] { h.OuryokuDlgShow(); }},
      {ID_HAN_ANZEN, [&h] { h.AnzenDlgShow(); }},
      {ID_HAN_FUKI, [&h] { h.FukiDlgShow(); }},
      {ID_HAN_CJM, [&h] { h.CjmDlgShow(); }},
      {ID_HAN_BASK, [&h] { h.BaskDlgShow(); }},
      {ID_HAN_NIJI, [&h] { h.NijiDlgShow(); }},
      {ID_HAN_SIJIRYOKU, [&h] { h.SijiryokuDlgShow(); }},
      {ID_BUGA_SIJO, [&e] { e.BugaSijoTankaDlgShow(); }},
      {ID_BUGA_KENSETUSYOU, [&e] { e.BugaKensetusyouDlgShow(); }},
      {ID_BUGA_ROCKBOLT_0, [&e] { e.BugaRockBoltDlgShow(0); }},
      {ID_BUGA_ROCKBOLT_1, [&e] { e.BugaRockBoltDlgShow(1); }},
      {ID_BUGA_ROCKBOLT_2, [&e] { e.BugaRockBoltDlgShow(2); }},
      {ID_BUGA_ROCKBOLT_3, [&e] { e.BugaRockBoltDlgShow(3); }},
      {ID_BUGA_SOILNAILS, [&e] { e.BugaSoilNailsDlgShow(); }},
      {ID_BUGA_AIRGURAUTO, [&e] { e.BugaAirGurautoDlgShow(); }},
      {ID_BUGA_NNF, [&e] { e.BugaNnfDlgShow(); }},
      {ID_BUGA_UTN, [&e] { e.BugaUtnDlgShow(); }},
      {ID_BUGA_ESN, [&e] { e.BugaEsnDlgShow(); }},
      {ID_BUGA_EGH, [&e] { e.BugaEghDlgShow(); }},
      {ID_BUGA_HAL, [&e] { e.BugaHalDlgShow(); }},
      {ID_TANKA, [&e] { e.TankaDlgShow(); }},
      {ID_TANKA_SONMOU, [&e] { e.TankaSonmouDlgShow(); }},
      {ID_TANKA_ZAIRYOU, [&e] { e.TankaZairyouDlgShow(); }},
      {ID_SETTEI, [&e] { e.SetteiDlgShow(); }},
      {ID_MANUAL, manual("manual.pdf")},
      {ID_MANUAL_ESTY, manual("manualEsty.pdf")},
      {ID_APP_ABOUT, [this] { OnAppAbout(); }},
      {ID_SERAC_TRANSFER, [this] { TransferToSerac(); }},
      {ID_RR_EXPORT, [this] { WriteRRLinkFile(); }},
  };
  const auto it = commands.find(id);
  if (it == commands.end()) return FALSE;
  // The action's outcome is not passed on: TRUE says that the command belongs here, even when the
  // user cancels its dialog.
  it->second();
  return TRUE;
}
