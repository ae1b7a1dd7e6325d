// What the frame pages of the facing-conditions dialog share: the working
// conditions they edit (borrowed), the frame part of them, Enter that moves
// the focus on, and the picture frames drawn with the stand-in.
#pragma once

#include "facing/check/han_jouken.h"
#include "facing/check/han_jouken_frm.h"
#include "platform/core/dialog.h"

class CHanFramePage : public CDialog {
 public:
  explicit CHanFramePage(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  void OnEnterKey(CWnd* focus) override;

 protected:
  CHanJoukenFrm* Frm() const { return m_pJouken ? m_pJouken->GetJoukenFrm() : nullptr; }
  // Enables or greys each control of the list.
  void EnableIds(std::initializer_list<int> ids, bool enable);
  void ShowIds(std::initializer_list<int> ids, bool show);
  // Draws the picture into its frame as the stand-in, titled by the picture's id.
  void DrawFigure(LPDRAWITEMSTRUCT dis, int bitmapId, const CString& title);

  CHanJouken* m_pJouken = nullptr;
};
