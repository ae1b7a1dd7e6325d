// The pages of the estimate-conditions dialog by standard and tab.
#pragma once

#include <memory>

#include "estimate/dialogs/jouken_page.h"

// The page of tab 0-4 of a standard 0-10 (null where the standard has none).
std::unique_ptr<CJoukenPageDlg> MakeJoukenPage(int kijun, int tab, CWnd* parent);
// The tab's title.
CString JoukenPageTitle(int kijun, int tab);
