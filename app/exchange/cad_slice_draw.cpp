// The slice layers of the CAD export: the slices of the slip surface that
// governs the stage with their numbers. The slice information layer is not
// drawn yet (docs/ARCHITECTURE.md).
#include <memory>

#include "app/exchange/cad_export_dlg.h"
#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/slice.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg4_dan_info.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"

CSpSuberi* CDv5ExportDlg::SliceSuberi(bool& owned) {
  owned = false;
  CCase* c = m_pCase;
  switch (m_nStage) {
    case 0:
      return c->IsRepeatCase() ? nullptr : dynamic_cast<CSpSuberi*>(c->GetShape(3, 0));
    case 1:
    case 2:
      if (!c->IsRepeatCase()) return dynamic_cast<CSpSuberi*>(c->GetShape(3, 0));
      for (int k = 0; k < 3; ++k)
        if (CSpSuberi* s = c->GetSuberiST1(k)) return s;
      return nullptr;
    case 3:
      if (c->GetKohoType() == 3) return c->GetSuberiST3(4) ? c->GetSuberiST3(4) : c->GetSuberiST3(5);
      return c->GetSuberiST3(3);
    case 4: {
      if (!Stage4DlgShown()) return nullptr;
      CStg4DanInfo* dan = c->GetStg4EnginePtr()->GetSelDanInfoPtr();
      auto* w = dan ? dynamic_cast<CSpSuberiWork*>(dan->MinSlip) : nullptr;
      if (!w) return nullptr;
      owned = true;
      return w->TransSpSlide(static_cast<UINT>(-1));
    }
    default:
      return nullptr;
  }
}

void CDv5ExportDlg::DrawSlice() {
  bool owned = false;
  CSpSuberi* raw = SliceSuberi(owned);
  std::unique_ptr<CSpSuberi> keep(owned ? raw : nullptr);
  if (!raw) return;
  m_cad.SetLayer(15);
  m_cad.SetLineStyle(-1);
  CSliceList list;
  list.CreateSlice(m_pCase, nullptr, nullptr, raw);
  const int first = list.GetRangeFirst(), last = list.GetRangeLast();
  const double s = 2.5 * TextFactor();
  const int n = list.GetSize();
  for (int r = 0; r < n; ++r) {
    CSlice* sl = list.GetSlicePtr(r);
    if (!sl) continue;
    const auto line = [this](double x1, double y1, double x2, double y2) {
      m_cad.BeginLine();
      m_cad.AddPoint(x1, y1);
      m_cad.AddPoint(x2, y2);
      m_cad.EndFigure();
    };
    if (r <= first || r > last) line(sl->GetLeftX(), sl->GetLeftTopY(), sl->GetLeftX(), sl->GetLeftBottomY());
    if (r == n - 1) line(sl->GetRightX(), sl->GetRightTopY(), sl->GetRightX(), sl->GetRightBottomY());
    const CString number = r <= first ? Format("%d", r + 1) : r > last ? Format("%d", r + first - last + 1) : CString();
    m_cad.Text(number, (sl->GetLeftX() + sl->GetRightX()) / 2, (sl->GetLeftTopY() + sl->GetRightTopY()) / 2, s, s, 0,
               0, 14);
    m_cad.EndFigure();
  }
}

void CDv5ExportDlg::DrawSliceInfo() {}
