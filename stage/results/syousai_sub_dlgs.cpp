// The insertion (11103), spec change (11214) and part change (11507)
// dialogs of the member adjustment table.
#include "stage/results/syousai_sub_dlgs.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/shape.h"
#include "core/geometry/unit_filter.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/reinforcement/kikaku.h"
#include "core/reinforcement/kikaku_pac.h"
#include "core/reinforcement/parts_pac.h"
#include "core/reinforcement/parts_peculiar.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/grid_paint_held.h"
#include "platform/core/no_value.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"

namespace results {

// Looks the part up by kind, then its size by the steel type and diameter of the member's spec.
// Returns null when parts or spec is null, or when no such part or size exists. Otherwise the
// caller owns the new pack; CStage2_PartsHenkouDlg::OnOK passes it on to the pattern.
PartsPac* FitPart(CPartsPeculiar* parts, int kind, const KikakuPac* spec) {
  CPartsPeculiarZai* part = parts && spec ? parts->GetPartsPeculiarZai(kind) : nullptr;
  CPartsPeculiarKei* size = part ? part->GetPartsPeculiarKei(spec->Kei.GetKouzaiType(), spec->Kei.m_dD) : nullptr;
  if (!size) return nullptr;
  auto* pack = new PartsPac;
  pack->Zai = *part;
  pack->Kei = *size;
  pack->NoKei = 0;
  return pack;
}

// Entry i reads "No.i+1", so a combo's selection index is the zero-based row index that
// ReadRowRange returns. Both combos start on the given row, which makes the default range that
// single row.
void FillRowCombos(CDialog& dlg, int fromId, int toId, int rows, int row) {
  for (int id : {fromId, toId}) {
    auto* combo = dlg.Item<CComboBox>(id);
    combo->ResetContent();
    for (int i = 0; i < rows; ++i) combo->AddString(Format("No.%d", i + 1));
    combo->SetCurSel(row);
  }
}

void ReadRowRange(CDialog& dlg, int fromId, int toId, int* from, int* to) {
  *from = dlg.Item<CComboBox>(fromId)->GetCurSel();
  *to = dlg.Item<CComboBox>(toId)->GetCurSel();
  // The user may choose the ends in either order: No.5 to No.2 gives 4 and 1, swapped to 1 and 4,
  // so callers can loop upwards.
  if (*from > *to) std::swap(*from, *to);
}

}  // namespace results

namespace {
const char* const kSounyuuNoData = "データが入力されていません。";
}  // namespace

// ---- Insertion (11103) ----

CStage2_SounyuuDlg::CStage2_SounyuuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_AREA, [this] { ApplyArea(); });
  On(BN_CLICKED, IDC_BY_POINT, [this] { ApplyMethod(); });
  On(BN_CLICKED, IDC_BY_PITCH, [this] { ApplyMethod(); });
  // The perpendicular box runs the same update as the two method buttons, because whether the
  // angle edit is open depends on both choices.
  On(BN_CLICKED, IDC_PERPENDICULAR, [this] { ApplyMethod(); });
  On(BN_CLICKED, IDC_FROM_TOP, [this] { ApplyStart(); });
  On(BN_CLICKED, IDC_FROM_TOE, [this] { ApplyStart(); });
}

// Must be called before the dialog opens, since OnInitDialog closes it at once if a pointer is
// null. None of the three is owned here. New rows are appended to out, and only after every check
// has passed, so a refused OK leaves it as it was.
void CStage2_SounyuuDlg::SetDataPtr(CCase* c, CHokyoPattern* p, std::vector<sInsertRow>* out) {
  m_pCase = c;
  m_pPattern = p;
  m_pOut = out;
}

void CStage2_SounyuuDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// The multiply key in the X or Y edit fills that edit from the other co-ordinate. It returns false
// for other keys and controls, and true once the focus is on one of the two edits and there is a
// ground shape, even if no value could be set.
bool CStage2_SounyuuDlg::OnControlKey(CWnd* focus, UINT vk) {
  if (vk != VK_MULTIPLY || !focus || !m_pCase) return false;
  const int id = focus->GetDlgCtrlID();
  CShape* ground = m_pCase->GetActiveShape(1);
  if (!ground || (id != IDC_X && id != IDC_Y)) return false;
  auto* x = Item<CZ_Edit>(IDC_X);
  auto* y = Item<CZ_Edit>(IDC_Y);
  // The co-ordinate the other edit gives, on the ground line.
  const double other = (id == IDC_X ? y : x)->GetValue();
  if (other == NO_VALUE) return true;
  const double found = id == IDC_X ? ground->GetX(other) : ground->GetY(other);
  // When the ground line gives no point for the other co-ordinate, the typed value stays.
  if (found != NO_VALUE) (id == IDC_X ? x : y)->SetValue(found);
  return true;
}

BOOL CStage2_SounyuuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pCase || !m_pPattern || !m_pOut) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  AdoptControl(IDC_ENDS, &m_ends);
  AdoptControl(IDC_ROWS, &m_rows);
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  auto* combo = Item<CComboBox>(IDC_AREA);
  combo->ResetContent();
  // Areas without a valid setting are listed too, marked with a cross. They can be selected, and
  // ReadPitch is what refuses them. The combo index is the area ID, so no entry may be skipped.
  for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) {
    const CHokyoArea* area = e->GetAreaPtrFromID(i);
    combo->AddString(CString(area->IsValidSetting(true) ? "○ " : "× ") + area->Name);
  }
  combo->SetCurSel(0);
  CheckRadioButton(IDC_BY_POINT, IDC_BY_PITCH, IDC_BY_POINT);
  CheckRadioButton(IDC_FROM_TOP, IDC_FROM_TOE, IDC_FROM_TOP);
  // ApplyArea goes first because it sets the number of rows in m_rows, and ApplyMethod colours
  // only rows that exist.
  ApplyArea();
  ApplyMethod();
  ApplyStart();
  return TRUE;
}

void CStage2_SounyuuDlg::ApplyArea() {
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const int chosen = Item<CComboBox>(IDC_AREA)->GetCurSel();
  // The flag lives in the engine's areas, not in the dialog, so it outlasts the window until
  // OnDestroyDlg clears it. The loop sets it for the chosen area and resets it for the others.
  for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) e->GetAreaPtrFromID(i)->Highlight = i == chosen;
  const CHokyoArea* area = e->GetAreaPtrFromID(chosen);
  if (!area) return;
  sheet::SetText(m_ends, 1, 1, area->UpperPt.x, 4);
  sheet::SetText(m_ends, 2, 1, area->UpperPt.y, 4);
  sheet::SetText(m_ends, 1, 2, area->LowerPt.x, 4);
  sheet::SetText(m_ends, 2, 2, area->LowerPt.y, 4);
  SetDlgItemText(IDC_SLOPE_LENGTH,
                 area->NoriLength == NO_VALUE ? CString() : Format("%.3lf", area->NoriLength));
  stage::SendRedraw();
  // The rows already on the area: distance from the crest along the face.
  std::unique_ptr<CShape> face(area->GetNoriShape(m_pCase->GetActiveShape(1)));
  const int n = m_pPattern->GetSize();
  // One line per member plus a last one for the toe; a pattern without members gets an empty list.
  // Grid row i + 1 belongs to member i throughout, so members off this face are hidden rather than
  // left out and the numbers still match the pattern.
  m_rows.SetMaxRows(n > 0 ? n + 1 : 0);
  if (n == 0) return;
  m_rows.ClearData(1, 1, 2, n + 1);
  // Without a face of at least two points there is nothing to measure along, so all lines are
  // hidden, the toe line included.
  if (!face || face->GetSize() < 2) {
    for (long r = 1; r <= n + 1; ++r) sheet::SetRowHidden(m_rows, r, true);
    return;
  }
  double d = 0;
  int segment = 0;
  CDPoint upper = area->UpperPt;
  // The area's upper point is first brought onto the face, so that distances are measured between
  // two points of the same line.
  CDPoint crest = face->GetOnlineNear(&upper, d, segment);
  double last = 0;
  for (int i = 0; i < n; ++i) {
    CDPoint head = m_pPattern->GetTopPoint(i);
    double off = 0;
    face->GetOnlineNear(&head, off, segment);
    // A member counts as on the face when its head is within 0.001 of it.
    const bool on = off <= 0.001;
    sheet::SetRowHidden(m_rows, i + 1, !on);
    if (!on) continue;
    const double along = face->GetKukanlength(&crest, &head, 1);
    sheet::SetText(m_rows, 0, i + 1, Format("%d", i + 1));
    sheet::SetText(m_rows, 1, i + 1, along, 3);
    // The gap to the previous member shown, as last moves on only for members on the face. Heads
    // at 1.0 and 2.5 on a face 4.0 long give gaps of 1.0 and 1.5, and the toe line then shows 4.0
    // and 1.5.
    sheet::SetText(m_rows, 2, i + 1, along - last, 3);
    last = along;
  }
  sheet::SetRowHidden(m_rows, n + 1, false);
  sheet::SetText(m_rows, 0, n + 1, CString("のり尻"));
  sheet::SetText(m_rows, 1, n + 1, area->NoriLength, 3);
  sheet::SetText(m_rows, 2, n + 1, area->NoriLength == NO_VALUE ? NO_VALUE : area->NoriLength - last, 3);
}

// Opens the controls the chosen method reads and shuts those of the other. IDC_SH and IDC_L are
// not touched, because ReadDirect and ReadPitch both need them.
void CStage2_SounyuuDlg::ApplyMethod() {
  const bool pitch = IsDlgButtonChecked(IDC_BY_PITCH) != 0;
  for (int id : {IDC_X, IDC_Y}) GetDlgItem(id)->EnableWindow(!pitch);
  for (int id : {IDC_PERPENDICULAR, IDC_AREA, IDC_OFFSET, IDC_SV, IDC_COUNT, IDC_FROM_TOP, IDC_FROM_TOE})
    GetDlgItem(id)->EnableWindow(pitch);
  const COLORREF text = pitch ? RGB(0, 0, 0) : RGB(128, 128, 128);
  for (CSpreadSheet60* g : {&m_ends, &m_rows})
    if (g->GetMaxRows() > 0) sheet::SetForeColorBlock(*g, 1, 1, g->GetMaxCols(), g->GetMaxRows(), text);
  // The perpendicular box can stay checked while it is disabled, so it shuts the angle edit only
  // together with the pitch method.
  GetDlgItem(IDC_ALPHA)->EnableWindow(!(pitch && IsDlgButtonChecked(IDC_PERPENDICULAR)));
}

// Changes only the picture; ReadPitch reads the buttons itself when OK is pressed.
void CStage2_SounyuuDlg::ApplyStart() {
  ChangePic(this, IDC_PICTURE, IsDlgButtonChecked(IDC_FROM_TOE) ? 11213 : 11212, 0, true);
}

bool CStage2_SounyuuDlg::ReadDirect() {
  const double x = Item<CZ_Edit>(IDC_X)->GetValue(), y = Item<CZ_Edit>(IDC_Y)->GetValue();
  const double sh = Item<CZ_Edit>(IDC_SH)->GetValue(), l = Item<CZ_Edit>(IDC_L)->GetValue();
  const double alpha = Item<CZ_Edit>(IDC_ALPHA)->GetValue();
  if (x == NO_VALUE || y == NO_VALUE || sh == NO_VALUE || l == NO_VALUE || alpha == NO_VALUE) {
    AfxMessageBox(kSounyuuNoData);
    return false;
  }
  m_pOut->push_back({CDPoint(x, y), sh, l, alpha});
  return true;
}

// Turns a start offset and a pitch into single rows along the face of the chosen area. All
// refusals come before the first push_back.
bool CStage2_SounyuuDlg::ReadPitch() {
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  const CHokyoArea* area = e->GetAreaPtrFromID(Item<CComboBox>(IDC_AREA)->GetCurSel());
  if (!area || !area->IsValidSetting(true)) {
    AfxMessageBox("指定した範囲にのり面は存在しません。");
    return false;
  }
  const bool perpendicular = IsDlgButtonChecked(IDC_PERPENDICULAR) != 0;
  const double sh = Item<CZ_Edit>(IDC_SH)->GetValue(), l = Item<CZ_Edit>(IDC_L)->GetValue();
  const double offset = Item<CZ_Edit>(IDC_OFFSET)->GetValue(), sv = Item<CZ_Edit>(IDC_SV)->GetValue();
  double alpha = Item<CZ_Edit>(IDC_ALPHA)->GetValue();
  int count = static_cast<int>(Item<CZ_Edit>(IDC_COUNT)->GetValue());
  if (sh == NO_VALUE || l == NO_VALUE || offset == NO_VALUE || sv == NO_VALUE || count < 1 ||
      (!perpendicular && alpha == NO_VALUE)) {
    AfxMessageBox(kSounyuuNoData);
    return false;
  }
  const double length = area->NoriLength;
  if (length < offset) {
    AfxMessageBox("離れがのり長を超えています。");
    return false;
  }
  // With a length of 10, an offset of 1 and a pitch of 2 this is trunc(9 / 2) + 1 = 5 members, at
  // 1, 3, 5, 7 and 9. An offset equal to the length still allows one.
  const int most = static_cast<int>(std::trunc((length - offset) / sv)) + 1;
  if (most < count) {
    if (plat::Ui().MessageBox(Format("この範囲には最大%d本までしか配置できません。よろしいですか？", most), "補強材の挿入",
                              MB_YESNO) != IDYES)
      return false;
    // Yes goes on with the number that fits; any other answer returns false and leaves the dialog
    // open with its entries.
    count = most;
  }
  if (perpendicular) alpha = NO_VALUE;
  const bool fromTop = !IsDlgButtonChecked(IDC_FROM_TOE);
  // Distances always run from the end with the smaller y, whichever end the user starts from. From
  // the top, a length of 10 with offset 1 and pitch 2 starts at 9 and steps down to 7 and 5; from
  // the toe it starts at 1 and steps up.
  double distance = fromTop ? length - offset : offset;
  const double step = fromTop ? -sv : sv;
  std::unique_ptr<CShape> face(area->GetNoriShape(m_pCase->GetActiveShape(1)));
  if (!face) return false;
  face->LeftToRight();
  // Picks the end by height instead of trusting the names, so swapped upper and lower points still
  // give the same start. At equal heights UpperPt is the start.
  CDPoint start = area->LowerPt.y >= area->UpperPt.y ? area->UpperPt : area->LowerPt;
  CDPoint end = area->LowerPt.y >= area->UpperPt.y ? area->LowerPt : area->UpperPt;
  // The face was just put in left-to-right order, so the walk from start to end may go against its
  // points; this tells GetMoveOnlinePt which way to go.
  const bool backward = e->IsMoveBefore(face.get(), &start, &end);
  for (int i = 0; i < count; ++i) {
    CDPoint head = face->GetMoveOnlinePt(&start, distance, backward);
    double a = alpha;
    // Taken anew at each head, because a face with several segments can change its slope between
    // two members.
    if (perpendicular) a = CUnitFilter::RoundUnit(face->GetR_Angle(&head, m_pCase->GetSlopeUp()), 39);
    m_pOut->push_back({head, sh, l, a});
    distance += step;
  }
  return true;
}

void CStage2_SounyuuDlg::OnOK() {
  const bool ok = IsDlgButtonChecked(IDC_BY_PITCH) ? ReadPitch() : ReadDirect();
  if (!ok) return;
  stage::SendModified();
  // The highlights are cleared and the view redrawn while the dialog is still open; EndDialog
  // comes last.
  OnDestroyDlg();
  EndDialog(IDOK);
}

void CStage2_SounyuuDlg::OnDestroyDlg() {
  CStg2Engine* e = m_pCase->GetStg2EnginePtr();
  for (int i = 0; i < CStg2Engine::AREA_COUNT; ++i) e->GetAreaPtrFromID(i)->Highlight = false;
  stage::SendRedraw();
}

// ---- Spec change (11214) ----

CStage2_KikakuHenkouDlg::CStage2_KikakuHenkouDlg(CWnd* parent) : CDialog(IDD, parent), m_dSakkou(NO_VALUE) {}

// row is zero-based and preselects both ends of the range. A sakkou of NO_VALUE keeps the diameter
// of the catalogue entry; any other value replaces it in a newly made spec.
void CStage2_KikakuHenkouDlg::SetDataPtr(CKikaku* kikaku, CHokyoPattern* p, int row, double sakkou) {
  m_pKikaku = kikaku;
  m_pPattern = p;
  m_nRow = row;
  m_dSakkou = sakkou;
}

BOOL CStage2_KikakuHenkouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pKikaku || !m_pPattern) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  AdoptControl(IDC_GRID, &m_grid);
  results::FillRowCombos(*this, IDC_FROM, IDC_TO, m_pPattern->GetSize(), m_nRow);
  const CHokyozai* active = m_pPattern->GetHokyozaiPtr(m_nRow);
  const KikakuPac* current = active ? active->GetKikakuPacPtr() : nullptr;
  const GridPaintHeld paintHeld(m_grid);
  // The loops below write one grid row for each size of each material of each type, so this count
  // has to equal their total.
  m_grid.SetMaxRows(m_pKikaku->GetYobikeiNum());
  long r = 1;
  m_nSelRow = 1;
  m_nBlockRow = -1;
  for (int s = 0; s < m_pKikaku->GetSize(); ++s) {
    const CKikakuSyu* syu = m_pKikaku->GetAt(s);
    const long syuStart = r;
    for (int z = 0; z < syu->GetSize(); ++z) {
      const CKikakuZai* zai = syu->GetAt(z);
      const long zaiStart = r;
      for (int k = 0; k < zai->GetSize(); ++k, ++r) {
        const CKikakuKei* kei = zai->GetAt(k);
        // Type and material are written on every row, also where spans cover them later, because
        // OnOK reads columns 1, 2 and 4 of the active row to find the entry again.
        sheet::SetText(m_grid, 1, r, syu->m_strName);
        sheet::SetText(m_grid, 2, r, zai->m_strName);
        sheet::SetText(m_grid, 3, r, CString(zai->m_nUseFushoku ? "する" : "しない"));
        sheet::SetText(m_grid, 4, r, kei->m_strName);
        sheet::SetText(m_grid, 5, r, zai->m_strBikou);
        if (current && current->Syu.m_strName == syu->m_strName && current->Zai.m_strName == zai->m_strName &&
            current->Kei.m_strName == kei->m_strName) {
          m_nSelRow = static_cast<int>(r);
          // The start of the material's block, not the size's own row. If a first material fills
          // rows 1 to 3 and a second rows 4 and 5, the second size of the latter gives m_nSelRow 5
          // and m_nBlockRow 4.
          m_nBlockRow = static_cast<int>(zaiStart);
        }
      }
      if (r - zaiStart >= 2)
        for (long c : {2L, 3L, 5L}) m_grid.AddCellSpan(c, zaiStart, 1, r - zaiStart);
    }
    if (r - syuStart >= 2) m_grid.AddCellSpan(1, syuStart, 1, r - syuStart);
  }
  m_grid.SetReDraw(TRUE);
  const long rows = m_grid.GetMaxRows();
  // Brings the block's first row to the top without scrolling past the end. With 30 rows and 10
  // visible the limit is 21, so a block at 25 shows from 21. When all rows fit, the limit drops
  // below 1 and the next line raises it to 1.
  const long top = std::min<long>(m_nBlockRow > 0 ? m_nBlockRow : 1, rows - m_grid.GetVisibleRows() + 1);
  m_grid.SetTopRow(std::max(1L, top));
  m_grid.SetActiveCell(4, m_nSelRow);
  // Keeps the active cell in the size column: a move to another column is cancelled and sent to
  // column 4 of the same new row. A move into column 4 passes, so the correction is not itself
  // redirected.
  m_grid.Events().leaveCell = [this](long, long, long newCol, long newRow, BOOL* cancel) {
    if (newCol != 4 && newRow >= 1) {
      if (cancel) *cancel = TRUE;
      m_grid.SetActiveCell(4, newRow);
    }
  };
  return TRUE;
}

void CStage2_KikakuHenkouDlg::OnOK() {
  const long active = m_grid.GetActiveRow();
  // Without a catalogue row there is no spec to give: the dialog refuses.
  if (m_grid.GetMaxRows() < 1 || active < 1) {
    AfxMessageBox("補強材の規格が登録されていません。");
    return;
  }
  results::ReadRowRange(*this, IDC_FROM, IDC_TO, &m_nFrom, &m_nTo);
  CHokyoPattern* p = m_pPattern;
  // Specs that only rows of the range use go; the indexes above follow.
  for (int k = p->m_aryKikakuPac.GetSize() - 1; k >= 0; --k) {
    bool used = false;
    for (int i = 0; i < p->GetSize() && !used; ++i)
      used = (i < m_nFrom || i > m_nTo) && p->GetHokyozaiPtr(i)->GetKikakuPacIndex() == k;
    if (used) continue;
    delete p->m_aryKikakuPac.GetAt(k);
    p->m_aryKikakuPac.RemoveAt(k);
    for (int i = 0; i < p->GetSize(); ++i) {
      CHokyozai* row = p->GetHokyozaiPtr(i);
      // Rows refer to specs by position. After spec 1 of 0, 1 and 2 is removed, a row that held 2
      // must hold 1.
      if (row->GetKikakuPacIndex() > k) row->SetKikakuPac(row->GetKikakuPacIndex() - 1, &p->m_aryKikakuPac);
    }
  }
  const CKikakuSyu* syu = m_pKikaku->GetSyubetu(sheet::GetTextStr(m_grid, 1, active));
  const CKikakuZai* zai = syu ? syu->GetZaisitu(sheet::GetTextStr(m_grid, 2, active)) : nullptr;
  const CKikakuKei* kei = nullptr;
  for (int k = 0; zai && k < zai->GetSize() && !kei; ++k)
    if (zai->GetAt(k)->m_strName == sheet::GetTextStr(m_grid, 4, active)) kei = zai->GetAt(k);
  if (!kei) return;
  auto pack = std::make_unique<KikakuPac>();
  pack->Syu = *syu;
  pack->Zai = *zai;
  pack->Kei = *kei;
  pack->UseFushoku = zai->m_nUseFushoku;
  if (m_dSakkou != NO_VALUE) pack->Kei.m_dSakkou = m_dSakkou;
  int index = -1;
  // A spec with the same three names is shared instead of stored twice; the new pack is then freed
  // by its unique_ptr.
  for (int k = 0; k < p->m_aryKikakuPac.GetSize() && index < 0; ++k) {
    const KikakuPac* have = p->m_aryKikakuPac.GetAt(k);
    if (have->Syu.m_strName == pack->Syu.m_strName && have->Zai.m_strName == pack->Zai.m_strName &&
        have->Kei.m_strName == pack->Kei.m_strName)
      index = k;
  }
  // The array takes the pack over, hence release(): the removal loop above deletes its entries by
  // hand.
  if (index < 0) index = static_cast<int>(p->m_aryKikakuPac.Add(pack.release()));
  for (int i = m_nFrom; i <= m_nTo; ++i) p->GetHokyozaiPtr(i)->SetKikakuPac(index, &p->m_aryKikakuPac);
  EndDialog(IDOK);
}

// ---- Part change (11507) ----

CStage2_PartsHenkouDlg::CStage2_PartsHenkouDlg(CWnd* parent) : CDialog(IDD, parent) {}

// The catalogue and the last number are accepted but not used; each row's own spec decides in OnOK
// whether a part fits.
void CStage2_PartsHenkouDlg::SetDataPtr(CStg2Engine* e, CKikaku*, CPartsPeculiar* parts, CHokyoPattern* p, int row,
                                        double) {
  m_pEngine = e;
  m_pParts = parts;
  m_pPattern = p;
  m_nRow = row;
}

BOOL CStage2_PartsHenkouDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pEngine || !m_pParts || !m_pPattern) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  AdoptControl(IDC_GRID, &m_grid);
  results::FillRowCombos(*this, IDC_FROM, IDC_TO, m_pPattern->GetSize(), m_nRow);
  const GridPaintHeld paintHeld(m_grid);
  // Row 1 stands for no special part and rows 2 to 5 for kinds 0 to 3, so kind = row - 2. OnOK
  // relies on this, and a kind without data keeps its row empty so that the later ones do not move
  // up.
  m_grid.SetMaxRows(5);
  sheet::SetBackColorBlock(m_grid, 2, 1, 3, 5, RGB(235, 255, 220));
  sheet::SetText(m_grid, 1, 1, CString("特殊部品を使用しない"));
  for (int k = 0; k < 4; ++k) {
    const CPartsPeculiarZai* part = m_pParts->GetPartsPeculiarZai(k);
    if (!part) continue;
    sheet::SetText(m_grid, 1, k + 2, part->m_strName);
    sheet::SetText(m_grid, 2, k + 2, part->m_strMaker);
    sheet::SetText(m_grid, 3, k + 2, part->m_strFeature);
  }
  m_grid.SetReDraw(TRUE);
  const CHokyozai* active = m_pPattern->GetHokyozaiPtr(m_nRow);
  const PartsPac* part = active ? active->GetPartsPacPtr() : nullptr;
  // Relies on a part's m_nId being the kind it was looked up by: id 3 selects row 5.
  m_grid.SetActiveCell(1, part ? part->Zai.m_nId + 2 : 1);
  m_grid.Events().leaveCell = [this](long, long, long newCol, long newRow, BOOL* cancel) {
    if (newCol != 1 && newRow >= 1) {
      if (cancel) *cancel = TRUE;
      m_grid.SetActiveCell(1, newRow);
    }
  };
  return TRUE;
}

// Works row by row, since members of the range can have different specs and the same part may fit
// one and not another. A row without a fitting part is set to none and named in a single message
// at the end; the others still get theirs.
void CStage2_PartsHenkouDlg::OnOK() {
  int from = 0, to = 0;
  results::ReadRowRange(*this, IDC_FROM, IDC_TO, &from, &to);
  const int sel = static_cast<int>(m_grid.GetActiveRow());
  CString missing;
  for (int i = from; i <= to; ++i) {
    CHokyozai* row = m_pPattern->GetHokyozaiPtr(i);
    if (!row) continue;
    // The total length stays: LB takes up the change of the extra length.
    const double total = row->GetTotalLength();
    PartsPac* part = sel > 1 ? results::FitPart(m_pParts, sel - 2, row->GetKikakuPacPtr()) : nullptr;
    if (sel > 1 && !part) {
      if (!missing.IsEmpty()) missing += "\n";
      missing += Format("補強材No.%d に適合する部品が見つかりません。", i + 1);
    }
    row->SetPartsPacIndex(part ? m_pPattern->AddPartsPac(part) : -1);
    const int kind = part ? sel - 2 : -1;
    // Kind -1, for no part, also asks the engine for its extra length; with YochoOn other than 1
    // the extra length is 0. The total had to be read before this change so that ResetLength can
    // restore it.
    row->SetYotyo(m_pEngine->YochoOn == 1 ? m_pEngine->GetPartsYocho(kind) : 0.0);
    row->ResetLength(m_pCase, row->GetSuiheiKankaku(), total, row->GetHanAtusa(), nullptr);
  }
  if (!missing.IsEmpty()) AfxMessageBox(missing + "\n\n上記の補強材に対する特殊部品を使用しないに変更しました。");
  // Waits until the loop is done, because only then does every row of the range hold its final
  // part index.
  m_pPattern->CleanPartsPac();
  EndDialog(IDOK);
}
