// The commentaries that show fixed content: a caption, the picture of the
// rule, a few lines and, for the methods of a maker, the citation of the
// method's own manual under "出典". Each closes with its one button "閉じる".
// CKaisetuFixedDlg draws the pictures its template names; the classes only
// name their template.
#pragma once

#include <vector>

#include "platform/core/dialog.h"

class CKaisetuFixedDlg : public CDialog {
 public:
  enum { IDC_CITATION = 11304, IDC_PICTURE = 11658, IDC_PICTURE2 = 11659, IDC_GRID = 11243, IDC_PARTS_GRID = 5595 };
  BOOL OnInitDialog() override;
  // The pictures of a template, as (control, bitmap) pairs in order.
  struct Shown {
    int control, bitmap;
  };
  static std::vector<Shown> Pictures(UINT templateId);

 protected:
  explicit CKaisetuFixedDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
};

#define TALUSK_KAISETU_FIXED(Class, id)                                   \
  class Class : public CKaisetuFixedDlg {                                 \
   public:                                                                \
    enum { IDD = id };                                                    \
    explicit Class(CWnd* parent = nullptr) : CKaisetuFixedDlg(IDD, parent) {} \
  }

TALUSK_KAISETU_FIXED(CKaisetuAngleEghDlg, 11513);
TALUSK_KAISETU_FIXED(CKaisetuAngleHalDlg, 13027);
TALUSK_KAISETU_FIXED(CKaisetuAngleWoodDlg, 11518);
TALUSK_KAISETU_FIXED(CKaisetuAngleUtnDlg, 11443);
TALUSK_KAISETU_FIXED(CKaisetuHaitiEghDlg, 11512);
TALUSK_KAISETU_FIXED(CKaisetuHaitiEsnDlg, 11473);
TALUSK_KAISETU_FIXED(CKaisetuHaitiGtfDlg, 11457);
TALUSK_KAISETU_FIXED(CKaisetuHaitiHalDlg, 13026);
TALUSK_KAISETU_FIXED(CKaisetuHaitiUtnDlg, 11396);
TALUSK_KAISETU_FIXED(CKaisetuHaitiWoodDlg, 11517);
TALUSK_KAISETU_FIXED(CKaisetuSeracPanelDlg, 11422);
TALUSK_KAISETU_FIXED(CKaisetuKouzouDlg, 11420);
TALUSK_KAISETU_FIXED(CKaisetuNnfLayerDlg, 11401);
TALUSK_KAISETU_FIXED(CKaisetuNnfSlopeDlg, 11400);

#undef TALUSK_KAISETU_FIXED

// The special parts: the table of the parts' extra length and plate.
class CKaisetuPartsDlg : public CKaisetuFixedDlg {
 public:
  enum { IDD = 11526 };
  explicit CKaisetuPartsDlg(CWnd* parent = nullptr) : CKaisetuFixedDlg(IDD, parent) {}
  BOOL OnInitDialog() override;
};

// Opens the fixed commentary of the template modally (false for an id that is none of them).
bool ShowFixedKaisetu(UINT templateId);
