// The tension-crack page of the terrain input dialog (page 6003 "亀裂"): the
// active crack of the case (shape kind 6), a straight line from a point of
// the ground at X, running into the ground at an inclination from the
// horizontal for a given length, with its strength. The page writes every
// edit straight into the crack, which recomputes its bottom point; the
// terrain input dialog tells the main window of a changed crack on closing.
#pragma once

#include "input/shapes/base_dlg.h"

class CSpKiretu;

class CInputKiretuDlg : public CBaseDlg {
 public:
  enum { IDD = 6003 };
  enum {
    IDC_X = 6006, IDC_Y = 6007, IDC_ANGLE = 6008, IDC_LENGTH = 6009, IDC_STRENGTH = 6037, IDC_STRENGTH_TEXT = 6038,
    IDC_NONE = 6047, IDC_PICTURE = 6045,
  };
  explicit CInputKiretuDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;

  void UpdateFromCase() override;
  // A point clicked in the view places the crack at its X.
  void SetPointData(CDPoint* point, int row, int nextRow) override;
  void OnEnterKey(CWnd* focus) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  // The text beside "亀裂強度" of a strength code: none for 0-2.
  static CString StrengthText(int code);

 private:
  CSpKiretu* Crack() const;
  // Recomputes the bottom point and refills the page, all but the edit typed into.
  void AfterChange(int typedId = 0);
  void Fill(int skipId);
  void EnableEdits();
  void OnChangeX();
  // The inclination or the length typed.
  void OnChangeValue(int id, double CSpKiretu::*field);
  void OnNone();
  void OnStrength();
};
