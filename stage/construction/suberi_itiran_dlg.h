// The stored slip-surface results of one excavation step that pass the
// restriction key (dialog 11083 "すべり面一覧"): sorted by a heading click,
// the engine order back from the corner cell, the rows of the smallest Fs in
// red, the chosen row's slip shown as the case's representative slip, and
// the list copied as tab-separated text.
#pragma once

#include "platform/core/arrays.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "stage/dialogs/resize_ctrl.h"

class CCase;
class CRepKey;
class CRepPoint;
class CStg4DanInfo;

class CSuberiItiranDlg : public CDialog {
 public:
  enum { IDD = 11083 };
  enum { IDC_LEVEL = 11447, IDC_KEY_TEXT = 11264, IDC_COUNTS = 12057, IDC_GRID = 11567, IDC_COPY = 6056 };
  enum { COLUMNS = 8 };

  explicit CSuberiItiranDlg(CWnd* parent = nullptr);
  void SetCasePtr(CCase* c) { m_pCase = c; }
  void SetDanInfo(CStg4DanInfo* step) { m_pStep = step; }
  void SetRepKey(CRepKey* key) { m_pKey = key; }
  // 0 normal, 1 earthquake; 2 counts as 0.
  void SetKasetu(int condition) { m_nCondition = condition == 1 ? 1 : 0; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  int GetListSize() const { return m_list.GetSize(); }
  // The value kind of the result engine that a column sorts by.
  static int SortKind(int column);
  // The text of the list as the copy button puts it on the clipboard.
  CString ListText() const;

 private:
  bool IsLine() const;
  CRepPoint* PointAt(int index) const;
  // Builds the list for the column (-1: engine order at the start).
  void MakeList(int column);
  void ShowHeadings();
  void ShowRows();
  void SelectPoint(int index);
  void OnHeadingClick(long column);

  CCase* m_pCase = nullptr;
  CStg4DanInfo* m_pStep = nullptr;
  CRepKey* m_pKey = nullptr;
  int m_nCondition = 0;
  CPtrArray m_list;  // borrowed from the step's meshes
  double m_dMinFs = 9e32;
  int m_nSortFlag = 0;
  int m_nSortColumn = -1;
  CSpreadSheet60 m_grid;
  CResizeManage m_resize;
};
