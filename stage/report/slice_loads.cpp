// The surcharge-load tables of a printed slip surface: per model, for every
// slice, the share of each load acting on it and the slice's total.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/section/load.h"
#include "core/section/suberi.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/numfix.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage_base.h"
#include "stage/report/report_text.h"

using report::Count;
using report::Cut;
using report::CutBlank;
using report::Half;
using report::HalfBlank;

namespace {
// Prints the loads on the slices of a slip surface, one table per model: 0 normal, 1 earthquake, 2
// temporary works. PrintSliceKaju picks the models; PrintSliceKajuSub gathers the valid loads,
// evaluates the slices of a copied slip, has the list compute the load shares, then walks the
// loads slice by slice. Values reach the form through numbered print slots, which must be filled
// before the SetPage call that prints their block. The result tells whether a table came out, so a
// second one can follow on the same page.
constexpr double kPi = 3.1415926536;
constexpr double kEdge = 1e-7;

// A load component as printed: rounded half up at 0.01, then cut.
CString Component(double v) { return CutBlank(v == NO_VALUE ? v : f8_45(v, 0.01), 8, 64); }

// The vector borrows its pointers from the case's array. A missing array gives an empty vector,
// and shapes of another type are passed over.
std::vector<CSpKaju*> ValidLoads(CCase* c) {
  std::vector<CSpKaju*> loads;
  CShapeArray* all = c->GetSpArray(5);
  for (int i = 0; all && i < all->GetSize(); ++i) {
    auto* load = dynamic_cast<CSpKaju*>(all->GetAt(i));
    if (load && load->IsValidSettings()) loads.push_back(load);
  }
  return loads;
}
}  // namespace

bool CStageBase::PrintSliceKaju(int type, int back) {
  if (!m_pInsAll || !m_pCase) return false;
  const int saved = m_nQuakePrn;
  // A back analysis prints just the model it was made for, so the member is overridden here and
  // put back before the return.
  if (back == 1) m_nQuakePrn = m_pCase->GetGyakuNQK() == 1 ? 1 : 0;
  const bool kasetu = GetStageNum() == 4 ? m_pCase->GetStg4EnginePtr()->GetKasetu() != 0 : m_pCase->IsKasetu() != 0;
  bool any = false;
  if (kasetu) {
    any = PrintSliceKajuSub(2, type, back, false);
  } else {
    bool normal = m_nQuakePrn != 1 && PrintSliceKajuSub(0, type, back, false);
    bool quake = m_bQuake && m_nQuakePrn != 0 && PrintSliceKajuSub(1, type, back, normal);
    any = normal || quake;
  }
  m_nQuakePrn = saved;
  return any;
}

// Each return of false comes before the first print call, so the caller can read it as nothing
// printed.
bool CStageBase::PrintSliceKajuSub(int model, int type, int back, bool follow) {
  if (!m_pInsAll || !m_pCase) return false;
  const int stage = GetStageNum();
  std::vector<CSpKaju*> loads = ValidLoads(m_pCase);
  if (loads.empty()) return false;
  std::unique_ptr<CSpSuberi> slip = PrintSlipCopy(type, back);
  if (!slip) return false;
  CSliceList list;
  if (!EvalPrintSlices(list, slip.get(), model == 2 ? 2 : 0)) return false;
  const int n = list.GetSize();
  bool inRange = false;
  for (CSpKaju* load : loads) {
    for (int i = 0; i < n && !inRange; ++i) {
      CSlice* s = list.GetSlicePtr(i);
      inRange = load->IsInRange(s->GetLeftX(), s->GetRightX());
    }
    // A concentrated load standing exactly on the right end of the last slice can miss the slice
    // ranges, so a strip of 1e-7 to either side of that end is tested too.
    if (!inRange && load->IsSyutyu()) {
      const double x = list.GetSlicePtr(n - 1)->GetRightX();
      inRange = load->IsInRange(x - kEdge, x + kEdge);
    }
    if (inRange) break;
  }
  if (!inRange) return false;
  // Fills the load results in the slices; the existence test below and the total rows further down
  // depend on it.
  list.CalcKaju(m_pCase, stage);
  if (!list.IsKajuExist(model == 1 ? 1 : 0)) return false;

  static const char* const kModels[] = {"常時", "地震時", "仮設"};
  CString slipWord = stage == 1 ? slideName0(type) : stage == 3 ? CString("安全率照査") : stage == 4 ? CString("施工時") : CString();
  m_strMidasi = "上載荷重集計表 (" + CString(kModels[model]) + (slipWord.IsEmpty() ? CString() : " - " + slipWord) + ")";
  if (!follow || CheckPrintBottomOver(4000)) KaiPage(false);
  PrintTitle(false);
  const char* form = "Slice_Kaju.gfm";
  auto head = [&] {
    SetPrintStr(9, m_strUnit);
    m_pInsAll->SetPage(form, 1, "0");
  };
  head();
  const bool mirror = m_pCase->IsRightUpper();
  for (int i = 0; i < n; ++i) {
    CSlice* s = list.GetSlicePtr(i);
    const double alpha = s->m_result.Alpha == NO_VALUE ? 0 : s->m_result.Alpha;
    int rows = 0;
    // The row of a load when it acts on [xl, xr].
    auto row = [&](CSpKaju* load, double xl, double xr, bool pageTest) {
      tagKAJU q;
      if (!load->CalcQ(mirror, xl, xr, s->GetWidth(), alpha, q, stage)) return;
      if (pageTest && CheckPrintBottomOver(1260)) {
        m_pInsAll->SetPage(form, 1, "5");
        KaiPage(false);
        PrintGyokan(5);
        head();
      }
      // A page break leaves rows as it is, so a slice continued on the next page keeps its number,
      // width and angle blank there.
      if (rows == 0) {
        SetPrintStr(0, Count(i + 1, 3));
        SetPrintStr(1, Half(s->GetWidth(), 8, 5));
        SetPrintStr(2, Half(alpha * 180 / kPi, 7, 2));
      } else {
        for (int slot = 0; slot < 3; ++slot) SetPrintStr(slot, CString());
      }
      // Dashes go in first and the load's own columns replace them: left and right intensity for a
      // distributed load, force and angle for the others.
      for (int slot = 3; slot <= 10; ++slot) SetPrintStr(slot, "   －");
      if (load->IsBunpu()) {
        SetPrintStr(4, CutBlank(q.qLeft, 7, 64));
        SetPrintStr(5, CutBlank(q.qRight, 7, 64));
      } else {
        SetPrintStr(3, CutBlank(q.Q, 7, 64));
        SetPrintStr(6, HalfBlank(q.angle, 7, 62));
      }
      const double parts[5] = {q.H, q.VS, q.VT, q.N, q.T};
      for (int k = 0; k < 5; ++k) SetPrintStr(7 + k, Component(parts[k]));
      m_pInsAll->SetPage(form, 1, "1");
      ++rows;
    };
    for (CSpKaju* load : loads) {
      if (!load->m_bCase[model] || !load->IsStage(stage)) continue;
      row(load, s->GetLeftX(), s->GetRightX(), true);
      if (i == n - 1 && load->IsSyutyu()) row(load, s->GetRightX() - kEdge, s->GetRightX() + kEdge, false);
    }
    // A single row is already the slice's total. From two rows on, the total is read from the
    // slice's result, not added up from the printed rows.
    if (rows >= 2) {
      m_pInsAll->SetPage(form, 1, "4");
      for (int slot : {0, 2, 3, 4, 5, 6}) SetPrintStr(slot, CString());
      SetPrintStr(1, "集計");
      const double* block = model == 1 ? s->m_result.KajuQ : s->m_result.Kaju;
      for (int k = 0; k < 5; ++k) SetPrintStr(7 + k, Component(block[k]));
      m_pInsAll->SetPage(form, 1, "2");
    }
    m_pInsAll->SetPage(form, 1, "3");
  }
  m_pInsAll->SetPage(form, 1, "5");
  return true;
}
