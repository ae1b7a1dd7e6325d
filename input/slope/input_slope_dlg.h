// The slope input by gradients "勾配入力" (dialog 159): builds a ground line
// from a start point by slope faces (height and gradient 1:n) and berms
// (width and cross fall in percent). The points go to the main window as the
// terrain input dialog's own point messages, so they are appended to the
// shape being edited there; a step that reaches the original ground offers
// the crossing instead. The main frame makes it once and keeps it; it lives
// hidden while the terrain input dialog is closed. When the data of its case
// is about to go it lets go of it and empties its start, until it is given
// the active case again.
#pragma once

#include "core/geometry/dpoint.h"
#include "input/dialogs/kept_case.h"
#include "platform/core/my_dialog.h"

class CCase;

class CInputSlopeDlg : public CMyDialog {
 public:
  enum { IDD = 159 };
  enum {
    IDC_START_X = 1313, IDC_START_Y = 1314, IDC_GRADIENT = 1293, IDC_HEIGHT = 1294, IDC_BERM_WIDTH = 1295,
    IDC_BERM_FALL = 1296, IDC_SLOPE = 1025, IDC_BERM = 1026, IDC_BACK = 1241, IDC_CLOSE = 2, IDC_PICTURE = 6048,
  };

  explicit CInputSlopeDlg(CWnd* parent = nullptr);
  ~CInputSlopeDlg() override;
  BOOL Create(CWnd* parent = nullptr);

  void SetCase(CCase* pCase) { m_pCase = pCase; }
  CCase* GetCase() const { return m_pCase; }
  // Offers the base point of the case in the start edits, or empties them for typing.
  void SetBasePoint();
  // The last point before the current point id of the ground line being
  // edited; (NO_VALUE, NO_VALUE) when there is none.
  CDPoint GetBasePoint() const;
  // The point of the start edits (NO_VALUE for an empty edit).
  CDPoint GetEditBasePoint() const;
  // Appends `to` (with the crossing offered when `from` is given): 1 when
  // the segment reaches the original ground, else 0.
  int AddPoint(const CDPoint* from, const CDPoint* to);
  // The crossing of the segment with the original ground nearest to `from`: 1 when there is one.
  int GetCrossPoint(const CDPoint* from, const CDPoint* to, CDPoint* out) const;
  // Whether the typed start point must be appended before the next step.
  bool IsNewStart() const { return m_bNewStart != 0; }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

  void OnPastesideButton();
  void OnSmallstepButton();
  void OnBack();

 private:
  double Value(int id) const;
  void AppendStep(const CDPoint& end);
  // The start edits show base, not to be typed over; empty and open for
  // typing when it is no point.
  void ShowStart(const CDPoint& base);
  CKeptCase m_pCase;
  unsigned char m_bNewStart = 0;
  // Made from its own template only: the base's form with a template id is not for callers.
  using CMyDialog::Create;
};
