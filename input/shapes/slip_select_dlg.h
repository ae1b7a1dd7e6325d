// The single-arc slip selection (dialog 6058 "すべり面の選択"): the lower half
// of a circle cut against the ground line may fall into several pieces; the
// dialog lists them (start, end, length), shows the piece of the cursor row
// in the view and hands back the chosen one. One piece is taken at once
// without showing the list; none is told and cancels.
#pragma once

#include <memory>

#include "input/dialogs/kept_case.h"
#include "platform/core/dialog.h"

class CCase;
class CShape;
class CShapeArray;
class CSpSuberi;
class CSpSuberiWork;

class CSuberiSelectDlg : public CDialog {
 public:
  enum { IDD = 6058 };
  enum { IDC_GRID = 6096 };

  explicit CSuberiSelectDlg(CWnd* parent = nullptr);
  ~CSuberiSelectDlg() override;
  void SetCase(CCase* pCase) { m_pCase = pCase; }
  // The slip surface that gives the circle (its stored centre and radius)
  // and the ground line to cut against (the planned ground), both borrowed.
  void SetShapes(CSpSuberi* circle, CShape* ground) {
    m_pCircle = circle;
    m_pGround = ground;
  }
  // After OK: the chosen piece, owned by the dialog (null before).
  CSpSuberiWork* GetSelected() const { return m_pSelected; }
  // How many pieces the cut gave.
  int GetPieceCount() const;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void Preview(int index);
  // The view of c no longer draws a piece of this dialog.
  void ForgetPreview(CCase* c) const;

  CKeptCase m_pCase;
  CSpSuberi* m_pCircle = nullptr;
  CShape* m_pGround = nullptr;
  std::unique_ptr<CShapeArray> m_pieces;
  CSpSuberiWork* m_pSelected = nullptr;
};
