// The modal spec-and-conditions dialog of the construction methods other
// than the default and the non-frame ones (dialog 11325 "補強材の規格・条件"):
// the shared spec grid above the member-conditions block. OK checks the
// chosen sizes, then writes the conditions and the spec ranges into the
// case's stage-2 engine.
#pragma once

#include "platform/core/dialog.h"
#include "stage/members/member_conditions.h"
#include "stage/members/spec_grid.h"

class CCase;
class CKikaku;
class CStage2;
class CStg2Engine;

class CStage2_JoukenDlg : public CDialog {
 public:
  enum { IDD = 11325 };
  enum { IDC_CONTACT = 11509, IDC_KIKAKU = 11261, IDC_ZAIRYOU = 11508 };
  explicit CStage2_JoukenDlg(CWnd* parent = nullptr);
  void SetDataPtr(CCase* pCase, CKikaku* kikaku, CStage2* stage);
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void TransferData(bool save);
  const members::SpecGrid& Spec() const { return m_spec; }

 private:
  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  members::SpecGrid m_spec;
  members::ConditionBlock m_block;
};
