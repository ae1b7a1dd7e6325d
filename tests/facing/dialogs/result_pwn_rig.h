// The power-net result dialogs opened on three slip arrays whose first facing
// range carries a power-net part with values worked out by hand, and the main
// window that receives their messages.
#pragma once

#include <array>
#include <functional>

#include "facing/check/han_jouken.h"
#include "facing/check/han_res_pwn.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_niji.h"
#include "facing/check/han_tikei.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace facing_dlg_test {

// Conditions of the power net (kind 24) and the slips A, B, C.
//
// A slip filled by AddRange has, by hand:
//   Vd = V · γVd = 40 × 0.7 = 28.000; To = MAX(Vd, TRd) = MAX(28, 30) = 30
//   γe·To = 1.5 × 30 = 45.000; DR/γR = 180 / 1.5 = 120.000; PR/γR = 90 / 1.5 = 60.000
//   t = the specified 1.2 m; Pmax = MAX(PA 12.5, PB 20.25) = 20.25
//   Pr 10, Tsa 60, Tpa 55 as handed with the power-net values.
struct PwnRig {
  Env env;
  CWnd main;
  CHanJouken jouken;
  CHanTikei tikei;
  std::array<CHanResultArray, 3> slips;
  PwnRig() {
    env.ui->SetMainWindow(&main);
    jouken.m_nKindHan = 24;
    for (CHanResultArray& s : slips)
      s.SetData(&jouken, nullptr, nullptr, nullptr, nullptr, nullptr, -1, NO_VALUE, -1, NO_VALUE);
  }
  ~PwnRig() { env.ui->SetMainWindow(nullptr); }

  // A facing range on the slip with its power-net part; tiers 0 leaves the
  // slip without power-net values (not offered, grey).
  CHanResultNiji* AddRange(int slip, int tiers = 3) {
    CHanResultArray& a = slips[static_cast<size_t>(slip)];
    auto* r = new CHanResultNiji;
    r->SetData(&jouken, nullptr, nullptr, nullptr, nullptr, nullptr);
    r->m_dTateKankaku = 1.5;
    r->m_dSuiheiKankaku = 2.0;
    CHanResPwn& p = *r->m_pResPwn;
    p.PwnRow.V = 40;
    p.PwnRow.TMode = 1;
    p.PwnRow.TSitei = 1.2;
    p.PwnRow.m_Ami.DROk = true;
    p.Beta0 = 32.5;
    p.PAMax = 12.5;
    p.PBMax = 20.25;
    p.JudgePR = true;
    p.JudgeTpa = true;
    p.JudgeTsa = true;
    a.Add(r);
    a.SetDataPwn(30, 60, 55, 20, 1.0, 10, tiers);
    return r;
  }
  CHanResPwn& Pwn(int slip, int range = 0) {
    return *static_cast<CHanResultNiji*>(slips[static_cast<size_t>(slip)].GetAt(range))->m_pResPwn;
  }
  int Sent(UINT message, WPARAM w, LPARAM l) const {
    int n = 0;
    for (const WindowMessage& m : main.Messages()) n += m.message == message && m.wParam == w && m.lParam == l ? 1 : 0;
    return n;
  }
};

}  // namespace facing_dlg_test
