// The fixed tables the "解説" buttons of the secondary-product pages open:
// the cost breakdowns of the cost columns (1180, 1234, 1305, 1239, 1466,
// 1240, 1364 with 1366, 1419, 1470, 1348 with 1352) and the product
// description of the green panel (1262). One class shows them all from one
// table of dialogs: caption, read-only grids with their headings and rows,
// texts, pictures and the button that opens a further breakdown.
#pragma once

#include "facing/dialogs/han_explain_base.h"

class CHanNijiSheetDlg : public CHanExplainDlg {
 public:
  // Grids and buttons of the tables.
  enum {
    IDC_GRID_A = 5308, IDC_GRID_B = 5309, IDC_GRID_C = 5310,
    IDC_GTF_PLATE = 5555, IDC_GTF_ANCHOR = 5556, IDC_GTF_FRAME = 5557,
    IDC_GEOGRID = 5558, IDC_ANCHOR2 = 5559, IDC_LL_GRID = 5515,
    IDC_HALU_STANDARD = 5625, IDC_HALU_HALF = 5626, IDC_HALU_MARKING = 5627, IDC_HALU_JIG = 5628,
    IDC_GTF_DETAIL = 5554, IDC_LL_EXAMPLE = 5512,
    IDC_FIRST_LINE = 6150, IDC_PICTURE = 6170,  // the text lines from the top, the picture
  };
  // Whether the table holds a dialog of that id.
  static bool Has(UINT id);
  explicit CHanNijiSheetDlg(UINT id, CWnd* parent = nullptr);
  // Writes the headings the dialog sets as it opens.
  BOOL OnInitDialog() override;

 private:
  void OnOpen(int button);
};
