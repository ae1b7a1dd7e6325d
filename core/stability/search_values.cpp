/*
 * Turns one trial slip piece into a result point. In the general way the piece becomes the case's
 * working slip, the slice list is built on it, the engine tests the strata, and a new point gets
 * back-analysis or safety values. Pieces of the circle path are sliced and filled from the path's
 * own records instead, and return to the general way when the path cannot slice them. The general
 * steps share the case and one slice list, so the fill functions must run before another piece is
 * sliced.
 */
#include "core/stability/search_values.h"

#include <cmath>
#include <string>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/geometry/unit_round.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/section/suberi_work.h"
#include "core/stability/calc_driver.h"
#include "core/stability/circle/slice_formulas.h"
#include "core/stability/circle/circle_path.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "facing/check/han_result_array.h"

namespace {

// A safety factor as the results keep it: its size, rounded by rule 13.
double RoundFs(double fs) { return slice_formula::ResultFs(fs); }
double RoundPr(double pr) { return slice_formula::ResultPr(pr); }

}  // namespace

// The stage is read once here, so one object serves one stage and does not follow a later change
// in the case.
SearchValues::SearchValues(CCase* c, CRepEngine* engine, CCalcDriver* driver, CHokyoPattern* pattern, int pointKind)
    : m_pCase(c),
      m_pEngine(engine),
      m_pDriver(driver),
      m_pPattern(pattern),
      m_nPointKind(pointKind),
      m_nStage(c->GetCurStage()) {
  // The pieces are already cut by the ground, and nothing changes the
  // section during the run.
  m_list.SetCorrectSlip(false);
  m_list.SetSteadySection(true);
}

// Defined here because m_parkedSlip deletes a CSpSuberi, which the header only declares.
SearchValues::~SearchValues() = default;

void SearchValues::ParkTrialSlip() {
  // After the release m_pTrialSlip still holds the address, while m_parkedSlip owns the slip. A
  // second call in a row finds the case empty, takes the other branch and leaves the parked slip
  // in place.
  if (m_pTrialSlip && m_pCase->GetSuberiRep() == m_pTrialSlip) {
    m_parkedSlip.reset(m_pCase->ReleaseSuberiRep());
  } else {
    m_pTrialSlip = nullptr;
    m_pCase->SetSuberiRep(nullptr);
  }
}

int SearchValues::Slice(CSpSuberiWork* piece) {
  // The parked slip goes back only into a case that holds none. Setting m_pTrialSlip along with it
  // makes the next test succeed, so the slip is refilled instead of made anew.
  if (m_parkedSlip && !m_pCase->GetSuberiRep()) {
    m_pTrialSlip = m_parkedSlip.release();
    m_pCase->SetSuberiRep(m_pTrialSlip);
  }
  if (m_pTrialSlip && m_pCase->GetSuberiRep() == m_pTrialSlip) {
    piece->TransSpSlideInto(0xFFFFFFFFu, m_pTrialSlip);
  } else {
    m_pTrialSlip = piece->TransSpSlide(0xFFFFFFFFu);
    m_pCase->SetSuberiRep(m_pTrialSlip);
  }
  return m_list.CreateSlice(m_pCase, nullptr, nullptr, nullptr);
}

std::unique_ptr<CRepPoint> SearchValues::NewPoint(CSpSuberiWork* slide, const CDPoint& centre, double radius,
                                                  double depth, const CSuberiLineInfo& line) {
  // Owned from the start, so the slide is freed if marking the surface throws; MakePoint guards it
  // the same way until SetSlide takes it.
  std::unique_ptr<CSpSuberiWork> owned(slide);
  MarkTrialSurface(m_pCase);
  return MakePoint(m_nPointKind, owned.release(), centre, radius, depth, line);
}

void SearchValues::MarkTrialSurface(CCase* c) { c->SetCurABC(6); }

std::unique_ptr<CRepPoint> SearchValues::MakePoint(int pointKind, CSpSuberiWork* slide, const CDPoint& centre,
                                                   double radius, double depth, const CSuberiLineInfo& line) {
  std::unique_ptr<CSpSuberiWork> owned(slide);
  std::unique_ptr<CRepPoint> out(CRepPoint::CreateRepPoint(pointKind));
  if (!out) return nullptr;
  out->SetSlide(owned.release());
  out->SetPoint(centre);
  out->m_radius = radius;
  out->m_depth = depth;
  out->m_lineInfo = line;
  return out;
}

std::unique_ptr<CRepPoint> SearchValues::Compute(CSpSuberiWork* piece, const CDPoint& centre, double radius,
                                                 double depth) {
  // Slicing comes first because the stratum test, the mean height and the fill functions all read
  // m_list.
  if (Slice(piece) == 0) return nullptr;
  if (!m_pEngine->CheckNotStratum2(&m_list)) return nullptr;
  // The point takes over its slide while the piece stays with the caller, hence the copy.
  std::unique_ptr<CSpSuberiWork> copy(static_cast<CSpSuberiWork*>(piece->Copy()));
  // The exact comparison works because kMeanHeight is passed as a marker, not computed.
  std::unique_ptr<CRepPoint> out =
      NewPoint(copy.release(), centre, radius, depth == kMeanHeight ? m_list.GetH(0) : depth, piece->m_lineInfo);
  if (!out) return nullptr;
  if (m_nPointKind == 1)
    FillBackAnalysis(out.get());
  else
    FillSafety(out.get());
  return out;
}

std::unique_ptr<CRepPoint> SearchValues::ComputeRecords(circle::Path& path, const circle::Piece& piece,
                                                        std::unique_ptr<CSpSuberiWork> work, const CDPoint& centre,
                                                        double radius, double depth, CSpSuberiWork* general) {
  // A negative count sends the piece to Compute, 0 gives no point, and a positive count goes on to
  // the strata test.
  const int n = path.Slice(piece);
  if (n < 0) {
    if (!work) work.reset(circle::MakeWork(piece));
    return Compute(work.get(), centre, radius, depth);
  }
  // Counts are compared before contents: 12 slices against 11 is reported as "12 vs 11", and the
  // slices themselves are then not compared.
  if (general) {
    const int m = Slice(general);
    if (m != n) {
      path.Differ("slice count", std::to_string(n) + " vs " + std::to_string(m));
    } else if (n > 0) {
      circle::Slices slices;
      circle::SlicesOf(m_list, &slices);
      const std::string d = circle::DiffSlices(path.TrialSlices(), slices);
      if (!d.empty()) path.Differ("slices", d);
    }
  }
  std::unique_ptr<CRepPoint> out;
  if (n > 0 && path.PassesStrata()) {
    out = NewPoint(work ? work.release() : circle::MakeWork(piece), centre, radius, depth, piece.lineInfo);
    if (out) {
      path.Fill(out.get());
      path.CountPathTrial();
    }
  }
  // Either point may be null here, when one way rejects the piece. The general point serves the
  // comparison only; the path's point is returned.
  if (general) {
    std::unique_ptr<CRepPoint> expected = Compute(general, centre, radius, depth);
    path.DiffPoints(out.get(), expected.get());
  }
  return out;
}

std::unique_ptr<CRepPoint> SearchValues::ComputeRecordsAlone(int pointKind, circle::Path& path,
                                                             const circle::Piece& piece,
                                                             std::unique_ptr<CSpSuberiWork> work,
                                                             const CDPoint& centre, double radius, double depth,
                                                             bool& fallback) {
  const int n = path.Slice(piece);
  // Set before the early return, since a count of 0 and one of -1 both return null and only this
  // flag tells them apart. A work object passed in is deleted on that return, so the caller cannot
  // use it for the general way.
  fallback = n < 0;
  if (n <= 0 || !path.PassesStrata()) return nullptr;
  std::unique_ptr<CRepPoint> out = MakePoint(pointKind, work ? work.release() : circle::MakeWork(piece), centre,
                                             radius, depth, piece.lineInfo);
  if (out) {
    path.Fill(out.get());
    path.CountPathTrial();
  }
  return out;
}

void SearchValues::FillBackAnalysis(CRepPoint* out) {
  auto* g = dynamic_cast<CRepPointGyaku*>(out);
  if (!g) return;
  CStg1Engine* s1 = m_pCase->GetStg1EnginePtr();
  const bool quake = s1->GyakuRepNQK == 1;
  // The adopted strength of an earlier back-analysis must not take part.
  const double keep[3] = {s1->GyakuInC, s1->GyakuInFai, s1->GyakuInTanFai};
  s1->GyakuInC = s1->GyakuInFai = s1->GyakuInTanFai = NO_VALUE;
  double c = NO_VALUE, tanFai = NO_VALUE;
  m_pDriver->KeisanReverse(&m_list, &c, &tanFai, s1->GyakuRepFs, quake ? 1 : 0);
  // Put back because the engine record belongs to the case and outlasts this trial.
  s1->GyakuInC = keep[0];
  s1->GyakuInFai = keep[1];
  s1->GyakuInTanFai = keep[2];
  g->m_C0 = c;
  g->m_TanFai0 = tanFai;
  // Radians to degrees: a tangent of 1 gives about 45. An unset tangent leaves m_Fai0 as the new
  // point had it.
  if (tanFai != NO_VALUE) g->m_Fai0 = std::atan(tanFai) / 3.1415926536 * 180;
  const RESULTSLICE& t = m_list.GetTotal();
  g->m_SumT = quake ? m_list.GetTotalTTe() : t.T;
  g->m_SumSFixed = t.GyakuS;
  g->m_SumL = t.GyakuL;
  g->m_SumNU = t.GyakuNU;
}

void SearchValues::FillSafety(CRepPoint* out) {
  CCase* c = m_pCase;
  if (m_pPattern) m_pPattern->MakeHkKukan(6, c);
  int nqk = c->GetKentouNQK(m_nStage);
  // Slot 1 of the results is the earthquake's, so a condition of 1 becomes 0 for slot 0, while any
  // other value, such as 2, stays.
  if (nqk == 1) nqk = 0;
  double fs = NO_VALUE, fse = NO_VALUE, pr = NO_VALUE, pre = NO_VALUE, fsR = NO_VALUE, fseR = NO_VALUE;
  m_pDriver->KeisanFsPr(&fs, &fse, &pr, &pre, c->GetPFs(nqk), c->GetPFs(1), &m_list, m_pPattern, &fsR, &fseR,
                        m_nStage);
  out->m_S[0] = m_list.GetTotalS();
  out->m_T[0] = m_list.GetTotalT(0);
  out->m_Fs[0] = RoundFs(fs);
  out->m_Pr[0] = RoundPr(pr);
  // The driver is handed fse and pre in either case, but slot 1 is written only when this holds;
  // in stage 4, for instance, it keeps the values the point was created with.
  const bool quake = c->IsQuake(m_nStage) && m_nStage != 4 && !c->IsKasetu();
  if (quake) {
    out->m_Fs[1] = RoundFs(fse);
    out->m_Pr[1] = RoundPr(pre);
    out->m_S[1] = m_list.GetTotalSe();
    out->m_T[1] = m_list.GetTotalT(1);
  }
  auto* h = dynamic_cast<CRepPointHokyo*>(out);
  // Without a pattern, or with a point of another kind, the work ends here and the values stored
  // so far stand.
  if (!m_pPattern || !h) return;
  h->m_FsAfter[0] = RoundFs(fsR);
  h->m_Sr[0] = m_pPattern->Calc_SigmaSr(nqk, c);
  h->m_Sh[0] = m_pPattern->Calc_SigmaSh(nqk, c);
  h->m_Ss[0] = m_pPattern->Calc_SigmaSs(nqk, c);
  h->m_Tau[0] = m_pPattern->Calc_SigmaTau(nqk, c);
  int row = -1;
  h->m_Td[0] = m_pPattern->Calc_MaxTd(nqk, 6, c, &row, nullptr);
  if (quake) {
    h->m_FsAfter[1] = RoundFs(fseR);
    h->m_Sr[1] = m_pPattern->Calc_SigmaSr(1, c);
    h->m_Sh[1] = m_pPattern->Calc_SigmaSh(1, c);
    h->m_Ss[1] = m_pPattern->Calc_SigmaSs(1, c);
    h->m_Tau[1] = m_pPattern->Calc_SigmaTau(1, c);
    h->m_Td[1] = m_pPattern->Calc_MaxTd(1, 6, c, &row, nullptr);
  }
  if (m_nStage == 3 && m_pPattern->IsHan()) {
    // The pattern gets the rounded figures the point keeps, and gets them before
    // CalcHanCurrentCursor; the result set is read only after that call.
    m_pPattern->SetFs(0, 0, h->m_FsAfter[0]);
    m_pPattern->SetPrSt3(0, h->m_Pr[0]);
    m_pPattern->CalcHanCurrentCursor(c);
    if (CHanResultArray* set = m_pPattern->GetHanResultArray(0)) {
      h->m_To = c->GetKohoType() == 9 ? set->GetTo() : set->CalcTo(0);
      // The sense is turned round: a nonzero GetAllJudge is stored as 0, and a zero as 1.
      h->m_nHanJudge = set->GetAllJudge() != 0 ? 0 : 1;
    }
  }
}
