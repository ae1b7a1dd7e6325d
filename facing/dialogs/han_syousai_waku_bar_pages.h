// The tab "計算結果" of the cast-frame detailed design, one page per design
// method: the member forces, every main-bar size of the section's range
// checked for the range, and the decision row where the engineer fixes the
// main bars (and, by allowable stresses, the stirrups); the row is checked
// again at each change. Showing the page recomputes the range.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include <vector>

#include "platform/core/grid.h"

class CHanResult;
class CHanResultWaku;
class CHanResTekkin;

class CHanSyousaiWakuBarPage : public CHanFramePage {
 public:
  enum {
    IDC_M = 5190, IDC_S = 5191, IDC_CANDIDATES = 5170, IDC_DECISION = 5171, IDC_LIST_PRINT = 5571,
    IDC_LIST_WORD = 5572, IDC_CALC_PRINT = 5573, IDC_CALC_WORD = 5574,
  };
  static constexpr COLORREF kBlack = RGB(0, 0, 0);
  static constexpr COLORREF kRed = RGB(255, 0, 0);
  static constexpr COLORREF kBlue = RGB(0, 0, 255);
  static constexpr COLORREF kGreen = RGB(0, 128, 0);
  static constexpr COLORREF kGrey = RGB(128, 128, 128);
  static constexpr const char* kInvalidSection = "断面形状が正しく入力されていないため、結果を表示できません。";
  static constexpr const char* kContradiction =
      "主鉄筋の範囲 または スターラップの配置間隔 の最小・最大が矛盾しているため、結果を表示できません。";

  void SetData(CHanResult* result, double Td);
  // Loading fills the labels, the candidates and the decision row; saving
  // has nothing to do (every change is stored when made).
  void UpdateCtrlData(BOOL save);
  // The page became visible: the range recomputed and shown, then the
  // message of an invalid section or contradicting ranges.
  void OnShown();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  CHanSyousaiWakuBarPage(UINT idd, CWnd* parent);
  virtual void SetHeadings() = 0;
  virtual double ForceM() const = 0;
  virtual double ForceS() const = 0;
  // The last column of the grids.
  virtual long Cols() const = 0;
  // The check columns of a bar result in a row of a grid.
  virtual void WriteChecks(CSpreadSheet60& g, long row, CHanResTekkin* t) = 0;
  // The decision row's combos (main bar in column 2, the stirrup's if any).
  virtual std::vector<long> ComboCols() const { return {2L}; }
  // A decided value of the row changed (bar, count or stirrup).
  virtual bool TakeDecision(long col, CHanResTekkin* t);

  CHanResultWaku* m_pResult = nullptr;
  CSpreadSheet60 m_cands;
  CSpreadSheet60 m_decide;

 private:
  void FillCandidates();
  void FillDecision(bool recompute);
  void WriteRow(CSpreadSheet60& g, long row, CHanResTekkin* t);

  double m_dTd = NO_VALUE;
  bool m_bBusy = false;
};

// Page 1077: stresses against the allowable stresses, stirrup spacing.
class CHanSyousaiWakuKyoyouDlg : public CHanSyousaiWakuBarPage {
 public:
  enum { IDD = 1077 };
  explicit CHanSyousaiWakuKyoyouDlg(CWnd* parent = nullptr) : CHanSyousaiWakuBarPage(IDD, parent) {}

 protected:
  void SetHeadings() override;
  double ForceM() const override;
  double ForceS() const override;
  long Cols() const override { return 12; }
  void WriteChecks(CSpreadSheet60& g, long row, CHanResTekkin* t) override;
  std::vector<long> ComboCols() const override { return {2L, 9L}; }
  bool TakeDecision(long col, CHanResTekkin* t) override;
};

// Page 1153: stirrups, then the ultimate-limit-state ratios and the judgement.
class CHanSyousaiWakuSeinouDlg : public CHanSyousaiWakuBarPage {
 public:
  enum { IDD = 1153 };
  explicit CHanSyousaiWakuSeinouDlg(CWnd* parent = nullptr) : CHanSyousaiWakuBarPage(IDD, parent) {}

 protected:
  void SetHeadings() override;
  double ForceM() const override;
  double ForceS() const override;
  long Cols() const override { return 11; }
  void WriteChecks(CSpreadSheet60& g, long row, CHanResTekkin* t) override;
};
