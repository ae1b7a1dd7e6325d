// The batch inputs of the straight-line trial sets: one row of inclinations,
// pitch and slip shape (dialog 13001 "傾斜角・形状一括入力", modal), and one
// row of head point, head inclination, strength and head range (dialog 13008
// "すべり頭部一括入力", modeless: the head point may be picked in the view).
// Both start from the batch memory of the straight-line set and give the
// edited row back in m_Set; "代入しない" keeps a field out of the batch.
#pragma once

#include "core/stability/arc_set_line.h"
#include "platform/core/dialog.h"
#include "stage/search/search_common.h"

class CCase;
class CShape;
class CSpreadSheet60;

namespace search {
// The pair rule of the batch rows: both empty stay unset, both given are
// ordered, one alone is the start.
void OrderPair(double a, double b, double* start, double* end);
}  // namespace search

class CStage1_LineIkkatuDlg : public CDialog {
 public:
  enum { IDD = 13001 };
  enum { IDC_GRID = 12071, IDC_NO_SHAPE = 12075 };
  explicit CStage1_LineIkkatuDlg(CWnd* parent = nullptr);
  CLineRepeatSet m_Set;
  // "代入しない" of the slip shape.
  int m_bNoShape = 1;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CSpreadSheet60& Grid() const;
  void ApplyLock();
  int m_bInitialising = 1;
};

class CStage1_LineHeadIkkatuDlg : public search::CSearchSubDlg {
 public:
  enum { IDD = 13008 };
  enum { IDC_GRID = 12071, IDC_NO_STRENGTH = 12075, IDC_NO_RANGE = 12076 };
  explicit CStage1_LineHeadIkkatuDlg(CWnd* parent = nullptr);
  void SetData(CWnd* owner, CShape* ground, CCase* pCase) {
    m_pOwner = owner;
    m_pGround = ground;
    m_pCase = pCase;
  }
  CLineRepeatSet m_Set;
  int m_bNoStrength = 1;
  int m_bNoRange = 1;
  // A point picked in the view: the ground's point below or above it.
  void SetMousePoint(CDPoint point);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CSpreadSheet60& Grid() const;
  void ApplyLocks();
  void OnKey(short* key);
  CShape* m_pGround = nullptr;
  CCase* m_pCase = nullptr;
  int m_bInitialising = 1;
};
