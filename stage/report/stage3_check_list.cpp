// The list of check results of the stage-3 report (landscape): the search
// conditions, then per model pass every listed result after reinforcement
// with its safety factors, member forces and facing check, the marks of the
// extremes, and the contour map.
#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage3.h"

namespace {

const char* const kCheckListModel[3] = {"(常時)", "(地震時)", "(仮設)"};

// A value that is set and equals the extreme of the list.
bool Stage3IsExtreme(double value, double extreme) { return value != NO_VALUE && value == extreme; }

}  // namespace

void CStage3::SetInsatu3_8() {
  if (!m_pInsAll || !m_pCase) return;
  CRepEngine* engine = m_pCase->GetStg3RepEng();
  CPtrArray* list = engine ? engine->GetSerial(false) : nullptr;
  if (!list || list->GetSize() == 0) return;
  const int koho = m_pCase->GetKohoType();
  int arcs[2] = {3, 3};
  if (koho == 3) {
    arcs[0] = 4;
    arcs[1] = m_pCase->GetSuberi(5) ? 5 : 4;
  }
  const bool facing = m_pCase->IsHanCalc(3, 0) != 0;
  const char* form = facing ? (koho == 9 ? "Enko_kekka3_Pwn.gfm" : "Enko_kekka3.gfm") : "Enko_kekka2.gfm";
  const bool markTo = facing && koho == 9;
  const bool line = m_pCase->GetRepeatStyleCase() != 0;
  const char* head = m_pCase->IsRepeatEnkoCase() ? "0" : "10";
  const CHanJouken& han = m_pCase->GetHanManager()->m_JoukenCalc;
  const bool noJudge = han.IsFuki() || han.IsCjm() || han.IsBask();

  PrintEnkoJouken(m_pCase->GetKentouNQK(3) == 1 ? 1 : 0, "補強後の安全率照査条件", 0);
  KaiPage(true);
  bool first = true;
  for (const ModelPass& pass : ModelPasses()) {
    const int p = pass.index;
    if (!first) KaiPage(true);
    first = false;
    SetPrintStr(0, CString("補強後の安全率照査結果一覧 ") + kCheckListModel[pass.model]);
    if (facing)
      m_pInsAll->SetPage("Enko_kekka3.gfm", 1, "7");
    else
      m_pInsAll->SetPage("Enko_Syousa_Ichran.gfm", 1, "0");
    m_pInsAll->SetPage(form, 1, head);
    const double leastFs = engine->GetMinVal(7, p);
    const double leastAfter = engine->GetMinVal(9, p);
    const double greatestTd = engine->GetMaxVal(21, p);
    const double greatestTo = engine->GetMaxVal(14, p);
    for (int i = 0; i < list->GetSize(); ++i) {
      if (m_pInsAll->IsStopped()) break;  // 中止: nothing more is placed
      auto* r = dynamic_cast<CRepPointHokyo*>(static_cast<CRepPoint*>(list->GetAt(i)));
      if (!r) continue;
      if (CheckPrintBottomOver(1500)) {
        m_pInsAll->SetPage(form, 1, "2");
        KaiPage(true);
        PrintGyokan(5);
        m_pInsAll->SetPage(form, 1, head);
      }
      SetPrintStr(0, ::Format("%4d", i + 1));
      for (int slot = 8; slot <= 13; ++slot) SetPrintStr(slot, "－");
      SetPrintStr(12, r->GetABC() == arcs[p] ? "○" : "");
      SetPrintValue(1, r->GetPoint().x, 9, 33);
      SetPrintValue(2, r->GetPoint().y, 9, 34);
      if (line)
        SetPrintValue(3, r->GetRadius(), 6, 64);
      else
        SetPrintValue(3, r->GetRadius(), 7, 33);
      SetPrintValue(4, r->GetDepth(), 7, 33);
      SetPrintValue(5, r->GetS(p), 9, 28);
      SetPrintValue(6, r->GetT(p), 9, 29);
      SetPrintValue(7, r->GetSr(p), 9, 56);
      // Without a driving sum, or for a mass that does not slide, the "－".
      const bool slides = r->GetT(p) != 0;
      if (slides) {
        if (r->GetFs(p) != NO_VALUE) SetPrintValue(8, r->GetFs(p), 8, 13);
        if (r->GetFsAfter(p) != NO_VALUE) SetPrintValue(9, r->GetFsAfter(p), 8, 13);
      }
      if (r->GetTd(p) != NO_VALUE) SetPrintValue(13, r->GetTd(p), 9, 33);
      if (p == 1) {
        SetPrintStr(10, "－");
        SetPrintStr(11, "－");
      } else if (r->GetTo() == NO_VALUE) {
        SetPrintStr(10, "－");
        SetPrintStr(11, koho == 9 ? "To なし" : "Td なし");
      } else {
        SetPrintValue(10, r->GetTo(), 9, 33);
        const int judge = r->GetHanJudge();
        SetPrintStr(11, judge == 1 ? "OUT" : judge == 0 && !noJudge ? "OK" : "－");
      }
      // Each mark in its value's column, beside a value printed there: the
      // power net's To is printed in the normal pass of the facing list only
      // (the list without the facing check has no To column: its Td marked).
      if (slides && Stage3IsExtreme(r->GetFs(p), leastFs)) m_pInsAll->SetPage(form, 0, "3");
      if (slides && Stage3IsExtreme(r->GetFsAfter(p), leastAfter)) m_pInsAll->SetPage(form, 0, "4");
      if (markTo ? p == 0 && Stage3IsExtreme(r->GetTo(), greatestTo) : Stage3IsExtreme(r->GetTd(p), greatestTd))
        m_pInsAll->SetPage(form, 0, "5");
      m_pInsAll->SetPage(form, 1, "1");
    }
    m_pInsAll->SetPage(form, 1, "2");
    if (facing) {
      KaiPage(false);
      PrintGyokan(5);
    }
    PrintToukouZu(engine->GetRepKey(), pass.model);
  }
}
