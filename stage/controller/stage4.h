// Stage 4, the stability analysis during construction: the conditions, the
// search range and the four check modes, each with its own steps.
#pragma once

#include <memory>

#include "stage/controller/stage1.h"

class CStage4_ManualKekkaDlg;

class CStage4 : public CStage1 {
 public:
  CStage4();
  ~CStage4() override;
  int GetStageNum() const override { return 4; }
  CString GetStageName() const override { return "施工中の安定解析"; }
  int DoCommand(int command) override;
  void OnLButtonDown(ViewInf* view, CDPoint* point) override;
  void Draw(ViewInf* view) override;

  using CStage1::CheckCase;
  // 0 = go on, 1 = refused (after a message).
  virtual int CheckCase(int mode);
  // Offers to clear the steps of the mode.
  void EmptyDanInfo(int mode);
  void CommandDirect_CloseManualDlg();
  // A range window closed: its OK may have cleared the steps' results under
  // the open manual window, which shows what is stored again.
  void ResetEnkoKeijouDlgHandle() override;
  void ResetLineKeijouDlgHandle() override;
  void CloseCaseWindows() override;
  // The manual window (and its excavation window) let go of results and an
  // arrangement that go; it shows what stays.
  void LetGoOfCasePart(const CaseLoss& loss) override;
  // The manual window closes as its 閉じる does.
  void CloseOnCaseSwitch() override { CommandDirect_CloseManualDlg(); }
  bool IsManualDlgOpen() const { return m_pManualDlg != nullptr; }
  CStage4_ManualKekkaDlg* GetManualDlg() const { return m_pManualDlg.get(); }

  // The report (stage/report/stage4_report.cpp, stage4_steps.cpp): which
  // items can print, and the whole report in its order.
  int CanPrint(int item) override;
  void SetInsatu() override;

 protected:
  // The result table of each check mode (items 0-3).
  void SetInsatu4_1();
  void SetInsatu4_2();
  void SetInsatu4_3();
  void SetInsatu4_4();
  void SetInsatu4_1_a(int mode);
  void SetInsatu4_1_b(int mode);
  void SetInsatu4_1_c(int mode);
  // The selected step: its search conditions and result list (item 4), its
  // slice co-ordinates (5), summary (6), details and loads (7).
  void SetInsatu4_5();
  void SetInsatu4_6();
  void SetInsatu4_7();
  void SetInsatu4_8();
  // The cross-section of every excavation step in the print range (item 9).
  void SetInsatu4_9();

 private:
  // The table of one mode: heads, a row per step, the closing block.
  void PrintModeTable(int mode);
  // The selected step's slice tables on its own ground and slip (kind 5-7).
  void PrintStepSlices(int kind);

  int Command4_Jouken();
  int Command4_EnkoJouken();
  // A calculation command: clear the old steps, then the results.
  int Keisan(int mode);
  // The result dialog of mode 0, 1 or 3.
  int Kekka(int mode);
  int Command4_ManualKekka();

  // The modeless manual-mode window, and one that closed from inside its own
  // handler, kept until the next opens or the stage goes.
  std::unique_ptr<CStage4_ManualKekkaDlg> m_pManualDlg;
  std::unique_ptr<CStage4_ManualKekkaDlg> m_pClosedManualDlg;
};
