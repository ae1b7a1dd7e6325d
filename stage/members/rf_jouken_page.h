// Tab 1 "補強材条件" of the spec-and-conditions window of the default method
// (page 11510): the member design conditions of the case's stage-2 engine,
// loaded once when the window opens and saved by the window's OK.
#pragma once

#include "platform/core/dialog.h"
#include "stage/members/member_conditions.h"

class CCase;
class CStage2;
class CStg2Engine;

class CStage2_RfJoukenPage : public CDialog {
 public:
  enum { IDD = 11510 };
  explicit CStage2_RfJoukenPage(CWnd* parent = nullptr);
  void SetDataPtr(CCase* pCase, CStg2Engine* engine, CStage2* stage, int quake);
  // Load (false) or save (true).
  void TransferData(bool save);
  BOOL OnInitDialog() override;
  void OnEnterKey(CWnd* focus) override;
  // The earthquake flag of the opener (the page asks the case itself).
  int GetQuake() const { return m_nQuake; }

 private:
  members::ConditionBlock m_block;
  int m_nQuake = 0;
};
