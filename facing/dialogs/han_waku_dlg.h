// The editor of the standard frame sections of the frame database: one page
// per frame family. Mode 0 edits a working copy written back on OK, loads and
// saves section files and restores the factory sections; mode 2 shows the
// family's table for a bulk assignment ("一括代入"); mode 3 picks a row.
#pragma once

#include <memory>

#include "facing/products/han_db_waku.h"
#include "platform/core/dialog.h"

class CHanJoukenDaikDanmenDlg;
class CHanWakuDanmenDlg;
class CHanWakuRtfDlg;

class CHanWakuDlg : public CDialog {
 public:
  enum { IDD = 1115 };
  enum {
    IDC_TYPE = 5328, IDC_FILE_NAME = 2282, IDC_LOAD = 5330, IDC_FRAME = 5018, IDC_RESET = 5001, IDC_SAVE_CLOSE = 3,
    IDC_NOTE = 5011,
  };
  static constexpr const char* kInvalidTable =
      "断面データに不備があります。以下の内容を確認してください。\n  ・未入力の項目\n  ・枠高 ＞ 有効高\n"
      "  ・主鉄筋の呼び径範囲　最小≦最大\n  ・スターラップ配置間隔　最小≦最大";

  explicit CHanWakuDlg(CWnd* parent = nullptr);
  ~CHanWakuDlg() override;
  void SetData(CHanDBWaku* db, int mode, int type, int select);
  int GetSelect() const { return m_nSelect; }
  void UpdatePages(BOOL save);
  // The file the load and save dialogs propose.
  CString DefaultPath() const;
  CHanWakuDanmenDlg* WakuPage() { return m_pWaku.get(); }
  CHanJoukenDaikDanmenDlg* DaikPage() { return m_pDaik.get(); }
  CHanWakuRtfDlg* RtfPage() { return m_pRtf.get(); }

  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowPage();
  void OnReset();
  void OnSaveClose();
  void OnLoad();
  void DestroyPages();
  // Stores the pages and checks the cast-frame table; false after the message.
  bool StoreAndCheck();

  CHanDBWaku* m_pDB = nullptr;
  CHanDBWaku m_DB;
  int m_nMode = 0;
  int m_nType = 0;
  int m_nSelect = 0;
  std::unique_ptr<CHanWakuDanmenDlg> m_pWaku;
  std::unique_ptr<CHanJoukenDaikDanmenDlg> m_pDaik;
  std::unique_ptr<CHanWakuRtfDlg> m_pRtf;
};
