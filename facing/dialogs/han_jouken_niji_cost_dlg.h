// The secondary-product sub-page of "検討規格" (1120): the sizes of the chosen
// product with their costs and daily rates, the candidate ticks, and the type
// of the LL method and of the prest net, which restricts the list.
#pragma once

#include "facing/dialogs/han_frame_page.h"
#include "platform/core/grid.h"

class CHanDBNiji;

class CHanJoukenNijiDlg : public CHanFramePage {
 public:
  enum { IDD = 1120 };
  enum {
    IDC_NOTE = 5011, IDC_ALL_ON = 5579, IDC_ALL_OFF = 5578, IDC_GRID = 5212, IDC_TYPE_GROUP = 5507, IDC_TYPE0 = 5505,
    IDC_TYPE1 = 5506, IDC_OP_KASAN = 5199, IDC_JUMOKU = 5200, IDC_FIGURE = 5056, IDC_SVL_NOTE = 5618,
  };

  explicit CHanJoukenNijiDlg(CWnd* parent = nullptr);
  void SetData(CHanJouken* jouken, CHanDBNiji* db) {
    m_pJouken = jouken;
    m_pDB = db;
  }
  void UpdateCtrlData(BOOL save);
  void SetEnableControl(BOOL enable);
  int ShownType() const { return m_nShownType; }
  // The picture of the kind and type; 0 when the frame keeps its picture.
  static int KindBitmap(int kind, int type);

  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  bool IsTyped() const;
  bool IsListed() const;
  void StoreTicks();
  void BuildGrid();
  void Layout(int kind);
  void OnRadioType();
  void SetAllTicks(int value);

  CHanDBNiji* m_pDB = nullptr;
  CSpreadSheet60 m_grid;
  int m_bOpKasan = 0;
  int m_bJumoku = 0;
  int m_nType = -1;
  int m_nShownType = -1;
};
