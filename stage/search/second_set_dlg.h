// The secondary tracking of one circle search set (dialog 11027
// "２次追跡の設定"): outer tracking beyond the edge of the searched mesh, at
// most a number of times or without limit, and a finer mesh of half the
// pitch around the minimum. The tracking is a condition of the search:
// changed while the search of stage 1 or 3 keeps results, OK asks whether
// they go ("２次追跡の設定が変更されました。…"); No keeps the dialog open and
// the results. Yes ends it with the stage whose results are to go, which
// the caller clears once the new tracking is kept.
#pragma once

#include "platform/core/dialog.h"

class CArcSetRadius;
class CRepEngine;

class CStage1_SecondSetDlg : public CDialog {
 public:
  enum { IDD = 11027 };
  enum {
    IDC_INNER = 11107, IDC_OUTER = 11108, IDC_NO_LIMIT = 11109, IDC_MAX_LABEL = 11110, IDC_GROUP = 11112,
    IDC_MAX = 11204, IDC_SPIN = 11205, IDC_PICTURE = 11431,
  };
  explicit CStage1_SecondSetDlg(CWnd* parent = nullptr);

  // Takes the set's inner flag and outer count; stores them back after IDOK.
  void SetSecondSet(const CArcSetRadius* set);
  void GetSecondSet(CArcSetRadius* set) const;
  // The search engine the set belongs to (its case and stage tell whose
  // results a change would leave stale).
  void SetSearch(CRepEngine* engine) { m_pEngine = engine; }
  // After IDOK: the stage (1 or 3) whose search results the answer Yes
  // gives up for the new tracking, 0 when none is to go.
  int StageToClear() const { return m_nClearStage; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  // The explanation picture of the current switches.
  int PictureId() const;

 private:
  void ApplyEnabling();
  // The outer count the switches give (0 off, -1 without limit).
  int OuterCount() const;
  CRepEngine* m_pEngine = nullptr;  // borrowed
  int m_bOuter = 0;
  int m_bNoLimit = 0;
  int m_bInner = 0;
  int m_nMax = 1;
  // The set's tracking as it was loaded.
  int m_bInnerLoaded = 0;
  int m_nCountLoaded = 0;
  int m_nClearStage = 0;
};
