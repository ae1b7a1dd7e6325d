// The result pages of the GTF pressure plate (1372: frame spacings, overhangs,
// frame width, area, allowable load and the in-between check) and of the HALU
// panel (1471: a standard and a half-panel row per facing range, the allowable
// load of the normal or of the earthquake case by the display mode).
#pragma once

#include "facing/dialogs/han_result_pages.h"
#include "facing/products/data_niji.h"
#include "platform/core/arrays.h"
#include "platform/core/controls.h"

class CHanJouken;

class CHanResultGtfDlg : public CHanResultPage {
 public:
  enum { IDD = 1372, IDC_GRID = 5206, IDC_TO = 5207, IDC_NO = 5208 };
  explicit CHanResultGtfDlg(CWnd* owner = nullptr);

 protected:
  void FillRow(long row, CHanResult* result) override;
};

class CHanResultHalDlg : public CHanResultPage {
 public:
  enum { IDD = 1471, IDC_GRID = 5206, IDC_TO = 5207, IDC_NO = 5208, IDC_MODE = 11427, IDC_MODE_LABEL = 11428 };
  static constexpr long kGridRows = 2 * kRanges;
  explicit CHanResultHalDlg(CWnd* owner = nullptr);
  void SetJouken(CHanJouken* jouken) { m_pJouken = jouken; }
  // 0 the normal (or temporary) case, 1 the earthquake case.
  void SetDisplayMode(int mode) { m_nDisplayMode = mode == 1 ? 1 : 0; }
  int DisplayMode() const { return m_nDisplayMode; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 protected:
  void BeforeRows() override;
  void FillRow(long row, CHanResult* result) override;
  long RangeRowOf(long gridRow) const override { return (gridRow + 1) / 2; }
  long GridRows() const override { return kGridRows; }

 private:
  void OnMode();
  void CaptionMode();

  CZ_Label m_label;
  CHanJouken* m_pJouken = nullptr;
  int m_nDisplayMode = 0;
  int m_bKasetu = 0;
  int m_bQuake = 0;
  CUIntArray m_aStandard;  // members per range at 1.8 m
  CUIntArray m_aHalf;      // and at 0.9 m
  CDataNiji m_panels[2];   // the standard and the half panel
};
