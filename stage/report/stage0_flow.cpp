// The design flow chart of the stage-0 report: its head, the stability
// before reinforcement (repeated search or specified slip surface) with the
// members chosen, and the safety factor after reinforcement on the stage-3
// slip surface.
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/section/suberi.h"
#include "core/stability/calc_driver.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_point.h"
#include "core/stability/slice_list.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/format.h"
#include "platform/core/print_job.h"
#include "stage/controller/stage0.h"
#include "stage/report/flow_texts.h"

namespace {
// Prints the flow chart by filling numbered slots and then calling SetPage with the form and the
// blocks to set, so a slot has to be written before the call that uses it. PrintKohoFlow does the
// head and the stage-1 results, then hands over to PrintKohoFlowStage3 and PrintKohoFlowNori when
// their parts apply. Both methods here walk a model list from FlowModels, where the position k
// picks the slot and the result index, and the entry itself is the model code.
constexpr int kFlowKohoSerac = 3;

CString FlowForm(int koho) { return koho == kFlowKohoSerac ? "Koho_Flow_Svl.gfm" : "Koho_Flow.gfm"; }

// The model codes of a GetKentouNQK answer: normal, normal and earthquake,
// or temporary.
std::vector<int> FlowModels(int nqk) {
  // The list is never empty, so models[0] can be read unchecked. Position and code can differ:
  // answer 2 gives {2}, where the temporary model has code 2 but position 0.
  if (nqk == 1) return {0, 1};
  if (nqk == 2) return {2};
  return {0};
}
}  // namespace

CString CStage0::KohoFlowMemberText() const { return flowtexts::MemberText(m_pCase); }

void CStage0::PrintKohoFlow() {
  if (!m_pInsAll || !m_pCase) return;
  CCase* c = m_pCase;
  CStg1Engine* e = c->GetStg1EnginePtr();
  const int koho = c->GetKohoType();
  const bool serac = koho == kFlowKohoSerac;
  const CString form = FlowForm(koho);
  bool nori = c->IsHanCalc(3, 0) || c->IsHanCalc(2, 0);
  if (CHokyoPattern* p2 = c->GetHkPattern(2); p2 && (p2->IsFuki() || p2->IsCjm() || p2->IsBask())) nori = false;
  // The stage-3 slip is kind 4 for method 3 and kind 3 otherwise. Its presence sets the head
  // block, slot 73 and the call to PrintKohoFlowStage3.
  const bool stage3 = c->GetSuberiST3(serac ? 4 : 3) != nullptr;
  const std::vector<int> models = FlowModels(c->GetKentouNQK(2));
  const bool two = models.size() == 2;

  // Head.
  SetPrintStr(0, c->GetKohoName() + "設計フロー");
  SetPrintStr(1, c->GetGenba());
  SetPrintStr(2, c->GetName());
  SetPrintStr(3, c->GetBikou());
  SetPrintStr(99, c->IsRepeatEnkoCase() ? "円弧" : "直線");
  SetApproachSlots();
  m_pInsAll->SetPage(form, 1, stage3 ? "1" : "0");

  // Field widths follow the digits set in the unit filter; if ValidDigit(13) gave 3, fsW would be
  // 6.
  const int fsW = CUnitFilter::ValidDigit(13) + 3;
  const int prW = CUnitFilter::ValidDigit(25) + 6;
  CHokyoPattern* P = c->GetHkPattern(3);
  const CString member = KohoFlowMemberText();

  if (e->IsRepeat()) {
    CRepEngine* rep = e->GetEnkoEngine();
    int has[3] = {0, 0, 0};
    const int n = e->GetEnkoSizeABC(&has[0], &has[1], &has[2]);
    int serRow = 0;
    for (size_t ki = 0; ki < models.size(); ++ki) {
      const int k = static_cast<int>(ki);
      const int code = models[ki];
      // Each quantity owns two neighbouring slots, one per model: 11 and 12 here, 13 and 14 next.
      // A third model would overwrite the following pair.
      SetPrintValue(11 + k, c->GetPFs(code), fsW, 14);
      if (CRepPoint* pt = rep ? rep->GetPointMaxPr(k, 8) : nullptr) {
        SetPrintValue(13 + k, pt->GetPr(k), prW, 25);
        SetPrintValue(15 + k, pt->GetFs(k), fsW, 13);
      }
      if (CRepPoint* pt = rep ? rep->GetPointMinFs(k, 7) : nullptr) {
        SetPrintValue(17 + k, pt->GetPr(k), prW, 25);
        SetPrintValue(19 + k, pt->GetFs(k), fsW, 13);
      }
      // The rows of the registered slip surfaces.
      auto row = [&](int r, int slip, const CString& label, int prSlot, int fsSlot, int afterSlot, int select) {
        // The slip is made current before CalcAfter runs. CalcAfter is given models[0] on both
        // passes, and after[k] then takes the value of the model being printed.
        c->SetCurABC(slip);
        const flowtexts::After calc = flowtexts::CalcAfter(c, c->GetSuberiST1(slip), P, models[0]);
        SetPrintStr(42 + r, label);
        if (CRepPoint* pt = rep && select >= 0 ? rep->GetSerialAt(select) : nullptr) {
          SetPrintValue(prSlot, pt->GetPr(k), prW, 25);
          SetPrintValue(fsSlot, pt->GetFs(k), fsW, 13);
        }
        SetPrintValue(afterSlot, calc.after[k], fsW, 13);
      };
      if (serac) {
        // For method 3, pass k handles slip k alone. serRow counts only printed rows, so a lone
        // second slip still takes the first row's slots 21, 23 and 46.
        if (k > 1 || !has[k]) continue;
        const char* head = code == 1 ? "地震時(" : code == 2 ? "仮設  (" : "常時  (";
        const int r = serRow++;
        row(r, k, head + slideName0(k) + ")", 21 + 4 * r, 23 + 4 * r, 46 + 6 * r,
            rep ? rep->GetSelectABCSvl(k) : -1);
      } else {
        // Here rows are slips and columns are models. r restarts on each pass, so both models meet
        // on one row: r = 1, k = 1 fills slots 26, 28 and 53.
        int r = 0;
        for (int s = 0; s < 3; ++s) {
          if (!has[s]) continue;
          row(r, s, slideName0(s), 21 + 4 * r + k, 23 + 4 * r + k, 46 + 6 * r + k, rep ? rep->GetSelectABC(s) : -1);
          ++r;
        }
      }
    }
    SetPrintStr(41, member);
    // PrintKohoFlowStage3 does not fill slot 73 itself, so it is set here.
    if (stage3) SetPrintStr(73, member);
    CString block;
    if (serac)
      block = n == 2 && two ? "3" : has[0] ? "5" : "2";
    else if (n == 1)
      block = two ? "2" : "5";
    else if (n == 2)
      block = two ? "3" : "6";
    else
      block = two ? "4" : "7";
    m_pInsAll->SetPage(form, 1, block);
  } else {
    c->SetCurABC(0);
    // No slip is passed, unlike the rows of the repeated search; one result serves both models
    // through its k index.
    const flowtexts::After calc = flowtexts::CalcAfter(c, nullptr, P, models[0]);
    for (size_t ki = 0; ki < models.size(); ++ki) {
      const int k = static_cast<int>(ki);
      SetPrintValue(11 + k, c->GetPFs(models[ki]), fsW, 14);
      SetPrintValue(13 + k, calc.pr[k], prW, 25);
      SetPrintValue(15 + k, c->GetSiteiFs(models[ki]), fsW, 13);
      SetPrintValue(46 + k, calc.after[k], fsW, 13);
    }
    SetPrintStr(41, member);
    if (stage3) SetPrintStr(73, member);
    m_pInsAll->SetPage(form, 1, two ? "8" : "9");
  }
  if (stage3) PrintKohoFlowStage3();
  if (nori) PrintKohoFlowNori();
}

void CStage0::PrintKohoFlowStage3() {
  CCase* c = m_pCase;
  const int koho = c->GetKohoType();
  const bool serac = koho == kFlowKohoSerac;
  // The models are asked for again with stage 3, so this list can differ from the one in
  // PrintKohoFlow. The print job and the case are not tested here; the caller has done so.
  const std::vector<int> models = FlowModels(c->GetKentouNQK(3));
  const bool two = models.size() == 2;
  CHokyoPattern* P = c->GetHkPattern(3);
  CRepEngine* rep = c->GetStg3RepEng();
  CString extra;
  if (serac ? P && P->IsHokyozaiTaupTeigen() : two) extra = ",15";
  auto point = std::make_unique<CRepPointHokyo>();
  for (size_t ki = 0; ki < models.size(); ++ki) {
    const int k = static_cast<int>(ki);
    int kind = 3;
    // The second model uses slip kind 5 when there is one and otherwise shares kind 4 with the
    // first.
    if (serac) kind = k == 1 && c->GetSuberiST3(5) ? 5 : 4;
    CSpSuberi* slip = c->GetSuberiST3(kind);
    if (rep && slip && P) {
      // One point object serves all passes, so it is reset before each calculation.
      point->Init();
      rep->KeisanSinglePoint(point.get(), slip, c, P, 3, kind);
      SetPrintValue(71 + k, point->GetFsAfter(k), 6, 13);
    }
  }
  // With two models and a method other than 3 the block text becomes "10,15"; with one model it is
  // "11".
  m_pInsAll->SetPage(FlowForm(koho), 1, CString(two ? "10" : "11") + extra);
}
