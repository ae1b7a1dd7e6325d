// Stage 0, the common information of a case: construction method, site,
// recognition of the strata and their soil constants.
#pragma once

#include "stage/controller/stage_base.h"

class CStage0 : public CStageBase {
 public:
  int GetStageNum() const override { return 0; }
  CString GetStageName() const override { return ""; }
  int DoCommand(int command) override;
  void OnLButtonDblClk(ViewInf* view, CDPoint* point) override { EditTisoProp(point); }
  void EditTisoProp(CDPoint* point);
  static void ShowTisoTable();
  // The stage-0 report: the design flow chart (item 1) and the
  // design-method report (item 0); item 2 adds the software line.
  int CanPrint(int item) override;
  void SetInsatu() override;

 protected:
  // The flow chart, its part after reinforcement on the stage-3 slip surface
  // and its slope-face part.
  void PrintKohoFlow();
  void PrintKohoFlowStage3();
  void PrintKohoFlowNori();
  // The member text of the flow chart: specification, length, spacings, rows.
  CString KohoFlowMemberText() const;

 private:
  int Command0_Koho();
  int Command0_Genba();
  int Command0_Ninsiki();
  int Command0_Dositu();
  // The soil-constant table and what its OK does.
  int TisoTable();
};
