// The member adjustment table: the edits of a row, the row commands, the
// length optimisation and the ways out.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/format.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/conditions/reference_openers.h"
#include "stage/controller/stage_messages.h"
#include "stage/results/adjust_finish.h"
#include "stage/results/kekka_syousai_dlg.h"
#include "stage/results/optimize_dlg.h"
#include "stage/results/result_texts.h"
#include "stage/results/syousai_dlg.h"
#include "stage/results/syousai_sub_dlgs.h"

namespace {
// OnInsert shows this once its dialog is confirmed and before a row goes in; it informs and cannot
// stop the insertion. OnDelete puts the same warning inside its question, where the user can still
// refuse.
const char* const kSyousaiFacingWarning =
    "補強材を [挿入] した場合、「のり面工の詳細設計」の配置判定、スパン長、スパン数、張出し長とは連動しません。\n"
    "各項目の確認が必要です。";

// SH of the SERAC and HALU methods: 1.8 from 0.90001 on, else 0.9.
double SnapPanelSpacing(double sh) { return sh >= 0.90001 ? 1.8 : 0.9; }
}  // namespace

// ---- Editing a row ----

void CStage2_SyousaiDlg::OnCellChange(long col, long row) {
  CHokyoPattern* p = Pattern();
  // Table rows count from 1 and pattern members from 0, so row 3 edits member 2. The column test
  // takes the editable columns as one run from COL_D to COL_EXTRA, and a change that arrives while
  // m_bBusy is set is dropped.
  if (m_bBusy || !p || col < COL_D || col > COL_EXTRA || row < 1 || row > p->GetSize()) return;
  CHokyozai* m = p->GetHokyozaiPtr(static_cast<int>(row) - 1);
  if (!m) return;
  const int type = m_pCase->GetKohoType();
  // Spacing and length start as what the member has, because ResetLengthAngle below takes them
  // together whichever cell was edited. The angle starts as NO_VALUE instead, and a head point is
  // passed on only after an edit of X or Y.
  double sh = m->GetSuiheiKankaku();
  double length = m->GetTotalLength();
  double alpha = NO_VALUE;
  CDPoint head = m->GetTopPoint();
  bool moveHead = false;
  // An emptied cell is no value: the row keeps what it had.
  const double v = sheet::GetText(m_grid, col, row);
  if (v != NO_VALUE) {
    switch (col) {
      // The hole diameter and the extra length are no arguments of ResetLengthAngle, so they are
      // written to the member here, ahead of that call.
      case COL_D: m->SetSakkou(v); break;
      case COL_X:
      case COL_Y:
        if (type != results::kMethodSerac) {
          (col == COL_X ? head.x : head.y) = v;
          moveHead = true;
        }
        break;
      case COL_SH:
        if (type == results::kMethodSerac) {
          // Under SeracRule 4 the typed spacing is dropped and sh stays the member's own.
          // Otherwise it is snapped: 0.9 stays 0.9, while 1.0 becomes 1.8.
          if (m_pCase->GetStg2EnginePtr()->GetIncident()->SeracRule != 4) sh = SnapPanelSpacing(v);
        } else if (type == results::kMethodHalu) {
          sh = SnapPanelSpacing(v);
        } else {
          sh = v;
        }
        break;
      case COL_ANGLE: alpha = v; break;
      case COL_L: {
        double l = v;
        if (type == results::kMethodSerac) l = std::min(l, m_pCase->GetStg2EnginePtr()->Lmax);
        // The total has to exceed facing thickness and extra length together, or no insertion
        // length would be left. With 0.20 and 0.10, an entry of 0.25 is ignored and 3.00 is taken.
        if (m->GetHanAtusa() + m->GetYotyoLength() < l) length = l;
        break;
      }
      case COL_EXTRA:
        // The same rule from the other side: with a total of 4.00 and a facing of 0.20, an extra
        // length of 3.50 is accepted and 3.90 is ignored.
        if (m->GetTotalLength() - m->GetHanAtusa() > v) m->SetYotyo(v);
        break;
      default: break;
    }
  }
  // Reached for an emptied cell or a refused entry too, then with the member's present spacing and
  // length, so the row is worked out and filled again in every case.
  p->ResetLengthAngle(static_cast<int>(row) - 1, m_pCase, m_nSlip, sh, length, alpha, moveHead ? &head : nullptr);
  p->SetSigmaLB();
  UpdateSummary();
  FillRow(static_cast<int>(row) - 1);
  stage::SendRedraw();
}

void CStage2_SyousaiDlg::OnCheck(long col, long row, short state) {
  CHokyoPattern* p = Pattern();
  if (m_bBusy || !m_bInitialised || col != COL_USE || !p || row < 1 || row > p->GetSize()) return;
  p->SetUseFlag2(static_cast<int>(row) - 1, state ? 1 : 0, m_pCase, m_nSlip);
  p->SetSigmaLB();
  UpdateSummary();
  FillRow(static_cast<int>(row) - 1);
  stage::SendRedraw();
}

// The multiply key derives one coordinate from the other on the active shape: X at the row's Y, or
// Y at the row's X. OnCellChange is then called directly so that the written value reaches the
// member; its own tests drop a row outside the table.
void CStage2_SyousaiDlg::OnKey(short* key, short) {
  if (!key || *key != VK_MULTIPLY) return;
  const long col = m_grid.GetActiveCol(), row = m_grid.GetActiveRow();
  CShape* ground = m_pCase->GetActiveShape(1);
  if (!ground || (col != COL_X && col != COL_Y)) return;
  if (col == COL_X) sheet::SetText(m_grid, COL_X, row, ground->GetX(sheet::GetText(m_grid, COL_Y, row)), 4);
  else sheet::SetText(m_grid, COL_Y, row, ground->GetY(sheet::GetText(m_grid, COL_X, row)), 4);
  *key = 0;
  OnCellChange(col, row);
}

// ---- The surface and the load case shown ----

void CStage2_SyousaiDlg::OnSurfaceChange() {
  const int i = GetSurfaceFromCombo();
  if (i == -1) return;
  m_nSlip = i;
  FillTable();
  // The safety factors follow the surface shown.
  UpdateSummary();
}

void CStage2_SyousaiDlg::OnModeSwitch() {
  m_nDispMode = 1 - m_nDispMode;
  SetDlgItemText(IDC_MODE_LABEL, m_nDispMode == 1                     ? "地震時表示"
                                 : m_pCase->GetKentouNQK(2) == 2 ? "仮設表示"
                                                                 : "常時表示");
  // In this one combination the surface is tied to the load case, 5 for earthquake and 4
  // otherwise. It is set before UpdateSummary and FillTable so that both work with the new
  // surface.
  if (m_nStage == 3 && m_pCase->GetKohoType() == results::kMethodSerac && !IsDetailView() &&
      m_pCase->IsQuake(m_nStage) && m_pCase->GetKentouNQK(2) != 2 && m_pCase->GetSuberiST3(5))
    m_nSlip = m_nDispMode == 1 ? 5 : 4;
  // The safety factors follow the load case shown.
  UpdateSummary();
  FillTable();
  m_pCase->SetDrawKaju(m_nDispMode);
  stage::SendRedraw();
}

// ---- Row commands ----

void CStage2_SyousaiDlg::OnDelete() {
  CHokyoPattern* p = Pattern();
  // At least one member has to remain, so the last row is refused; a missing pattern ends in the
  // same message.
  if (!p || p->GetSize() <= 1) {
    plat::Ui().MessageBox("補強材を全て削除することはできません。", "補強材の削除", MB_OK | MB_ICONWARNING);
    return;
  }
  // This chooses the wording of the question and nothing else. The facing calculation further down
  // asks IsHan() alone, so it also runs where IsNiji() is true.
  const bool facing = p->IsHan() && !p->IsNiji();
  const CString question =
      facing ? CString("補強材を [削除] した場合、「のり面工の詳細設計」の配置判定、スパン長、スパン数、張出し長とは連動しません。\n"
                       "各項目の確認が必要です。\n\n指定した補強材を削除してもよろしいですか？")
             : CString("指定した補強材を削除します。よろしいですか？");
  if (plat::Ui().MessageBox(question, "補強材の削除", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  p->DeleteHk(static_cast<int>(m_grid.GetActiveRow()) - 1, m_pCase);
  p->SetSigmaLB();
  UpdateSummary();
  // The facing is worked out after the member has gone, so that it rests on the rows that remain.
  if (p->IsHan()) {
    p->CalcHanOne(m_pCase, m_nStage, 0, 0);
    p->SetHanArea();
  }
  FillTable();
  stage::SendRedraw();
}

void CStage2_SyousaiDlg::OnInsert() {
  CHokyoPattern* p = Pattern();
  if (!p) return;
  // The dialog gets the address of this list to hand its rows back. Cancel leaves before the
  // pattern is touched; an empty list inserts nothing but still runs the calculations after the
  // loop.
  std::vector<sInsertRow> rows;
  CStage2_SounyuuDlg dlg(this);
  dlg.SetDataPtr(m_pCase, p, &rows);
  if (dlg.DoModal() != IDOK) return;
  const bool facing = p->IsHan() && !p->IsNiji();
  if (facing) AfxMessageBox(kSyousaiFacingWarning);
  const int at = static_cast<int>(m_grid.GetActiveRow()) - 1;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  for (const sInsertRow& r : rows) {
    p->InsertHk(at, m_pCase, m_nSlip, r.head, r.SH, r.L, r.alpha, e->GetSakukouVal());
    p->SetSckFsaMyuRamda(m_nSck, m_dFsa, m_dMyu, m_dRamda);
  }
  if (p->IsHan()) {
    p->CalcHanOne(m_pCase, m_nStage, 0, 0);
    p->SetHanArea();
  }
  e->SetHanAtusa(m_pCase, p);
  p->SetSigmaLB();
  UpdateSummary();
  FillTable();
  stage::SendRedraw();
}

void CStage2_SyousaiDlg::OnSpecChange() {
  CHokyoPattern* p = Pattern();
  if (!p) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  // A hole diameter is handed to the dialog only when GetSakukouSelect() is 1; NO_VALUE tells it
  // that none is set. OnPartsChange follows the same rule.
  const double v = e->GetSakukouSelect() == 1 ? e->GetSakukouVal() : NO_VALUE;
  CStage2_KikakuHenkouDlg dlg(this);
  dlg.SetDataPtr(m_pKikaku, p, static_cast<int>(m_grid.GetActiveRow()) - 1, v);
  if (dlg.DoModal() != IDOK) return;
  // Refitting can change the extra length and with it LB, so it comes before SetSigmaLB and the
  // summary.
  if (m_pCase->GetKohoType() == results::kMethodStandard) RefitParts(dlg.GetFromRow(), dlg.GetToRow());
  p->SetSigmaLB();
  UpdateSummary();
  FillTable();
}

// The special parts of the rows of a spec change, sized again for the new
// spec; a row whose new spec no size fits loses its part.
void CStage2_SyousaiDlg::RefitParts(int from, int to) {
  CHokyoPattern* p = Pattern();
  // The range may be given either way round: 5 to 2 is handled as 2 to 5, both ends included.
  if (from > to) std::swap(from, to);
  const CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  CString missing;
  for (int i = from; i <= to; ++i) {
    CHokyozai* row = p->GetHokyozaiPtr(i);
    const PartsPac* part = row ? row->GetPartsPacPtr() : nullptr;
    if (!part) continue;
    // The total length stays: LB takes up the change of the extra length.
    const double total = row->GetTotalLength();
    // The kind is read while part is still the row's own part, before the row is given another
    // index.
    const int kind = part->Zai.m_nId;
    PartsPac* fitted = m_pParts ? results::FitPart(m_pParts, kind, row->GetKikakuPacPtr()) : nullptr;
    int partKind = -1;
    if (fitted) {
      row->SetPartsPacIndex(p->AddPartsPac(fitted));
      partKind = kind;
    } else {
      row->SetPartsPacIndex(-1);
      if (!missing.IsEmpty()) missing += "\n";
      missing += Format("補強材No.%d に適合する部品が見つかりません。", i + 1);
    }
    // partKind is still -1 when the part was lost, so the extra length is then looked up without a
    // kind. It has to be set before ResetLength, which works from it and the old total.
    row->SetYotyo(e->YochoOn == 1 ? e->GetPartsYocho(partKind) : 0.0);
    row->ResetLength(m_pCase, row->GetSuiheiKankaku(), total, row->GetHanAtusa(), nullptr);
  }
  if (!missing.IsEmpty()) AfxMessageBox(missing + "\n\n上記の補強材に対する特殊部品を使用しないに変更しました。");
  p->CleanPartsPac();
}

void CStage2_SyousaiDlg::OnPartsChange() {
  CHokyoPattern* p = Pattern();
  if (!p || !m_pParts) return;
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const double v = e->GetSakukouSelect() == 1 ? e->GetSakukouVal() : NO_VALUE;
  CStage2_PartsHenkouDlg dlg(this);
  dlg.SetDataPtr(e, m_pKikaku, m_pParts, p, static_cast<int>(m_grid.GetActiveRow()) - 1, v);
  dlg.SetCasePtr(m_pCase);
  if (dlg.DoModal() != IDOK) return;
  p->SetSigmaLB();
  UpdateSummary();
  FillTable();
}

void CStage2_SyousaiDlg::OnOptimize() {
  CStage2_OptimizeDlg dlg(this);
  dlg.SetCasePtr(m_pCase);
  dlg.SetStageNum(m_nStage);
  // The table is minimised while the optimisation runs and restored before the result is looked
  // at, so it comes back after a cancelled run too.
  ShowWindow(SW_MINIMIZE);
  const INT_PTR result = dlg.DoModal();
  ShowWindow(SW_RESTORE);
  if (result == IDOK) {
    UpdateSummary();
    FillTable();
  }
  stage::SendRedraw();
}

void CStage2_SyousaiDlg::OnTpaGraph() {
  CStage2_KyoyouRyokuDlg dlg(this);
  dlg.SetCase(m_pCase);
  dlg.SetPattern(Pattern());
  dlg.SetSlide(m_nSlip);
  dlg.SetModel(m_pCase->GetKentouNQK(3) == 2 ? 2 : m_nDispMode);
  dlg.DoModal();
}

// ---- The ways out ----

void CStage2_SyousaiDlg::OnOK() {
  CHokyoPattern* p = Pattern();
  if (!p || IsDetailView()) return;
  // The arrangement kept is worked out as it stands: an edit whose working
  // out was cut short (memory run out) would leave the intervals and costs
  // of the rows before, which the prints read.
  UpdateSummary();
  // A refusal leaves the dialog open with the edits still in place.
  if (!cond::ConfirmDrillLength(m_pCase, p)) return;
  // The comparison needs the saved copy, so it is made before KeepAdjusted is handed that copy.
  if (m_nStage == 3 && m_pSaved && !p->IsSame(m_pSaved))
    plat::Ui().MessageBox(m_pCase->IsRepeatLineCase()
                              ? "補強材の設定が変更されました、再度 [繰り返し直線計算] を行ってください。"
                              : "補強材の設定が変更されました、再度 [繰り返し円弧計算] を行ってください。",
                          "補強材の更新", MB_OK);
  results::KeepAdjusted(m_pCase, p, m_pSaved);
  EndDialog(IDOK);
}

// Edits go into the live pattern as they are typed, so closing alone would keep them; the saved
// arrangement has to be given back first.
void CStage2_SyousaiDlg::OnCancel() {
  results::GiveBackAdjusted(m_pCase, m_pSaved);
  EndDialog(IDCANCEL);
}
