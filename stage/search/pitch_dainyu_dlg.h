// Points of a list at an equal pitch (dialog 11489 "等ピッチで代入"): the
// upper and the lower end point, typed or picked in the view in turn, the
// direction (vertical, straight, along the ground), the end the pitch starts
// from, the pitch, and whether the owner overwrites its list or appends. The
// view shows the range as the case's temporary line while the dialog is
// open. It ends by sending UM_CLOSE_PITCH_DLG to its owner (wParam 1 OK, 2
// Cancel); the owner then takes the points (GetPitchPoints) and the settings.
#pragma once

#include "core/geometry/shape.h"
#include "core/geometry/shape_array.h"
#include "platform/core/dialog.h"

class CCase;
class CSpreadSheet60;

class CStage1_PitchDainyuDlg : public CDialog {
 public:
  enum { IDD = 11489 };
  enum {
    IDC_VERTICAL = 11972, IDC_STRAIGHT = 11973, IDC_GROUND = 11975, IDC_ENDS = 11974, IDC_FROM_UPPER = 11986,
    IDC_FROM_LOWER = 11987, IDC_PITCH = 11371, IDC_OVERWRITE = 12064, IDC_APPEND = 12065, IDC_GROUND_NOTE = 12077,
  };
  explicit CStage1_PitchDainyuDlg(CWnd* parent = nullptr);
  ~CStage1_PitchDainyuDlg() override;

  // The window that gets the close message, the case (its temporary line
  // shows the range) and the ground line the points may follow.
  void SetOwner(CWnd* owner, CCase* pCase, CShape* ground);
  // Before Create: the direction is always along the ground.
  void SetGroundOnly() { m_bGroundOnly = 1; }

  // The settings the owner keeps in its engine, in and out.
  CMultiPointSet m_Set;
  // 0 "上書き", 1 "最終行に追加" (read on OK).
  int GetWriteMode() const { return m_nWriteMode; }

  // A point picked in the view goes to the row that takes it.
  void SetMousePoint(CDPoint point);
  // The points of the settings read last, in the order of the pitch.
  void GetPitchPoints(CShape* out);
  // The range as the view shows it.
  CShape* GetPreview() { return &m_Preview; }
  // 0 the upper row takes the next picked point, 1 the lower.
  int GetNextRow() const { return m_nNextRow; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnEnterKey(CWnd* focus) override;

 private:
  CSpreadSheet60& Grid() const;
  void ReadControls();
  void Relabel();
  void MakeRangeShape();
  void AfterEdit();
  void Close(WPARAM result);

  CWnd* m_pOwner = nullptr;
  CCase* m_pCase = nullptr;
  CShape* m_pGround = nullptr;
  CShape m_Preview;
  int m_nWriteMode = 0;
  int m_nNextRow = 0;
  int m_bGroundOnly = 0;
};
