// The page of the five standard RT-frame sections: section and bars, and the
// cost or the daily output per span class. Mode 0 edits the database's
// table (flags, materials, costs, outputs), 1 the conditions' own copy, 2
// shows it for a bulk assignment and 3 picks one row.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CAryRtf;
class CHanDBWaku;

class CHanWakuRtfDlg : public CHanFramePage {
 public:
  enum { IDD = 1274 };
  enum { IDC_SECTION = 5362, IDC_COST = 5363, IDC_OUTPUT = 5364, IDC_SHOW_COST = 5516, IDC_SHOW_OUTPUT = 5517,
         IDC_EXPLAIN = 5366 };
  static constexpr COLORREF kLightGreen = RGB(235, 255, 220);

  explicit CHanWakuRtfDlg(CWnd* parent = nullptr);
  void SetData(CAryRtf* table, CHanDBWaku* db, int mode, CHanJouken* jouken);
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  int GetCurrentRow() const { return m_nCurrent; }
  void SetCurrentRow(int row) { m_nCurrent = row >= 0 && row < 5 ? row : 0; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void ApplyMode();
  void ShowGrid();
  void SyncRow(long row);
  void PaintConsidered(long row, bool on);
  void ClearCostBlock(CSpreadSheet60& g);
  CSpreadSheet60 m_section;
  CSpreadSheet60 m_cost;
  CSpreadSheet60 m_output;
  CAryRtf* m_pAry = nullptr;
  CHanDBWaku* m_pDB = nullptr;
  int m_nMode = 0;
  int m_nCurrent = 0;
  int m_nShow = 0;
  bool m_bSyncing = false;
};

// "RTフレーム": notes on the registered RT-frame costs and the maker's contact.
class CHanKaisetuRtfDlg : public CDialog {
 public:
  enum { IDD = 1281, IDC_AREA = 5363, IDC_CONTACT = 5223 };
  explicit CHanKaisetuRtfDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  BOOL OnInitDialog() override;
};
