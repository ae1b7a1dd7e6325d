// The arc type dialog (6013 "円弧のタイプ") of the slip-surface page: the
// engineer picks the style of the segment that starts at one point (straight
// or one of five arc forms), builds a whole single-arc slip surface from a
// centre and a radius, or replaces the current tangent arc by a three-point
// arc. DoModal answers 100 + style for a style button, IDC_SINGLE_ARC for a
// single arc that can be built (the caller builds it again with
// CreateSingleArc), IDC_REPLACE_3P after the replacement, or IDCANCEL.
#pragma once

#include "platform/core/dialog.h"

class CShape;
class CSpSuberi;

class CArcTypeDlg : public CDialog {
 public:
  enum { IDD = 6013 };
  enum {
    IDC_STYLE_TAN_END = 6101,     // style 2
    IDC_STYLE_TAN_START = 6102,   // style 3
    IDC_STYLE_FILLET_L = 6103,    // style 4
    IDC_STYLE_FILLET_R = 6104,    // style 5
    IDC_STYLE_3P = 6105,          // style 1
    IDC_STYLE_LINE = 6106,        // style 0
    IDC_X = 6013, IDC_Y = 6020, IDC_R = 6021,
    IDC_SINGLE_ARC = 6011, IDC_REPLACE_3P = 6010,
  };
  // The DoModal answer of a style button.
  static constexpr int kStyleResult = 100;

  explicit CArcTypeDlg(CWnd* parent = nullptr);
  // The slip surface being edited and the planned terrain, both borrowed.
  void SetShapes(CSpSuberi* slip, CShape* terrain) {
    m_pSlip = slip;
    m_pTerrain = terrain;
  }
  // A style outside 0-5 is kept as 5.
  void SetStyle(int style, int point);
  int GetStyle() const { return m_nStyle; }
  // A new slip surface (the caller owns it) from the circle X, Y, R read
  // from the edits and the planned terrain; null when none can be made.
  CSpSuberi* CreateSingleArc() const;
  // The same for a given circle and terrain.
  static CSpSuberi* CreateSingleArc(double x, double y, double r, CShape* terrain);
  // The button of a style and the style of a button (-1 for another id).
  static int StyleButton(int style);
  static int ButtonStyle(int id);

  BOOL OnInitDialog() override;
  void OnEnterKey(CWnd* focus) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void ReadCircle();
  void OnSingleArc();
  void OnReplace3P();

  CSpSuberi* m_pSlip = nullptr;
  CShape* m_pTerrain = nullptr;
  int m_nStyle = 0;
  int m_nPoint = 0;
  double m_x = NO_VALUE, m_y = NO_VALUE, m_r = NO_VALUE;
};
