// The commentaries of the stability conditions: the stability formula
// (dialog 11048), straight-line slip modes (13021) and straight-line slip
// surfaces (13024). Each shows a picture and text and closes.
#pragma once

#include "platform/core/dialog.h"

class CKaisetuAnteiSikiDlg : public CDialog {
 public:
  enum { IDD = 11048 };
  enum { IDC_PICTURE = 11140, IDC_GROUP = 11759, IDC_SOURCE = 11760, IDC_TEXT = 11761, IDC_CLOSE = 11117 };
  explicit CKaisetuAnteiSikiDlg(CWnd* parent = nullptr);
  void SetKohoType(int type) { m_nKohoType = type; }
  BOOL OnInitDialog() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  int m_nKohoType = -1;
  CString m_strSource, m_strText;
};

// A commentary of one picture and a close button.
class CKaisetuPictureDlg : public CDialog {
 public:
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 protected:
  CKaisetuPictureDlg(UINT templateId, int pictureId, int bitmapId, CWnd* parent)
      : CDialog(templateId, parent), m_nPictureId(pictureId), m_nBitmapId(bitmapId) {}

 private:
  int m_nPictureId, m_nBitmapId;
};

class CKaisetuLineModeDlg : public CKaisetuPictureDlg {
 public:
  enum { IDD = 13021, IDC_PICTURE = 13022 };
  explicit CKaisetuLineModeDlg(CWnd* parent = nullptr) : CKaisetuPictureDlg(IDD, IDC_PICTURE, 13022, parent) {}
};

class CKaisetuLineDlg : public CKaisetuPictureDlg {
 public:
  enum { IDD = 13024, IDC_PICTURE = 13023 };
  explicit CKaisetuLineDlg(CWnd* parent = nullptr) : CKaisetuPictureDlg(IDD, IDC_PICTURE, 13023, parent) {}
};
