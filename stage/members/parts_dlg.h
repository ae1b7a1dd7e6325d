// The special-parts editor (dialog 11504 "特殊部品の規格"): for each of the
// four special head parts the supplier, the member diameters up to which each
// size applies per rock-bolt steel type, and each size's unit price, edited
// in the caller's catalogue in place against a backup that closing puts
// back; "*.pats" files are loaded and saved, and the built-in catalogue
// restored.
#pragma once

#include <memory>

#include "platform/core/dialog.h"

class CPartsPeculiar;
class CPartsPeculiarZai;
class CSpreadSheet60;
class CStg2Engine;

class CStage2_PartsDlg : public CDialog {
 public:
  enum { IDD = 11504 };
  enum {
    IDC_FILE_NAME = 2282, IDC_OPEN = 2033, IDC_SETUMEI = 11747, IDC_PART = 11455, IDC_MAKER = 12024,
    IDC_TYPE_STD = 12026, IDC_TYPE_SELF = 12027, IDC_TYPE_OTHER = 12028, IDC_KEI_GRID = 11507,
    IDC_KOHO_GRID = 11745, IDC_NOTE = 1056, IDC_DEFAULT = 5001, IDC_SAVE = 3,
  };
  enum { KEI_D = 1, KEI_BELOW, KEI_PRICE };
  static constexpr int kKeiRows = 10;

  explicit CStage2_PartsDlg(CWnd* parent = nullptr);
  ~CStage2_PartsDlg() override;
  void GetPartsPointer(CPartsPeculiar* parts, const CString& name);
  void GetStg2EngPointer(CStg2Engine* engine) { m_pEngine = engine; }
  CStg2Engine* GetStg2Engine() const { return m_pEngine; }
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CPartsPeculiarZai* Zai() const;
  void SetCtrlData();
  void SetYobiKeiData();
  void GetYobiKeiData();
  bool GetYobikeiSpread(CPartsPeculiarZai* zai);
  // No value below an empty row of the sizes; false after the message.
  bool CheckSpreadKei();
  void GetCtrlData();
  int TypeOfRadios() const;
  void OnPartChanged();
  void OnTypeClicked();
  void OnLeaveKei(long col, long row);
  void OnKeiButton(long row);
  void OnKeiKey(short* key);
  void OnDefault();
  void OnSave();
  void OnOpen();
  void RenewBackup();
  CString ProposedPath() const;
  CSpreadSheet60& Grid(int id) const;

  CPartsPeculiar* m_pParts = nullptr;
  std::unique_ptr<CPartsPeculiar> m_backup;
  CString m_strName;
  int m_nPart = -1;
  int m_nType = -1;
  int m_nRadio = -1;
  CStg2Engine* m_pEngine = nullptr;
};
