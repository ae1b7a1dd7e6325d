// What the plate pages of the GTF (1377) and net (1171) detailed designs
// share: the product grid with a tick per plate (a click chooses that plate),
// the range's result with To and Td' of the array's Td, the result's name and
// member count, and its calculation with the chosen plate when the page
// opens. Each page adds its own fields and fills the grid its way (Fill).
#pragma once

#include <initializer_list>

#include "facing/check/han_result_niji.h"
#include "facing/dialogs/han_frame_page.h"
#include "facing/dialogs/han_syousai_edit.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/sheet_helpers.h"

class CHanSyousaiPlatePage : public CHanFramePage {
 public:
  enum { IDC_NAME = 5218, IDC_COUNT = 5216, IDC_GRID = 5022 };
  CHanSyousaiPlatePage(UINT templateId, CWnd* parent) : CHanFramePage(templateId, parent) {
    m_grid.Events().buttonClicked = [this](long col, long row, short) {
      if (m_bFilling || col != 1 || !m_pResult) return;
      if (row >= 1 && row <= static_cast<long>(m_pResult->m_aryRes.size()) && row != m_nSelect + 1)
        m_nSelect = static_cast<int>(row - 1);
      Fill();
    };
  }
  void OnShown() {
    m_bShown = true;
    Fill();
  }
  virtual void Fill() = 0;
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, m_grid); }

 protected:
  void SetResult(CHanResultNiji* result, double Td) {
    m_pResult = result;
    m_pJouken = result ? result->m_pJouken : nullptr;
    hansyousai::Forces(result, Td, &m_dTo, &m_dTdDash);
  }
  // The grid's headings; with a result, its name and member count, the
  // result calculated and its plate chosen. False without a result.
  bool InitPlates(std::initializer_list<GridText> headings) {
    for (const GridText& t : headings) sheet::SetText(m_grid, t.col, t.row, t.text);
    if (!m_pResult) return false;
    SetDlgItemText(IDC_NAME, m_pResult->GetHanName());
    SetDlgItemText(IDC_COUNT, Format("%d", m_pResult->m_nHokyoNum));
    m_pResult->CalcNiji(m_dTo, m_dTdDash, 0, 1);
    m_nSelect = m_pResult->GetSelectIndex();
    return true;
  }

  CSpreadSheet60 m_grid;
  CHanResultNiji* m_pResult = nullptr;
  double m_dTo = NO_VALUE;
  double m_dTdDash = NO_VALUE;
  int m_nSelect = -1;
  bool m_bShown = false;
  bool m_bFilling = false;
  bool m_bLoading = false;
};
