// The pictures of the facing dialogs are stand-ins that name in words what
// they show: no internal picture number ever reaches the person (figures
// drawn with their dimensions may show those).
#include <regex>
#include <string>

#include "facing/dialogs/han_jouken_dlg.h"
#include "facing/dialogs/han_spray_db_dlgs.h"
#include "facing/products/han_db_fuki.h"
#include "platform/core/recording_dc.h"
#include "tests/facing/dialogs/jouken_dlg_rig.h"

namespace {

// A picture named by its internal number ("図 1092", "(図 1045)"), or a
// stand-in that shows nothing but a number.
bool HasDigit(const CString& s) {
  static const std::regex number(R"(図\s*[0-9]|^\s*[0-9]{3,}\s*$)");
  return std::regex_search(s.str(), number);
}

// The texts every owner-drawn picture frame of a dialog draws; each frame
// must draw something.
std::vector<CString> PictureTexts(CDialog& dlg) {
  std::vector<CString> texts;
  for (CControl* c : dlg.Controls()) {
    if (!c->IsOwnerDrawn() || (c->Kind() != CtlKind::Picture && c->Kind() != CtlKind::Static)) continue;
    if (!c->IsWindowVisible()) continue;
    CRecordingDC dc;
    DRAWITEMSTRUCT dis;
    dis.CtlID = static_cast<UINT>(c->GetDlgCtrlID());
    dis.pDC = &dc;
    dis.rcItem = CRect(0, 0, 200, 120);
    dlg.OnDrawItem(c->GetDlgCtrlID(), &dis);
    for (const DrawOp& op : dc.OpsOf(DrawOp::Kind::Text)) texts.push_back(op.text);
  }
  return texts;
}

TEST(FacingPictures, ConditionPagesNameTheirPicturesInWords) {
  // A frame, the spider net, the power net, a sprayed facing and HALU.
  for (int kind : {0, 5, 12, 36, 37}) {
    SCOPED_TRACE(kind);
    facing_dlg_test::JoukenDlgRig rig(kind);
    rig.Open();
    int drawn = 0;
    auto* tab = rig.dlg.Item<CTabCtrl>(CHanJoukenDlg::IDC_TAB);
    for (int i = 0; i < tab->GetItemCount(); ++i) {
      ASSERT_TRUE(rig.d.Select(CHanJoukenDlg::IDC_TAB, i));
      CDialog* page = rig.dlg.Page(rig.dlg.CurrentPage());
      ASSERT_NE(page, nullptr);
      for (const CString& t : PictureTexts(*page)) {
        ++drawn;
        EXPECT_FALSE(HasDigit(t)) << "tab " << tab->GetItemText(i).str() << ": " << t.str();
      }
    }
    EXPECT_GT(drawn, 0);
  }
}

TEST(FacingPictures, SprayedEditorsNameTheTableShown) {
  facing_dlg_test::Env env;
  CHanDBFuki fuki;
  for (int table : {1, 2, 3}) {
    SCOPED_TRACE(table);
    std::vector<CString> texts;
    env.desk->ScriptDialog(CHanFukiDlg::IDD, [&](DialogDriver& d) {
      texts = PictureTexts(d.Dialog());
      d.Cancel();
    });
    CHanFukiDlg dlg;
    dlg.SetData(&fuki, table);
    dlg.DoModal();
    ASSERT_FALSE(texts.empty());
    for (const CString& t : texts) EXPECT_FALSE(HasDigit(t)) << t.str();
  }
}

}  // namespace
