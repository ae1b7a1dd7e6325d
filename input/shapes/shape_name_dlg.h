// The name of a new or renamed shape (dialog 6012 "図形の追加"): caption,
// prompt and initial name set before DoModal, the typed name read after OK.
#pragma once

#include "platform/core/dialog.h"

class CShapeNameDlg : public CDialog {
 public:
  enum { IDD = 6012 };
  enum { IDC_NAME = 6007, IDC_PROMPT = 6008 };
  explicit CShapeNameDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void SetTexts(const CString& caption, const CString& prompt, const CString& name) {
    m_caption = caption;
    m_prompt = prompt;
    m_name = name;
  }
  const CString& GetName() const { return m_name; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CString m_caption, m_prompt, m_name;
};
