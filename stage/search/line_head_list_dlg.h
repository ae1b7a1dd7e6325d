// The specified head points of two-line slips with several heads (dialog
// 13009 "頭部座標一覧"): typed (put onto the ground), picked in the view, or
// filled at an equal pitch along the ground. The list of the straight-line
// set follows every edit; Cancel puts back the list of the opening. It ends
// by sending UM_CLOSE_HEADLIST_DLG to its owner (wParam 1 OK, 2 Cancel).
#pragma once

#include <memory>

#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "stage/search/search_common.h"

class CArcSetLine1;
class CCase;
class CRepEngine;
class CSpreadSheet60;
class CStage1_PitchDainyuDlg;

class CStage1_LineHeadListDlg : public search::CSearchSubDlg {
 public:
  enum { IDD = 13009 };
  enum { IDC_PITCH = 11269, IDC_INSERT = 11265, IDC_DELETE = 11266, IDC_GRID = 11106 };
  static constexpr long kRows = 100;
  explicit CStage1_LineHeadListDlg(CWnd* parent = nullptr);
  ~CStage1_LineHeadListDlg() override;

  void SetData(CCase* pCase, CRepEngine* engine, CArcSetLine1* set, CWnd* owner, int stage);
  void SetMousePoint(CDPoint point);
  CStage1_PitchDainyuDlg* GetPitchDlg() const { return m_pPitchDlg.get(); }
  void OnPitchDainyu();

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CSpreadSheet60& Grid() const;
  CShape* List() const;
  void Store();
  void SetMarkRow(long row);
  void AfterEdit(bool store);
  void PutOnGround(long col, long row);
  LRESULT OnClosePitch(WPARAM result, LPARAM);
  void Close(WPARAM result);

  CCase* m_pCase = nullptr;
  CRepEngine* m_pEngine = nullptr;
  CArcSetLine1* m_pSet = nullptr;
  CShape* m_pGround = nullptr;
  CShape m_Backup;
  CDPoint m_Mark;
  std::unique_ptr<CStage1_PitchDainyuDlg> m_pPitchDlg;
  search::ClosedWindows m_closed;
};
