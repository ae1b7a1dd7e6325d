// The method pages of the circle search range (one per search kind): each
// edits the search set of its kind in the engine: the centre grid of trial
// circles (with its restriction polygon), and the radius range, depth range,
// pass point, two pass points, pass range or pass-point list. Grid edits
// reach the set as soon as a cell is left, a point is picked or a cell is
// cleared, so that the view shows them; the radius and depth ranges and the
// radius pitch reach it on OK (SaveArcSet). Each page keeps a backup of what
// it edits for Cancel.
#pragma once

#include <memory>

#include "core/geometry/dpoint.h"
#include "platform/core/dialog.h"

class CArcSetRadius;
class CRepEngine;
class CSpreadSheet60;
class CStage1_EnkoKeijouDlg;
class ViewInf;

class CStage1_ArcSetPage : public CDialog {
 public:
  // Controls of the pages.
  enum {
    IDC_CENTRE = 11100, IDC_RADIUS = 11101, IDC_DEPTH = 11105, IDC_PASS = 11106, IDC_SECOND = 11102,
    IDC_LIST = 11103, IDC_TOE = 11849, IDC_USE_POLY = 11895, IDC_POLY = 11896, IDC_RAD_PITCH = 11260,
    IDC_PICTURE = 11992,
  };
  CStage1_ArcSetPage(UINT idd, int kind, CWnd* parent);
  ~CStage1_ArcSetPage() override;

  void SetOwner(CStage1_EnkoKeijouDlg* owner) { m_pOwner = owner; }
  void SetRepEngine(CRepEngine* engine) { m_pEngine = engine; }
  int GetKind() const { return m_nKind; }

  // Which grid takes picked points: 1 the centre grid (the pass points of
  // "通過点と半径"), 2 the second grid; the marks follow.
  virtual void SetMouseMode(int mode);
  virtual void OnViewLButtonDown(ViewInf* view, int mode, CDPoint* point);
  virtual void OnViewMouseMove(ViewInf* view, int mode, CDPoint* point);
  virtual void LoadArcSet(CRepEngine* engine);
  virtual void SaveArcSet(CRepEngine* engine);
  virtual void BackupArcSet();
  virtual void RestoreArcSet();
  // The secondary-tracking dialog of the set of a kind.
  void OnNijiTuiseki(int kind);

  // Why the page's ranges cannot be searched: a range whose start and end
  // differ with a pitch of 0 or less gives no trials (empty when none does).
  CString PitchRefusal() const;

  // The toe check of the pass-point page (shown in stage 4 only).
  void ShowToe(int flag);
  int GetToe() const { return m_bToe; }
  // 0: the next picked point goes to the first column, 1 to the second.
  int GetNextColumn() const { return m_nNextCol; }

  BOOL OnInitDialog() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;
  void OnEnterKey(CWnd* focus) override;

 protected:
  bool HasCentre() const { return m_nKind != 3; }
  // The grid that takes the page's second points (null for none).
  CSpreadSheet60* PointGrid() const;
  // The range grid of radii or depths (null for none).
  CSpreadSheet60* RangeGrid() const;
  CSpreadSheet60* CentreGrid() const;
  CArcSetRadius* OwnSet() const;
  // Grid to set, as the live edits write them; a picked point of a column
  // goes in with all its digits.
  void WriteCentre(CArcSetRadius* set, const CDPoint* picked = nullptr, int pickedCol = 0);
  void WritePoints(CArcSetRadius* set, const CDPoint* picked = nullptr, int pickedCol = 0);
  void ShowMarks(bool centreMarks, bool pointMarks);
  void RefreshMarks();
  void OnUsePoly();
  void OnGridKey(CSpreadSheet60& grid, short* key);
  void DrawBand(ViewInf* view, const CDPoint& corner);

  CStage1_EnkoKeijouDlg* m_pOwner = nullptr;
  CRepEngine* m_pEngine = nullptr;
  int m_nKind;
  int m_nNextCol = 0;
  int m_nMode = 0;
  CDPoint m_ptBase1;
  CDPoint m_ptBase2;
  int m_bToe = 0;
  // The fields the page edits, as they were when the backup was taken.
  std::unique_ptr<CArcSetRadius> m_pBackup;
};

class CStage1_ArcSetRadiusPage : public CStage1_ArcSetPage {
 public:
  enum { IDD = 11022 };
  explicit CStage1_ArcSetRadiusPage(CWnd* parent = nullptr) : CStage1_ArcSetPage(IDD, 0, parent) {}
};
class CStage1_ArcSetDepthPage : public CStage1_ArcSetPage {
 public:
  enum { IDD = 11023 };
  explicit CStage1_ArcSetDepthPage(CWnd* parent = nullptr) : CStage1_ArcSetPage(IDD, 1, parent) {}
};
class CStage1_ArcSetPass1Page : public CStage1_ArcSetPage {
 public:
  enum { IDD = 11024 };
  explicit CStage1_ArcSetPass1Page(CWnd* parent = nullptr) : CStage1_ArcSetPage(IDD, 2, parent) {}
};
class CStage1_ArcSetPass2Page : public CStage1_ArcSetPage {
 public:
  enum { IDD = 11025 };
  explicit CStage1_ArcSetPass2Page(CWnd* parent = nullptr) : CStage1_ArcSetPage(IDD, 3, parent) {}
};
class CStage1_ArcSetPass3Page : public CStage1_ArcSetPage {
 public:
  enum { IDD = 11026 };
  explicit CStage1_ArcSetPass3Page(CWnd* parent = nullptr) : CStage1_ArcSetPage(IDD, 4, parent) {}
};
class CStage1_ArcSetPass4Page : public CStage1_ArcSetPage {
 public:
  enum { IDD = 11487 };
  explicit CStage1_ArcSetPass4Page(CWnd* parent = nullptr) : CStage1_ArcSetPage(IDD, 5, parent) {}
};
