// The back-calculation of the specified-slip dialog: the entries of Fs0, C,
// φ and tanφ, the choice of the unknown, its calculation, the specified C-φ
// pairs and the C-tanφ relation graph.
#include <cmath>

#include "core/case/case.h"
#include "core/geometry/unit_filter.h"
#include "core/section/kyoudo.h"
#include "core/stages/stg1_engine.h"
#include "core/stability/slice_list.h"
#include "platform/core/dc.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/conditions/gyaku_select_dlg.h"
#include "stage/conditions/sitei_cfai_dlg.h"
#include "stage/conditions/sitei_keisan_dlg.h"
#include "stage/report/cfai_graph.h"

namespace {
constexpr double kGyakuPi = 3.1415926536;
constexpr COLORREF kGyakuFace = RGB(240, 240, 240);
// What the strength entries are called in the question about the results.
constexpr const char* kGyakuCName = "粘着力C";
constexpr const char* kGyakuFaiName = "内部摩擦角φ";

// Whether an edit's value differs from the stored one: a program's own
// write of the edit then starts nothing.
bool GyakuDiffers(double a, double b) {
  // Two blanks count as equal and a blank differs from any number. Testing this first keeps the
  // blank marker out of the subtraction.
  if (a == NO_VALUE || b == NO_VALUE) return a != b;
  return std::fabs(a - b) > 1e-9;
}

// Converts to degrees and rounds to the φ digits: tanφ = 1 gives 45. A blank stays blank and never
// reaches atan.
double GyakuFaiOfTan(double tanFai) {
  return tanFai == NO_VALUE ? NO_VALUE : CUnitFilter::RoundUnit(std::atan(tanFai) * 180 / kGyakuPi, 10);
}
}  // namespace

// type names the value just entered: 0 Fs0, 1 C, 2 φ or tanφ. Of the other two, the blank one
// becomes the unknown; with Fs0 entered, C present and φ blank, the unknown is 2. Callers must
// have written the edits, since they are what is tested here.
void CStage1_SiteiKeisanDlg::BackCalc(int type) {
  const bool fs0 = EditValue(IDC_FS0) != NO_VALUE;
  const bool c = EditValue(IDC_C) != NO_VALUE;
  const bool fai = EditValue(IDC_FAI) != NO_VALUE;
  const bool tan = EditValue(IDC_TANFAI) != NO_VALUE;
  const bool entered = type == 0 ? fs0 : type == 1 ? c : (fai || tan);
  const bool others = type == 0 ? (c || tan) : type == 1 ? (fs0 || tan) : (fs0 || c);
  // One value alone cannot determine another, so nothing is solved and only Pr is renewed.
  if (!entered || !others) {
    ComputePrOnly();
    Fill();
    return;
  }
  int unknown = -1;
  if (type == 0) unknown = !c ? 1 : !fai ? 2 : -1;
  else if (type == 1) unknown = !fs0 ? 0 : !fai ? 2 : -1;
  else unknown = !fs0 ? 0 : !c ? 1 : -1;
  if (!m_pCase->IsIncludeRev()) return;
  // All three values are present, so the user chooses which one gives way. Cancel solves nothing.
  if (unknown < 0) {
    CGyakuSelectDlg ask(this);
    ask.SetEditItem(type);
    ask.SetFocusItem(-1);
    if (ask.DoModal() != IDOK) return;
    unknown = ask.GetGyakuItem();
  }
  SolveFor(unknown);
}

// Reads its known values from the edits and not from the case, so a handler that sets C or tanφ
// itself must update the edit before coming here.
void CStage1_SiteiKeisanDlg::SolveFor(int unknown) {
  const int condition = GyakuCondition();
  const double fs0 = EditValue(IDC_FS0);
  if (unknown == 1) {
    const int rounding = CUnitFilter::IsEnableRoundValue();
    // The rounding switch is shared program state: it is turned on for this calculation and then
    // set back to what it was.
    CUnitFilter::EnableRoundValue(1);
    double c = m_calc.KeisanCFromTF(nullptr, EditValue(IDC_TANFAI), fs0, condition);
    if (c != NO_VALUE) c = CUnitFilter::RoundUnit(c, 3);
    CUnitFilter::EnableRoundValue(rounding);
    m_pCase->SetGyakuC(c, 0);
    m_pCase->SetGyakuType(1, condition);
  } else if (unknown == 2) {
    const double tanFai = m_calc.KeisanTFFromC(nullptr, EditValue(IDC_C), fs0, condition);
    if (tanFai == NO_VALUE || tanFai < 0) {
      // No friction angle gives Fs0 (a negative tanφ is none either): the
      // previous result and its label stay.
      AfxMessageBox("この条件では φ を逆算できません。前回の計算値のままです。");
    } else {
      m_pCase->SetGyakuFai(GyakuFaiOfTan(tanFai), 0);
      // The type is recorded only together with a φ that was found, so the label keeps matching
      // the stored strength.
      m_pCase->SetGyakuType(2, condition);
    }
  } else {
    // Nothing is solved beforehand when Fs is the unknown: Compute below works it from the
    // strength already stored.
    m_pCase->SetGyakuType(0, condition);
  }
  SetDlgItemText(IDC_GYAKU_LABEL, m_pCase->GetGyakuName(0));
  Compute();
  Fill();
  WriteResultGrid();
  RedrawGraph();
}

void CStage1_SiteiKeisanDlg::OnFs0() {
  CStg1Engine* e = m_pCase->GetStg1EnginePtr();
  const double v = EditValue(IDC_FS0);
  if (!GyakuDiffers(v, e->SiteiFs0)) return;
  // The lambda captures locals by reference, which holds because Change runs it before returning.
  // The closing Fill covers the paths where BackCalc returns without refreshing the edits.
  Change("仮定安全率Fs0", [&] {
    e->SiteiFs0 = v;
    BackCalc(0);
    Fill();
  });
}

void CStage1_SiteiKeisanDlg::OnC() {
  const double v = EditValue(IDC_C);
  if (!GyakuDiffers(v, m_pCase->GetGyakuC(0))) return;
  Change(kGyakuCName, [&] {
    m_pCase->SetGyakuC(v, 0);
    BackCalc(1);
    Fill();
  });
}

void CStage1_SiteiKeisanDlg::OnFai() {
  const double v = EditValue(IDC_FAI);
  if (!GyakuDiffers(v, m_pCase->GetGyakuFai(0))) return;
  Change(kGyakuFaiName, [&] {
    m_pCase->SetGyakuFai(v, 0);
    // BackCalc and SolveFor work with the tanφ edit, so it has to follow the new φ before they
    // run.
    SetEditValue(IDC_TANFAI, m_pCase->GetGyakuTanFai(0));
    BackCalc(2);
    Fill();
  });
}

void CStage1_SiteiKeisanDlg::OnTanFai() {
  const double v = EditValue(IDC_TANFAI);
  if (!GyakuDiffers(v, m_pCase->GetGyakuTanFai(0))) return;
  Change(kGyakuFaiName, [&] {
    // The case stores the rounded angle, while BackCalc still reads the tanφ as typed; the last
    // Fill then shows the case's own tanφ.
    m_pCase->SetGyakuFai(GyakuFaiOfTan(v), 0);
    SetEditValue(IDC_FAI, m_pCase->GetGyakuFai(0));
    BackCalc(2);
    Fill();
  });
}

void CStage1_SiteiKeisanDlg::OnFsp(int column) {
  const int cs = column == 0 ? NK() : 1;
  const int id = column == 0 ? IDC_FSP : IDC_FSP_QUAKE;
  const double v = EditValue(id);
  if (!GyakuDiffers(v, m_pCase->GetPFs(cs))) return;
  // The arrangement was designed and judged against the Fsp in force.
  Change("計画安全率Fsp", [&] {
    m_pCase->SetPFs(v, cs);
    // The planned safety factor enters Pr but leaves Fs as it is, so the cheaper calculation is
    // enough.
    ComputePrOnly();
    SetEditValue(column == 0 ? IDC_PR : IDC_PR_QUAKE, m_pCase->GetSiteiPr(cs));
  });
}

void CStage1_SiteiKeisanDlg::OnRecalc() {
  if (!m_pCase->IsIncludeRev()) return;
  CGyakuSelectDlg ask(this);
  ask.SetEditItem(-1);
  ask.SetFocusItem(m_pCase->GetGyakuType());
  // The choice is made before Change starts, so Cancel touches no value and raises no question
  // about results.
  if (ask.DoModal() != IDOK) return;
  Change("逆算値", [&] { SolveFor(ask.GetGyakuItem()); });
}

void CStage1_SiteiKeisanDlg::OnGyakuCondition() {
  // Read before UpdateData moves the radio into its member. In a temporary case both readings are
  // 2, so a click solves nothing anew.
  const int before = GyakuCondition();
  Change("逆算モード", [&] {
    UpdateData(TRUE);
    m_pCase->SetGyakuType(m_pCase->GetGyakuType(), GyakuCondition());
    if (GyakuCondition() != before) {
      BackCalc(0);
      Fill();
    }
  });
  RedrawGraph();
}

void CStage1_SiteiKeisanDlg::OnCEqH() {
  CSliceList* list = m_calc.GetSliceList();
  if (!list) return;
  const double c = CUnitFilter::RoundUnit(list->GetH(CCase::IsSouMaxh()), 3);
  Change(kGyakuCName, [&] {
    // Filling the edit first lets BackCalc count C as entered and solve with this value.
    SetEditValue(IDC_C, c);
    m_pCase->SetGyakuC(c, 0);
    BackCalc(1);
    Fill();
  });
}

void CStage1_SiteiKeisanDlg::OnPick() {
  CStage1_SiteiCFaiListDlg list(this);
  list.SetKyoudoArray(m_pKyoudo);
  if (list.DoModal() != IDOK || !m_pKyoudo) return;
  const int row = list.GetSelect();
  // The list's row is 1-based with -1 for none: row 1 reads index 0, and a row outside the list
  // ends here.
  if (row < 1 || row > m_pKyoudo->GetSize()) return;
  const CKyoudo* k = m_pKyoudo->GetKyoudo(row - 1);
  Change("すべり面強度", [&] {
    m_pCase->SetGyakuC(k->GetC(), 0);
    m_pCase->SetGyakuFai(k->GetFai(), 0);
    SetEditValue(IDC_C, m_pCase->GetGyakuC(0));
    SetEditValue(IDC_FAI, m_pCase->GetGyakuFai(0));
    SetEditValue(IDC_TANFAI, k->GetTanFai());
    m_pCase->SetGyakuType(0, GyakuCondition());
    SetDlgItemText(IDC_GYAKU_LABEL, m_pCase->GetGyakuName(0));
    Compute();
    Fill();
  });
  RedrawGraph();
}

void CStage1_SiteiKeisanDlg::OnRegister() {
  const double c = EditValue(IDC_C), tanFai = EditValue(IDC_TANFAI), fai = EditValue(IDC_FAI);
  if (c == NO_VALUE || tanFai == NO_VALUE || fai == NO_VALUE) {
    AfxMessageBox("データが入力されていません", MB_OK);
    return;
  }
  CStage1_SiteiCFaiTourokuDlg dlg(this);
  dlg.SetKyoudo(c, tanFai, fai, m_pCase->GetName() + "で使用");
  if (!dlg.IsAddable(m_pKyoudo)) return;
  // The list is tested before CreateKyoudo is called, so no new entry is made without a list to
  // hand it to.
  if (dlg.DoModal() == IDOK && m_pKyoudo) m_pKyoudo->Add(dlg.CreateKyoudo());
}

// Only marks the control for repainting; OnDrawItem then draws from the case, so this should
// follow the last write of a change.
void CStage1_SiteiKeisanDlg::RedrawGraph() { GetDlgItem(IDC_GRAPH)->Invalidate(); }

void CStage1_SiteiKeisanDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_GRAPH) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  dis->pDC->FillSolidRect(&dis->rcItem, kGyakuFace);
  // The background is already filled at this point, so a case without a relation to draw shows an
  // empty panel instead of an old graph.
  if (!m_pCase || !m_pCase->IsIncludeRev() || !m_pCase->IsCalcRevRelation()) return;
  // Painting uses its own driver and slice list, leaving the sums in m_calc that the result grid
  // shows undisturbed.
  CCalcDriver driver;
  driver.CreateCalc(m_pCase);
  CSliceList* list = driver.CreateSliceList(-1);
  if (!list) return;
  double c0 = NO_VALUE, tan0 = NO_VALUE;
  // The relation is worked for the stored Fs of the chosen condition, and the case's present C and
  // tanφ are then passed to the graph beside it.
  driver.KeisanReverse(list, &c0, &tan0, m_pCase->GetSiteiFs(GyakuCondition()), m_nGyakuNQK);
  CCFaiRelationGraph graph;
  graph.m_dC0 = c0;
  graph.m_dTanFai0 = tan0;
  graph.m_dC = m_pCase->GetGyakuC(0);
  const double tanFai = m_pCase->GetGyakuTanFai(0);
  graph.m_dTanFai = tanFai == NO_VALUE ? NO_VALUE : CUnitFilter::RoundUnit(tanFai, 11);
  graph.SetClientArea(dis->pDC, dis->rcItem);
  graph.Paint();
}
