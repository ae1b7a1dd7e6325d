// The warning before an arrangement with a member longer than 7 m is adopted
// (dialog 11495 "削孔長について"): "はい" goes on, "いいえ" stops; the guide
// button shows the drilling lengths of the machines.
#pragma once

#include "platform/core/dialog.h"

class CCase;
class CHokyoPattern;
class CStg2Engine;

class CSakkoutyouCheckDlg : public CDialog {
 public:
  enum { IDD = 11495, IDC_GUIDE = 11994 };
  explicit CSakkoutyouCheckDlg(CWnd* parent = nullptr);
  void SetDataPtr(CCase* pCase, CStg2Engine* engine) {
    m_pCase = pCase;
    m_pEngine = engine;
  }
  BOOL OnInitDialog() override;

  // Whether adopting the pattern asks first: a method other than 3, 4 and
  // 14 and a member longer than 7 m.
  static bool IsNeeded(CCase* pCase, const CHokyoPattern* pattern);

 private:
  CCase* m_pCase = nullptr;
  CStg2Engine* m_pEngine = nullptr;
};
