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
  // Items 0-3 (the check modes) need the engine's current mode to be the
  // item and to have steps; items 4-7 (the search list and the slice tables)
  // the result dialog's step with a result while the dialog shows; item 9
  // (the section figures) steps of the current mode; other items can be.
  int CanPrint(int item) override;

  using CStage1::CheckCase;
  // 0 = go on, 1 = refused (after a message).
  virtual int CheckCase(int mode);
  // Offers to clear the steps of the mode.
  void EmptyDanInfo(int mode);
  void CommandDirect_CloseManualDlg();
  bool IsManualDlgOpen() const { return m_pManualDlg != nullptr; }
  CStage4_ManualKekkaDlg* GetManualDlg() const { return m_pManualDlg.get(); }

 private:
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
