// The stage-3 chapters read from one result point after reinforcement: the
// check results and arrangement with the summary of the safety factors, and
// the check against shear. The point is the one chosen in the result dialog,
// or one computed on the pass's stage-3 slip surface.
#include <memory>

#include "core/case/case.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stages/judgement.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage3.h"
#include "stage/controller/stage_manage.h"

namespace {

// Indexed by the pass's model, not its index: the temporary pass has index 0 but model 2.
const char* const kSt3ShearLabels[3] = {"(常時)", "(地震時)", "(仮設)"};

}  // namespace

// The returned pointer is either the engine's selected point, with own left empty, or the point
// held by own. The caller must therefore keep own alive as long as it uses the pointer, and must
// not delete the pointer itself.
CRepPoint* CStage3::ResultPointOn(CCase* c, int slip, std::unique_ptr<CRepPointHokyo>& own) {
  own.reset();
  if (!c) return nullptr;
  CRepEngine* engine = c->GetStg3RepEng();
  if (CStageManage::IsPrintFromDlg()) return engine ? engine->GetRepPointSelect() : nullptr;
  own = std::make_unique<CRepPointHokyo>();
  CSpSuberi* surface = c->GetSuberiST3(slip);
  // Without an engine or a surface the fresh point goes back uncalculated, so a non-null return
  // does not mean that a calculation ran.
  if (!engine || !surface) return own.get();
  // The calculation lends the case a representative slip and removes it
  // afterwards: the case's own one is kept aside and put back.
  CSpSuberi* rep = c->GetSuberiRep();
  // A copy is needed because the calculation removes the slip the case holds. If the case had
  // none, kept stays empty and nothing is put back.
  std::unique_ptr<CSpSuberi> kept(rep ? static_cast<CSpSuberi*>(rep->Copy()) : nullptr);
  engine->KeisanSinglePoint(own.get(), surface, c, c->GetHkPattern(3), 3, slip);
  // release hands the copy over to the case; otherwise kept would delete it on return.
  if (kept) c->SetSuberiRep(kept.release());
  return own.get();
}

// From the dialog the slip number plays no part: both passes get the same selected point, and the
// caller picks the values of its pass by index.
CRepPoint* CStage3::ResultPoint3(int index, std::unique_ptr<CRepPointHokyo>& own) {
  own.reset();
  if (!m_pCase) return nullptr;
  return ResultPointOn(m_pCase, PassSlip(index), own);
}

// Fills xSlot to xSlot + 2 and, for a line, lineSlot to lineSlot + 4. With 7 and 21 these are
// slots 7 to 9 and 21 to 25. Line values that are not available are skipped, so the caller has to
// put dashes in those five slots first.
void CStage3::PrintResultPlace3(CRepPoint* point, int xSlot, int lineSlot) {
  if (!point || !m_pCase) return;
  SetPrintValue(xSlot, point->GetPoint().x, 9, 33);
  SetPrintValue(xSlot + 1, point->GetPoint().y, 9, 34);
  if (m_pCase->IsRepeatEnkoCase()) {
    SetPrintValue(xSlot + 2, point->GetRadius(), 9, 33);
    return;
  }
  const CSuberiLineInfo& li = point->m_lineInfo;
  // The radius field of a line result holds its inclination.
  SetPrintValue(xSlot + 2, li.m_angle1 != NO_VALUE ? li.m_angle1 : point->GetRadius(), 8, 64);
  // The head point first, then the bend (middle point).
  if (li.HeadPoint().IsValidPoint()) {
    SetPrintValue(lineSlot, li.HeadPoint().x, 9, 63);
    SetPrintValue(lineSlot + 1, li.HeadPoint().y, 9, 63);
  }
  if (li.BendPoint().IsValidPoint()) {
    SetPrintValue(lineSlot + 2, li.BendPoint().x, 9, 63);
    SetPrintValue(lineSlot + 3, li.BendPoint().y, 9, 63);
  }
  if (li.m_angle2 != NO_VALUE) SetPrintValue(lineSlot + 4, li.m_angle2, 8, 64);
}

void CStage3::SetInsatu3_1() {
  if (!m_pInsAll || !m_pCase) return;
  static const char* const kLabel[3] = {"数値(常時)", "数値(地震時)", "数値(仮設)"};
  const bool circle = m_pCase->IsRepeatEnkoCase();
  // The summary's values per pass index: S, T, Sh, Ss, Fs after.
  double sum[2][5];
  // A pass that does not run, or has no point, leaves its row at NO_VALUE for the summary.
  for (auto& row : sum)
    for (double& v : row) v = NO_VALUE;
  bool first = true;
  for (const ModelPass& pass : ModelPasses()) {
    const int p = pass.index;
    // Renewed in every pass, since PrintResultPlace3 skips missing values and the figures of the
    // pass before would otherwise stay.
    for (int i = 21; i <= 25; ++i) SetPrintStr(i, "     -");
    if (!first) KaiPage(false);
    first = false;
    SetPrintStr(0, m_pCase->GetGenba());
    SetPrintStr(1, m_pCase->GetName());
    SetPrintStr(2, m_pCase->GetBikou());
    m_pInsAll->SetPage("st0_01a.gfm", 1, p == 0 ? "1" : "2");
    // The required factor goes by model, while the values of the point below go by index.
    SetPrintValue(10, m_pCase->GetPFs(pass.model), 9, 14);
    SetPrintStr(33, kLabel[pass.model]);
    SetPrintStr(6, "     ―");
    std::unique_ptr<CRepPointHokyo> own;
    CRepPoint* point = ResultPoint3(p, own);
    // The cast gives null for a null point and for one of another type; the values after
    // reinforcement then stay blank.
    auto* after = dynamic_cast<CRepPointHokyo*>(point);
    for (int i : {3, 4, 5, 7, 8, 9, 11, 14}) SetPrintStr(i, "");
    if (point) {
      SetPrintValue(3, point->GetFs(p), 9, 13);
      SetPrintValue(4, point->GetS(p), 8, 28);
      SetPrintValue(5, point->GetT(p), 8, 29);
      PrintResultPlace3(point, 7, 21);
      sum[p][0] = point->GetS(p);
      sum[p][1] = point->GetT(p);
    }
    if (after) {
      SetPrintValue(11, after->GetFsAfter(p), 9, 13);
      SetPrintValue(14, after->GetSr(p), 9, 56);
      sum[p][2] = after->GetSh(p);
      sum[p][3] = after->GetSs(p);
      sum[p][4] = after->GetFsAfter(p);
    }
    PrintGyokan(2);
    m_pInsAll->SetPage("st3_01.gfm", 1, circle ? "0" : "1");
  }
  if (first) return;

  // The summary of the safety factors after reinforcement.
  KaiPage(false);
  PrintGyokan(5);
  const int teiko = m_pCase->GetStg2EnginePtr()->GetTeikoType();
  // Type 1 shows Ss as 0 and type 2 shows Sh as 0, whatever the point held. Both rows are changed,
  // also one whose pass did not run.
  for (auto& row : sum) {
    if (teiko == 1) row[3] = 0.0;
    if (teiko == 2) row[2] = 0.0;
  }
  static const int kDigits[5] = {9, 9, 9, 9, 7};
  static const int kModes[5] = {28, 29, 54, 55, 13};
  // Slot 11 still holds the last pass's factor after reinforcement, so it is cleared before the
  // summary block.
  SetPrintStr(11, "");
  // Index 0 fills slots 1 to 5 and index 1, below, slots 6 to 10. The factor after reinforcement,
  // i = 4, thus lands in slot 5 or 10 with 7 digits and mode 13.
  for (int i = 0; i < 5; ++i) SetPrintValue(1 + i, sum[0][i], kDigits[i], kModes[i]);
  const char* block = "6";
  if (m_pCase->GetKentouNQK(3) == 1 && !m_pCase->IsKasetu()) {
    for (int i = 0; i < 5; ++i) SetPrintValue(6 + i, sum[1][i], kDigits[i], kModes[i]);
    // The block follows the model choice: 8 for the normal pass, 9 for the seismic one, 7 for
    // both. Without a seismic check block 6 stays.
    block = m_nQuakePrn == 0 ? "8" : m_nQuakePrn == 1 ? "9" : "7";
  }
  m_pInsAll->SetPage("st2_07.gfm", 1, block);
}

void CStage3::SetInsatu3_7() {
  if (!m_pInsAll || !m_pCase) return;
  const char* form = "st2_12.gfm";
  CString slipName = "円弧すべり", minName = "補強後最小安全率円弧";
  if (m_pCase->IsRepeatLineCase()) {
    slipName.Replace("円弧", "直線");
    minName.Replace("円弧", "直線");
  }
  // From the dialog the slip is whichever one was selected, so the heading does not call it the
  // one of the least safety factor.
  SetPrintStr(23, CStageManage::IsPrintFromDlg() ? slipName : minName);
  SetPrintStr(0, slipName);
  const bool circle = m_pCase->IsRepeatEnkoCase();
  bool first = true;
  for (const ModelPass& pass : ModelPasses()) {
    const int p = pass.index;
    for (int i = 31; i <= 35; ++i) SetPrintStr(i, "     -");
    if (!first) KaiPage(false);
    first = false;
    std::unique_ptr<CRepPointHokyo> own;
    CRepPoint* point = ResultPoint3(p, own);
    SetPrintStr(1, kSt3ShearLabels[pass.model]);
    m_pInsAll->SetPage(form, 1, "0");
    PrintGyokan(0);
    // Blanked in each pass, so that a pass without a point prints empty fields and not the figures
    // of the pass before.
    for (int i : {3, 4, 5, 6, 7, 8}) SetPrintStr(i, "");
    if (point) {
      const double pr = point->GetPr(p);
      auto* after = dynamic_cast<CRepPointHokyo*>(point);
      // The force Pr comes from any result point, Tau only from a reinforced one. Without it
      // NO_VALUE goes to both the printed field and the verdict.
      const double tau = after ? after->GetTau(p) : NO_VALUE;
      PrintResultPlace3(point, 3, 31);
      SetPrintValue(6, pr, 9, 25);
      SetPrintValue(7, tau, 9, 58);
      SetPrintStr(8, judge::ForceVerdict(pr, tau, ""));
    }
    // The result blocks differ by slip shape: 2 and 6 for a circle, 7 and 12 for a line.
    m_pInsAll->SetPage(form, 1, circle ? "2,6" : "7,12");
  }
}
