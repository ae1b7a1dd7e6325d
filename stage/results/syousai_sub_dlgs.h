// The three small dialogs of the member adjustment table: the insertion of
// new member rows (11103 "補強材の挿入"), the spec change of a range of rows
// (11214 "補強材の規格変更") and the special head part of a range of rows
// (11507 "特殊部品の変更").
#pragma once

#include <vector>

#include "core/geometry/dpoint.h"
#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CCase;
class CHokyoPattern;
class CKikaku;
class CPartsPeculiar;
class CStg2Engine;
class KikakuPac;
class PartsPac;

// One new member row: head, horizontal spacing, total length and driving
// angle (NO_VALUE: perpendicular to the slope, worked out per row).
struct sInsertRow {
  CDPoint head;
  double SH;
  double L;
  double alpha;
};

class CStage2_SounyuuDlg : public CDialog {
 public:
  enum { IDD = 11103 };
  enum {
    IDC_BY_POINT = 11474,
    IDC_BY_PITCH = 11475,
    IDC_X = 11303,
    IDC_Y = 11304,
    IDC_SH = 11309,
    IDC_L = 11306,
    IDC_ALPHA = 11307,
    IDC_PERPENDICULAR = 11478,
    IDC_AREA = 11476,
    IDC_ENDS = 11479,
    IDC_SLOPE_LENGTH = 11443,
    IDC_ROWS = 11464,
    IDC_FROM_TOP = 11477,
    IDC_FROM_TOE = 11460,
    IDC_OFFSET = 11308,
    IDC_SV = 11310,
    IDC_COUNT = 11372,
    IDC_PICTURE = 11504,
  };
  explicit CStage2_SounyuuDlg(CWnd* parent = nullptr);
  void SetDataPtr(CCase* c, CHokyoPattern* p, std::vector<sInsertRow>* out);
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  // "*" of the numeric pad in the head's X (Y) edit puts the X (Y) of the
  // ground line at the other co-ordinate.
  bool OnControlKey(CWnd* focus, UINT vk) override;

 private:
  void ApplyArea();
  void ApplyMethod();
  void ApplyStart();
  bool ReadDirect();
  bool ReadPitch();
  void OnDestroyDlg();

  CCase* m_pCase = nullptr;
  CHokyoPattern* m_pPattern = nullptr;
  std::vector<sInsertRow>* m_pOut = nullptr;
  CSpreadSheet60 m_ends;
  CSpreadSheet60 m_rows;
};

class CStage2_KikakuHenkouDlg : public CDialog {
 public:
  enum { IDD = 11214, IDC_FROM = 11506, IDC_TO = 11279, IDC_GRID = 11505 };
  explicit CStage2_KikakuHenkouDlg(CWnd* parent = nullptr);
  void SetDataPtr(CKikaku* kikaku, CHokyoPattern* p, int row, double sakkou);
  int GetFromRow() const { return m_nFrom; }
  int GetToRow() const { return m_nTo; }
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CKikaku* m_pKikaku = nullptr;
  CHokyoPattern* m_pPattern = nullptr;
  int m_nRow = 0;
  double m_dSakkou;
  int m_nFrom = -1, m_nTo = -1;
  int m_nSelRow = 1;
  int m_nBlockRow = -1;
  CSpreadSheet60 m_grid;
};

class CStage2_PartsHenkouDlg : public CDialog {
 public:
  enum { IDD = 11507, IDC_FROM = 11506, IDC_TO = 11279, IDC_GRID = 11507 };
  explicit CStage2_PartsHenkouDlg(CWnd* parent = nullptr);
  void SetDataPtr(CStg2Engine* e, CKikaku* kikaku, CPartsPeculiar* parts, CHokyoPattern* p, int row, double sakkou);
  BOOL OnInitDialog() override;
  void OnOK() override;
  void SetCasePtr(CCase* c) { m_pCase = c; }

 private:
  CStg2Engine* m_pEngine = nullptr;
  CPartsPeculiar* m_pParts = nullptr;
  CHokyoPattern* m_pPattern = nullptr;
  CCase* m_pCase = nullptr;
  int m_nRow = 0;
  CSpreadSheet60 m_grid;
};

namespace results {
// A new parts record of part kind `kind` of the catalogue sized for the
// spec (the first size of the spec's steel type whose diameter is at least
// the spec's), null when the catalogue has no such kind or size.
PartsPac* FitPart(CPartsPeculiar* parts, int kind, const KikakuPac* spec);
// Both range combos list "No.%d" for every row and show the row.
void FillRowCombos(CDialog& dlg, int fromId, int toId, int rows, int row);
// The range chosen in the two combos, in order.
void ReadRowRange(CDialog& dlg, int fromId, int toId, int* from, int* to);
}  // namespace results
