// The excavation steps of the manual mode (dialog 13004 "掘削標高の設定"):
// up to 100 rows, each an excavation elevation with the members installed at
// that step, typed, made at an equal pitch (13006), from the member heads or
// the lower ends of the facing works (13007), inserted by clicks in the view,
// and marked per member. The selected row's ground, water line and members
// are drawn through the engine's preview step. OK turns the rows into the
// engine's manual steps; OK and Cancel tell the owner with
// UM_CLOSE_KUSSAKU_DLG (wParam 1 OK, 2 Cancel).
#pragma once

#include <vector>

#include "core/geometry/shape.h"
#include "core/stages/stg4_dan_info.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "stage/dialogs/resize_ctrl.h"

class CCase;
class CHokyoPattern;
class CStg4Engine;

class CStage4_KussakuDlg : public CDialog {
 public:
  enum { IDD = 13004 };
  enum : UINT { UM_CLOSE_KUSSAKU_DLG = 1162 };
  enum {
    IDC_TWO_ROWS = 12052, IDC_ONE_ROW = 12051, IDC_CARRY = 4289, IDC_SINGLE = 4290, IDC_BY_HEIGHT = 11858,
    IDC_BY_LENGTH = 11859, IDC_H = 11282, IDC_L = 11283, IDC_ROUND = 12043, IDC_PITCH = 11269, IDC_HEADS = 11270,
    IDC_FACING = 11271, IDC_CLEAR = 11273, IDC_INSERT = 11265, IDC_DELETE = 11266, IDC_ALL_ON = 11279,
    IDC_ALL_OFF = 12046, IDC_GRID = 11566, IDC_NOTE = 12042,
  };
  enum { COL_STAGE = 1, COL_LEVEL = 2, COL_DIFF = 3, COL_SPARE = 4, COL_ALL = 5, COL_MEMBER = 6 };
  static constexpr int kSlots = 100;

  // One row: an elevation (NO_VALUE for an empty row), the members 0 .. count
  // - 1 counted from the top, less the excluded ones.
  struct Slot {
    double level = NO_VALUE;
    int count = 0;
    std::vector<unsigned> excluded;
  };

  explicit CStage4_KussakuDlg(CWnd* parent = nullptr);
  ~CStage4_KussakuDlg() override;
  // The case, its stage-4 engine, its stage-2 arrangement (may be null) and
  // the planned ground the elevations are derived on; the engine's preview
  // step points at this window's preview from now on.
  void SetDataPtr(CCase* c, CStg4Engine* engine, CHokyoPattern* pattern, CShape* ground);
  void SetOwner(CWnd* owner) { m_pOwner = owner; }
  // A click in the view inserts rows at the elevation it gives.
  void OnViewLButtonDown(CDPoint point);
  // The case's data is about to go: the engine forgets the preview, the
  // case gets its shapes back, and the window keeps nothing of the case.
  void LetGoOfCase();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

  const Slot& GetSlot(int i) const { return m_slots[i]; }
  double GetTop() const { return m_dTop; }
  double GetBottom() const { return m_dBottom; }
  // The rounding step chosen for the program run (NO_VALUE: none).
  static double RoundStep();

 private:
  bool Marked(const Slot& s, int member) const;
  // The last marked member (1-based) among the first limit members, 0 if none.
  int LastMarked(const Slot& s, int limit) const;
  int Above(double level) const;
  void Load();
  void RefreshGrid();
  void SelectRow(int index, bool rebuild);
  void SelectActiveRow(bool rebuild);
  void OnChange(long col, long row);
  void OnClick(long col, long row);
  void ApplyCount(int slot, int k, bool columnAll, const std::vector<bool>& toggled);
  // The rows of the selected block (the active row without one): the first,
  // their number and the block's first column; false outside the table.
  bool SelectedRows(long* first, int* count, long* col);
  void AfterRowEdit(long row, long col);
  void OnInsert();
  void OnDelete();
  // Moves the slots from first on down by n; refused (with a message) when
  // a row with an elevation would fall off the end.
  bool MakeRoom(int first, int n);
  void OnPitch();
  void OnFromPoints(bool facing);
  void OnClearAll();
  void OnAllOn();
  void OnAllOff();
  // Reads the type, H and L and writes them into the engine at once.
  void StoreDerivation(double* h = nullptr, double* l = nullptr);
  double Derive(CDPoint reference, int member) const;
  void OnTypeChange();
  void FillLevels(const std::vector<double>& levels, int rowMode);
  bool SameAsEngine() const;
  void ClearPreview();
  // The case gets its saved planned ground and water line back where it
  // shows the preview's.
  void GiveBackShapes();
  void Close(WPARAM result);

  CCase* m_pCase = nullptr;
  CStg4Engine* m_pEngine = nullptr;
  CHokyoPattern* m_pPattern = nullptr;
  CShape* m_pGround = nullptr;
  CWnd* m_pOwner = nullptr;
  Slot m_slots[kSlots];
  double m_dTop = NO_VALUE;
  double m_dBottom = NO_VALUE;
  int m_nRowMode = 0;
  int m_nPlacement = 0;
  int m_nType = 0;
  CShape m_heads;
  CShape m_facing;
  CStg4DanInfo m_preview;
  CSpreadSheet60 m_grid;
  CResizeManage m_resize;
};

// "等ピッチで代入" (13006): a start elevation, a pitch and one or two rows per
// elevation.
class CStage4_TouPitchDlg : public CDialog {
 public:
  enum { IDD = 13006 };
  enum { IDC_START = 12045, IDC_PITCH = 11371, IDC_TWO_ROWS = 12052, IDC_ONE_ROW = 12051 };
  explicit CStage4_TouPitchDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  double m_dStart = NO_VALUE;
  double m_dPitch = NO_VALUE;
  int m_nRowMode = -1;  // 1 one row, 2 two rows
};

// "補強材位置で代入" (13007): the reference points and the elevations they
// give, shown only; one or two rows per elevation.
class CStage4_HokyoItiDainyuu2Dlg : public CDialog {
 public:
  enum { IDD = 13007 };
  enum { IDC_GRID = 11566, IDC_TWO_ROWS = 12052, IDC_ONE_ROW = 12051 };
  explicit CStage4_HokyoItiDainyuu2Dlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void SetPoints(CShape* references, CShape* candidates) {
    m_pReferences = references;
    m_pCandidates = candidates;
  }
  void SetCaption(const CString& caption, const CString& heading) {
    m_strCaption = caption;
    m_strHeading = heading;
  }
  BOOL OnInitDialog() override;
  void OnOK() override;
  int m_nRowMode = 0;

 private:
  CShape* m_pReferences = nullptr;
  CShape* m_pCandidates = nullptr;
  CString m_strCaption;
  CString m_strHeading;
};

// Excavation elevations at an equal pitch from start down to the bottom of
// the cut, each once (rowMode 1) or twice (2), at most 100 entries, the last
// being the bottom.
std::vector<double> PitchLevels(double start, double pitch, double bottom, int rowMode);
