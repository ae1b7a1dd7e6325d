// The host of a frame's detailed design (cast and trapezoid frames): the
// section page, the bearing and ground page and the bar-result page on the
// tabs of the dialog, laid into its frame control. A range without members
// gets the section tab alone. Going to the result tab first takes the
// values of the other two pages into the result, so the results are those
// of the values on screen.
#pragma once

#include <array>
#include <memory>

#include "platform/core/controls.h"
#include "platform/core/dialog.h"

template <class Danmen, class Siatu, class Bars>
class CHanSyousaiFrameHost : public CDialog {
 public:
  enum { IDC_TAB = 5050, IDC_FRAME = 5018 };

  Danmen* DanmenPage() const { return m_pDanmen.get(); }
  Siatu* SiatuPage() const { return m_pSiatu.get(); }
  Bars* BarPage() const { return m_pBars.get(); }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    auto* tab = Item<CTabCtrl>(IDC_TAB);
    tab->InsertItem(0, "断面形状");
    if (!m_bNoMember) {
      tab->InsertItem(1, "支圧・地盤支持");
      tab->InsertItem(2, "計算結果");
    }
    if (m_pDanmen) {
      CRect frame;
      GetDlgItem(IDC_FRAME)->GetWindowRect(&frame);
      ScreenToClient(&frame);
      for (CDialog* p : Pages()) {
        p->Create(p->GetTemplateId(), this);
        p->MoveWindow(frame);
        p->ShowWindow(SW_HIDE);
      }
      m_pDanmen->UpdateCtrlData(FALSE);
      m_pSiatu->UpdateCtrlData(FALSE);
      m_pBars->UpdateCtrlData(FALSE);
    }
    tab->SetCurSel(0);
    ShowPage(0);
    return TRUE;
  }

 protected:
  CHanSyousaiFrameHost(UINT idd, CWnd* parent) : CDialog(idd, parent) {
    On(TCN_SELCHANGE, IDC_TAB, [this] {
      const int sel = Item<CTabCtrl>(IDC_TAB)->GetCurSel();
      if (sel == 2) SavePages();
      ShowPage(sel);
    });
  }
  ~CHanSyousaiFrameHost() override {
    for (CDialog* p : Pages())
      if (p && p->IsCreated()) p->DestroyWindow();
  }

  // The values of the section and bearing pages into the result.
  void SavePages() {
    if (!m_pDanmen) return;
    m_pDanmen->UpdateCtrlData(TRUE);
    m_pSiatu->UpdateCtrlData(TRUE);
  }

  bool m_bNoMember = false;
  std::unique_ptr<Danmen> m_pDanmen;
  std::unique_ptr<Siatu> m_pSiatu;
  std::unique_ptr<Bars> m_pBars;

 private:
  std::array<CDialog*, 3> Pages() const {
    return {static_cast<CDialog*>(m_pDanmen.get()), static_cast<CDialog*>(m_pSiatu.get()),
            static_cast<CDialog*>(m_pBars.get())};
  }
  void ShowPage(int index) {
    if (!m_pDanmen) return;
    const std::array<CDialog*, 3> pages = Pages();
    for (int i = 0; i < 3; ++i)
      if (i != index) pages[i]->ShowWindow(SW_HIDE);
    if (index < 0 || index > 2) return;
    pages[index]->ShowWindow(SW_SHOW);
    pages[index]->SetFocus();
    if (index == 0) m_pDanmen->OnShown();
    if (index == 1) m_pSiatu->OnShown();
    if (index == 2) m_pBars->OnShown();
  }
};
