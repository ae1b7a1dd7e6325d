// A small table dialog for the grid's tests: point coordinates as number
// cells (three decimals, -1000 to 1000 m), a segment-style button, a strength
// combo, a use check box and a remark of 40 characters, under two heading
// rows whose first joins the two coordinates. Every grid event is logged.
#pragma once

#include <string>
#include <vector>

#include "platform/core/dialog.h"
#include "platform/core/format.h"
#include "platform/core/grid.h"

namespace testgrid {

enum { IDD_GRID = 90401, IDC_GRID = 11899 };
// Values follow the order of kPointGrid.columns, counted from 1, as column 0 holds the "No."
// heading. A column put in or moved there must be put in or moved here too.
enum { COL_X = 1, COL_Y, COL_STYLE, COL_STRENGTH, COL_USE, COL_NOTE };

// The second column has an empty heading because the first span, two columns wide and one row
// high, lays "座標 (m)" over both coordinates. The other spans are one column wide and join both
// heading rows.
inline const GridDesign kPointGrid = {
    .rows = 20,
    .columns =
        {
            {.heading = "座標 (m)", .width = 9, .type = GRID_TYPE_NUMBER, .decimals = 3, .min = -1000.0, .max = 1000.0},
            {.heading = "", .width = 9, .type = GRID_TYPE_NUMBER, .decimals = 3, .min = -1000.0, .max = 1000.0},
            {.heading = "形状", .width = 6, .type = GRID_TYPE_BUTTON},
            {.heading = "強度", .width = 10, .type = GRID_TYPE_COMBO, .comboItems = "土層\tＣφ指定\tC=0"},
            {.heading = "使用", .width = 4, .type = GRID_TYPE_CHECK},
            {.heading = "備考", .width = 16, .type = GRID_TYPE_EDIT, .maxLen = 40},
        },
    .headerRows = 2,
    .texts = {{COL_X, -999, "X座標"}, {COL_Y, -999, "Y座標"}, {0, 0, "No."}},
    .spans = {{COL_X, GRID_HEADER, 2, 1}, {COL_STYLE, GRID_HEADER, 1, 2}, {COL_STRENGTH, GRID_HEADER, 1, 2},
              {COL_USE, GRID_HEADER, 1, 2}, {COL_NOTE, GRID_HEADER, 1, 2}, {0, GRID_HEADER, 1, 2}},
};

inline const DialogTemplate kGridDlg = {
    IDD_GRID, "座標の入力", 300, 200,
    {
        {CtlKind::Grid, IDC_GRID, "", 6, 6, 288, 160, WS_TABSTOP, {}, &kPointGrid},
        {CtlKind::DefPushButton, 1, "OK", 184, 176, 50, 15, WS_TABSTOP},
        {CtlKind::PushButton, 2, "ｷｬﾝｾﾙ", 240, 176, 50, 15, WS_TABSTOP},
    }};
// GridDlg hands its base class only IDD_GRID, so the template has to be registered under that id
// before a dialog is built. Keep this below kGridDlg, which it reads while being initialized.
inline const plat::DialogTemplateRegistrar kGridRegistered(kGridDlg);

class GridDlg : public CDialog {
 public:
  GridDlg() : CDialog(IDD_GRID) {}
  // Entries in the order the events fired, such as "Click(1,2)", column before row. Nothing here
  // empties it.
  std::vector<std::string> log;
  // Rows past this one may not be entered (0: any).
  long lastRow = 0;
  CSpreadSheet60 grid;

  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, grid); }
  BOOL OnInitDialog() override {
    // The base class comes first: its data exchange binds grid to the control. Events fired during
    // that step are not logged, as no handler is set yet.
    CDialog::OnInitDialog();
    GridEvents& e = grid.Events();
    e.click = [this](long c, long r) { Log("Click", c, r); };
    e.dblClick = [this](long c, long r) { Log("DblClick", c, r); };
    e.change = [this](long c, long r) { Log("Change", c, r); };
    e.buttonClicked = [this](long c, long r, short s) { Log("ButtonClicked", c, r, s); };
    e.leaveCell = [this](long c, long r, long nc, long nr, BOOL* cancel) {
      Log("LeaveCell", c, r, nc, nr);
      // The move is logged before it is judged, so a refused one leaves its entry too. With
      // lastRow 5, going from row 5 to 6 logs "LeaveCell(1,5,1,6)" and is cancelled.
      if (lastRow > 0 && nr > lastRow) *cancel = TRUE;
    };
    e.leaveRow = [this](long r, long nr, BOOL*) { Log("LeaveRow", r, nr); };
    e.keyDown = [this](short* key, short shift) { Log("KeyDown", *key, shift); };
    e.editMode = [this](long c, long r, short mode, BOOL changed) { Log("EditMode", c, r, mode, changed); };
    e.comboSelChange = [this](long c, long r) { Log("ComboSelChange", c, r); };
    e.blockSelected = [this](long c, long r, long c2, long r2) { Log("BlockSelected", c, r, c2, r2); };
    e.editError = [this](long c, long r, short err) { Log("EditError", c, r, err); };
    return TRUE;
  }

 private:
  template <class... A>
  void Log(const char* name, A... a) {
    std::string s = name;
    // Brings long, short and BOOL arguments to one type; at least one argument is needed, since an
    // array cannot be empty.
    const long v[] = {static_cast<long>(a)...};
    for (size_t i = 0; i < sizeof...(A); ++i) s += (i ? "," : "(") + std::to_string(v[i]);
    log.push_back(s + ")");
  }
};
}  // namespace testgrid
