// What the result windows of the check during construction share (the
// simple and basic check 11097, the automatic mode 11079 and the manual
// mode 13005): the grid of the mode's steps with their stage numbers,
// minimum Fs and installed members, the step drawn when selected, the
// hide-Fs cells, the restriction conditions and the re-evaluation of the
// stored results, the contour settings, the copy of stage 3's settings, the
// slip-surface list, the calculation run, the outputs and the closing.
#pragma once

#include <initializer_list>

#include "platform/core/dialog.h"
#include "platform/core/grid.h"
#include "stage/dialogs/resize_ctrl.h"

class CCase;
class CShape;
class CStg4Engine;
class ViewInf;

class CStage4KekkaBase : public CDialog {
 public:
  enum {
    IDC_GRID = 11088, IDC_FSP = 11375, IDC_KEEP_ALL = 11312, IDC_MOVIE = 11422, IDC_RUN = 11236,
    IDC_SLIP_LIST = 11237, IDC_PRINT = 11180, IDC_WORD = 11182, IDC_CAD = 11181, IDC_COPY = 6056,
    IDC_KISEI = 12044, IDC_CONTOUR = 11243, IDC_COPY_CONDITIONS = 11219, IDC_CLOSE = 2, IDC_GROUP = 11448,
    IDC_LINE1 = 11449, IDC_LINE2 = 11450, IDC_LINE3 = 11451, IDC_LINE4 = 11452, IDC_PICTURE = 12078,
  };
  // Grid columns; the members follow from column 6.
  enum { COL_HIDE = 1, COL_STAGE = 2, COL_LEVEL = 3, COL_FS = 4, COL_SPARE = 5, COL_MEMBER = 6 };
  static constexpr COLORREF kHiddenBack = RGB(208, 208, 208);
  static constexpr COLORREF kAboveBack = RGB(255, 255, 224);

  CStage4KekkaBase(UINT templateId, CWnd* parent);
  void SetDataPtr(CCase* c, ViewInf* view) {
    m_pCase = c;
    m_pView = view;
  }
  // The check mode whose steps the window shows (0-3).
  void SetMode(int mode) { m_nMode = mode; }
  int GetMode() const { return m_nMode; }

  void DoDataExchange(CDataExchange* pDX) override;
  // Enter never closes the window.
  void OnOK() override {}
  void OnEnterKey(CWnd* focus) override;
  // The steps' stored results shown again, the selection kept (a window of
  // the stage cleared them while this one stayed open).
  void ShowStoredResults();
  // The case's data is about to go: the engine's display, the working
  // arrangement and the case's shapes are given back without a word, and
  // the window keeps nothing of the case (it is closed after).
  virtual void LetGoOfCase();
  // What the window lent the case and its engine while open (the engine's
  // display, the working arrangement, the step's shapes and the chosen slip)
  // given back, as closing it gives them: also for a window that failed and
  // never closed.
  void PutCaseBack();
  // The steps or their arrangement are about to go while the case stays:
  // the engine forgets the step shown and its working arrangement, the case
  // gets its own shapes back, and the grid shows no step; with resultsGo the
  // steps' results go too and the slip list is offered no more.
  void ForgetSteps(bool resultsGo);

 protected:
  CStg4Engine* Engine() const;
  // Keeps the case's planned ground and water line, saves them in the engine
  // and clears the engine's shown steps.
  void KeepShapes();
  // Gives the case back its own planned ground and water line.
  void RestoreShapes();
  // A new copy of the case's stage-2 arrangement as the engine's working
  // arrangement (the engine owns it); nothing without one.
  void LendPattern();
  // The shared part of a refresh: shown steps, mode, the keep-all tick, the
  // list button, Fsp, and with an arrangement the grid of the steps with
  // step 0 selected.
  void LoadSteps();
  // The stage numbers and the rows of the grid.
  void FillRows();
  void SelectStep(int index);
  // The level the stage numbers count from, and the rule without one.
  virtual double FirstLevel() const;
  virtual bool ZeroWithoutFirst() const { return false; }
  // The elevation text of a row.
  virtual CString LevelText(int index) const;
  // The mode handed to the restriction dialog (-1 none).
  virtual int KiseiMode() const { return -1; }
  // Stores the mode's calculation conditions before a run; false stops it.
  virtual bool StoreConditions() { return true; }
  // The mode's calculation loop.
  virtual void RunLoop() = 0;
  // After a run: the window's own refresh.
  virtual void Reload() = 0;
  // The closing that every window does; true when the project was marked modified.
  void CloseCommon();

  // The tooltip, the grid's events and the sizing rules of a window.
  void StartWindow(std::initializer_list<int> extraRight);
  // The sizes the window may take (the designed one up to 1200 pixels wide)
  // and how its controls follow the frame; extraRight: more controls that
  // keep their distance to the right edge.
  void SetupResize(std::initializer_list<int> extraRight);

  void OnRun();
  void OnSlipList();
  void OnKisei();
  void OnContour();
  void OnCopyConditions();
  void OnHideClick(long col, long row, short state);

  CCase* m_pCase = nullptr;
  ViewInf* m_pView = nullptr;
  int m_nMode = 0;
  CShape* m_pKeptTikei = nullptr;  // the planned ground at the start
  int m_bKeepAllAtLoad = 0;
  int m_bKeepAll = 0;
  int m_bMovie = 0;
  CSpreadSheet60 m_grid;
  CResizeManage m_resize;
};
