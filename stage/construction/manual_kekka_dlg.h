// The modeless window of the manual mode of the check during construction
// (dialog 13005 "施工時の安定計算"): the excavation steps set in the
// excavation window (13004), the calculation of every step and the minimum
// Fs per step. "閉じる" tells the main window (UM_CLOSE_MANUAL_DLG), whose
// stage object then takes the window down.
#pragma once

#include <functional>
#include <memory>

#include "core/geometry/dpoint.h"
#include "stage/construction/stage4_kekka_base.h"

class CStage4_KussakuDlg;
struct CaseLoss;

class CStage4_ManualKekkaDlg : public CStage4KekkaBase {
 public:
  enum { IDD = 13005 };
  enum { IDC_KUSSAKU = 11275 };

  explicit CStage4_ManualKekkaDlg(CWnd* parent = nullptr);
  ~CStage4_ManualKekkaDlg() override;
  // A click in the view goes to the open excavation window.
  void OnViewLButtonDown(CDPoint point);
  CStage4_KussakuDlg* GetKussakuDlg() const { return m_pKussaku.get(); }

  BOOL OnInitDialog() override;
  void OnCancel() override;
  // The window's closing when the main window takes it down without its
  // own 閉じる (the close message sent from elsewhere): the case's own
  // shapes given back and its excavation window closed, once.
  void CloseFromMain();
  // The excavation window (open, or closed and kept) lets go as well.
  void LetGoOfCase() override;
  // Results or the arrangement of the case go: an open excavation window,
  // made for them, closes as by its キャンセル, and the window forgets the
  // steps it shows.
  void LetGoOfPart(const CaseLoss& loss);
  // What the window's closing tells besides the main window's close
  // message, which reaches the document shown, not necessarily this
  // window's: its own stage.
  void SetOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }

 protected:
  void RunLoop() override;
  void Reload() override;

 private:
  void Load();
  void OnKussaku();
  LRESULT OnCloseKussaku(WPARAM result, LPARAM);

  std::unique_ptr<CStage4_KussakuDlg> m_pKussaku;
  // An excavation window that closed from inside its own handler, kept
  // until the next one opens or this window goes.
  std::unique_ptr<CStage4_KussakuDlg> m_pClosedKussaku;
  bool m_bClosed = false;  // the closing was done
  std::function<void()> m_onClose;
};
