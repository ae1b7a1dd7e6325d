// The slip surface that the slice tables of a report print and the
// evaluation of its slices.
#include "core/case/case.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "stage/controller/stage_base.h"

// Gives the caller a slip of its own, or null when no slip is found or it has fewer than two
// points. With back 1 the selected point supplies it, or the point at GetGyakuMinFsID when none is
// selected. Otherwise GetSuberiRep comes first, and type counts only when that is null, -1
// standing for GetSuberiST1(0).
std::unique_ptr<CSpSuberi> CStageBase::PrintSlipCopy(int type, int back) {
  if (!m_pCase) return nullptr;
  std::unique_ptr<CSpSuberi> copy;
  if (back == 1) {
    CStg1Engine* stg1 = m_pCase->GetStg1EnginePtr();
    CRepEngine* engine = stg1->GetGyakuEngine();
    if (!engine) return nullptr;
    CRepPoint* point = engine->GetRepPointSelect();
    if (!point) {
      int id = stg1->GetGyakuMinFsID();
      if (id < 0) return nullptr;
      point = engine->GetSerialAt(id);
    }
    if (!point || !point->GetSlide()) return nullptr;
    copy.reset(point->GetSlide()->TransSpSlide(0xFFFFFFFF));
  } else {
    CSpSuberi* slip = m_pCase->GetSuberiRep();
    if (!slip) slip = type == -1 ? m_pCase->GetSuberiST1(0) : m_pCase->GetSuberi(type);
    if (!slip) return nullptr;
    copy.reset(static_cast<CSpSuberi*>(slip->Copy()));
  }
  if (!copy || copy->GetSize() < 2) return nullptr;
  return copy;
}

// Fills list with the slices of slip and runs the calculation over them. The factors land in
// locals that are dropped, so the caller reads its results from list; false means that nothing was
// calculated.
bool CStageBase::EvalPrintSlices(CSliceList& list, CSpSuberi* slip, int model) {
  if (!m_pCase || !slip) return false;
  if (list.CreateSlice(m_pCase, nullptr, nullptr, slip) <= 0 || list.GetSize() == 0) return false;
  m_pCase->SetKeisanSiki(m_nKeisanSiki);
  // A negative model leaves the choice to the case: planned factor 2 if IsKasetu holds, else 0.
  if (model < 0) model = m_pCase->IsKasetu() ? 2 : 0;
  CCalcDriver driver;
  driver.CreateCalc(m_pCase);
  double fs = 0, fse = 0, pr = 0, pre = 0, fsR = 0, fseR = 0;
  driver.KeisanFsPr(&fs, &fse, &pr, &pre, m_pCase->GetPFs(model), m_pCase->GetPFs(1), &list, nullptr, &fsR, &fseR,
                    GetStageNum());
  return true;
}
