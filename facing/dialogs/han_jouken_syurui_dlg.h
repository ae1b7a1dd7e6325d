// The page "のり面工の選択" of the facing conditions: the facing kind by its
// button (and the method combo of the sprayed families), the frame material
// and the design method of the three frame families.
#pragma once

#include <functional>

#include "facing/dialogs/han_frame_page.h"

class CHanJoukenSyuruiDlg : public CHanFramePage {
 public:
  enum { IDD = 1030 };
  enum {
    IDC_KIND_GROUP = 5020, IDC_MATERIAL_GROUP = 5231, IDC_MATERIAL_LABEL = 5228, IDC_MATERIAL = 5229,
    IDC_MATERIAL_FIXED = 5236, IDC_METHOD_LABEL = 5235, IDC_SEINOU = 5227, IDC_KYOYOU = 5230, IDC_SPRAY_GROUP = 5234,
    IDC_SPRAY_LABEL = 5232, IDC_FUKI = 5233, IDC_CJM = 5237, IDC_BASK = 5238, IDC_NOTE1 = 5322, IDC_NOTE2 = 5323,
    IDC_DAIK_NOTE = 5347, IDC_FIGURE = 5056, IDC_FIGURE2 = 5057,
  };
  static constexpr int kButtons = 20;
  // The kind buttons in tab order.
  static const int kButtonIds[kButtons];

  explicit CHanJoukenSyuruiDlg(CWnd* parent = nullptr);
  void SetData(CHanJouken* jouken, CHanDBWaku* db) {
    m_pJouken = jouken;
    m_pDB = db;
  }
  // Asked after a new kind, material or method was saved (the tab set follows).
  void SetOnKindChanged(std::function<void()> f) { m_onKindChanged = std::move(f); }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  // The picture of the kind shown; 0 when the kind has none (the last one stays).
  static int KindBitmap(int kind);
  int ShownBitmap() const { return m_nBitmap; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  int GetKindFromButton() const;
  void SetButtonFromKind(int kind);
  void OnKindChanged(bool repaint);
  void OnMaterial();
  void UpdateKindControls();

  CHanDBWaku* m_pDB = nullptr;
  std::function<void()> m_onKindChanged;
  int m_nButton = -1;
  int m_nMethod = -1;
  int m_nMaterial = 0;
  int m_nFuki = 0, m_nCjm = 0, m_nBask = 0;
  bool m_bLoaded = false;
  int m_nBitmap = 0;
};
