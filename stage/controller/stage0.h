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

 private:
  int Command0_Koho();
  int Command0_Genba();
  int Command0_Ninsiki();
  int Command0_Dositu();
  // The soil-constant table and what its OK does.
  int TisoTable();
};
