// The companions of the member-spec editor: the corrosion allowance of a
// material (11131 "補強材の腐食環境の設定") and the lists of kinds (11133
// "種類編集") and of the materials of one kind (11134 "材質編集"), which edit
// a working copy and put it in place only on OK.
#pragma once

#include <memory>

#include "platform/core/dialog.h"

class CKikaku;
class CKikakuSyu;

class CStage2_FusyokuDlg : public CDialog {
 public:
  enum { IDD = 11131 };
  enum { IDC_SOURCE = 11766, IDC_CITATION = 11304, IDC_PICTURE = 11771, IDC_ALLOWANCE = 11042 };
  explicit CStage2_FusyokuDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void OnOK() override;
  // The allowance on the diameter (mm) entered at OK.
  double GetFusyokusiro() const { return m_dAllowance; }

 private:
  void ShowCitation();
  double m_dAllowance = 1.0;
};

// What the kind and material lists share: a one-column grid of names with
// "追加", "挿入", "削除", "上へ" and "下へ" over a working copy of the items.
class CNameListEditDlg : public CDialog {
 public:
  enum { IDC_GRID = 11243, IDC_ADD = 11258, IDC_INSERT = 11260, IDC_DELETE = 11259, IDC_UP = 11402,
         IDC_DOWN = 11403, IDC_OWNER = 11401 };
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  struct Texts {
    const char* deleteQuestion;
    const char* emptyName;
    const char* duplicate;
  };
  CNameListEditDlg(UINT templateId, CWnd* parent, Texts texts);
  virtual int Count() const = 0;
  virtual CString Name(int i) const = 0;
  virtual void SetName(int i, const CString& name) = 0;
  virtual void Insert(int i) = 0;  // a new item before i (at the end for i = Count())
  virtual void Remove(int i) = 0;
  virtual void Swap(int i, int j) = 0;
  virtual void Commit() = 0;   // the working copy into the owner's items
  virtual void Discard() = 0;  // empties the working copy
  virtual bool UpNeedsRows() const { return false; }

 private:
  void List();
  void TakeNames();
  void UpdateButtons(long row);
  void OnAdd();
  void OnInsert();
  void OnDelete();
  void OnMove(int step);
  Texts m_texts;
};

class CStage2_SyuruiEditDlg : public CNameListEditDlg {
 public:
  enum { IDD = 11133 };
  explicit CStage2_SyuruiEditDlg(CWnd* parent = nullptr);
  ~CStage2_SyuruiEditDlg() override;
  void SetKikaku(CKikaku* kikaku);

 protected:
  int Count() const override;
  CString Name(int i) const override;
  void SetName(int i, const CString& name) override;
  void Insert(int i) override;
  void Remove(int i) override;
  void Swap(int i, int j) override;
  void Commit() override;
  void Discard() override;

 private:
  CKikaku* m_pKikaku = nullptr;
  std::unique_ptr<CKikaku> m_work;
};

class CStage2_ZaisituEditDlg : public CNameListEditDlg {
 public:
  enum { IDD = 11134 };
  explicit CStage2_ZaisituEditDlg(CWnd* parent = nullptr);
  ~CStage2_ZaisituEditDlg() override;
  void SetSyubetu(CKikakuSyu* kind);
  BOOL OnInitDialog() override;

 protected:
  int Count() const override;
  CString Name(int i) const override;
  void SetName(int i, const CString& name) override;
  void Insert(int i) override;
  void Remove(int i) override;
  void Swap(int i, int j) override;
  void Commit() override;
  void Discard() override;
  bool UpNeedsRows() const override { return true; }

 private:
  CKikakuSyu* m_pSyu = nullptr;
  std::unique_ptr<CKikakuSyu> m_work;
};
