// The polygon that restricts the trial centres of one circle search set
// (dialog 11444 "円弧中心範囲の規制領域"): vertices typed, pasted or picked in
// the view into a two-column grid. The set's polygon follows every edit;
// Cancel puts back the polygon of the moment of opening. It ends by sending
// UM_CLOSE_KISEI_DLG to its owner (wParam 1 OK, 2 Cancel).
#pragma once

#include "core/geometry/shape.h"
#include "platform/core/dialog.h"
#include "stage/search/search_common.h"

class CArcSetRadius;
class CSpreadSheet60;

class CStage1_KiseiRyouikiDlg : public search::CSearchSubDlg {
 public:
  enum { IDD = 11444 };
  enum { IDC_COPY = 11219, IDC_PASTE = 11897, IDC_CLEAR = 11898, IDC_GRID = 11899 };
  static constexpr long kRows = 200;
  explicit CStage1_KiseiRyouikiDlg(CWnd* parent = nullptr);

  void SetData(CArcSetRadius* set, CWnd* owner);
  // A point picked in the view: the vertex of the active row, or a new one.
  void SetMousePoint(CDPoint point);
  // The set's polygon from the rows that hold both coordinates.
  void ReadPolygon();

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CSpreadSheet60& Grid() const;
  CArcSetRadius* m_pSet = nullptr;
  CShape m_Backup;
};
