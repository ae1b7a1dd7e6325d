// The pass points of the search method "中心と複数通過点" (dialog 11488
// "円弧通過点一覧"): typed, pasted, picked in the view, or generated at an
// equal pitch (dialog 11489) or one per member row (dialog 11490, stages 3
// and 4). The list in the search set follows every edit; the point of the
// current row is the case's temporary mark. It ends by sending
// UM_CLOSE_TUUKATEN_DLG to its owner (wParam 1 OK, 2 Cancel).
#pragma once

#include <memory>

#include "core/geometry/dpoint.h"
#include "core/geometry/shape.h"
#include "platform/core/dialog.h"
#include "stage/search/search_common.h"

class CArcSetRadius;
class CCase;
class CRepEngine;
class CSpreadSheet60;
class CStage1_PitchDainyuDlg;

class CStage1_TuukatenItiranDlg : public search::CSearchSubDlg {
 public:
  enum { IDD = 11488 };
  enum { IDC_PITCH = 11269, IDC_MEMBERS = 11270, IDC_INSERT = 11265, IDC_DELETE = 11266, IDC_GRID = 11106 };
  static constexpr long kRows = 500;
  explicit CStage1_TuukatenItiranDlg(CWnd* parent = nullptr);
  ~CStage1_TuukatenItiranDlg() override;

  void SetData(CCase* pCase, CRepEngine* engine, CArcSetRadius* set, CWnd* owner, int stage);
  void SetMousePoint(CDPoint point);
  // The pass-point list from the rows that hold both coordinates.
  void ReadPoints();
  // The point of the row becomes the marked point (none for row 0 or an empty cell).
  void SetMarkRow(long row);
  const CDPoint& GetMarkPoint() const { return m_Mark; }
  // The equal-pitch dialog while it is open (null otherwise).
  CStage1_PitchDainyuDlg* GetPitchDlg() const { return m_pPitchDlg.get(); }

  void OnPitchDainyu();
  void OnHokyozaiDainyu();

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CSpreadSheet60& Grid() const;
  CShape* List() const;
  void AfterRowEdit();
  LRESULT OnClosePitch(WPARAM result, LPARAM);
  void Close(WPARAM result);

  CCase* m_pCase = nullptr;
  CRepEngine* m_pEngine = nullptr;
  CArcSetRadius* m_pSet = nullptr;
  int m_nStage = 1;
  CShape m_Backup;
  CDPoint m_Mark;
  std::unique_ptr<CStage1_PitchDainyuDlg> m_pPitchDlg;
  search::ClosedWindows m_closed;
};
