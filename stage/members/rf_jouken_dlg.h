// The spec-and-conditions window of the default method (dialog 11217
// "補強材の規格・条件"), modeless so that the Y limits of the special part can
// be picked in the view: a tab frame with the spec page (11508) and the
// conditions page (11510). OK checks the spec page, saves both pages into
// the case's stage-2 engine and asks the stage to close the window; Cancel
// only asks to close. The stage destroys it.
#pragma once

#include <memory>

#include "platform/core/dialog.h"
#include "stage/dialogs/color_buttons.h"

class CCase;
class CDPoint;
class CKikaku;
class CPartsPeculiar;
class CStage2;
class CStage2_RfJoukenPage;
class CStage2_RfKikakuPage;
class CStg2Engine;
class ViewInf;

class CStage2_RfJoukenDlg : public CDialog {
 public:
  enum { IDD = 11217 };
  enum { IDC_TAB = 12020, IDC_FRAME = 12021, IDC_POINT = 11077 };
  explicit CStage2_RfJoukenDlg(CWnd* parent = nullptr);
  ~CStage2_RfJoukenDlg() override;

  void SetDataPtr(CCase* pCase, CStg2Engine* engine, CKikaku* kikaku, CPartsPeculiar* parts, CStage2* stage,
                  int quake);
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

  // The view's input and drawing go to the spec page while it is current.
  void OnViewLButtonDown(CDPoint* point);
  void OnViewMouseMove(ViewInf* view, CDPoint* point);
  void Draw(ViewInf* view);
  // A mouse move over the window itself.
  void OnDialogMouseMove();

  void TransferAll(bool save);
  void ShowCurrentPage();
  CStage2_RfKikakuPage* GetKikakuPage() const { return m_pKikakuPage.get(); }
  CStage2_RfJoukenPage* GetJoukenPage() const { return m_pJoukenPage.get(); }
  int GetCurrentTab() const { return m_nCurTab; }
  CCase* GetCasePtr() const { return m_pCase; }

 private:
  CColorTextButton m_btnPoint;
  CCase* m_pCase = nullptr;
  std::unique_ptr<CStage2_RfKikakuPage> m_pKikakuPage;
  std::unique_ptr<CStage2_RfJoukenPage> m_pJoukenPage;
  int m_nCurTab = 0;
};
