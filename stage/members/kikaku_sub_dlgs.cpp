/*
 * Lays out and runs three small dialogs: one asks for a corrosion allowance, the other two edit
 * lists of names. The list logic sits in a base class that knows items only by index and reaches
 * them through virtual methods, which the kind and material dialogs implement on their own working
 * copy. The owner's data is set before the dialog runs and copied; typed names stay in the grid
 * until TakeNames moves them to the copy. OK checks the names, commits the copy and empties it,
 * while cancel just empties it.
 */
#include "stage/members/kikaku_sub_dlgs.h"

#include <utility>

#include "core/reinforcement/kikaku.h"
#include "platform/core/grid.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace kikaku_sub_layout {
// One decimal from 0 up, so an allowance of 0 can be entered.
constexpr NumSettings kAllowanceNum = {.decimals = 1, .lo = 0, .hi = 99999.9};
const DialogTemplate kFusyoku = {
    CStage2_FusyokuDlg::IDD, "補強材の腐食環境の設定", 260, 130,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, CStage2_FusyokuDlg::IDC_SOURCE, "", 30, 7, 223, 60, WS_TABSTOP},
        {CtlKind::Static, CStage2_FusyokuDlg::IDC_CITATION, "", 7, 24, 246, 20},
        {CtlKind::Picture, CStage2_FusyokuDlg::IDC_PICTURE, "", 7, 48, 246, 40, WS_HIDDEN},
        {CtlKind::Static, -1, "腐食しろ", 7, 94, 36, 9},
        {CtlKind::Static, -1, "直径に対して", 46, 94, 50, 9},
        {CtlKind::NumEdit, CStage2_FusyokuDlg::IDC_ALLOWANCE, "", 98, 92, 40, 12, WS_TABSTOP, kAllowanceNum},
        {CtlKind::Static, -1, "mm考慮する", 142, 94, 50, 9},
        {CtlKind::DefPushButton, IDOK, "OK", 145, 110, 50, 14, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 203, 110, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kFusyokuRegistered(kFusyoku);

// Starts without rows because List sets the row count from the working copy.
const GridDesign kNames = {
    .rows = 0,
    .columns = {{.heading = "名称", .width = 24, .type = GRID_TYPE_EDIT, .maxLen = 24}},
};
// Builds the controls for both name lists, placing the grid and buttons relative to top. The owner
// line moves top from 7 to 22, which is why the material dialog is 201 high and the kind dialog
// 186: OK ends at top + 172, leaving a margin of 7 in both.
std::vector<ControlItem> ListControls(bool owner) {
  using N = CNameListEditDlg;
  std::vector<ControlItem> c;
  int top = 7;
  if (owner) {
    c.push_back({CtlKind::Static, -1, "種類名：", 7, 9, 34, 9});
    c.push_back({CtlKind::Static, N::IDC_OWNER, "", 42, 9, 150, 9});
    top = 22;
  }
  c.push_back({CtlKind::Grid, N::IDC_GRID, "", 7, top, 170, 150, WS_TABSTOP, {}, &kNames});
  c.push_back({CtlKind::PushButton, N::IDC_ADD, "追加", 184, top, 50, 14, WS_TABSTOP});
  c.push_back({CtlKind::PushButton, N::IDC_INSERT, "挿入", 184, top + 18, 50, 14, WS_TABSTOP});
  c.push_back({CtlKind::PushButton, N::IDC_DELETE, "削除", 184, top + 36, 50, 14, WS_TABSTOP});
  c.push_back({CtlKind::PushButton, N::IDC_UP, "上へ", 184, top + 60, 50, 14, WS_TABSTOP});
  c.push_back({CtlKind::PushButton, N::IDC_DOWN, "下へ", 184, top + 78, 50, 14, WS_TABSTOP});
  c.push_back({CtlKind::DefPushButton, IDOK, "OK", 126, top + 158, 50, 14, WS_TABSTOP});
  c.push_back({CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 184, top + 158, 50, 14, WS_TABSTOP});
  return c;
}
const DialogTemplate kSyurui = {CStage2_SyuruiEditDlg::IDD, "種類編集", 241, 186, ListControls(false)};
const plat::DialogTemplateRegistrar kSyuruiRegistered(kSyurui);
const DialogTemplate kZaisitu = {CStage2_ZaisituEditDlg::IDD, "材質編集", 241, 201, ListControls(true)};
const plat::DialogTemplateRegistrar kZaisituRegistered(kZaisitu);
}  // namespace kikaku_sub_layout

// ---- Corrosion allowance ----

CStage2_FusyokuDlg::CStage2_FusyokuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, [this] { ShowCitation(); });
}

// The base call comes first because the controls are used right after it. ShowCitation is called
// directly, so the first citation does not depend on SetCurSel raising CBN_SELCHANGE. The 1.0 goes
// into the edit; m_dAllowance changes only at OK.
BOOL CStage2_FusyokuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* source = Item<CComboBox>(IDC_SOURCE);
  source->AddString("切土補強土工法設計・施工要領");
  source->SetCurSel(0);
  Item<CZ_Edit>(IDC_ALLOWANCE)->SetValue(1.0);
  ShowCitation();
  return TRUE;
}

// With no selection GetCurSel is not 0, so the citation is cleared.
void CStage2_FusyokuDlg::ShowCitation() {
  const bool first = Item<CComboBox>(IDC_SOURCE)->GetCurSel() == 0;
  SetDlgItemText(IDC_CITATION,
                 first ? "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.39" : "");
  Invalidate();
}

// Declining the question leaves the dialog open and the stored allowance as it was. Nothing is
// discarded here: this method just records the value and closes.
void CStage2_FusyokuDlg::OnOK() {
  if (AfxMessageBox("現在、規格データに登録されている腐食環境下の直径・断面積が\n破棄されますがよろしいですか？",
                    MB_OKCANCEL) != IDOK)
    return;
  m_dAllowance = Item<CZ_Edit>(IDC_ALLOWANCE)->GetValue();
  EndDialog(IDOK);
}

// ---- The name lists ----

CNameListEditDlg::CNameListEditDlg(UINT templateId, CWnd* parent, Texts texts) : CDialog(templateId, parent), m_texts(texts) {
  On(BN_CLICKED, IDC_ADD, [this] { OnAdd(); });
  On(BN_CLICKED, IDC_INSERT, [this] { OnInsert(); });
  On(BN_CLICKED, IDC_DELETE, [this] { OnDelete(); });
  On(BN_CLICKED, IDC_UP, [this] { OnMove(-1); });
  On(BN_CLICKED, IDC_DOWN, [this] { OnMove(1); });
}

BOOL CNameListEditDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CSpreadSheet60& g = *Item<CSpreadSheet60>(IDC_GRID);
  // The row being entered is passed on, since the active row may still be the one being left.
  g.Events().leaveCell = [this](long, long, long, long newRow, BOOL*) { UpdateButtons(newRow); };
  List();
  GetDlgItem(IDC_UP)->EnableWindow(FALSE);
  return TRUE;
}

// Rewrites the grid from the working copy, item i in row i + 1. Names typed but not yet taken are
// overwritten, so callers that change the list run TakeNames first.
void CNameListEditDlg::List() {
  CSpreadSheet60& g = *Item<CSpreadSheet60>(IDC_GRID);
  g.SetMaxRows(Count());
  for (int i = 0; i < Count(); ++i) sheet::SetText(g, 1, i + 1, Name(i));
  UpdateButtons(g.GetActiveRow());
}

// Takes the row as an argument because it may not be the active one yet. With three rows, row 3
// allows 上へ but not 下へ, and row 1 the reverse; an empty list at row 1 disables all four buttons
// handled here.
void CNameListEditDlg::UpdateButtons(long row) {
  CSpreadSheet60& g = *Item<CSpreadSheet60>(IDC_GRID);
  const long rows = g.GetMaxRows();
  GetDlgItem(IDC_INSERT)->EnableWindow(rows > 0);
  GetDlgItem(IDC_DELETE)->EnableWindow(rows > 0);
  GetDlgItem(IDC_UP)->EnableWindow(row > 1 && (!UpNeedsRows() || rows > 0));
  GetDlgItem(IDC_DOWN)->EnableWindow(row < rows);
}

// Bounded by both counts, so neither a missing item nor a missing row is touched if grid and copy
// differ in length.
void CNameListEditDlg::TakeNames() {
  CSpreadSheet60& g = *Item<CSpreadSheet60>(IDC_GRID);
  for (int i = 0; i < Count() && i < g.GetMaxRows(); ++i) SetName(i, sheet::GetTextStr(g, 1, i + 1));
}

// Inserting at Count() appends: with two items the new one gets index 2 and row 3, which becomes
// active.
void CNameListEditDlg::OnAdd() {
  TakeNames();
  Insert(Count());
  List();
  CSpreadSheet60& g = *Item<CSpreadSheet60>(IDC_GRID);
  g.SetFocus();
  g.SetActiveCell(1, Count());
  // List judged the buttons by the earlier active row, so they are set again for the new last row.
  UpdateButtons(Count());
}

// The new item takes the active row and pushes the old one down: at row 2, Insert(1) makes the
// former row 2 row 3. An empty list is turned away by the range check.
void CNameListEditDlg::OnInsert() {
  TakeNames();
  CSpreadSheet60& g = *Item<CSpreadSheet60>(IDC_GRID);
  const long row = g.GetActiveRow();
  if (row < 1 || row > Count()) return;
  Insert(static_cast<int>(row - 1));
  List();
  g.SetFocus();
}

// The names are taken before the question, so typed text is in the working copy even if the answer
// is no.
void CNameListEditDlg::OnDelete() {
  TakeNames();
  CSpreadSheet60& g = *Item<CSpreadSheet60>(IDC_GRID);
  const long row = g.GetActiveRow();
  if (row < 1 || row > Count()) return;
  if (AfxMessageBox(m_texts.deleteQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  Remove(static_cast<int>(row - 1));
  List();
  g.SetFocus();
}

// Swaps the active item with its neighbour; row 3 with step -1 becomes Swap(2, 1). Both rows are
// checked here, so the range does not rest on the button states.
void CNameListEditDlg::OnMove(int step) {
  TakeNames();
  CSpreadSheet60& g = *Item<CSpreadSheet60>(IDC_GRID);
  const long row = g.GetActiveRow();
  const long to = row + step;
  if (row < 1 || row > Count() || to < 1 || to > Count()) return;
  Swap(static_cast<int>(row - 1), static_cast<int>(to - 1));
  // Set before List, which reads the active row to update the buttons; the selection thus follows
  // the moved item.
  g.SetActiveCell(1, to);
  List();
}

// An empty or repeated name stops the close with nothing committed, though the typed names are
// already in the working copy. Each pair is compared once, by exact text, and a list without items
// passes.
void CNameListEditDlg::OnOK() {
  TakeNames();
  for (int i = 0; i < Count(); ++i) {
    if (Name(i).IsEmpty()) {
      AfxMessageBox(m_texts.emptyName, MB_OK);
      return;
    }
    for (int j = i + 1; j < Count(); ++j)
      if (Name(j) == Name(i)) {
        AfxMessageBox(m_texts.duplicate, MB_OK);
        return;
      }
  }
  // Commit must precede Discard, which empties the copy that Commit reads.
  Commit();
  Discard();
  EndDialog(IDOK);
}

void CNameListEditDlg::OnCancel() {
  Discard();
  EndDialog(IDCANCEL);
}

// ---- Kinds ----

CStage2_SyuruiEditDlg::CStage2_SyuruiEditDlg(CWnd* parent)
    : CNameListEditDlg(IDD, parent,
                       {"種別を削除するとそれに対応した材質も削除されます。\nよろしいですか？", "種別名が入力されていません。",
                        "同じ種別名は設定することはできません。"}) {}

// Defined here, where the full type is included: the header only forward-declares CKikaku, and
// unique_ptr needs it complete to delete it.
CStage2_SyuruiEditDlg::~CStage2_SyuruiEditDlg() = default;

// Call before the dialog runs, as Insert and Name need the working copy. A null owner gives an
// empty list that can be edited, but Commit then stores nothing.
void CStage2_SyuruiEditDlg::SetKikaku(CKikaku* kikaku) {
  m_pKikaku = kikaku;
  m_work = std::make_unique<CKikaku>();
  if (kikaku) m_work->Copy(kikaku);
}

int CStage2_SyuruiEditDlg::Count() const { return m_work ? m_work->GetSize() : 0; }
CString CStage2_SyuruiEditDlg::Name(int i) const { return m_work->GetAt(i)->m_strName; }
void CStage2_SyuruiEditDlg::SetName(int i, const CString& name) { m_work->GetAt(i)->m_strName = name; }
void CStage2_SyuruiEditDlg::Insert(int i) { m_work->InsertAt(i, new CKikakuSyu); }

// The item is deleted while its slot still gives the pointer; RemoveAt then drops the slot.
void CStage2_SyuruiEditDlg::Remove(int i) {
  delete m_work->GetAt(i);
  m_work->RemoveAt(i);
}

// Exchanges the pointers rather than the names, so what belongs to a kind moves with it.
void CStage2_SyuruiEditDlg::Swap(int i, int j) {
  CKikakuSyu* a = m_work->GetAt(i);
  m_work->SetAt(i, m_work->GetAt(j));
  m_work->SetAt(j, a);
}

// The owner's old items are cleared before the working copy is copied in. Pointers to them taken
// before the dialog must not be used after OK.
void CStage2_SyuruiEditDlg::Commit() {
  if (!m_pKikaku) return;
  m_pKikaku->DeleteSyuData();
  m_pKikaku->Copy(m_work.get());
}

void CStage2_SyuruiEditDlg::Discard() {
  if (m_work) m_work->DeleteSyuData();
}

// ---- Materials ----

CStage2_ZaisituEditDlg::CStage2_ZaisituEditDlg(CWnd* parent)
    : CNameListEditDlg(IDD, parent,
                       {"材質を削除するとそれに対応した呼び径も削除されます。\nよろしいですか？", "材質名が入力されていません。",
                        "同じ材質名は設定することはできません。"}) {}

CStage2_ZaisituEditDlg::~CStage2_ZaisituEditDlg() = default;

// Follows the same rule as SetKikaku: set the kind before the dialog runs, since the list works on
// the copy made here.
void CStage2_ZaisituEditDlg::SetSyubetu(CKikakuSyu* kind) {
  m_pSyu = kind;
  m_work = std::make_unique<CKikakuSyu>();
  if (kind) m_work->Copy(kind);
}

// The owner label is filled after the base call and is blank when no kind was set.
BOOL CStage2_ZaisituEditDlg::OnInitDialog() {
  CNameListEditDlg::OnInitDialog();
  SetDlgItemText(IDC_OWNER, m_pSyu ? m_pSyu->m_strName : CString());
  return TRUE;
}

int CStage2_ZaisituEditDlg::Count() const { return m_work ? m_work->GetSize() : 0; }
CString CStage2_ZaisituEditDlg::Name(int i) const { return m_work->GetAt(i)->m_strName; }
void CStage2_ZaisituEditDlg::SetName(int i, const CString& name) { m_work->GetAt(i)->m_strName = name; }
void CStage2_ZaisituEditDlg::Insert(int i) { m_work->InsertAt(i, new CKikakuZai); }

void CStage2_ZaisituEditDlg::Remove(int i) {
  delete m_work->GetAt(i);
  m_work->RemoveAt(i);
}

// As with kinds, whole materials change places, not just their names.
void CStage2_ZaisituEditDlg::Swap(int i, int j) {
  CKikakuZai* a = m_work->GetAt(i);
  m_work->SetAt(i, m_work->GetAt(j));
  m_work->SetAt(j, a);
}

void CStage2_ZaisituEditDlg::Commit() {
  if (!m_pSyu) return;
  // The kind's own name is saved and put back, so it survives whatever clearing and copying do to
  // it; this dialog changes materials only.
  const CString name = m_pSyu->m_strName;
  m_pSyu->DeleteZaiData();
  m_pSyu->Copy(m_work.get());
  m_pSyu->m_strName = name;
}

// Empties the copy but keeps the object, so Count still works on it afterwards.
void CStage2_ZaisituEditDlg::Discard() {
  if (m_work) m_work->DeleteZaiData();
}
