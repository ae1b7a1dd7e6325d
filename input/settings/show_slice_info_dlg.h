// The slice information display settings "スライス情報　表示設定" (dialog
// 225): which values the drawing writes into and beside each slice of a slip
// surface. The view hands its record in and takes it back after OK.
#pragma once

#include "core/case/show_info.h"
#include "platform/core/dialog.h"

class CShowSliceInfoDlg : public CDialog {
 public:
  enum { IDD = 225 };
  enum {
    IDC_AREA = 1127, IDC_GAMMA = 1128, IDC_WEIGHT = 1129, IDC_NUMBER = 1139, IDC_THETA = 1130, IDC_C = 1131,
    IDC_FAI = 1132, IDC_CENTROID = 1133, IDC_LENGTH = 1134, IDC_U = 1135, IDC_XY = 1218,
    IDC_ALL_ON = 1025, IDC_ALL_OFF = 1026,
  };
  static constexpr int kFlags = 11;

  explicit CShowSliceInfoDlg(CWnd* parent = nullptr);
  // Takes the eleven flags of the record (not its "anything shown" flag).
  void SetShowInfo(const SHOWINFO* info);
  // Gives the eleven flags, and "anything shown" as their OR.
  void GetShowInfo(SHOWINFO* info) const;

  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnAllOn() { SetAll(1); }
  void OnAllOff() { SetAll(0); }

 private:
  void SetAll(int on);
  int m_check[kFlags] = {};
};
