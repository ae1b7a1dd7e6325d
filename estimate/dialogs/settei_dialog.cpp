// Settings dialog 4149 "概算工事費の諸設定". The program has no dialogs yet:
// opening it says so and reports a cancel, so the settings stay as they are.
#include "estimate/model/settei.h"
#include "platform/core/not_built.h"

int SetteiDlgShow(CSettei*) { return NotBuiltYet("概算工事費の諸設定"); }
