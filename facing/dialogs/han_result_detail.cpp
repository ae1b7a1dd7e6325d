// Button "詳細設計" of the facing result dialog: the detailed design of the
// selected range, chosen by the page kind and the facing kind; after its OK
// the page is refilled, for some kinds after the whole array is computed again.
#include "facing/check/han_result_array.h"
#include "facing/dialogs/han_detail_route.h"
#include "facing/dialogs/han_result_dlg.h"
#include "facing/dialogs/han_syousai_daik_dlg.h"
#include "facing/dialogs/han_syousai_gtf_dlg.h"
#include "facing/dialogs/han_syousai_net_dlg.h"
#include "facing/dialogs/han_syousai_niji_dlgs.h"
#include "facing/dialogs/han_syousai_product_dlgs.h"
#include "facing/dialogs/han_syousai_rtf_dlg.h"
#include "facing/dialogs/han_syousai_waku_dlg.h"
#include "platform/core/ui.h"

// Pairs the dialog to open with whether its OK calls for a new calculation. The facing kind
// matters only on page 1: (1, 9) gives Net without recalculation, (1, 20) UnitNet with it, and (1,
// 8) falls through to Niji with it. Page 8 lands in the default, which matches OnInitDialog hiding
// the button for it.
HanDetailRoute HanDetailRouteOf(int pageKind, int kindHan) {
  switch (pageKind) {
    case 0: return {HanDetail::Waku, false};
    case 1:
      if (kindHan == 9 || kindHan == 18) return {HanDetail::Net, false};
      if (kindHan == 20) return {HanDetail::UnitNet, true};
      return {HanDetail::Niji, true};
    case 2: return {HanDetail::Fuki, false};
    case 3: return {HanDetail::Daik, false};
    case 4: return {HanDetail::Rtf, false};
    case 5: return {HanDetail::Gtf, true};
    case 6: return {HanDetail::Cjm, false};
    case 7: return {HanDetail::Bask, false};
    default: return {HanDetail::None, false};
  }
}

namespace {
// D is any dialog built from a parent window whose SetData takes a result and a Td; the caller
// reads that Td from the array with GetTd(0).
template <class D>
INT_PTR HanRunNijiDesign(CWnd* parent, CHanResult* result, double Td) {
  D dlg(parent);
  dlg.SetData(result, Td);
  return dlg.DoModal();
}

template <class D, class R>
INT_PTR HanRunProductChoice(CWnd* parent, CHanResult* result) {
  // A result of another class, or a null one, counts as a cancelled dialog, so OnDetail neither
  // recalculates nor refills the page.
  auto* r = dynamic_cast<R*>(result);
  if (!r) return IDCANCEL;
  D dlg(parent);
  dlg.SetData(r);
  return dlg.DoModal();
}
}  // namespace

void CHanResultDlg::OnDetail() {
  CHanResultArray* cur = Slip(m_nSlip);
  // m_nSelect is -1 while no row is selected and can also lie past the end of the array, and an
  // entry within it can be null. All of these are turned away before the pointer is used below.
  if (!cur || m_nSelect < 0 || m_nSelect >= cur->GetSize() || !cur->GetAt(m_nSelect)) return;
  cur->m_nSelect = m_nSelect;
  const HanDetailRoute route = HanDetailRouteOf(m_nPageKind, m_nKindHan);
  CHanResult* result = cur->GetAt(m_nSelect);
  // Starting from IDCANCEL, a branch must set IDOK explicitly for anything to be refreshed.
  INT_PTR answer = IDCANCEL;
  switch (route.dialog) {
    case HanDetail::None:
      return;
    case HanDetail::Waku: {
      CHanSyousaiWakuDlg dlg(this);
      dlg.SetData(cur, m_nSelect);
      answer = dlg.DoModal();
      break;
    }
    case HanDetail::Net: {
      CHanSyousaiNetDlg dlg(this);
      dlg.SetData(dynamic_cast<CHanResultNiji*>(result), cur->GetTd(0), m_pTikei);
      answer = dlg.DoModal();
      break;
    }
    case HanDetail::Niji:
      answer = HanRunNijiDesign<CHanSyousaiNijiDlg>(this, result, cur->GetTd(0));
      break;
    case HanDetail::UnitNet:
      answer = HanRunNijiDesign<CHanSyousaiUtnDlg>(this, result, cur->GetTd(0));
      break;
    case HanDetail::Gtf: {
      CHanSyousaiGtfDlg dlg(this);
      dlg.SetData(cur, m_nSelect, m_pTikei);
      answer = dlg.DoModal();
      break;
    }
    case HanDetail::Daik: {
      CHanSyousaiDaikDlg dlg(this);
      dlg.SetData(cur, m_nSelect);
      answer = dlg.DoModal();
      break;
    }
    case HanDetail::Rtf: {
      CHanSyousaiRtfDlg dlg(this);
      dlg.SetData(cur, m_nSelect);
      answer = dlg.DoModal();
      break;
    }
    case HanDetail::Fuki:
      answer = HanRunProductChoice<CHanSyousaiFukiDlg, CHanResultFuki>(this, result);
      break;
    case HanDetail::Cjm:
      answer = HanRunProductChoice<CHanSyousaiCjmDlg, CHanResultCjm>(this, result);
      break;
    case HanDetail::Bask:
      answer = HanRunProductChoice<CHanSyousaiBaskDlg, CHanResultBask>(this, result);
      break;
  }
  if (answer != IDOK) return;
  // Has to come before UpdatePage, which hands the array to the page for display; the other way
  // round the page would show the results from before the change.
  if (route.recalc) cur->CalcOne(Stage(), 0, 0);
  UpdatePage();
}
