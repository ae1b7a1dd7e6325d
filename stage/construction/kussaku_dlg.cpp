/*
 * Keeps the excavation rows in m_slots and treats the grid as a view of them: a handler changes
 * the slots, RefreshGrid writes them out again, and SelectRow builds the ground of the chosen row
 * into m_preview and lends it to the case. Elevations come from typing, an equal pitch, reference
 * points or clicks in the view. SetDataPtr has to run before the window is initialised, since Load
 * reads the engine and the arrangement. The engine's steps are replaced only in OnOK, while the
 * type, H, L and rounding are stored earlier, as soon as an elevation is derived. The preview's
 * shapes belong to this window, so the case must get its own back before they are deleted.
 */
#include "stage/construction/kussaku_dlg.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/case/case.h"
#include "core/geometry/numeric_text.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/polylines.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/reinforcement/hokyozai.h"
#include "core/section/ground_line.h"
#include "core/section/water_line.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/controls.h"
#include "platform/core/enter_rules.h"
#include "platform/core/format.h"
#include "platform/core/numfix.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_messages.h"

namespace kussaku_rules {
// The combo's selection index is used directly as the index into this array. Entry 0 means no
// rounding, and the entries after it must stay texts that atof can read.
const char* const kRoundItems[] = {"なし", "1.0", "0.5", "0.2", "0.1", "0.05", "0.02", "0.01"};
// The rounding choice lasts for the program run; "0.1" at first.
int g_roundIndex = 4;
const char* const kNoArrangement = "補強材が配置されていないため、設定できません";
// The 100 is written into the text, so it has to follow kSlots.
const char* const kTableFull = "掘削標高は100行までです。\n最後の行を削除してから挿入してください。";
constexpr COLORREF kLockedBack = RGB(255, 255, 208);
constexpr COLORREF kAllBack = RGB(224, 255, 224);
// Background of the member cells that OnClick accepts in a row, those up to Above() of its
// elevation; kBelowBack is for the rest.
constexpr COLORREF kAboveBack = RGB(255, 255, 224);
constexpr COLORREF kBelowBack = RGB(208, 208, 208);

// Keeps the order of the entries, which SameAsEngine depends on when it compares the lists element
// by element.
CUIntArray ToUIntArray(const std::vector<unsigned>& v) {
  CUIntArray a;
  for (unsigned x : v) a.Add(x);
  return a;
}
std::vector<unsigned> FromUIntArray(const CUIntArray& a) {
  std::vector<unsigned> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(a.GetAt(i));
  return v;
}
}  // namespace kussaku_rules

// Start 10, pitch 2, bottom 5 and rowMode 2 give 10, 10, 8, 8, 6, 6, 5, 5: the step to 4 would
// pass the bottom, so the bottom itself closes the list. A start at or below the bottom gives the
// bottom alone. A missing value gives an empty list, which OnPitch takes as nothing to do.
std::vector<double> PitchLevels(double start, double pitch, double bottom, int rowMode) {
  std::vector<double> out;
  if (start == NO_VALUE || pitch == NO_VALUE || bottom == NO_VALUE) return out;
  const int times = rowMode == 2 ? 2 : 1;
  double e = start;
  int q = 1;
  // q also ends the loop when a pitch of zero or less never brings e down to the bottom. It stops
  // after 99 entries with one row per elevation and after 100 with two.
  while (e > bottom && q < CStage4_KussakuDlg::kSlots) {
    for (int t = 0; t < times; ++t) out.push_back(e);
    q += times;
    e -= pitch;
  }
  // With one row per elevation there is still a place for the bottom here. With two rows a full
  // table has none left, so the last entry is overwritten and the list still ends at the bottom.
  if (static_cast<int>(out.size()) < CStage4_KussakuDlg::kSlots) {
    for (int t = 0; t < times; ++t) out.push_back(bottom);
  } else {
    out[CStage4_KussakuDlg::kSlots - 1] = bottom;
  }
  if (static_cast<int>(out.size()) > CStage4_KussakuDlg::kSlots) out.resize(CStage4_KussakuDlg::kSlots);
  return out;
}

// Index 0 and the -1 of a combo without a selection both mean no rounding; otherwise the item text
// is the step, so index 4 gives 0.1.
double CStage4_KussakuDlg::RoundStep() {
  const int i = kussaku_rules::g_roundIndex;
  return i <= 0 ? NO_VALUE : std::atof(kussaku_rules::kRoundItems[i]);
}

CStage4_KussakuDlg::CStage4_KussakuDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_BY_HEIGHT, &CStage4_KussakuDlg::OnTypeChange);
  On(BN_CLICKED, IDC_BY_LENGTH, &CStage4_KussakuDlg::OnTypeChange);
  On(BN_CLICKED, IDC_PITCH, &CStage4_KussakuDlg::OnPitch);
  // Heads and facing ends share one handler; the flag picks the list of reference points and the
  // captions.
  On(BN_CLICKED, IDC_HEADS, [this] { OnFromPoints(false); });
  On(BN_CLICKED, IDC_FACING, [this] { OnFromPoints(true); });
  On(BN_CLICKED, IDC_CLEAR, &CStage4_KussakuDlg::OnClearAll);
  On(BN_CLICKED, IDC_INSERT, &CStage4_KussakuDlg::OnInsert);
  On(BN_CLICKED, IDC_DELETE, &CStage4_KussakuDlg::OnDelete);
  On(BN_CLICKED, IDC_ALL_ON, &CStage4_KussakuDlg::OnAllOn);
  On(BN_CLICKED, IDC_ALL_OFF, &CStage4_KussakuDlg::OnAllOff);
  m_resize.Bind(this);
}

// The order matters: LetGoOfCase makes the engine and the case drop the preview's shapes, and only
// then may ClearPreview delete them.
CStage4_KussakuDlg::~CStage4_KussakuDlg() {
  LetGoOfCase();
  ClearPreview();
}

// The engine's pointers are cleared only where they point at this window's preview, so a step set
// by someone else stays. GiveBackShapes needs m_pCase and therefore runs before the pointers are
// reset. Calling this twice does no harm, as the second call finds null pointers.
void CStage4_KussakuDlg::LetGoOfCase() {
  if (m_pEngine && m_pEngine->GetPreviewDanInfo() == &m_preview) m_pEngine->SetPreviewDanInfo(nullptr);
  if (m_pEngine && m_pEngine->GetSelDanInfoPtr() == &m_preview) m_pEngine->SetSelDanInfoPtr(nullptr, -1);
  GiveBackShapes();
  m_pCase = nullptr;
  m_pEngine = nullptr;
  m_pPattern = nullptr;
  m_pGround = nullptr;
}

void CStage4_KussakuDlg::GiveBackShapes() {
  // The case must not keep showing the preview's ground once it goes; a
  // step the manual window lends meanwhile stays.
  if (m_pCase && (m_pCase->IsLentShape(m_preview.Tikei) || m_pCase->IsLentShape(m_preview.Suii)))
    m_pCase->GiveBackShapes();
}

// Deletes the shapes without telling the case, so GiveBackShapes has to come first wherever they
// may be lent. The pointers are set to null because SelectRow and the destructor come here again.
void CStage4_KussakuDlg::ClearPreview() {
  delete m_preview.Tikei;
  delete m_preview.Suii;
  m_preview.Tikei = nullptr;
  m_preview.Suii = nullptr;
}

void CStage4_KussakuDlg::SetDataPtr(CCase* c, CStg4Engine* engine, CHokyoPattern* pattern, CShape* ground) {
  m_pCase = c;
  m_pEngine = engine;
  m_pPattern = pattern;
  m_pGround = ground;
  if (m_pEngine) m_pEngine->SetPreviewDanInfo(&m_preview);
}

void CStage4_KussakuDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_grid);
  // The radio values count from the named button: m_nRowMode 0 is two rows and 1 is one row,
  // unlike the 1 and 2 of the two input dialogs. m_nPlacement 0 carries a click to other rows and
  // 1 keeps it in its row; m_nType 0 is by height and 1 by length.
  DDX_Radio(pDX, IDC_TWO_ROWS, m_nRowMode);
  DDX_Radio(pDX, IDC_CARRY, m_nPlacement);
  DDX_Radio(pDX, IDC_BY_HEIGHT, m_nType);
}

void CStage4_KussakuDlg::OnEnterKey(CWnd* focus) {
  // Enter is left to the grid while the grid has the focus.
  if (focus == &m_grid) return;
  cond::EnterMovesOn(*this, focus);
}

// Takes a 0-based member. One at or past count is unmarked even if it isn't in the excluded list,
// so count and excluded must be read together.
bool CStage4_KussakuDlg::Marked(const Slot& s, int member) const {
  if (member < 0 || member >= s.count) return false;
  return std::find(s.excluded.begin(), s.excluded.end(), static_cast<unsigned>(member)) == s.excluded.end();
}

// The result can serve directly as a new count without excluded members at its end: count 5 with 3
// and 4 excluded gives 3 for a limit of 5.
int CStage4_KussakuDlg::LastMarked(const Slot& s, int limit) const {
  for (int j = std::min(limit, s.count) - 1; j >= 0; --j)
    if (Marked(s, j)) return j + 1;
  return 0;
}

// Used as the upper limit for the count of a row at this elevation. Without an arrangement it is
// 0, so no member can be marked.
int CStage4_KussakuDlg::Above(double level) const { return m_pPattern ? m_pPattern->LevelToNum(level) : 0; }

BOOL CStage4_KussakuDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_grid.Events().change = [this](long col, long row) { OnChange(col, row); };
  m_grid.Events().click = [this](long col, long row) { OnClick(col, row); };
  // Grid rows count from 1 and slots from 0. The header row and a move out of the grid without a
  // new row are passed over.
  m_grid.Events().leaveCell = [this](long, long, long, long newRow, BOOL*) {
    if (newRow > 0) SelectRow(static_cast<int>(newRow) - 1, true);
  };
  CRect rc;
  GetWindowRect(&rc);
  m_resize.Init(rc.left, rc.top, rc.right, rc.bottom, rc.Width(), rc.Height(), 1500, 1000);
  m_resize.AddCtrl(this, &m_grid, false, false, true, true, true);
  m_resize.AddCtrl(this, GetDlgItem(IDC_NOTE), false, true, false, false, false);
  for (int id : {IDOK, IDCANCEL}) m_resize.AddCtrl(this, GetDlgItem(id), true, true, false, false, false);
  CComboBox* round = Item<CComboBox>(IDC_ROUND);
  for (const char* item : kussaku_rules::kRoundItems) round->AddString(item);
  Load();
  SelectRow(0, true);
  return TRUE;
}

// Fills the window from the engine and the arrangement. m_heads and m_facing are only appended to,
// so this is meant to run once per window, from OnInitDialog. Their index is the member's index,
// which OnFromPoints and OnViewLButtonDown rely on when they call Derive.
void CStage4_KussakuDlg::Load() {
  CDPoint low, high;
  if (m_pEngine) m_pEngine->FindDiffPosRange(low, high);
  // Without a valid point the limit stays NO_VALUE: RefreshGrid then has no stage 0 rows, and
  // PitchLevels returns nothing without a bottom.
  m_dTop = high.IsValidPoint() ? high.y : NO_VALUE;
  m_dBottom = low.IsValidPoint() ? low.y : NO_VALUE;
  m_nRowMode = 0;
  m_nPlacement = 0;
  m_nType = m_pEngine ? m_pEngine->GetTypeKussaku(2) : 0;
  Item<CZ_Edit>(IDC_H)->SetValue(m_pEngine ? m_pEngine->GetHikou(2) : NO_VALUE);
  Item<CZ_Edit>(IDC_L)->SetValue(m_pEngine ? m_pEngine->GetSyanaga(2) : NO_VALUE);
  Item<CComboBox>(IDC_ROUND)->SetCurSel(kussaku_rules::g_roundIndex);
  GetDlgItem(IDC_H)->EnableWindow(m_nType == 0);
  GetDlgItem(IDC_L)->EnableWindow(m_nType == 1);
  sheet::SetColHidden(m_grid, COL_SPARE, true);
  if (m_pPattern) {
    const int n = m_pPattern->GetSize();
    // One column per member after COL_ALL, so member j (from 0) stands in column COL_MEMBER + j.
    m_grid.SetMaxCols(n + COL_ALL);
    for (int j = 0; j < n; ++j) {
      sheet::SetText(m_grid, COL_MEMBER + j, -999, Format("No\n%d", j + 1));
      m_grid.SetCol(COL_MEMBER + j);
      m_grid.SetRow(-1);
      m_grid.SetCellType(GRID_TYPE_STATIC);
      sheet::SetLock(m_grid, COL_MEMBER + j, -1, true);
      m_heads.Add(m_pPattern->GetHokyozaiPtr(j)->GetTopPoint());
    }
    // The lower end of each facing outline; each member takes the one
    // nearest its head.
    CShape bottoms;
    PolyLineArray2D outlines, arcs;
    m_pPattern->GetHanryokuLines(m_pCase, outlines, arcs);
    for (int i = 0; i < outlines.GetSize(); ++i) {
      const PolyLine2D* line = outlines.GetAt(i);
      const Point2D* lowest = nullptr;
      for (int k = 0; k < line->GetSize(); ++k)
        if (!lowest || line->GetAt(k)->y < lowest->y) lowest = line->GetAt(k);
      // An outline without points adds nothing, so bottoms can be shorter than the outlines and
      // its index says nothing about the member.
      if (lowest) bottoms.Add(lowest->x, lowest->y);
    }
    for (int j = 0; j < n; ++j) {
      CDPoint head = *m_heads.GetAt(j);
      double distance = 0;
      int index = -1;
      // A point is added even when no lower end exists, to keep m_facing in step with m_heads.
      // Several members may share the same lower end.
      m_facing.Add(bottoms.GetSize() > 0 ? bottoms.FindNearPoint(&head, distance, index) : CDPoint());
    }
    sheet::SetText(m_grid, COL_ALL, 0, n < 6 ? "補強材配置\n(※マウスで●設置)" : "補強材配置 (※マウスで●設置)");
  } else {
    m_grid.SetMaxCols(COL_ALL);
  }
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = m_slots[i];
    s = Slot();
    // Slots past the engine's last step are left empty.
    const CStg4DanInfo* step = m_pEngine && i < m_pEngine->GetDanSize(2) ? m_pEngine->GetDanInfo(i, 2) : nullptr;
    if (!step) continue;
    s.level = step->Hyoukou;
    s.count = step->HkCount;
    s.excluded = kussaku_rules::FromUIntArray(step->ExcludeHk);
  }
  UpdateData(FALSE);
  RefreshGrid();
}

// Rewrites the grid from m_slots in three passes: elevations and marks, stage numbers, then height
// differences. Call it after any change to the slots; it leaves the preview alone, which is
// SelectRow's work.
void CStage4_KussakuDlg::RefreshGrid() {
  const int members = m_pPattern ? m_pPattern->GetSize() : 0;
  for (int i = 0; i < kSlots; ++i) {
    const Slot& s = m_slots[i];
    const long row = i + 1;
    sheet::SetText(m_grid, COL_LEVEL, row, s.level, 3);
    const int above = s.level == NO_VALUE ? 0 : Above(s.level);
    for (int j = 0; j < members; ++j) {
      sheet::SetText(m_grid, COL_MEMBER + j, row, Marked(s, j) ? "●" : "");
      sheet::SetBackColor(m_grid, COL_MEMBER + j, row,
                          j < above ? kussaku_rules::kAboveBack : kussaku_rules::kBelowBack);
    }
  }
  // Stage numbers: rows above the top of the cut are stage 0.
  int counter = 0;
  double prev = NO_VALUE;
  for (int i = 0; i < kSlots; ++i) {
    const Slot& s = m_slots[i];
    const long row = i + 1;
    sheet::SetBackColor(m_grid, COL_STAGE, row, kussaku_rules::kLockedBack);
    sheet::SetBackColor(m_grid, COL_DIFF, row, kussaku_rules::kLockedBack);
    sheet::SetBackColor(m_grid, COL_ALL, row, kussaku_rules::kAllBack);
    if (s.level == NO_VALUE) {
      sheet::SetText(m_grid, COL_STAGE, row, CString());
      continue;
    }
    // The small margin makes a row exactly at the top count as stage 0. With the top at 10, rows
    // 10, 8, 8, 6 get the stages 0, 1, 1, 2.
    if (m_dTop != NO_VALUE && s.level + 1e-9 > m_dTop) {
      counter = 0;
    } else {
      // Equal elevations in a row share one number, so two rows per elevation still make one
      // stage.
      if (prev == NO_VALUE || prev != s.level) ++counter;
      prev = s.level;
    }
    sheet::SetText(m_grid, COL_STAGE, row, Format("%d", counter));
  }
  // Height differences to the last row above with an elevation.
  prev = NO_VALUE;
  for (int i = 0; i < kSlots; ++i) {
    const Slot& s = m_slots[i];
    const long row = i + 1;
    sheet::SetText(m_grid, COL_DIFF, row, CString());
    sheet::SetText(m_grid, COL_ALL, row, CString());
    if (s.level == NO_VALUE) continue;
    CString diff = "-";
    // Rows 10, 8, 8, 6 show "-", "2.000", "-", "2.000". Empty rows in between are skipped, because
    // prev moves on only at rows with an elevation.
    if (i > 0 && prev != NO_VALUE && prev - s.level != 0) diff = Format("%.3f", prev - s.level);
    sheet::SetText(m_grid, COL_DIFF, row, diff);
    sheet::SetText(m_grid, COL_ALL, row, "≫");
    prev = s.level;
  }
}

// Makes m_preview stand for the slot and has the view redrawn. With rebuild false only the members
// are refreshed and the ground stays, which is enough when no elevation has changed. An index
// outside the table, or no engine, changes nothing.
void CStage4_KussakuDlg::SelectRow(int index, bool rebuild) {
  if (index < 0 || index >= kSlots || !m_pEngine) return;
  const Slot& s = m_slots[index];
  CHokyoPattern* work = m_pEngine->GetWorkHkPattern();
  if (s.level == NO_VALUE) {
    // The case's own ground in place before the preview's goes.
    GiveBackShapes();
    ClearPreview();
    m_preview.HkCount = 0;
    // With NO_VALUE here the next row that has an elevation differs from the preview and gets its
    // ground built anew.
    m_preview.Hyoukou = NO_VALUE;
    m_preview.ExcludeHk.RemoveAll();
    if (work) work->SetUseFlag(0, nullptr);
    m_pEngine->SetSelDanInfoPtr(&m_preview, -1);
  } else {
    // The ground is rebuilt only for a different elevation, so moving between two rows at the same
    // level keeps the shapes. The case must have its own back before the preview's are deleted.
    if (rebuild && s.level != m_preview.Hyoukou) {
      GiveBackShapes();
      ClearPreview();
      m_preview.Tikei = m_pEngine->CreatePlan(s.level, m_dTop, m_dBottom);
      // The water line is made from the new ground, so there is none when no ground could be
      // created.
      if (m_preview.Tikei) m_preview.Suii = m_pEngine->CreatePlanSuii(m_preview.Tikei);
      m_preview.Hyoukou = s.level;
    }
    m_preview.HkCount = s.count;
    m_preview.ExcludeHk = kussaku_rules::ToUIntArray(s.excluded);
    // The use flags are set on a working copy held by the engine, not on the arrangement itself.
    // The copy is made at the first row that needs it and then used again.
    if (!work && m_pPattern) {
      m_pEngine->SetWorkHkPattern(m_pPattern->CopyObject(false));
      work = m_pEngine->GetWorkHkPattern();
    }
    // The list passed is the preview's own, not a temporary, so it remains after this call.
    if (work) work->SetUseFlag(m_preview.HkCount, &m_preview.ExcludeHk);
    m_pEngine->SetSelDanInfoPtr(&m_preview, -1);
    // The preview is lent in the place of the case's own ground and water
    // line (a case without one keeps its slot as it is).
    if (rebuild && m_pCase) m_pCase->LendShapes(m_preview.Tikei, m_preview.Suii);
  }
  stage::SendRedraw();
}

void CStage4_KussakuDlg::SelectActiveRow(bool rebuild) {
  const long row = m_grid.GetActiveRow();
  if (row > 0) SelectRow(static_cast<int>(row) - 1, rebuild);
}

// Reacts to the elevation column only. The count can shrink here but never grows: a lower
// elevation adds no members by itself.
void CStage4_KussakuDlg::OnChange(long col, long row) {
  if (col != COL_LEVEL || row < 1 || row > kSlots) return;
  Slot& s = m_slots[row - 1];
  s.level = sheet::GetText(m_grid, COL_LEVEL, row);
  if (s.level == NO_VALUE) {
    s.count = 0;
  } else {
    const int above = Above(s.level);
    s.count = std::min(s.count, above);
    // Drops excluded members from the end. With count 5, member 2 excluded and an elevation that
    // allows 3, the count first becomes 3, then 2, as member 2 was the last one left; the filter
    // below then empties the excluded list.
    s.count = std::min(s.count, LastMarked(s, above));
  }
  std::vector<unsigned> excluded;
  for (unsigned x : s.excluded)
    if (static_cast<int>(x) < s.count) excluded.push_back(x);
  s.excluded = excluded;
  RefreshGrid();
  SelectRow(static_cast<int>(row) - 1, true);
}

// A click on "≫" switches the row between no members and as many as its elevation allows; a click
// on a member cell sets marks according to the placement mode. A click in another column only
// selects the row.
void CStage4_KussakuDlg::OnClick(long col, long row) {
  if (row < 1 || row > kSlots || col < 1) return;
  // Read from the button itself, since the placement radios have no handler that would update the
  // member.
  m_nPlacement = IsDlgButtonChecked(IDC_SINGLE) ? 1 : 0;
  Slot& s = m_slots[row - 1];
  if (s.level != NO_VALUE) {
    const int above = Above(s.level);
    if (col == COL_ALL) {
      ApplyCount(static_cast<int>(row) - 1, s.count == 0 ? above : 0, true, {});
      RefreshGrid();
    } else if (col >= COL_MEMBER) {
      // j counts from 1, so the first member column gives 1 and j can be used as a count. Members
      // past the limit of the elevation can't be marked.
      const int j = static_cast<int>(col) - COL_ALL;
      if (j <= above) {
        if (m_nPlacement == 1) {
          std::vector<bool> marks(static_cast<size_t>(std::max(above, j)));
          for (int m = 0; m < static_cast<int>(marks.size()); ++m) marks[m] = Marked(s, m);
          // Only the clicked mark flips; the highest one still set becomes the count. With members
          // 1 to 3 marked, a click on 2 leaves count 3 and the 0-based member 1 excluded.
          marks[j - 1] = !marks[j - 1];
          int k = 0;
          for (int m = static_cast<int>(marks.size()); m >= 1; --m)
            if (marks[m - 1]) {
              k = m;
              break;
            }
          ApplyCount(static_cast<int>(row) - 1, k, false, marks);
        } else {
          // In carry mode a click fills the row up to the clicked member, and marks beyond it go.
          ApplyCount(static_cast<int>(row) - 1, j, false, {});
        }
        RefreshGrid();
      }
    }
  }
  SelectRow(static_cast<int>(row) - 1, true);
}

// Gives the slot k members. In single mode marks tells which of them are excluded, unless
// columnAll takes them all. In carry mode the other rows follow, so that rows above hold no member
// past k and rows below hold the first k as far as their elevation allows.
void CStage4_KussakuDlg::ApplyCount(int slot, int k, bool columnAll, const std::vector<bool>& marks) {
  Slot& s = m_slots[slot];
  if (m_nPlacement == 1) {
    s.count = k;
    s.excluded.clear();
    if (!columnAll)
      for (int m = 0; m < k; ++m)
        if (m >= static_cast<int>(marks.size()) || !marks[m]) s.excluded.push_back(static_cast<unsigned>(m));
    return;
  }
  for (int i = 0; i < slot; ++i) {
    Slot& a = m_slots[i];
    if (a.level == NO_VALUE) continue;
    // Rows above can only lose members: a count of 5 with k = 2 becomes 2, or less if the second
    // is excluded there. Count and excluded list are worked out first, because Marked still needs
    // the old values.
    const int count = std::min({a.count, k, Above(a.level), LastMarked(a, k)});
    std::vector<unsigned> excluded;
    for (int m = 0; m < count; ++m)
      if (!Marked(a, m)) excluded.push_back(static_cast<unsigned>(m));
    a.count = count;
    a.excluded = excluded;
  }
  s.count = k;
  s.excluded.clear();
  for (int i = slot + 1; i < kSlots; ++i) {
    Slot& b = m_slots[i];
    if (b.level == NO_VALUE) continue;
    // Rows below can only gain members, up to their limit: count 2 with k = 4 becomes 4, while
    // count 6 stays 6. With k = 0 their counts stay as they are.
    const int count = std::min(std::max({b.count, k, LastMarked(b, b.count)}), Above(b.level));
    std::vector<unsigned> excluded;
    // Exclusions below k are dropped, since those members are now in place; later ones stay.
    // Excluded 1 and 4 with k = 3 and count 6 leave only 4.
    for (int m = k; m < count; ++m)
      if (!Marked(b, m)) excluded.push_back(static_cast<unsigned>(m));
    b.count = count;
    b.excluded = excluded;
  }
}

// Changes the slots only; the caller inserts the grid rows after a true result. The check comes
// before any move, so a refusal leaves the table as it was. Empty rows at the end may fall off.
bool CStage4_KussakuDlg::MakeRoom(int first, int n) {
  for (int i = kSlots - n; i < kSlots; ++i)
    if (i >= first && m_slots[i].level != NO_VALUE) {
      AfxMessageBox(kussaku_rules::kTableFull);
      return false;
    }
  // Runs from the end upwards so that a slot is copied before it is overwritten.
  for (int i = kSlots - 1; i >= first + n; --i) m_slots[i] = m_slots[i - n];
  for (int i = first; i < first + n && i < kSlots; ++i) m_slots[i] = Slot();
  return true;
}

bool CStage4_KussakuDlg::SelectedRows(long* first, int* count, long* col) {
  long r1 = 0, r2 = 0, c1 = 0, c2 = 0;
  sheet::GetRange(m_grid, &c1, &r1, &c2, &r2);
  // No selected block: the active cell stands in for it.
  if (r1 < 1) {
    r1 = r2 = m_grid.GetActiveRow();
    c1 = m_grid.GetActiveCol();
  }
  if (r1 < 1 || r1 > kSlots) return false;
  // Cuts a block that reaches past the table, so that first - 1 + count never exceeds kSlots.
  r2 = std::clamp(r2, r1, static_cast<long>(kSlots));
  *first = r1;
  *count = static_cast<int>(r2 - r1 + 1);
  *col = std::max(c1, 1L);
  return true;
}

void CStage4_KussakuDlg::AfterRowEdit(long row, long col) {
  m_grid.SetActiveCell(col, row);
  RefreshGrid();
  SelectRow(static_cast<int>(row) - 1, true);
}

void CStage4_KussakuDlg::OnInsert() {
  long r1 = 0, c1 = 0;
  int a = 0;
  if (!SelectedRows(&r1, &a, &c1)) return;
  // The slots come first, because MakeRoom may refuse and the grid must then stay unchanged. As
  // many rows are inserted as are selected.
  if (!MakeRoom(static_cast<int>(r1) - 1, a)) return;
  m_grid.InsertRows(r1, a);
  AfterRowEdit(r1, c1);
}

void CStage4_KussakuDlg::OnDelete() {
  long r1 = 0, c1 = 0;
  int a = 0;
  if (!SelectedRows(&r1, &a, &c1)) return;
  // Runs downwards, so each source slot is read before it is overwritten; the slots freed at the
  // end become empty.
  for (int i = static_cast<int>(r1) - 1; i < kSlots; ++i) m_slots[i] = i + a < kSlots ? m_slots[i + a] : Slot();
  m_grid.DeleteRows(r1, a);
  AfterRowEdit(r1, c1);
}

// Replaces the whole table, marks included. Levels 8 and 6 with rowMode 2 fill the rows 8, 8, 6,
// 6; entries past the last slot are dropped, and a NO_VALUE level leaves an empty row.
void CStage4_KussakuDlg::FillLevels(const std::vector<double>& levels, int rowMode) {
  std::vector<double> rows;
  for (double e : levels)
    for (int t = 0; t < (rowMode == 2 ? 2 : 1); ++t) rows.push_back(e);
  for (int i = 0; i < kSlots; ++i) {
    m_slots[i] = Slot();
    if (i < static_cast<int>(rows.size())) m_slots[i].level = rows[i];
  }
  RefreshGrid();
  SelectActiveRow(true);
}

void CStage4_KussakuDlg::OnPitch() {
  CStage4_TouPitchDlg dlg(this);
  dlg.m_dStart = m_dTop;
  if (dlg.DoModal() != IDOK) return;
  const std::vector<double> levels = PitchLevels(dlg.m_dStart, dlg.m_dPitch, m_dBottom, dlg.m_nRowMode);
  if (levels.empty()) return;
  // The list already holds two rows per elevation where chosen, so 1 keeps FillLevels from
  // doubling it again.
  FillLevels(levels, 1);
}

// Must run before Derive, which takes the type, H and L from the engine and the step from
// g_roundIndex. Fields without a value count as 0 here.
void CStage4_KussakuDlg::StoreDerivation(double* h, double* l) {
  UpdateData(TRUE);
  double height = Item<CZ_Edit>(IDC_H)->GetValue();
  double length = Item<CZ_Edit>(IDC_L)->GetValue();
  if (height == NO_VALUE) height = 0;
  if (length == NO_VALUE) length = 0;
  kussaku_rules::g_roundIndex = Item<CComboBox>(IDC_ROUND)->GetCurSel();
  m_pEngine->SetTypeKussaku(2, m_nType);
  m_pEngine->SetHikou(2, height);
  m_pEngine->SetSyanaga(2, length);
  if (h) *h = height;
  if (l) *l = length;
}

double CStage4_KussakuDlg::Derive(CDPoint reference, int member) const {
  // The ground given to SetDataPtr must really be a CSpTikei, as the cast does not check it.
  double e = m_pEngine->GetHyoukou(2, reference, static_cast<CSpTikei*>(m_pGround),
                                   m_pPattern->GetHokyozaiPtr(member));
  const double step = RoundStep();
  // Rounds down to a multiple of the step: 12.37 with step 0.5 gives 24.74, cut to 24, so 12.0.
  if (e != NO_VALUE && step != NO_VALUE && step > 0) e = RoundDown(e / step, 1.0) * step;
  return e;
}

void CStage4_KussakuDlg::OnFromPoints(bool facing) {
  if (!m_pPattern) {
    AfxMessageBox(kussaku_rules::kNoArrangement);
    return;
  }
  StoreDerivation();
  CShape& references = facing ? m_facing : m_heads;
  CShape candidates;
  for (int i = 0; i < references.GetSize(); ++i) {
    const CDPoint p = *references.GetAt(i);
    // The candidate keeps the x of its reference point and has the derived elevation as y, which
    // is all that goes into the table.
    candidates.Add(p.x, Derive(p, i));
  }
  CStage4_HokyoItiDainyuu2Dlg dlg(this);
  // The dialog gets pointers to both lists, so candidates has to live until DoModal returns.
  dlg.SetPoints(&references, &candidates);
  if (facing) dlg.SetCaption("のり面工下端で代入", "のり面工下端座標");
  if (dlg.DoModal() != IDOK) return;
  std::vector<double> levels;
  for (int i = 0; i < candidates.GetSize(); ++i) levels.push_back(candidates.GetAt(i)->y);
  FillLevels(levels, dlg.m_nRowMode);
}

void CStage4_KussakuDlg::OnClearAll() {
  for (Slot& s : m_slots) s = Slot();
  RefreshGrid();
  SelectActiveRow(true);
}

void CStage4_KussakuDlg::OnAllOn() {
  int a = 0;
  for (int i = 0; i < kSlots; ++i) {
    Slot& s = m_slots[i];
    s.excluded.clear();
    if (s.level == NO_VALUE) {
      s.count = 0;
      continue;
    }
    // The first of two rows at one elevation keeps the count of the row before; the second takes
    // all its elevation allows. Rows 8, 8, 6, 6 with limits 2 and 4 get the counts 0, 2, 2, 4.
    if (i + 1 < kSlots && m_slots[i + 1].level == s.level)
      s.count = std::max(a, 0);
    else
      s.count = Above(s.level);
    a = s.count;
  }
  RefreshGrid();
  // No elevation has changed, so the ground needs no rebuilding.
  SelectActiveRow(false);
}

void CStage4_KussakuDlg::OnAllOff() {
  for (Slot& s : m_slots) {
    s.count = 0;
    s.excluded.clear();
  }
  RefreshGrid();
  SelectActiveRow(false);
}

void CStage4_KussakuDlg::OnTypeChange() {
  UpdateData(TRUE);
  GetDlgItem(IDC_H)->EnableWindow(m_nType == 0);
  GetDlgItem(IDC_L)->EnableWindow(m_nType == 1);
}

// A click within 0.001 of a member's head or facing end gives the elevation derived for that
// member, the head going first; elsewhere the height of the click itself is used. The new rows
// start without members.
void CStage4_KussakuDlg::OnViewLButtonDown(CDPoint point) {
  if (!m_pPattern) {
    AfxMessageBox(kussaku_rules::kNoArrangement);
    return;
  }
  if (!point.IsValidPoint()) return;
  StoreDerivation();
  int byHead = -1, byFacing = -1;
  for (int i = 0; i < m_heads.GetSize(); ++i) {
    if (Hypot(point, *m_heads.GetAt(i)) < 0.001) byHead = i;
    if (i < m_facing.GetSize() && m_facing.GetAt(i)->IsValidPoint() && Hypot(point, *m_facing.GetAt(i)) < 0.001)
      byFacing = i;
  }
  double e = point.y;
  if (byHead >= 0)
    e = Derive(*m_heads.GetAt(byHead), byHead);
  else if (byFacing >= 0)
    e = Derive(point, byFacing);
  if (e == NO_VALUE) return;
  e = RoundValue(e, 3);
  // Below the last row standing higher than e; the top without one.
  int at = 0;
  // Searches from the end with a strict comparison, so new rows go above those at the same
  // elevation: with 10, 8, 8, 6 and e = 8 they start at slot 1.
  for (int i = kSlots - 1; i >= 0; --i)
    if (m_slots[i].level != NO_VALUE && m_slots[i].level > e) {
      at = i + 1;
      break;
    }
  if (at >= kSlots) {
    AfxMessageBox(kussaku_rules::kTableFull);
    return;
  }
  // Two rows in two-row mode, but only one when just the last slot is left.
  const int k = std::min(m_nRowMode == 0 ? 2 : 1, kSlots - at);
  if (!MakeRoom(at, k)) return;
  for (int i = at; i < at + k; ++i) m_slots[i].level = e;
  m_grid.InsertRows(at + 1, k);
  m_grid.SetActiveCell(COL_LEVEL, at + 1);
  RefreshGrid();
  SelectRow(at, true);
}

// Compares the filled rows in order with the engine's steps and ignores empty rows between them.
// Type, H, L and rounding are not part of the comparison.
bool CStage4_KussakuDlg::SameAsEngine() const {
  int filled = 0;
  for (const Slot& s : m_slots) filled += s.level != NO_VALUE ? 1 : 0;
  if (filled != m_pEngine->GetDanSize(2)) return false;
  int k = 0;
  for (const Slot& s : m_slots) {
    if (s.level == NO_VALUE) continue;
    const CStg4DanInfo* step = m_pEngine->GetDanInfo(k++, 2);
    if (!step || step->Hyoukou != s.level || step->HkCount != s.count ||
        kussaku_rules::FromUIntArray(step->ExcludeHk) != s.excluded)
      return false;
  }
  return true;
}

void CStage4_KussakuDlg::OnOK() {
  if (!m_pEngine) return;
  UpdateData(TRUE);
  kussaku_rules::g_roundIndex = Item<CComboBox>(IDC_ROUND)->GetCurSel();
  m_pEngine->SetTypeKussaku(2, m_nType);
  m_pEngine->SetHikou(2, Item<CZ_Edit>(IDC_H)->GetValue());
  m_pEngine->SetSyanaga(2, Item<CZ_Edit>(IDC_L)->GetValue());
  // With unchanged rows the existing steps stay and the owner is told 2, as for Cancel; the type,
  // H and L are already stored by then.
  if (SameAsEngine()) {
    OnCancel();
    return;
  }
  if (m_pEngine->GetDanSize(2) > 0 &&
      AfxMessageBox("前回の計算結果をクリアします。", MB_OKCANCEL | MB_ICONWARNING) != IDOK)
    return;
  // The preview and the case may show a step about to go.
  m_pEngine->SetSelDanInfoPtr(nullptr, -1);
  m_pEngine->SetDlgDanInfoPtr(nullptr, -1);
  m_pEngine->EmptyDanInfo(2);
  double skipped = NO_VALUE;
  for (const Slot& s : m_slots) {
    if (s.level == NO_VALUE) continue;
    // Each step gets a ground and water line of its own, because the preview deletes its shapes.
    CSpTikei* ground = m_pEngine->CreatePlan(s.level, m_dTop, m_dBottom);
    if (!ground) {
      // Only the last elevation left out is kept for the message.
      skipped = s.level;
      continue;
    }
    auto* step = new CStg4DanInfo;
    step->Hyoukou = s.level;
    step->HkCount = s.count;
    step->ExcludeHk = kussaku_rules::ToUIntArray(s.excluded);
    step->Tikei = ground;
    step->Suii = m_pEngine->CreatePlanSuii(ground);
    m_pEngine->AddDanInfo(2, step);
  }
  if (m_pEngine->GetPreviewDanInfo() == &m_preview) m_pEngine->SetPreviewDanInfo(nullptr);
  if (skipped != NO_VALUE)
    AfxMessageBox(CString("地形が作成できなかった掘削標高") + Format(" %.3fm ", skipped) + "は一覧から除きました。");
  stage::SendModified();
  Close(1);
}

void CStage4_KussakuDlg::OnCancel() {
  if (m_pEngine && m_pEngine->GetPreviewDanInfo() == &m_preview) m_pEngine->SetPreviewDanInfo(nullptr);
  Close(2);
}

// The case gets its shapes back before the owner hears of the closing. SendMessage returns only
// after the owner has handled it, so this is the last thing OnOK and OnCancel do.
void CStage4_KussakuDlg::Close(WPARAM result) {
  GiveBackShapes();
  if (m_pOwner) m_pOwner->SendMessage(UM_CLOSE_KUSSAKU_DLG, result, 0);
}

// ---- 13006 ----

BOOL CStage4_TouPitchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Item<CZ_Edit>(IDC_PITCH)->SetValue(m_dPitch);
  Item<CZ_Edit>(IDC_START)->SetValue(m_dStart);
  CheckRadioButton(IDC_ONE_ROW, IDC_TWO_ROWS, IDC_TWO_ROWS);
  return TRUE;
}

void CStage4_TouPitchDlg::OnOK() {
  // Values are not checked here: with NO_VALUE in either field PitchLevels returns an empty list
  // and the table stays as it is.
  m_dPitch = Item<CZ_Edit>(IDC_PITCH)->GetValue();
  m_dStart = Item<CZ_Edit>(IDC_START)->GetValue();
  m_nRowMode = IsDlgButtonChecked(IDC_ONE_ROW) ? 1 : IsDlgButtonChecked(IDC_TWO_ROWS) ? 2 : -1;
  EndDialog(IDOK);
}

void CStage4_TouPitchDlg::OnEnterKey(CWnd* focus) { cond::EnterMovesOn(*this, focus); }

// ---- 13007 ----

BOOL CStage4_HokyoItiDainyuu2Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CSpreadSheet60& g = *Item<CSpreadSheet60>(IDC_GRID);
  // Without a caption the dialog keeps the texts of its template, as for the member heads.
  if (!m_strCaption.IsEmpty()) {
    SetWindowText(m_strCaption);
    sheet::SetText(g, 1, 0, m_strHeading);
  }
  // Rows are shown only as far as both lists reach; a missing list gives an empty table.
  const int n = m_pReferences && m_pCandidates ? std::min(m_pReferences->GetSize(), m_pCandidates->GetSize()) : 0;
  g.SetMaxRows(n);
  for (int i = 0; i < n; ++i) {
    const long row = i + 1;
    sheet::SetText(g, 1, row, m_pReferences->GetAt(i)->x, 3);
    sheet::SetText(g, 2, row, m_pReferences->GetAt(i)->y, 3);
    sheet::SetText(g, 3, row, m_pCandidates->GetAt(i)->x, 3);
    sheet::SetTextAndColor(g, 4, row, RGB(0, 0, 255), m_pCandidates->GetAt(i)->y, 3);
  }
  CheckRadioButton(IDC_ONE_ROW, IDC_TWO_ROWS, IDC_TWO_ROWS);
  return TRUE;
}

void CStage4_HokyoItiDainyuu2Dlg::OnOK() {
  // Coded as FillLevels expects it, 2 meaning that each elevation is entered twice.
  m_nRowMode = IsDlgButtonChecked(IDC_ONE_ROW) ? 1 : 2;
  EndDialog(IDOK);
}
