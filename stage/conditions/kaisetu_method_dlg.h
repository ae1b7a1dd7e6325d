// The commentaries that fill themselves at run time: the driving angle
// (dialog 11402) and the arrangement (11345) of the construction method, the
// slip-inclination rules of the non-frame method (11434) and the allowable
// tensile stress (11136). Each shows a picture and text and closes; none
// returns anything.
#pragma once

#include "platform/core/dialog.h"

class CKaisetuAngleDlg : public CDialog {
 public:
  enum { IDD = 11402, IDC_PICTURE = 11658, IDC_TEXT1 = 11794, IDC_TEXT2 = 11795, IDC_TEXT3 = 11796 };
  explicit CKaisetuAngleDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void SetKohoType(int type) { m_nKohoType = type; }
  BOOL OnInitDialog() override;
  // "HDネット工法" (1), "SERAC工法" (3), "プレストネット工法" (7), else "補強材".
  static CString MethodName(int type);
  // The picture of the method (0: none).
  static int Bitmap(int type);

  int m_nKohoType = -1;
};

class CKaisetuHaitiDlg : public CDialog {
 public:
  enum { IDD = 11345, IDC_PICTURE = 11658, IDC_TEXT1 = 11794, IDC_TEXT2 = 11795 };
  explicit CKaisetuHaitiDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void SetKohoType(int type) { m_nKohoType = type; }
  BOOL OnInitDialog() override;
  static CString MethodName(int type);
  static int Bitmap(int type);

  int m_nKohoType = -1;
};

class CKaisetuNnfSlopeCalcDlg : public CDialog {
 public:
  enum { IDD = 11434, IDC_SHARE = 11875, IDC_ANGLE = 11876, IDC_STEEP1 = 11877, IDC_STEEP2 = 11878 };
  explicit CKaisetuNnfSlopeCalcDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void SetValues(double share, double steepShare, double angle) {
    m_dShare = share;
    m_dSteepShare = steepShare;
    m_dAngle = angle;
  }
  BOOL OnInitDialog() override;

  double m_dShare = 50;       // least share of the effective slip length (%)
  double m_dSteepShare = 50;  // least share of the segments steeper than β (%)
  double m_dAngle = 10;       // angle limit of an effective segment (°)
};

class CKaisetuTensileDlg : public CDialog {
 public:
  enum { IDD = 11136, IDC_SOURCE = 11766, IDC_CITATION = 11304, IDC_PICTURE = 11771 };
  explicit CKaisetuTensileDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  const CString& GetCitation() const { return m_strCitation; }

 private:
  void ApplySource();
  CString m_strCitation;
  int m_nSource = 0;
};
