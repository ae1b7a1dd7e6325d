// The member-spec editor (dialog 11321 "補強材の規格"): the kinds of member,
// the materials of a kind and the nominal sizes of a material with their
// allowable stresses, corrosion settings, remarks, applicable methods and
// steel prices, edited in the caller's catalogue in place against a backup
// that closing puts back, so that only what was saved, loaded or reset
// outlives the dialog; "*.kkk" files are loaded and saved, and the factory
// catalogue restored.
#pragma once

#include <memory>

#include "platform/core/my_dialog.h"

class CKikaku;
class CKikakuKei;
class CKikakuZai;
class CSpreadSheet60;
class CStg2Engine;

class CStage2_KikakuDlg : public CMyDialog {
 public:
  enum { IDD = 11321 };
  enum {
    IDC_FILE_NAME = 2282, IDC_OPEN = 2033, IDC_SETUMEI = 11747, IDC_KIND = 11009, IDC_ADD_KIND = 11400,
    IDC_MATERIAL = 11010, IDC_ADD_MATERIAL = 11401, IDC_REMARKS = 11047, IDC_STRESS_GRID = 11746,
    IDC_KAISETU = 11402, IDC_CORROSION = 11397, IDC_CALC = 11008, IDC_KOHO_GRID = 11745, IDC_KEI_GRID = 11507,
    IDC_DEFAULT = 5001, IDC_SAVE = 3, IDC_NOTE = 1056,
  };
  enum { KEI_NAME = 1, KEI_W, KEI_D, KEI_AS, KEI_DC, KEI_ASC, KEI_SAKKOU, KEI_PRICE };
  static constexpr int kKeiRows = 10;

  explicit CStage2_KikakuDlg(CWnd* parent = nullptr);
  ~CStage2_KikakuDlg() override;
  // The catalogue to edit (borrowed) and the kind and material to show
  // first (a prefix of their names; empty for the first).
  void GetKikakuPointer(CKikaku* kikaku, const CString& kind, const CString& material);
  void GetStg2EngPointer(CStg2Engine* engine) { m_pEngine = engine; }
  CStg2Engine* GetStg2Engine() const { return m_pEngine; }
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

  // Set when the catalogue was saved, loaded or reset.
  bool m_bKikakuUpdated = false;

 private:
  CKikakuZai* Zai() const;
  void SetCtrlData();
  void FillMaterials();
  void SetYobiKeiData();
  void EnableCorrosion(bool on);
  // Takes the shown material back; false when reading the sizes stopped at
  // a repeated name.
  bool GetYobiKeiData();
  bool GetYobikeiSpread(CKikakuZai* zai);
  void GetCtrlData();
  void OnKindChanged();
  void OnMaterialChanged();
  void OnLeaveKei(long col, long row, long newCol, long newRow);
  void OnKeiButton(long col, long row);
  void OnKeiKey(short* key);
  void OnCalc();
  void OnAddKind();
  void OnAddMaterial();
  void OnDefault();
  void OnSave();
  void OnOpen();
  void RenewBackup();
  CString ProposedPath() const;
  CSpreadSheet60& Grid(int id) const;

  CKikaku* m_pKikaku = nullptr;
  std::unique_ptr<CKikaku> m_backup;
  CString m_strKind;
  CString m_strMaterial;
  int m_nKind = -1;
  int m_nMaterial = -1;
  int m_nCorrosion = 0;
  CStg2Engine* m_pEngine = nullptr;
};
