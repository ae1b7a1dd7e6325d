/*
 * Three sub-dialogs of the back-analysis: the strata to analyse, the known C or φ, and the filter
 * of the result list. The first reads its flags from the case's engines and writes them only after
 * all checks in OnOK have passed. The second writes each finished input straight into the stage-1
 * engine, so that the engine can recompute at once, and Cancel puts the saved inputs back. The
 * third works on a copy of the filter, which its caller passes in with SetRepKey and fetches with
 * GetRepKey.
 */
#include "stage/conditions/gyaku_sub_dlgs.h"

#include <cmath>

#include "core/case/case.h"
#include "core/geometry/shape_array.h"
#include "core/case/graph_c_fai.h"
#include "core/geometry/unit_filter.h"
#include "core/stability/rep_point.h"
#include "core/section/stratum_poly.h"
#include "core/stability/rep_engine.h"
#include "core/stages/stg1_engine.h"
#include "platform/core/controls.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"
#include "platform/core/sheet_helpers.h"

namespace gyaku_sub_detail {
const double kGyakuPi = 3.1415926536;
const COLORREF kGrey = RGB(192, 192, 192);
const COLORREF kGreyText = RGB(128, 128, 128);
const COLORREF kWhite = RGB(255, 255, 255);
// Enter in a control that is not a button moves the focus on.
void EnterMovesOn(CDialog& dlg, CWnd* focus) {
  // The call names CDialog explicitly to bypass virtual dispatch. The dialogs override OnEnterKey
  // to call this function, so a plain dlg.OnEnterKey would recurse without end.
  if (dynamic_cast<CButton*>(focus)) dlg.CDialog::OnEnterKey(focus);
  else dlg.NextDlgCtrl();
}
// Any stage-1 result the back-analysed strata would invalidate: the
// specified slip's values, the registered slips, the repeated and the
// back-analysis results.
bool AnyStage1Result(const CStg1Engine* e) {
  // NO_VALUE marks an empty entry; a single filled one, in any load case or slot, is enough.
  for (int i = 0; i < CStg1Engine::kLoadCases; ++i) {
    if (e->SiteiFs[i] != NO_VALUE || e->SiteiPr[i] != NO_VALUE) return true;
    for (int j = 0; j < CStg1Engine::kSlots; ++j)
      if (e->RegFs[i][j] != NO_VALUE || e->RegPr[i][j] != NO_VALUE) return true;
  }
  return !e->IsResultEmptyEnko() || !e->IsResultEmptyGyaku();
}
}  // namespace gyaku_sub_detail

using namespace gyaku_sub_detail;

// ---- 11299: unknown strata ----

CStage1_FumeiSouDlg::CStage1_FumeiSouDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Looks the control up at each call, so it may be used only once the dialog's controls exist.
CSpreadSheet60& CStage1_FumeiSouDlg::Grid() const { return *Item<CSpreadSheet60>(IDC_GRID); }

// Greys C, φ and the no-pass cell of a back-analysed stratum, whose strength is what the analysis
// has to find. The grey is only a look: the no-pass check still takes clicks, and the click
// handler relies on that to switch the row over.
void CStage1_FumeiSouDlg::PaintRow(long row, bool backAnalysed) {
  CSpreadSheet60& g = Grid();
  for (long c : {4L, 5L}) {
    sheet::SetBackColor(g, c, row, backAnalysed ? kGrey : kWhite);
    sheet::SetForeColor(g, c, row, backAnalysed ? kGreyText : RGB(0, 0, 0));
  }
  sheet::SetBackColor(g, 6, row, backAnalysed ? kGrey : kWhite);
}

BOOL CStage1_FumeiSouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CSpreadSheet60& g = Grid();
  // Strength mode 6 gives one specified C, φ pair to the slip sections outside the back-analysed
  // strata. Only then are the pair and its note shown; OnOK tests the same mode.
  if (m_pCase && m_pCase->GetRepKyoudo() == 6) {
    double c = NO_VALUE, phi = NO_VALUE;
    m_pCase->GetRepCF(&c, &phi);
    // In these dialogs CUnitFilter is given 3 for C, 10 for φ, 11 for tanφ and 13 for the safety
    // factor; the number has to match the quantity shown.
    SetDlgItemText(IDC_C, CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(c, 3), 3));
    SetDlgItemText(IDC_FAI, CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(phi, 10), 10));
  } else {
    for (int id : {int(IDC_C), int(IDC_FAI), int(IDC_C_LABEL), int(IDC_FAI_LABEL), int(IDC_C_UNIT), int(IDC_FAI_UNIT),
                   int(IDC_NOTE)})
      GetDlgItem(id)->ShowWindow(SW_HIDE);
  }
  CShapeArray* strata = m_pCase ? m_pCase->GetBaseTiso() : nullptr;
  const int n = strata ? strata->GetSize() : 0;
  g.SetMaxRows(n);
  if (n > 0) {
    CRepEngine* rep = m_pCase->GetStg1RepGyakuEng();
    // The no-pass flags need one entry per stratum before they are read by index below. A list
    // that already has the right size is left alone.
    if (rep->GetAryFutuukaSou()->GetSize() != n) rep->SetAryFutuukaSouSize(n);
    CStg1Engine* e = m_pCase->GetStg1EnginePtr();
    for (int i = 0; i < n; ++i) {
      // An entry that is not a CSpTisoPoly keeps its row, with a white swatch, no name and empty
      // values, so row i + 1 still belongs to stratum i.
      auto* poly = dynamic_cast<CSpTisoPoly*>(strata->GetAt(i));
      const long r = i + 1;
      const bool back = e->GetSouGyaku(i) != 0;
      sheet::SetText(g, 1, r, back ? "1" : "0");
      PaintRow(r, back);
      sheet::SetBackColor(g, 2, r, poly ? poly->GetPropColor() : kWhite);
      sheet::SetText(g, 3, r, poly ? poly->GetPropString(0) : CString());
      // Property 5 is C and property 4 is φ, the reverse of what the column order suggests.
      sheet::SetText(g, 4, r, poly ? poly->GetPropValue(5) : NO_VALUE, CUnitFilter::ValidDigit(3));
      sheet::SetText(g, 5, r, poly ? poly->GetPropValue(4) : NO_VALUE, CUnitFilter::ValidDigit(10));
      sheet::SetText(g, 6, r, rep->GetFutuukaSou(i) ? "1" : "0");
    }
  }
  // Keeps the two checks of a row exclusive, the last click winning. If a row is marked for
  // back-analysis and its no-pass check is then ticked, column 1 goes back to "0" and the row
  // turns white again. Rows below 1 are headings.
  g.Events().buttonClicked = [this](long col, long row, short state) {
    CSpreadSheet60& grid = Grid();
    if (row < 1) return;
    if (col == 1) {
      PaintRow(row, state == 1);
      if (state == 1) sheet::SetText(grid, 6, row, "0");
    } else if (col == 6 && state == 1 && sheet::GetTextInt(grid, 1, row, 0) == 1) {
      sheet::SetText(grid, 1, row, "0");
      PaintRow(row, false);
    }
  };
  return TRUE;
}

void CStage1_FumeiSouDlg::OnOK() {
  CSpreadSheet60& g = Grid();
  CShapeArray* strata = m_pCase ? m_pCase->GetBaseTiso() : nullptr;
  const int n = strata ? strata->GetSize() : 0;
  CStg1Engine* e = m_pCase ? m_pCase->GetStg1EnginePtr() : nullptr;
  CRepEngine* rep = m_pCase ? m_pCase->GetStg1RepGyakuEng() : nullptr;
  bool same = true;
  for (int i = 0; i < n; ++i) {
    same = same && sheet::GetTextInt(g, 1, i + 1, 0) == (e->GetSouGyaku(i) ? 1 : 0) &&
           sheet::GetTextInt(g, 6, i + 1, 0) == (rep->GetFutuukaSou(i) ? 1 : 0);
  }
  // Unchanged flags end as a cancel, so the caller has no reason to drop results. With no case or
  // no strata the loop does not run and same stays true, so the code below can use both engine
  // pointers.
  if (same) {
    EndDialog(IDCANCEL);
    return;
  }
  // All strata are checked before the first flag is written; a refusal leaves the engines as they
  // were and the dialog open.
  for (int i = 0; i < n; ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(strata->GetAt(i));
    const bool back = sheet::GetTextInt(g, 1, i + 1, 0) == 1, noPass = sheet::GetTextInt(g, 6, i + 1, 0) == 1;
    // The click handler prevents this pair, but flags loaded from the engines are shown as stored
    // and may still hold both.
    if (back && noPass) {
      AfxMessageBox("逆算する層 が 不通過層 になっていると計算できません。");
      return;
    }
    // A stratum the slip may cross and that is not solved for needs its own C and φ, unless mode 6
    // supplies the specified pair.
    if (!back && !noPass && poly && (poly->GetPropValue(5) == NO_VALUE || poly->GetPropValue(4) == NO_VALUE) &&
        m_pCase->GetRepKyoudo() != 6) {
      AfxMessageBox("逆算する層 以外で C、φが設定されていない層があります。");
      return;
    }
  }
  // The caller clears every stage-1 result after this: ask whenever any exists.
  if (AnyStage1Result(e) &&
      AfxMessageBox("設定を有効にすると、古い計算結果を消去します。\nよろしいですか？", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  for (int i = 0; i < n; ++i) {
    e->SetSouGyaku(i, sheet::GetTextInt(g, 1, i + 1, 0));
    rep->SetFutuukaSou(i, sheet::GetTextInt(g, 6, i + 1, 0));
  }
  stage::SendModified();
  EndDialog(IDOK);
}

void CStage1_FumeiSouDlg::OnEnterKey(CWnd* focus) { EnterMovesOn(*this, focus); }

// ---- 11303: known value and registration ----

CStage1_GyakuCFaiDlg::CStage1_GyakuCFaiDlg(CWnd* parent) : CDialog(IDD, parent) {
  // The numbers are the engine's GyakuKotei: 0 holds C fixed, 1 holds φ, 2 holds both.
  On(BN_CLICKED, IDC_KNOWN_C, [this] { OnKind(0); });
  On(BN_CLICKED, IDC_KNOWN_FAI, [this] { OnKind(1); });
  On(BN_CLICKED, IDC_KNOWN_BOTH, [this] { OnKind(2); });
  // The inputs react when the focus leaves them, so half-typed numbers are not computed. It also
  // lets OnFai and OnTanFai set each other's field without calling each other.
  On(EN_KILLFOCUS, IDC_C, &CStage1_GyakuCFaiDlg::OnC);
  On(EN_KILLFOCUS, IDC_FAI, &CStage1_GyakuCFaiDlg::OnFai);
  On(EN_KILLFOCUS, IDC_TANFAI, &CStage1_GyakuCFaiDlg::OnTanFai);
  On(BN_CLICKED, IDC_TOROKU, &CStage1_GyakuCFaiDlg::OnToroku);
}

// Must run before the dialog opens, because OnInitDialog takes the radio from m_nKind. It saves
// the four inputs that later edits overwrite in the engine: OnCancel restores them and OnOK
// compares with them.
void CStage1_GyakuCFaiDlg::SetCasePtr(CCase* pCase) {
  m_pCase = pCase;
  m_pEngine = pCase ? pCase->GetStg1EnginePtr() : nullptr;
  if (!m_pEngine) return;
  m_nSavedKind = m_nKind = m_pEngine->GyakuKotei;
  m_dSavedC = m_pEngine->GyakuInC;
  m_dSavedFai = m_pEngine->GyakuInFai;
  m_dSavedTan = m_pEngine->GyakuInTanFai;
}

BOOL CStage1_GyakuCFaiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Replaces the decimals of the template with those CUnitFilter gives for each quantity.
  Item<CZ_Edit>(IDC_C)->SetDecimals(CUnitFilter::ValidDigit(3));
  Item<CZ_Edit>(IDC_FAI)->SetDecimals(CUnitFilter::ValidDigit(10));
  const int radios[3] = {IDC_KNOWN_C, IDC_KNOWN_FAI, IDC_KNOWN_BOTH};
  for (int k = 0; k < 3; ++k) CheckDlgButton(radios[k], k == m_nKind ? 1 : 0);
  if (m_pEngine) {
    Item<CZ_Edit>(IDC_C)->SetValue(m_pEngine->GyakuInC);
    Item<CZ_Edit>(IDC_FAI)->SetValue(m_pEngine->GyakuInFai);
    Item<CZ_Edit>(IDC_TANFAI)->SetValue(m_pEngine->GyakuInTanFai);
  }
  ShowMinFs();
  ApplyEnabling();
  return TRUE;
}

// Opens only the fields of the fixed value. The other one is a result that Recompute fills in; for
// kind 2 both are inputs.
void CStage1_GyakuCFaiDlg::ApplyEnabling() {
  const bool c = m_nKind == 0 || m_nKind == 2, fai = m_nKind == 1 || m_nKind == 2;
  for (int id : {int(IDC_C), int(IDC_C_LABEL), int(IDC_C_UNIT)}) GetDlgItem(id)->EnableWindow(c);
  for (int id : {int(IDC_FAI), int(IDC_TANFAI), int(IDC_FAI_LABEL), int(IDC_FAI_UNIT), int(IDC_TAN_LABEL)})
    GetDlgItem(id)->EnableWindow(fai);
}

void CStage1_GyakuCFaiDlg::ShowMinFs() {
  const double fs = m_pEngine ? m_pEngine->GyakuMinFs : NO_VALUE;
  SetDlgItemText(IDC_MIN_FS, CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(fs, 13), 13));
}

void CStage1_GyakuCFaiDlg::OnKind(int kind) {
  m_nKind = kind;
  ApplyEnabling();
  // The engine must know the new kind before Recompute, as CalcGyakuCFai takes no arguments.
  if (m_pEngine) m_pEngine->GyakuKotei = kind;
  Recompute();
}

void CStage1_GyakuCFaiDlg::OnC() {
  if (!m_pEngine) return;
  m_pEngine->GyakuInC = Item<CZ_Edit>(IDC_C)->GetValue();
  Recompute();
}

void CStage1_GyakuCFaiDlg::OnFai() {
  if (!m_pEngine) return;
  double fai = Item<CZ_Edit>(IDC_FAI)->GetValue();
  // A right angle or more has no tangent: the typed value is refused.
  if (fai != NO_VALUE && (fai >= 90.0 || fai < 0.0)) {
    AfxMessageBox("内部摩擦角は 0°以上 90°未満で入力してください。");
    // Puts the last accepted angle back and returns without recomputing, so the engine keeps its
    // state.
    fai = m_pEngine->GyakuInFai;
    Item<CZ_Edit>(IDC_FAI)->SetValue(fai);
    return;
  }
  // Degrees become radians for std::tan: 30° gives about 0.57735 before rounding. An empty angle
  // gives an empty tangent.
  const double tan = fai == NO_VALUE ? NO_VALUE : CUnitFilter::RoundUnit(std::tan(fai * kGyakuPi / 180.0), 11);
  Item<CZ_Edit>(IDC_TANFAI)->SetValue(tan);
  m_pEngine->GyakuInFai = fai;
  m_pEngine->GyakuInTanFai = tan;
  Recompute();
}

// The inverse of OnFai: a tangent of 1 gives 45°. The typed tangent is stored as it is; only the
// angle is rounded.
void CStage1_GyakuCFaiDlg::OnTanFai() {
  if (!m_pEngine) return;
  const double tan = Item<CZ_Edit>(IDC_TANFAI)->GetValue();
  const double fai = tan == NO_VALUE ? NO_VALUE : CUnitFilter::RoundUnit(std::atan(tan) * 180.0 / kGyakuPi, 10);
  Item<CZ_Edit>(IDC_FAI)->SetValue(fai);
  m_pEngine->GyakuInFai = fai;
  m_pEngine->GyakuInTanFai = tan;
  Recompute();
}

// Lets the engine compute from its stored inputs, then shows what it derived: φ and tanφ when C is
// fixed, C when φ is fixed. With both fixed neither field is rewritten, and only the smallest
// safety factor and the chart are refreshed.
void CStage1_GyakuCFaiDlg::Recompute() {
  if (!m_pEngine) return;
  m_pEngine->CalcGyakuCFai();
  ShowMinFs();
  if (m_nKind == 0) {
    Item<CZ_Edit>(IDC_FAI)->SetValue(m_pEngine->GyakuInFai);
    Item<CZ_Edit>(IDC_TANFAI)->SetValue(m_pEngine->GyakuInTanFai);
  } else if (m_nKind == 1) {
    Item<CZ_Edit>(IDC_C)->SetValue(m_pEngine->GyakuInC);
  }
  GetDlgItem(IDC_CHART)->Invalidate();
}

// Writes the pair held by the engine into the strata marked for back-analysis; several marked
// strata all get the same C and φ. Both values must be present, so a half-solved state is refused.
// OnCancel restores the engine's inputs only, not the strata changed here.
void CStage1_GyakuCFaiDlg::OnToroku() {
  if (!m_pEngine || !m_pCase) return;
  const double c = m_pEngine->GyakuInC, fai = m_pEngine->GyakuInFai;
  if (c == NO_VALUE || fai == NO_VALUE) {
    AfxMessageBox("C,φが決定していないため登録できません。");
    return;
  }
  const CString text = m_pEngine->GetStrSouGyaku() + " に,　" +
                       Format("C = %s (kN/m2)", CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(c, 3), 3).c_str()) +
                       ", " +
                       Format("φ = %s (°)", CUnitFilter::ValidValStr(CUnitFilter::RoundUnit(fai, 10), 10).c_str()) +
                       "　を登録します。よろしいですか？";
  if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  stage::SendModified();
  CShapeArray* polys = m_pCase->GetTisoPolyArray();
  for (int i = 0; polys && i < polys->GetSize(); ++i) {
    auto* poly = dynamic_cast<CSpTisoPoly*>(polys->GetAt(i));
    if (!poly || !m_pEngine->GetSouGyaku(i)) continue;
    poly->m_prop.m_c = c;
    poly->m_prop.m_phi = fai;
  }
  // Comes after the loop so that it copies the new values.
  m_pCase->CopyTisoPropToPlan();
}

void CStage1_GyakuCFaiDlg::OnOK() {
  if (!m_pEngine) return;
  m_pEngine->GyakuKotei = m_nKind;
  m_pEngine->GyakuInC = Item<CZ_Edit>(IDC_C)->GetValue();
  m_pEngine->GyakuInFai = Item<CZ_Edit>(IDC_FAI)->GetValue();
  m_pEngine->GyakuInTanFai = Item<CZ_Edit>(IDC_TANFAI)->GetValue();
  // Compares with the values from opening, so OK without a change does not mark the data as
  // modified.
  if (m_nKind != m_nSavedKind || m_pEngine->GyakuInC != m_dSavedC || m_pEngine->GyakuInFai != m_dSavedFai ||
      m_pEngine->GyakuInTanFai != m_dSavedTan)
    stage::SendModified();
  EndDialog(IDOK);
}

void CStage1_GyakuCFaiDlg::OnCancel() {
  if (m_pEngine) {
    m_pEngine->GyakuKotei = m_nSavedKind;
    m_pEngine->GyakuInC = m_dSavedC;
    m_pEngine->GyakuInFai = m_dSavedFai;
    m_pEngine->GyakuInTanFai = m_dSavedTan;
    // The results in the engine still belong to the discarded inputs, so they are computed again
    // from the restored ones.
    m_pEngine->CalcGyakuCFai();
  }
  EndDialog(IDCANCEL);
}

void CStage1_GyakuCFaiDlg::OnEnterKey(CWnd* focus) { EnterMovesOn(*this, focus); }

void CStage1_GyakuCFaiDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_CHART) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  CDC* dc = dis->pDC;
  // The background is filled before any early return, so the chart area is painted even when there
  // is nothing to plot.
  dc->FillSolidRect(&dis->rcItem, RGB(192, 192, 192));
  if (!m_pEngine || !m_pCase) return;
  // The largest C0 and tanφ0 of the results give the chart's scales.
  double cMax = NO_VALUE, tanMax = NO_VALUE;
  CPtrArray* list = m_pEngine->GetGyakuSerial();
  for (int i = 0; list && i < list->GetSize(); ++i) {
    // The list holds untyped pointers and the cast is not checked, so its entries must be
    // CRepPointGyaku objects.
    const auto* p = static_cast<const CRepPointGyaku*>(list->GetAt(i));
    // Empty values are skipped and the first real one starts the maximum: 12, NO_VALUE, 18 gives
    // 18.
    if (p->m_C0 != NO_VALUE && (cMax == NO_VALUE || p->m_C0 > cMax)) cMax = p->m_C0;
    if (p->m_TanFai0 != NO_VALUE && (tanMax == NO_VALUE || p->m_TanFai0 > tanMax)) tanMax = p->m_TanFai0;
  }
  // Each axis needs at least one value for its scale; without both, only the background is shown.
  if (cMax == NO_VALUE || tanMax == NO_VALUE) return;
  CGraphCFai graph;
  // The scales are set before anything is painted, with tanφ given first and C second.
  graph.SetClientArea(dc, dis->rcItem, tanMax, cMax);
  graph.PaintFrame(dc);
  graph.PaintData(dc, m_pCase);
}

// ---- 11301: display conditions ----

namespace gyaku_sub_detail {
// The control ids of one filter row, so that the three rows can share the same loops. The fields
// are all int and in a different order from the arguments of the layout's row macro, so a mix-up
// in the table below would still compile.
struct FilterIds {
  int on, op, lo, hi, op1, op2, name;
};
// The index is that of m_f: 0 for C, 1 for φ, 2 for depth or average thickness.
const FilterIds kFilterIds[3] = {
    {CStage1_GyakuHyoujiJoukenDlg::IDC_C0_ON, CStage1_GyakuHyoujiJoukenDlg::IDC_C0_OP, CStage1_GyakuHyoujiJoukenDlg::IDC_C0_LO,
     CStage1_GyakuHyoujiJoukenDlg::IDC_C0_HI, CStage1_GyakuHyoujiJoukenDlg::IDC_C0_OP1,
     CStage1_GyakuHyoujiJoukenDlg::IDC_C0_OP2, CStage1_GyakuHyoujiJoukenDlg::IDC_C0_NAME},
    {CStage1_GyakuHyoujiJoukenDlg::IDC_FAI0_ON, CStage1_GyakuHyoujiJoukenDlg::IDC_FAI0_OP,
     CStage1_GyakuHyoujiJoukenDlg::IDC_FAI0_LO, CStage1_GyakuHyoujiJoukenDlg::IDC_FAI0_HI,
     CStage1_GyakuHyoujiJoukenDlg::IDC_FAI0_OP1, CStage1_GyakuHyoujiJoukenDlg::IDC_FAI0_OP2,
     CStage1_GyakuHyoujiJoukenDlg::IDC_FAI0_NAME},
    {CStage1_GyakuHyoujiJoukenDlg::IDC_DEPTH_ON, CStage1_GyakuHyoujiJoukenDlg::IDC_DEPTH_OP,
     CStage1_GyakuHyoujiJoukenDlg::IDC_DEPTH_LO, CStage1_GyakuHyoujiJoukenDlg::IDC_DEPTH_HI,
     CStage1_GyakuHyoujiJoukenDlg::IDC_DEPTH_OP1, CStage1_GyakuHyoujiJoukenDlg::IDC_DEPTH_OP2,
     CStage1_GyakuHyoujiJoukenDlg::IDC_DEPTH_NAME},
};
// Indexed by the strict flag, and the combo lists them in the same order: 0 includes the bound, 1
// leaves it out.
const char* const kOps[2] = {"≦", "＜"};
}  // namespace gyaku_sub_detail

CStage1_GyakuHyoujiJoukenDlg::CStage1_GyakuHyoujiJoukenDlg(CWnd* parent) : CDialog(IDD, parent) {
  for (int i = 0; i < 3; ++i) {
    On(BN_CLICKED, kFilterIds[i].on, [this, i] {
      m_f[i].on = IsDlgButtonChecked(kFilterIds[i].on) ? 1 : 0;
      ApplyFilter(i);
    });
    On(CBN_SELCHANGE, kFilterIds[i].op, [this, i] {
      m_f[i].strict = Item<CComboBox>(kFilterIds[i].op)->GetCurSel() == 1 ? 1 : 0;
      // One operator serves both bounds, so the two signs change together.
      SetDlgItemText(kFilterIds[i].op1, kOps[m_f[i].strict]);
      SetDlgItemText(kFilterIds[i].op2, kOps[m_f[i].strict]);
    });
  }
}

// Must be called before the dialog opens, since OnInitDialog fills the controls from m_f. C and φ
// come from the back-analysis arrays of the key; the third row comes from the general filter
// arrays, at the thickness entry if m_bAveH is 1 and at the depth entry otherwise.
void CStage1_GyakuHyoujiJoukenDlg::SetRepKey(const CRepKeyGyaku* key) {
  for (int i = 0; i < 2; ++i) {
    m_f[i].on = key->m_gyakuFlag[i][0];
    m_f[i].strict = key->m_gyakuFlag[i][1];
    m_f[i].lo = key->m_gyakuRange[i][0];
    m_f[i].hi = key->m_gyakuRange[i][1];
  }
  m_bAveH = key->m_bAveH;
  const int depth = m_bAveH == 1 ? REPKEY_AVEH : REPKEY_DEPTH;
  m_f[2].on = key->m_filtFlag[depth][0];
  m_f[2].strict = key->m_filtFlag[depth][1];
  m_f[2].lo = key->m_filtRange[depth][0];
  m_f[2].hi = key->m_filtRange[depth][1];
  m_bOverhang = key->m_bExclOverhang;
}

// The mirror of SetRepKey. It picks the third entry by the m_bAveH read there, so the other of the
// two entries is left untouched, and so is the key's own m_bAveH.
void CStage1_GyakuHyoujiJoukenDlg::GetRepKey(CRepKeyGyaku* key) const {
  for (int i = 0; i < 2; ++i) {
    key->m_gyakuFlag[i][0] = m_f[i].on;
    key->m_gyakuFlag[i][1] = m_f[i].strict;
    key->m_gyakuRange[i][0] = m_f[i].lo;
    key->m_gyakuRange[i][1] = m_f[i].hi;
  }
  const int depth = m_bAveH == 1 ? REPKEY_AVEH : REPKEY_DEPTH;
  key->m_filtFlag[depth][0] = m_f[2].on;
  key->m_filtFlag[depth][1] = m_f[2].strict;
  key->m_filtRange[depth][0] = m_f[2].lo;
  key->m_filtRange[depth][1] = m_f[2].hi;
  key->m_bExclOverhang = m_bOverhang;
}

void CStage1_GyakuHyoujiJoukenDlg::ApplyFilter(int i) {
  const FilterIds& ids = kFilterIds[i];
  for (int id : {ids.op, ids.lo, ids.hi, ids.op1, ids.op2, ids.name}) GetDlgItem(id)->EnableWindow(m_f[i].on != 0);
}

BOOL CStage1_GyakuHyoujiJoukenDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // With average thickness the third row gets new captions and the overhang option is hidden. Its
  // check is still set below and read by OnOK, so the stored flag passes through unchanged.
  if (m_bAveH == 1) {
    SetDlgItemText(IDC_DEPTH_ON, "平均層厚 (m)");
    SetDlgItemText(IDC_DEPTH_NAME, "層厚");
    GetDlgItem(IDC_OVERHANG)->ShowWindow(SW_HIDE);
  }
  for (int i = 0; i < 3; ++i) {
    const FilterIds& ids = kFilterIds[i];
    auto* combo = Item<CComboBox>(ids.op);
    combo->AddString(kOps[0]);
    combo->AddString(kOps[1]);
    combo->SetCurSel(m_f[i].strict ? 1 : 0);
    SetDlgItemText(ids.op1, kOps[m_f[i].strict ? 1 : 0]);
    SetDlgItemText(ids.op2, kOps[m_f[i].strict ? 1 : 0]);
    Item<CZ_Edit>(ids.lo)->SetValue(m_f[i].lo);
    Item<CZ_Edit>(ids.hi)->SetValue(m_f[i].hi);
    CheckDlgButton(ids.on, m_f[i].on);
    // Greys the row if its filter is off; the bounds stay filled in and are kept for the next time
    // it is switched on.
    ApplyFilter(i);
  }
  CheckDlgButton(IDC_OVERHANG, m_bOverhang);
  return TRUE;
}

// The bounds have no change handler, so this is where they enter m_f. The caller's key changes
// only when GetRepKey is called.
void CStage1_GyakuHyoujiJoukenDlg::OnOK() {
  for (int i = 0; i < 3; ++i) {
    m_f[i].lo = Item<CZ_Edit>(kFilterIds[i].lo)->GetValue();
    m_f[i].hi = Item<CZ_Edit>(kFilterIds[i].hi)->GetValue();
    m_f[i].on = IsDlgButtonChecked(kFilterIds[i].on) ? 1 : 0;
    m_f[i].strict = Item<CComboBox>(kFilterIds[i].op)->GetCurSel() == 1 ? 1 : 0;
  }
  m_bOverhang = IsDlgButtonChecked(IDC_OVERHANG) ? 1 : 0;
  stage::SendModified();
  EndDialog(IDOK);
}

void CStage1_GyakuHyoujiJoukenDlg::OnEnterKey(CWnd* focus) { EnterMovesOn(*this, focus); }
