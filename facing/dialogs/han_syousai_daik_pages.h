// The pages of the trapezoid-frame detailed design: the section page 1226
// (spans, beam model, the vertical and trapezoidal sections, the main-bar
// range, costs, box-out and drawing start; written into the result, never
// recomputed) and the result pages 1227 (allowable stresses) and 1224
// (limit states) with the candidates of both frames and the decision row.
#pragma once

#include <vector>

#include "facing/check/han_result_daik.h"
#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CHanResultArray;

class CHanSyousaiDaikDanmenDlg : public CHanFrameSectionPage {
 public:
  enum { IDD = 1226 };
  enum {
    IDC_SECTION = 5182, IDC_BARS = 5000, IDC_KABURI = 5129, IDC_HOSEI = 5130,
    IDC_KOUJI = 5131, IDC_HAKONUKI = 5098, IDC_DRAW = 5099, IDC_DIRECT = 5285, IDC_FROM_COVER = 5286,
    IDC_STANDARD = 5196, IDC_EXPLAIN_SPAN = 5220, IDC_EXPLAIN_HAITI = 5218, IDC_REF_HAKONUKI = 5186,
    IDC_MODEL_PIC = 5248, IDC_VERT_PIC = 5249, IDC_HORZ_PIC = 5250,
  };
  explicit CHanSyousaiDaikDanmenDlg(CWnd* parent = nullptr);
  void SetData(CHanResultArray* array, int range, CHanResultDaik* result, double Td);
  void UpdateCtrlData(BOOL save);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void ShowPlacementRow();
  void OnSpanChanged(long col, long row);
  void OnModelChanged(long col, long row);
  void OnSectionChanged(long row);

  CSpreadSheet60 m_bars;
  CHanResultDaik* m_pResult = nullptr;
  int m_nHaitiMode = 0;
};

class CHanSyousaiDaikBarPage : public CHanFramePage {
 public:
  enum {
    IDC_M0 = 5339, IDC_S0 = 5340, IDC_M1 = 5192, IDC_S1 = 5193, IDC_DECISION = 5171, IDC_LIST_PRINT = 5571,
    IDC_LIST_WORD = 5572, IDC_CALC_PRINT = 5573, IDC_CALC_WORD = 5574,
  };
  static constexpr const char* kInvalidSection = "断面形状が正しく入力されていないため、結果を表示できません。";
  static constexpr const char* kContradiction = "主鉄筋の範囲が矛盾しているため、結果を表示できません。";

  void SetData(CHanResultDaik* result, double Td);
  void UpdateCtrlData(BOOL save);
  void OnShown();
  int CandidateGridId() const { return m_nCandGrid; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 protected:
  CHanSyousaiDaikBarPage(UINT idd, int candGrid, long cols, CWnd* parent);
  virtual void SetHeadings() = 0;
  virtual double Force(bool moment, int frame) const = 0;
  // The check columns of a bar result (null: the allowable or limit row).
  virtual void WriteChecks(CSpreadSheet60& g, long row, CHanResTekkinDaik* t) = 0;

  CHanResultDaik* m_pResult = nullptr;
  CSpreadSheet60 m_cands;
  CSpreadSheet60 m_decide;
  long m_nCols;

 private:
  void FillCandidates();
  void FillDecision(bool recompute);
  void WriteRow(CSpreadSheet60& g, long row, CHanResTekkinDaik* t);

  int m_nCandGrid;
  double m_dTd = NO_VALUE;
  bool m_bBusy = false;
};

// Page 1227: stresses of both frames against the allowable stresses.
class CHanSyousaiDaikKyoyouDlg : public CHanSyousaiDaikBarPage {
 public:
  enum { IDD = 1227, IDC_CANDIDATES = 5170 };
  explicit CHanSyousaiDaikKyoyouDlg(CWnd* parent = nullptr)
      : CHanSyousaiDaikBarPage(IDD, IDC_CANDIDATES, 12, parent) {}

 protected:
  void SetHeadings() override;
  double Force(bool moment, int frame) const override;
  void WriteChecks(CSpreadSheet60& g, long row, CHanResTekkinDaik* t) override;
};

// Page 1224: the limit-state ratios of both frames and the judgement.
class CHanSyousaiDaikSeinouDlg : public CHanSyousaiDaikBarPage {
 public:
  enum { IDD = 1224, IDC_CANDIDATES = 5338 };
  explicit CHanSyousaiDaikSeinouDlg(CWnd* parent = nullptr)
      : CHanSyousaiDaikBarPage(IDD, IDC_CANDIDATES, 10, parent) {}

 protected:
  void SetHeadings() override;
  double Force(bool moment, int frame) const override;
  void WriteChecks(CSpreadSheet60& g, long row, CHanResTekkinDaik* t) override;
};
