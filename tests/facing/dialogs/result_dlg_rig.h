// The facing result dialogs opened on cast-frame conditions (To = Td) with
// three slip arrays, bars "D10" and "D13" in the frame database and the main
// window that receives their messages.
#pragma once

#include <array>
#include <functional>

#include "facing/check/han_jouken.h"
#include "facing/check/han_result_array.h"
#include "facing/check/han_result_waku.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_result_dlg.h"
#include "facing/products/han_db_waku.h"
#include "tests/facing/dialogs/facing_dialog_env.h"

namespace facing_dlg_test {

// A cast-frame range with a span layout: 3 spans of 2.000/2.000 m, overhangs
// 0.500/0.400 m, section 300 × 300, main bar index 1 ("D13") × 2, stirrup
// index 0 ("D10") at 150 mm; judged passing unless told otherwise.
inline CHanResultWaku* WakuRange(int rows, int judge = 1) {
  auto* r = new CHanResultWaku;
  r->m_nHokyoNum = rows;
  CHanResWaku& f = r->m_ResWaku;
  f.SetSpan(0, 3);
  f.m_dSpan[0] = 2.0;
  f.m_dSpan[1] = 2.0;
  f.Setla(0, 0.5);
  f.Setlb(0, 0.4);
  f.m_Waku.m_dB = 300.0;
  f.m_Waku.m_dH = 300.0;
  for (CHanResTekkin* t : {static_cast<CHanResTekkin*>(&r->m_TekkinSeinou), static_cast<CHanResTekkin*>(&r->m_TekkinKyoyou)}) {
    t->m_nJudge = judge;
    t->m_nTekkin = 1;
    t->m_nHonsu = 2;
    t->m_nHonsuMax = 3;
    t->m_nStirrup = 0;
    t->m_dKankaku = 150.0;
  }
  r->m_Jiban.m_nJudge = 1;
  r->m_Siatu.m_nJudge = 1;
  return r;
}

// Conditions of a cast frame with To = Td, three slips, the main window.
struct ResultRig {
  Env env;
  CWnd main;
  CHanJouken jouken;
  CHanDBWaku waku;
  CHanTikei tikei;
  std::array<CHanResultArray, 3> slips;
  explicit ResultRig(int kind = 0) {
    env.ui->SetMainWindow(&main);
    jouken.m_nKindHan = kind;
    jouken.m_bToTd = 1;
    waku.m_Tekkin[0].m_strName = "D10";
    waku.m_Tekkin[1].m_strName = "D13";
    for (CHanResultArray& s : slips)
      s.SetData(&jouken, &waku, nullptr, nullptr, nullptr, nullptr, 4, 48.5, 2, 61.25);
  }
  ~ResultRig() { env.ui->SetMainWindow(nullptr); }
  // Hands every result the conditions and the frame database of its array.
  void Bind() {
    for (CHanResultArray& s : slips)
      for (int i = 0; i < s.GetSize(); ++i)
        if (CHanResult* r = s.GetAt(i)) {
          r->m_pJouken = s.m_pJouken;
          r->m_pDBWaku = s.m_pDBWaku;
        }
  }
  int Run(int caller, int repeat, int style, std::function<void(DialogDriver&)> script, int kohoType = 0) {
    Bind();
    env.desk->ScriptDialog(CHanResultDlg::IDD, std::move(script));
    CHanResultDlg dlg;
    dlg.SetData(caller, 0, repeat, style, &jouken, 0, &slips[0], &slips[1], &slips[2], &tikei, kohoType);
    return static_cast<int>(dlg.DoModal());
  }
  int Sent(UINT message, WPARAM w, LPARAM l) const {
    int n = 0;
    for (const WindowMessage& m : main.Messages()) n += m.message == message && m.wParam == w && m.lParam == l ? 1 : 0;
    return n;
  }
};

}  // namespace facing_dlg_test
