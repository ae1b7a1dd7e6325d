// The grid of the ten standard trapezoid-frame sections: shape, bar placement,
// main-bar range and count, price and daily output per row, with the minimum
// cover. Mode 0 edits the database's table, 1 the conditions' own copy, 2
// shows it for a bulk assignment and 3 picks one row.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CAryDaik;
class CHanDBWaku;

class CHanJoukenDaikDanmenDlg : public CHanFramePage {
 public:
  enum { IDD = 1220 };
  enum { IDC_GRID = 5327, IDC_KABURI = 5129, IDC_EXPLAIN = 5233 };
  static constexpr int kCols = 14;
  static constexpr COLORREF kLightGreen = RGB(235, 255, 220);
  static constexpr COLORREF kYellow = RGB(255, 255, 192);
  static constexpr COLORREF kLockedGrey = RGB(240, 240, 250);

  explicit CHanJoukenDaikDanmenDlg(CWnd* parent = nullptr);
  void SetData(CAryDaik* table, CHanDBWaku* db, int mode, CHanJouken* jouken);
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  // Which of the placement length (0) and the centre cover (1) is typed.
  void SetHaitiMode(int haiti);
  int GetCurrentRow() const { return m_nCurrent; }
  void SetCurrentRow(int row) { m_nCurrent = row >= 0 && row < 10 ? row : 0; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void InitMode();
  void ClearSelection();
  void PaintChecked(long row, bool checked);

  CSpreadSheet60 m_grid;
  CAryDaik* m_pAry = nullptr;
  CHanDBWaku* m_pDB = nullptr;
  int m_nMode = 0;
  int m_nCurrent = 0;
  int m_nHaiti = 0;
};
