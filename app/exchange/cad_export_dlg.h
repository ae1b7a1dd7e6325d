// The CAD export dialog (272, "CADへ書出し"): the standard cross-section of
// one case as a live preview in the CAD drawing control, its title, paper,
// scale, datum level, soil-table side and layers, and the DXF file written
// from it. The redraw and its layer drawers are in cad_section_draw.cpp
// (section layers), cad_member_draw.cpp (members, facing, search,
// scaffolding), cad_slice_draw.cpp (slices) and cad_sheet_draw.cpp (sheet
// annotations).
#pragma once

#include "core/case/show_info.h"
#include "platform/core/cad_drawing.h"
#include "input/dialogs/kept_case.h"
#include "platform/core/dialog.h"
#include "stage/dialogs/resize_ctrl.h"

class CCase;
class CShape;
class CSliceList;
class CSpSuberi;
class CTaluskApp;

class CDv5ExportDlg : public CDialog {
 public:
  enum {
    IDD = 272, IDC_PAPER = 1007, IDC_SCALE = 1008, IDC_TITLE = 1037, IDC_LAYER_GRID = 1044, IDC_OUTPUT = 1045,
    IDC_AUTO_DL = 1047, IDC_DL = 1048, IDC_ALL_ON = 1058, IDC_ALL_OFF = 1059, IDC_RESET_LAYERS = 1060,
    IDC_SOIL_LEFT = 1063, IDC_SOIL_RIGHT = 1064, IDC_CAD = 1068
  };
  static constexpr int kLayers = 23;
  // The layers of the drawing: CAD name, the grid's display name, default, property.
  struct LayerRow {
    const char* cadName;
    const char* displayName;
    int defaultOn;
    short property;
  };
  static const LayerRow kLayerTable[kLayers];
  static constexpr int kScales[7] = {1000, 500, 200, 100, 50, 20, 10};

  explicit CDv5ExportDlg(CWnd* parent = nullptr);
  // The case it draws, kept until the case's data goes (the window then ends as cancelled).
  void SetCase(CCase* c) { m_pCase = c; }
  void SetStage(int stage) { m_nStage = stage; }
  void SetShowInfo(const SHOWINFO& info) { m_showInfo = info; }
  const CZ_Dv5Gen6& Drawing() const { return m_cad; }
  int GetLayerFlag(int i) const { return m_layers[i]; }
  const SHOWINFO& GetShowInfo() const { return m_showInfo; }
  int GetStage() const { return m_nStage; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCancel() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  void OnEnterKey(CWnd* focus) override;

  // The lowest planned-terrain point rounded down to a multiple of 10; 0.0
  // without planned terrain.
  double CalcAutoDL();

 private:
  void OnSelchangePaper();
  void OnSelchangeScale();
  void OnCheckAutoDL();
  void OnChangeDL();
  void OnSetLayers(int mode);  // 1 all on, 0 all off, -1 defaults
  void OnLayerGridButtonClicked(long col, long row, short state);
  void OnOutput();
  void WriteLayerGrid();
  void ReadLayerGrid();
  void EnableDLEdit();
  void InitComboBoxes();
  void InitResize();
  void Redraw(bool fit);
  // A two-point line and a polyline through a shape's points.
  void CadLine(double x1, double y1, double x2, double y2);
  void CadPolyline(CShape* s);

  // ---- The redraw (cad_section_draw.cpp) ----
  void DrawSection(bool fit);
  void DrawTikei(int layer, int kind);
  void DrawTisoPolygon();
  void DrawSuberiLayer();
  void DrawSuberi(CSpSuberi* slip, bool registered);
  void DrawSuii();
  void DrawKaju();
  void DrawKiretu();
  void DrawCartoon();
  // ---- Members, facing, search and scaffolding (cad_member_draw.cpp) ----
  void DrawHokyozai();
  void DrawHokyozaiText();
  void DrawNorimen();
  void DrawNorimenText();
  void DrawArcArea();
  void DrawAsiba();
  // ---- Slices (cad_slice_draw.cpp) ----
  CSpSuberi* SliceSuberi(bool& owned);
  // The slices of the stage's slip surface, the layer selected; false without one.
  bool MakeSliceList(CSliceList& list, short layer);
  void DrawSlice();
  void DrawSliceInfo();
  // ---- Sheet annotations (cad_sheet_draw.cpp) ----
  void DrawTitle();
  void DrawResultList();
  void DrawDositu();
  void DrawDLLine();
  void DrawGreid();
  void DrawPaper();
  // The sheet geometry of the current paper and scale.
  struct Sheet {
    double L, R, T, B, cx, cy, hw, hh, top, f;
  };
  Sheet GetSheet() const;
  double TextFactor() const { return 100.0 / kScales[m_nScale]; }
  bool Stage4DlgShown();

  CKeptCase m_pCase;
  int m_nPaper = 1;
  int m_nScale = 3;
  int m_nStage = 0;
  short m_lineStyles[7] = {};
  int m_bGridUpdating = 0;
  int m_layers[kLayers] = {};
  SHOWINFO m_showInfo;
  CString m_strTitle;
  int m_bAutoDL = 1;
  int m_nSoilSide = 0;
  CResizeManage m_resize;
  bool m_bResizeReady = false;
  CZ_Dv5Gen6 m_cad;
};

// The label of a facing range's result on the facing-label layer: the name
// part, the size part and the leader's length, by the kind of the result.
class CHanResult;
struct CadFacingLabel {
  CString name, size;
  double length = 8;
};
CadFacingLabel CadFacingLabelOf(const CHanResult& r);

// The application's command 32789 and UM_CAD_EXPORT: the dialog on the
// active case, the current stage and the view's slice-information flags.
void ShowDv5ExportDlg(CCase* c, int stage, const SHOWINFO& info);
