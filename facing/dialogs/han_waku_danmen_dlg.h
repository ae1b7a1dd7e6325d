// The grid of the ten standard cast-frame sections: size, main-bar range,
// stirrups, price and daily output per row, with the minimum cover, the
// minimum clearance of the main bars and the rounding of the stirrup
// placement. Mode 0 edits the database's table, 1 the conditions' own copy,
// 2 shows it for a bulk assignment and 3 picks one row.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CAryWaku;
class CHanDBWaku;

class CHanWakuDanmenDlg : public CHanFramePage {
 public:
  enum { IDD = 1113 };
  enum {
    IDC_GRID = 5232, IDC_KABURI = 5129, IDC_AKI = 5128, IDC_MARUME = 5244, IDC_EXPLAIN_KABURI = 5233,
    IDC_EXPLAIN_STIRRUP = 5197, IDC_EXPLAIN_HONSU = 5231, IDC_STIRRUP_NOTE = 5239,
  };
  static constexpr int kCols = 17;
  static constexpr COLORREF kLightGreen = RGB(235, 255, 220);
  static constexpr COLORREF kYellow = RGB(255, 255, 192);
  static constexpr COLORREF kLockedGrey = RGB(240, 240, 250);

  explicit CHanWakuDanmenDlg(CWnd* parent = nullptr);
  void SetData(CAryWaku* table, CHanDBWaku* db, int mode, CHanJouken* jouken);
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  // Which of the placement length (0) and the centre cover (1) is typed.
  void SetKind(int kind);
  int GetCurrentRow() const { return m_nCurrent; }
  void SetCurrentRow(int row) { m_nCurrent = row >= 0 && row < 10 ? row : 0; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void ApplyMode();
  void ClearBlock();
  void PaintTicked(long row, bool ticked);

  CSpreadSheet60 m_grid;
  CAryWaku* m_pAry = nullptr;
  CHanDBWaku* m_pDB = nullptr;
  int m_nMode = 0;
  int m_nCurrent = 0;
  int m_nKind = 0;
};
