// The base of the facing explanation dialogs: static texts and pictures,
// closed with "閉じる", returning nothing. The pictures are drawn with the
// stand-in, titled by the table the dialog hands in.
#pragma once

#include <map>

#include "platform/core/dialog.h"

class CHanExplainDlg : public CDialog {
 public:
  // Picture frame id -> title of its picture.
  CHanExplainDlg(UINT templateId, CWnd* parent, std::map<int, CString> pictures = {})
      : CDialog(templateId, parent), pictures_(std::move(pictures)) {}
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 protected:
  void SetPictureTitle(int id, const CString& title) { pictures_[id] = title; }

 private:
  std::map<int, CString> pictures_;
};
