/*
 * Maps a standard and a tab number to the page class that edits that part of the conditions, and
 * to the tab's title. MakeJoukenPage checks the standard, creates the pages common to all
 * standards itself and passes the others to two helpers. The page comes back owned by the caller
 * and without conditions, so SetJoukenPointer has to follow before its window is created.
 */
#include "estimate/dialogs/jouken_pages.h"

#include "estimate/dialogs/jouken_dositu_dlg.h"
#include "estimate/dialogs/jouken_genba_pages.h"
#include "estimate/dialogs/jouken_kijun_dlg.h"
#include "estimate/dialogs/jouken_sakkou_pages.h"
#include "estimate/dialogs/jouken_settei1_pages.h"
#include "estimate/dialogs/jouken_settei_pages.h"

namespace {
// Standards 1 to 5 get a drilling page with a choice of machines or a fixed one, and the others a
// site-condition page. JoukenPageTitle repeats this split, so change both together.
std::unique_ptr<CJoukenPageDlg> MakeSecondPage(int kijun, CWnd* parent) {
  switch (kijun) {
    case 0: return std::make_unique<CJoukenGenbaSijoTankaDlg>(parent);
    case 1: return std::make_unique<CJoukenSakkouKensetusyouDlg>(parent);
    case 2: return std::make_unique<CJoukenSakkouRockBoltDlg>(parent);
    case 3: return std::make_unique<CJoukenSakkouDobokuTankaDlg>(parent);
    case 4: return std::make_unique<CJoukenSakkouSoilNailsDlg>(parent);
    case 5: return std::make_unique<CJoukenSakkouAirGurautoDlg>(parent);
    case 6: return std::make_unique<CJoukenGenbaNnfDlg>(parent);
    case 7: return std::make_unique<CJoukenGenbaUtnDlg>(parent);
    case 8: return std::make_unique<CJoukenGenbaEsnDlg>(parent);
    case 9: return std::make_unique<CJoukenGenbaEghDlg>(parent);
    case 10: return std::make_unique<CJoukenGenbaHalDlg>(parent);
    default: return nullptr;
  }
}

// For standards 2 and 4 this is the first of two settings pages; the second is made under tab 4.
std::unique_ptr<CJoukenPageDlg> MakeSetteiPage(int kijun, CWnd* parent) {
  switch (kijun) {
    case 0: return std::make_unique<CJoukenSetteiSijoTankaDlg>(parent);
    case 1: return std::make_unique<CJoukenSetteiKensetusyouDlg>(parent);
    case 2: return std::make_unique<CJoukenSettei1RockBoltDlg>(parent);
    case 3: return std::make_unique<CJoukenSetteiDobokuTankaDlg>(parent);
    case 4: return std::make_unique<CJoukenSettei1SoilNailsDlg>(parent);
    case 5: return std::make_unique<CJoukenSetteiAirGurautoDlg>(parent);
    case 6: return std::make_unique<CJoukenSetteiNnfDlg>(parent);
    case 7: return std::make_unique<CJoukenSetteiUtnDlg>(parent);
    case 8: return std::make_unique<CJoukenSetteiEsnDlg>(parent);
    case 9: return std::make_unique<CJoukenSetteiEghDlg>(parent);
    case 10: return std::make_unique<CJoukenSetteiHalDlg>(parent);
    default: return nullptr;
  }
}
}  // namespace

std::unique_ptr<CJoukenPageDlg> MakeJoukenPage(int kijun, int tab, CWnd* parent) {
  // Checked up front because tabs 0 and 2 would otherwise yield a page for a standard that does
  // not exist.
  if (kijun < 0 || kijun > 10) return nullptr;
  switch (tab) {
    case 0: return std::make_unique<CJoukenKijunDlg>(parent);
    case 1: return MakeSecondPage(kijun, parent);
    case 2: return std::make_unique<CJoukenDosituDlg>(parent);
    case 3: return MakeSetteiPage(kijun, parent);
    case 4:
      // Just these two standards split their settings over two tabs, so for the others a null
      // result is normal and the caller must expect it.
      if (kijun == 2) return std::make_unique<CJoukenSettei2RockBoltDlg>(parent);
      if (kijun == 4) return std::make_unique<CJoukenSettei2SoilNailsDlg>(parent);
      return nullptr;
    default: return nullptr;
  }
}

// Looks at the tab first and does not check that the page exists: standard 0 with tab 4 still
// returns a title although MakeJoukenPage returns null. Decide by the page, not by the title,
// whether a tab is needed.
CString JoukenPageTitle(int kijun, int tab) {
  switch (tab) {
    case 0: return "積算基準";
    case 1: return (kijun >= 1 && kijun <= 5) ? "削孔径・削孔機械" : "現場条件";
    case 2: return "土質条件";
    case 3: return (kijun == 2 || kijun == 4) ? "設定１" : "設定";
    case 4: return "設定２";
    default: return "";
  }
}
