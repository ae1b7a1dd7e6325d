// The terrain input dialog "地形座標の入力" (dialog 6000): a modeless window
// beside the view with one tab page per shape kind of the active case
// (original and planned terrain, stratum boundaries, slip surface, water line,
// loads, tension crack, sketch). It adds the mouse-input switch, the reverse
// order, the copy of all coordinates, and on closing the check whether the
// loads or the crack changed and whether anything the results rest on
// changed (the main frame then asks about the results). The main frame
// creates it and calls it back. When the data of the case it shows is about
// to go, its pages show nothing and take no edit, and the closing forgets
// what it compared, until the main frame has them follow the active case.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input/shapes/base_dlg.h"

class CCase;
class CCaseArray;
class CShapeArray;
class CSpKiretu;

class CInputShapesDlg : public CDialog {
 public:
  enum { IDD = 6000 };
  enum {
    IDC_TAB = 6000, IDC_CLOSE = 1, IDC_MOUSE_INPUT = 6029, IDC_COPY = 6056, IDC_REVERSE = 6086, IDC_HINT = 6099,
  };
  static constexpr int kPages = 8;

  explicit CInputShapesDlg(CWnd* parent = nullptr);
  ~CInputShapesDlg() override;
  void SetCaseArray(CCaseArray* cases) { m_pCaseArray = cases; }
  BOOL Create(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

  void OnUpdateData();
  // Another case became active: a change to the one left is marked on it,
  // and the pages take the new one.
  void OnChangeCase();
  // Whether the window keeps c, or let go of its case and waits for one.
  bool Keeps(const CCase* c) const;
  // The pages that let go of their case take the active one; an open window
  // compares its closing with what that case has now.
  void FollowActiveCase();
  void SetPointData(CDPoint* point, int id1, int id2);
  void BackPoint();
  void SetInitActivePage();
  int GetActivePage() const;
  CBaseDlg* GetActiveChild() const { return m_pCurPage; }
  CBaseDlg* GetPage(int tab) const;
  // Clicked points go to the case: the highlight is on and mouse input is checked.
  static int IsDegMode();
  static void SetDegModeFlag(int on) { s_bDegMode = on; }

  // Shows (1) or hides (0) the window as the person opens or closes it.
  void ShowDialog(int show);
  void ShowCloseProc(int show);
  void TabChangeProc(int tab);
  BOOL CreateChildWnd();
  void SetChildPos();
  void OnDegmode();
  void OnButtonClip();
  void OnButtonRevLine();
  void OnClose();

 private:
  CCase* ActiveCase() const;
  CCaseArray* m_pCaseArray = nullptr;
  std::vector<std::unique_ptr<CBaseDlg>> m_pages;
  CBaseDlg* m_pCurPage = nullptr;
  // The terrain of the case being edited as it was when the window opened
  // (or when that case became active): what the closing compares to mark a
  // change the results rest on.
  void TakeTerrainSnapshot();
  // Marks the case edited when its terrain differs from the snapshot; true then.
  bool MarkTerrainChange();
  void ForgetTerrainSnapshot();
  // The snapshots the closing compares: the terrain, the loads and the crack.
  void TakeSnapshots();
  CKeptCase m_terrainCase;
  std::string m_terrainBytes;
  std::unique_ptr<CShapeArray> m_kajuSnapshot;
  std::unique_ptr<CSpKiretu> m_kiretuSnapshot;
  static int s_bDegMode;
  // Made from its own template only: the base's form with a template id is not for callers.
  using CDialog::Create;
};
