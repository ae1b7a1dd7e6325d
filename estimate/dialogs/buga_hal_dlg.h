// The editor of the HALU panel method's table (dialog 4307): the unit prices
// and the two correction factors on page 4305 "工事費", the daily outputs on
// page 4306 "施工量", which also shows the factors. A tab switch moves both
// pages into the table and back, so the host keeps a saved copy of the table
// and puts it back when the editor closes without saving.
#pragma once

#include "estimate/dialogs/buga_editor.h"
#include "estimate/master/buga_hal.h"

class CBugaHalKoujihiPage : public CBugaPageDlg {
 public:
  enum { IDD = 4305 };
  enum {
    IDC_SUMIDASI = 2400, IDC_PANEL = 2364, IDC_HAIMEN = 2365, IDC_HAIMEN_HOSEI = 2370, IDC_SAKKOU = 2239,
    IDC_TEITYAKU = 2027, IDC_SINZAI = 2384, IDC_UKEIRE = 2367, IDC_TEITYAKU_HOSEI = 2371, IDC_SYORI = 2402,
    IDC_TENBA = 2368, IDC_UMEMODOSI = 2369, IDC_KATA = 2403,
  };
  explicit CBugaHalKoujihiPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaHalSekouryouPage : public CBugaPageDlg {
 public:
  enum { IDD = 4306 };
  enum {
    IDC_SUMIDASI = 2400, IDC_PANEL = 2364, IDC_HAIMEN = 2365, IDC_HAIMEN_HOSEI = 5282, IDC_SAKKOU = 2239,
    IDC_TEITYAKU = 2027, IDC_SINZAI = 2384, IDC_UKEIRE = 2367, IDC_TEITYAKU_HOSEI = 5283, IDC_SYORI = 2402,
    IDC_TENBA = 2368, IDC_UMEMODOSI = 2369, IDC_KATA = 2403,
  };
  explicit CBugaHalSekouryouPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaHalDlg : public CBugaEditorDlg {
 public:
  enum { IDD = 4307, IDC_FRAME = 2401, IDC_NOTE1 = 2166, IDC_NOTE2 = 2167 };
  explicit CBugaHalDlg(CWnd* parent = nullptr);
  // Also takes the saved copy of the table.
  void SetBugaPointer(CBuga* buga) override;
  // Every way of closing but "保存して閉じる" puts the saved copy back.
  void OnCancel() override;

 protected:
  void OnTabChange() override;
  void AfterRead(bool ok) override;
  void AfterReset() override;

 private:
  CBugaHal m_saved;
};
