// The arrangement conditions of the net and panel methods, whose members
// lie in fixed spacing patterns of a product: one dialog driven by a table
// of its members, 11506 (Eagle Hold, type 12), 11464 (ES net, 11), 11450
// (GTF pressure plate, 10), 13025 (HALU panel, 14) and 11397 (unit net, 8).
// Rows, driving angle, the layout and the patterns tried, and the count of
// trials they give. Written only by OK (11506 after its 0.5 m check).
#pragma once

#include "platform/core/dialog.h"

class CCase;
class CDPoint;
class CKikaku;
class CStg2Engine;

namespace arrange {
struct NetMethod;
}

class CStage2_HaitiNetDlg : public CDialog {
 public:
  enum {
    IDC_PICTURE = 11779, IDC_DAN_FROM = 11577, IDC_DAN_TO = 11578, IDC_DAN_PITCH = 11579, IDC_ANGLE_FROM = 11580,
    IDC_ANGLE_TO = 11581, IDC_ANGLE_PITCH = 11582, IDC_ANGLE_NORMAL = 11135, IDC_LAYOUT = 11806,
    IDC_PATTERN1 = 11800, IDC_PATTERN2 = 11801, IDC_PATTERN3 = 11802, IDC_PATTERN4 = 11803, IDC_PATTERN5 = 11804,
    IDC_PATTERN6 = 11805, IDC_FREE_Y = 11583, IDC_FREE_X = 11584, IDC_FREE_Y_LABEL = 11942,
    IDC_FREE_X_LABEL = 11943, IDC_FREE_UNIT = 11944, IDC_FREE_NOTE = 12025, IDC_COUNT = 11363,
    // The unit net's angle: the α range, perpendicular to the ground, or
    // tilted upward from it by 11583 with 11584 the least α.
    IDC_ANGLE_RANGE = 11900, IDC_ANGLE_GROUND = 11901, IDC_ANGLE_UP = 11902, IDC_TILT = 11583, IDC_ANGLE_MIN = 11584,
    IDC_TILT_UNIT = 11945, IDC_MIN_LABEL = 11948, IDC_MIN_UNIT = 11949,
  };

  void SetDataPtr(CCase* pCase, CKikaku* kikaku);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnEnterKey(CWnd* focus) override;
  void UpdateCount();

 protected:
  CStage2_HaitiNetDlg(UINT templateId, CWnd* parent);

 private:
  // The method's patterns in the engine's record.
  CDPoint* Patterns(CStg2Engine& engine) const;
  int Layout() const;
  int AngleRule() const;
  void ApplyAngleRule();
  void ApplyLayoutRule();
  void ShowPicture();
  // Rows, angle, layout and pattern flags (and the free pattern) into e.
  void Collect(CStg2Engine& e, bool forCount) const;

  const arrange::NetMethod& m_method;
  CCase* m_pCase = nullptr;
  CKikaku* m_pKikaku = nullptr;
  CStg2Engine* m_pEngine = nullptr;
};

class CStage2_HaitiEghDlg : public CStage2_HaitiNetDlg {
 public:
  enum { IDD = 11506 };
  explicit CStage2_HaitiEghDlg(CWnd* parent = nullptr) : CStage2_HaitiNetDlg(IDD, parent) {}
};
class CStage2_HaitiEsnDlg : public CStage2_HaitiNetDlg {
 public:
  enum { IDD = 11464 };
  explicit CStage2_HaitiEsnDlg(CWnd* parent = nullptr) : CStage2_HaitiNetDlg(IDD, parent) {}
};
class CStage2_HaitiGtfDlg : public CStage2_HaitiNetDlg {
 public:
  enum { IDD = 11450 };
  explicit CStage2_HaitiGtfDlg(CWnd* parent = nullptr) : CStage2_HaitiNetDlg(IDD, parent) {}
};
class CStage2_HaitiHalDlg : public CStage2_HaitiNetDlg {
 public:
  enum { IDD = 13025 };
  explicit CStage2_HaitiHalDlg(CWnd* parent = nullptr) : CStage2_HaitiNetDlg(IDD, parent) {}
};
class CStage2_HaitiUtnDlg : public CStage2_HaitiNetDlg {
 public:
  enum { IDD = 11397 };
  explicit CStage2_HaitiUtnDlg(CWnd* parent = nullptr) : CStage2_HaitiNetDlg(IDD, parent) {}
};
