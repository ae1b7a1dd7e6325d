// Tab 0 "補強材規格" of the spec-and-conditions window of the default method
// (page 11508): the member spec ranges to place (the shared spec grid), the
// special head part and the member rows it goes on, all or those within Y
// limits, which can be picked in the view while the window is open.
#pragma once

#include "core/geometry/dpoint.h"
#include "platform/core/dialog.h"
#include "stage/members/spec_grid.h"

class CCase;
class CKikaku;
class CPartsPeculiar;
class CStg2Engine;
class ViewInf;

class CStage2_RfKikakuPage : public CDialog {
 public:
  enum { IDD = 11508 };
  enum {
    IDC_CONTACT = 11509, IDC_KIKAKU = 11261, IDC_ZAIRYOU = 11508, IDC_USE_PARTS = 12006, IDC_PARTS_GRID = 11506,
    IDC_CONTACT_PARTS = 11510, IDC_PARTS = 11262, IDC_KAISETU = 11512, IDC_RANGE_GROUP = 11635,
    IDC_RANGE_ALL = 11535, IDC_RANGE_Y = 11537, IDC_RANGE_KIND = 12029, IDC_Y_LABEL = 12011, IDC_Y2 = 11539,
    IDC_Y2_UNIT = 12010, IDC_Y1 = 11536, IDC_Y1_UNIT = 12009, IDC_BETWEEN = 12031, IDC_HINT = 12035,
  };
  enum { PARTS_PICK = 1, PARTS_NAME, PARTS_MAKER, PARTS_REMARKS };

  explicit CStage2_RfKikakuPage(CWnd* parent = nullptr);
  void SetDataPtr(CCase* pCase, CStg2Engine* engine, CKikaku* kikaku, CPartsPeculiar* parts);
  BOOL OnInitDialog() override;
  void OnEnterKey(CWnd* focus) override;

  void FillKikakuGrid() { m_spec.Fill(); }
  // Save writes the spec ranges and the special-part settings into the
  // engine; load reads the special-part settings.
  void TransferData(bool save);
  bool CheckYobikei() const { return m_spec.Check(); }
  bool CheckPartsSelected() const;
  bool CheckPartsRange() const;

  void OnViewLButtonDown(CDPoint* point);
  void OnViewMouseMove(ViewInf* view, CDPoint* point);
  void Draw(ViewInf* view);
  // A mouse move over the window itself: the rubber line goes.
  void OnDialogMouseMove();

  const members::SpecGrid& Spec() const { return m_spec; }
  int GetMouseTarget() const { return m_nMouseTarget; }

 private:
  void LoadParts();
  void SaveParts();
  void UpdatePartsControls();
  void OnRangeControl();
  void OnPartsClicked(long col, long row, short state);
  void OnKikaku();
  void OnParts();
  int RangeKind() const;
  bool UseParts() const;
  bool RangeMode() const;
  int ChosenPart() const;
  double Y1() const;
  double Y2() const;

  CCase* m_pCase = nullptr;
  CStg2Engine* m_pEngine = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CPartsPeculiar* m_pParts = nullptr;
  members::SpecGrid m_spec;
  bool m_bLoading = false;
  int m_nMouseTarget = 0;
  CDPoint m_rubber;
  bool m_bRubber = false;
  CRect m_homeY1;
  CRect m_homeY1Unit;
};
