// The slope areas of stage 2 (dialog 11050 "配置のり面の選択", modeless; for
// the SERAC method 11415 with fewer start rules): up to ten stretches of the
// slope face "範囲 1" ... "範囲10", their ends typed into a grid or clicked
// in the view, their priority, face kind, member limit, exclusions, memo,
// start rule and frame extension. The dialog edits copies of the engine's
// ten areas and writes them back on OK after its checks; the view shows the
// copies while it is open. OK and Cancel take the window down and tell the
// stage (CStage2::DeleteAreaDlg). The priority dialog 11051
// "優先順位の設定" renumbers the copies.
#pragma once

#include "core/stages/hokyo_area.h"
#include "platform/core/dialog.h"
#include "platform/core/my_dialog.h"

class CCase;
class CKikaku;
class CShape;
class CSpreadSheet60;
class CStage2;
class CStg2Engine;
class ViewInf;

class CStage2_AreaDlg : public CDialog {
 public:
  enum { IDD = 11050 };
  enum {
    IDC_RANGE = 11009, IDC_PRIORITY = 11442, IDC_PRIORITY_CHANGE = 11149, IDC_CLEAR = 11141, IDC_ENDS = 11564,
    IDC_NORI_LEN = 11443, IDC_LINE_SINGLE = 11146, IDC_LINE_GROUND = 11147, IDC_MAX_LABEL = 11825,
    IDC_MAX_COUNT = 11153, IDC_MAX_UNIT = 11826, IDC_JOGAI = 11283, IDC_JOGAI_TOP_LABEL = 11827,
    IDC_JOGAI_TOP = 11151, IDC_JOGAI_TOP_UNIT = 11828, IDC_JOGAI_BOTTOM_LABEL = 11829, IDC_JOGAI_BOTTOM = 11013,
    IDC_JOGAI_BOTTOM_UNIT = 11830, IDC_MEMO = 11014, IDC_START0 = 11148, IDC_START1 = 11016, IDC_START2 = 11017,
    IDC_START3 = 11018, IDC_START4 = 11019, IDC_START_VALUE1 = 11021, IDC_START_VALUE2 = 11022,
    IDC_START_VALUE3 = 11023, IDC_START_VALUE4 = 11024, IDC_START3_LABEL = 11436, IDC_START3_UNIT = 11437,
    IDC_START4_LABEL = 11440, IDC_START4_UNIT = 11441, IDC_ENCHOU_GROUP = 12034, IDC_ENCHOU = 12032,
    IDC_ENCHOU_NOTE1 = 12036, IDC_ENCHOU_NOTE2 = 12037, IDC_AUTO_GROUND = 11284, IDC_PICTURE_RANGE = 11432,
    IDC_PICTURE_START = 11433, IDC_MOUSE = 11142, IDC_OK = 11152,
  };

  explicit CStage2_AreaDlg(CWnd* parent = nullptr) : CStage2_AreaDlg(IDD, parent) {}
  // The case (and its stage-2 engine), the catalogue and the stage that
  // holds the window.
  void SetDataPtr(CCase* pCase, CKikaku* kikaku, CStage2* stage);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Enter outside an edit raises IDOK: it moves the focus on (OK is 11152).
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

  // A click in the view (section co-ordinates): the end of the target row.
  void OnViewLButtonDown(CDPoint* point);
  // The ten working copies, the current one highlighted.
  void Draw(ViewInf* view);
  // "ﾏｳｽ入力": while on, the view does not drag-scroll.
  int IsMouseInput() const { return m_bMouse; }

  // The working copy i (0-9), for the tests and the priority dialog.
  CHokyoArea& Area(int i) { return m_Area[i]; }
  int GetCurrent() const { return m_nCurrent; }

 protected:
  CStage2_AreaDlg(UINT templateId, CWnd* parent);
  bool IsSerac() const { return GetTemplateId() != IDD; }

 private:
  CSpreadSheet60& Ends() const;
  void ShowCurrent();
  void WriteEnds();
  void ReadEnds();
  void UpdateNoriLength();
  void MarkTargetRow(long row);
  void EnableStartValues();
  void EnableJogai();
  void ShowSeracJogai();
  void UpdatePictures();
  void StoreChecks();
  void Redraw();
  void OnRangeChange();
  void OnLineType();
  void OnStartType();
  void OnJogai();
  void OnClear();
  void OnPriority();
  void OnAreaOk();
  void OnEndChanged(long col, long row);
  // Takes the window down and tells the stage.
  void Close();

  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CStage2* m_pStage = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  CShape* m_pGround = nullptr;
  CHokyoArea m_Area[10];
  int m_nCurrent = 0;
  int m_bMouse = 0;
  int m_nLineType = -1;
  int m_nStartType = -1;
  int m_bJogai = 0;
  int m_bEnchou = 0;
  int m_bAutoGround = 0;
  long m_nTargetRow = 1;
};

// Dialog 11415 of the SERAC method: start rules 1 and 2 only, no member
// limit, the exclusion from the upper end only while rule 2 is chosen, no
// frame extension.
class CStage2_AreaSeracDlg : public CStage2_AreaDlg {
 public:
  enum { IDD = 11415 };
  explicit CStage2_AreaSeracDlg(CWnd* parent = nullptr) : CStage2_AreaDlg(IDD, parent) {}
};

// Dialog 11051 "優先順位の設定": the ten priorities as a permutation of 1-10.
class CStage2_AreaPriorityDlg : public CMyDialog {
 public:
  enum { IDD = 11051 };
  enum { IDC_GRID = 11565, IDC_OK = 11152 };
  explicit CStage2_AreaPriorityDlg(CWnd* parent = nullptr);
  // The caller's ten areas: read at the opening, written back by OK.
  void SetAreas(CHokyoArea* areas) { m_pAreas = areas; }

  BOOL OnInitDialog() override;
  // Enter (IDOK) takes the priorities as "OK" does.
  void OnOK() override;

 private:
  CSpreadSheet60& Grid() const;
  void Fill();
  void OnPriorityChanged(long col, long row);
  void TakeBack();

  CHokyoArea* m_pAreas = nullptr;
  CHokyoArea m_Copy[10];
};
