// Owner-drawn colour buttons of the dialogs: the push button with a coloured
// face and graded border, the five-stop colour scale of the contour
// settings and the small colour-pick buttons attached to its stops.
#pragma once

#include "platform/core/controls.h"

class CDC;

// Draws |rings| rings of 1-pixel lines inside rc, from the outside inward:
// raised (light above and left) for rings > 0, sunken for rings < 0.
void DrawGradedBorder(CDC* dc, CRect rc, int rings);

class CColorTextButton : public CButton {
 public:
  // Takes over the dialog's control id with the colours and rings; FALSE
  // (and nothing stored) when the dialog has no such control.
  BOOL SubclassDlgItem(UINT id, CWnd* parent, COLORREF face, COLORREF text, COLORREF disabledText, int rings);
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  bool IsOwnerDrawn() const override { return true; }
  COLORREF GetFaceColor() const { return face_; }
  COLORREF GetTextColor() const { return text_; }
  COLORREF GetDisabledTextColor() const { return disabled_; }
  int GetRings() const { return rings_; }

 private:
  COLORREF text_ = RGB(0, 0, 0);
  COLORREF face_ = RGB(192, 192, 192);
  COLORREF disabled_ = RGB(128, 128, 128);
  int rings_ = 0;
};

class CSmoothColorBox;

class CColorButton : public CButton {
 public:
  CColorButton();
  COLORREF GetColor() const { return color_; }
  void SetColor(COLORREF c) {
    color_ = c;
    Invalidate();
  }
  void SetSmoothColorBox(CSmoothColorBox* box) { box_ = box; }
  CSmoothColorBox* GetSmoothColorBox() const { return box_; }
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  bool IsOwnerDrawn() const override { return true; }
  // The click: the colour choice with this colour; on OK the box takes it.
  void OnClicked();
  bool OnReflect(UINT code) override {
    if (code != BN_CLICKED) return false;
    OnClicked();
    return true;
  }

 private:
  COLORREF color_ = RGB(255, 255, 255);
  CSmoothColorBox* box_ = nullptr;
};

class CSmoothColorBox : public CButton {
 public:
  CSmoothColorBox();
  void AttachSelectButton(int index, CColorButton* button);
  void SetColor(int index, COLORREF c);
  COLORREF GetColor(int index) const;
  void SetColorByAttachedButton();
  void ColorAverages();
  void Paint(const CRect& rc, CDC* dc);
  void DrawItem(LPDRAWITEMSTRUCT dis) override { Paint(dis->rcItem, dis->pDC); }
  bool IsOwnerDrawn() const override { return true; }

 private:
  COLORREF colors_[5];
  CColorButton* buttons_[5] = {};
};
