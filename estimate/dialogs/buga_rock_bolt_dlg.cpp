/*
 * Runs the four tabbed editors of the rock-bolt table and implements the pages of the crew editor.
 * Page and host templates are built and registered during static initialization, in the order
 * designs, templates, registrars. BugaRockBoltDlgShow picks a host by part number, the host's
 * constructor adds its pages, and the table pointer is set before the modal loop starts. Each
 * page's TransferData then pairs its control ids with table fields, in the direction given by
 * toTable.
 */
#include "estimate/dialogs/buga_rock_bolt_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_rock_bolt.h"

namespace rbed {
// The order is fixed by the table: entry m names row m + 1 of the crew grid, which is exchanged
// with Hensei[m]. The extern declaration in the header gives this const array external linkage.
const char* const kMachines[7] = {"さく岩機（ロープ足場）", "さく岩機（単管足場）", "クローラドリル", "バックホウ式ドリル",
                                  "クレーン式ドリル", "ボーリングマシン（軽量型）", "ボーリングマシン（スキッド型）"};
}  // namespace rbed

namespace {
using namespace bugaed;
using RbH = CBugaRockBoltSakkouHenseiPage;
using RbK = CBugaRockBoltKousyuHenseiPage;
using RbU = CBugaRockBoltKikaiUntenPage;
using rbed::kMachines;

// Entry w labels row w + 1 of both work-type grids and belongs to KousyuHensei[w], so the names
// cannot be reordered alone.
const char* const kRbWorkTypes[5] = {"鋼材挿入工", "注入打設工", "頭部締付工", "頭部処理工", "確認試験"};
const GridDesign kRbMachineCrews =
    ValueGrid({"世話役", "法面工", "特殊作業員", "普通作業員"},
              {kMachines[0], kMachines[1], kMachines[2], kMachines[3], kMachines[4], kMachines[5], kMachines[6]}, 0, 1,
              9, 8, 20);
// Shared by the grids of machine groups A and B, which differ in their values and tinted cells but
// not in shape.
const GridDesign kRbWorkCrews = ValueGrid({"世話役", "法面工", "特殊作業員", "普通作業員"},
                                          {kRbWorkTypes[0], kRbWorkTypes[1], kRbWorkTypes[2], kRbWorkTypes[3], kRbWorkTypes[4]},
                                          0, 1, 9, 8, 10);
// This crew has no 法面工 column, so its columns need a slot mapping of their own in TransferData.
const GridDesign kRbMoveCrew =
    ValueGrid({"世話役", "特殊作業員", "普通作業員"}, {"ボーリングマシン移設工"}, 0, 1, 9, 8, 16);

DialogTemplate RbSakkouHenseiTemplate() {
  bugaed::Layout l(4, 4);
  // Remembered before Text and Grid move the cursor, so that the unit label can go on the
  // heading's line.
  const int y = l.Y();
  l.Text("●削孔工の編成人員").Grid(RbH::IDC_HENSEI, &kRbMachineCrews, 1);
  l.Add({CtlKind::Label, -1, "（人／日）", 250, y, 50, 9});
  l.Text("●機械分解組立工の編成人員").CaptionWidth(130);
  l.Field(RbH::IDC_BUNKAI_BACKHOW, "バックホウに装着する場合　特殊作業員", "（人／回）", RealField(1, 0.1, 9.9));
  l.Field(RbH::IDC_BUNKAI_CRANE, "トラッククレーンに装着する場合　特殊作業員", "（人／回）", RealField(1, 0.1, 9.9));
  return FitPage({RbH::IDD, "", rbed::kPageCx, rbed::kPageCy, l.Items(), DS_CHILD});
}

DialogTemplate RbKousyuHenseiTemplate() {
  bugaed::Layout l(4, 4);
  int y = l.Y();
  l.Text("●各工種の編成人員").Text("さく岩機［ﾛｰﾌﾟ足場］、ﾊﾞｯｸﾎｳ式ﾄﾞﾘﾙ、ｸﾚｰﾝ式ﾄﾞﾘﾙ").Grid(RbK::IDC_GROUP_A, &kRbWorkCrews, 1);
  l.Add({CtlKind::Label, -1, "（人／日）", 250, y, 50, 9});
  // Taken again for each grid, as the line of the next heading is known only after the grid above
  // has been placed.
  y = l.Y();
  l.Text("さく岩機［単管足場］、ｸﾛｰﾗﾄﾞﾘﾙ、ﾎﾞｰﾘﾝｸﾞﾏｼﾝ(軽量型、ｽｷｯﾄﾞ型)").Grid(RbK::IDC_GROUP_B, &kRbWorkCrews, 1);
  // Further right than the other unit labels because the heading is longer: it starts at 4 and
  // measures 284, so it ends at 288 and would run under a label at 250.
  l.Add({CtlKind::Label, -1, "（人／日）", 300, y, 50, 9});
  y = l.Y();
  l.Text("●ボーリングマシン移設工の編成人員").Grid(RbK::IDC_ISETU, &kRbMoveCrew, 1);
  l.Add({CtlKind::Label, -1, "（人／日）", 250, y, 50, 9});
  return FitPage({RbK::IDD, "", rbed::kPageCx, rbed::kPageCy, l.Items(), DS_CHILD});
}

DialogTemplate RbKikaiUntenTemplate() {
  bugaed::Layout l(4, 4);
  // Wide enough for the longest captions in the visible groups, five full-width characters
  // measuring 51, so every edit in the left column starts at 10 + 8 + 60 + 2 = 80.
  l.CaptionWidth(60);
  l.BeginGroup("バックホウ運転", 228);
  l.Field(RbU::IDC_BH_UNTENSYU, "特殊運転手", "(人/h)", RealField(1, 0.1, 9.9));
  l.Field(RbU::IDC_BH_NENRYOU, "燃料消費率", "(l/kW－h)", RealField(3, 0.001, 9.999));
  l.Field(RbU::IDC_BH_SONRYOU, "機械損料", "(供日)", RealField(3, 0.001, 9.999));
  l.Field(RbU::IDC_BH_ZATUHI, "諸雑費率", "(％)", IntField(0, 100));
  l.EndGroup();
  l.BeginGroup("空気圧縮機運転", 228);
  l.Field(RbU::IDC_COMP_NENRYOU, "燃料消費率", "(l/kW－h)", RealField(3, 0.001, 9.999));
  l.Field(RbU::IDC_COMP_CHINRYOU, "賃料数量", "(供日)", RealField(3, 0.001, 9.999));
  l.Field(RbU::IDC_COMP_SONRYOU, "機械損料", "(日)", RealField(3, 0.001, 9.999));
  // Added by hand because Text would make it a single long line; 214 by 18 leaves room for two.
  // Add does not move the cursor, so the Gap of 20 after it keeps the next field clear.
  l.Add({CtlKind::Static, -1, "※機械損料はﾎﾞｰﾘﾝｸﾞﾏｼﾝ(軽量型)に使用する場合に限り使用します。", 10, l.Y(), 214, 18});
  l.Gap(20);
  l.Field(RbU::IDC_COMP_ZATUHI, "諸雑費率", "(％)", IntField(0, 100));
  l.EndGroup();
  // The first column starts at 4 and its groups are 228 wide, so 238 leaves a gap of 6.
  l.Column(238, 4);
  l.BeginGroup("発動発電機運転", 228);
  l.Field(RbU::IDC_GENE_NENRYOU, "燃料消費率", "(l/kW－h)", RealField(3, 0.001, 9.999));
  l.Field(RbU::IDC_GENE_CHINRYOU, "賃料数量", "(供日)", RealField(3, 0.001, 9.999));
  l.Field(RbU::IDC_GENE_ZATUHI, "諸雑費率", "(％)", IntField(0, 100));
  l.EndGroup();
  // The water-tank group is never shown; its two values pass through.
  const size_t hiddenFrom = l.Items().size();
  // Everything from hiddenFrom on, the group box included, is hidden below. CaptionWidth(0) ends
  // the fixed width of 60, so the caption 1/α= takes just the 30 it measures.
  l.BeginGroup("水槽の損料数量", 228).CaptionWidth(0);
  l.Text("注入打設工の水槽損料").Field(RbU::IDC_SUISOU_TYUUNYUU, "1/α=", "", RealField(3, 0.001, 9.999));
  l.Text("（α=グラウトポンプの運転日数/供用日数）");
  l.Text("ボーリングマシン運転の水槽損料").Field(RbU::IDC_SUISOU_BORING, "1/α=", "", RealField(3, 0.001, 9.999));
  l.Text("（α=ボーリングマシンの運転日数/供用日数）");
  l.EndGroup();
  // Items returns a copy, so the hidden style has to be set on this vector and this vector passed
  // to FitPage. The hidden controls still count towards the page's extent.
  std::vector<ControlItem> items = l.Items();
  for (size_t i = hiddenFrom; i < items.size(); ++i) items[i].style |= WS_HIDDEN;
  return FitPage({RbU::IDD, "", rbed::kPageCx, rbed::kPageCy, items, DS_CHILD});
}

// The templates read the grid designs while they are built, and the registrars take the finished
// templates, so these three blocks must keep their order.
const DialogTemplate kRbSakkouHenseiTemplate = RbSakkouHenseiTemplate();
const DialogTemplate kRbKousyuHenseiTemplate = RbKousyuHenseiTemplate();
const DialogTemplate kRbKikaiUntenTemplate = RbKikaiUntenTemplate();
const plat::DialogTemplateRegistrar kRbSakkouHenseiRegistered(kRbSakkouHenseiTemplate);
const plat::DialogTemplateRegistrar kRbKousyuHenseiRegistered(kRbKousyuHenseiTemplate);
const plat::DialogTemplateRegistrar kRbKikaiUntenRegistered(kRbKikaiUntenTemplate);

// The four hosts differ only in dialog id and caption topic. They share the frame id and page
// rectangle, so a page laid out for kPageCx by kPageCy suits any of them.
DialogTemplate RbHostTemplate(UINT idd, const char* topic) {
  const CString caption = CString("ロックボルト工積算資料（参考）の歩掛設定　") + topic;
  return BugaTabHostTemplate(idd, caption.c_str(), CBugaRockBoltHostDlg::IDC_FRAME, rbed::kPageCx, rbed::kPageCy,
                             rbed::kPageTop);
}
const DialogTemplate kRbHenseiHost = RbHostTemplate(CBugaRockBoltHenseiDlg::IDD, "［編成人員］");
const DialogTemplate kRbSakkouHost = RbHostTemplate(CBugaRockBoltSakkouDlg::IDD, "［削孔工］");
const DialogTemplate kRbSonmouHost = RbHostTemplate(CBugaRockBoltSonmouDlg::IDD, "［削孔ツールス損耗］");
const DialogTemplate kRbKousyuHost = RbHostTemplate(CBugaRockBoltKousyuDlg::IDD, "［各工種］");
const plat::DialogTemplateRegistrar kRbHenseiHostRegistered(kRbHenseiHost);
const plat::DialogTemplateRegistrar kRbSakkouHostRegistered(kRbSakkouHost);
const plat::DialogTemplateRegistrar kRbSonmouHostRegistered(kRbSonmouHost);
const plat::DialogTemplateRegistrar kRbKousyuHostRegistered(kRbKousyuHost);

// An unchecked downcast: the pages may only be used with a CBugaRockBolt table, which is what
// BugaRockBoltDlgShow passes in.
CBugaRockBolt* RbCrewTable(CBuga* b) { return static_cast<CBugaRockBolt*>(b); }
// Columns 世話役, 法面工, 特殊作業員, 普通作業員 are role slots 1, 3, 4, 5 (from 1).
constexpr int kRbCrewSlots[4] = {0, 2, 3, 4};
}  // namespace

// Arguments are column, then row. Rows 2, 3, 6 and 7 are the single-tube rock drill, the crawler
// drill and both boring machines, the same machines that form group B on the next page, where the
// 法面工 column is tinted in every row.
void CBugaRockBoltSakkouHenseiPage::InitPage() {
  Tint(*this, IDC_HENSEI, 3, 1);
  for (long r : {2L, 3L, 6L, 7L}) Tint(*this, IDC_HENSEI, 2, r);
}

void CBugaRockBoltSakkouHenseiPage::TransferData(bool toTable) {
  CBugaRockBolt* t = RbCrewTable(m_pBuga);
  // Columns go through kRbCrewSlots because the table has a role slot that this grid does not
  // show: column 2 of row 4 is Hensei[3][2], and slot 1 is left untouched.
  for (int m = 0; m < 7; ++m)
    for (int c = 0; c < 4; ++c) ExchangeCell(*this, toTable, IDC_HENSEI, c + 1, m + 1, t->Hensei[m][kRbCrewSlots[c]]);
  Exchange(*this, toTable, IDC_BUNKAI_BACKHOW, t->BunkaiBackhow);
  // Only the first entry of BunkaiCrane is edited on this page.
  Exchange(*this, toTable, IDC_BUNKAI_CRANE, t->BunkaiCrane[0]);
}

// Tinting is display only; TransferData exchanges these cells like the others. In group A it marks
// 普通作業員 for the first and last work types and 特殊作業員 for the third and fourth.
void CBugaRockBoltKousyuHenseiPage::InitPage() {
  Tint(*this, IDC_GROUP_A, 4, 1);
  Tint(*this, IDC_GROUP_A, 4, 5);
  Tint(*this, IDC_GROUP_A, 3, 3);
  Tint(*this, IDC_GROUP_A, 3, 4);
  for (long r = 1; r <= 5; ++r) Tint(*this, IDC_GROUP_B, 2, r);
  Tint(*this, IDC_GROUP_B, 3, 3);
  Tint(*this, IDC_GROUP_B, 3, 4);
}

void CBugaRockBoltKousyuHenseiPage::TransferData(bool toTable) {
  CBugaRockBolt* t = RbCrewTable(m_pBuga);
  // The middle index of KousyuHensei selects the machine group, 0 for A and 1 for B, so both grids
  // can be filled in one pass: row 3, column 4 of group B is KousyuHensei[2][1][4].
  for (int w = 0; w < 5; ++w)
    for (int c = 0; c < 4; ++c) {
      ExchangeCell(*this, toTable, IDC_GROUP_A, c + 1, w + 1, t->KousyuHensei[w][0][kRbCrewSlots[c]]);
      ExchangeCell(*this, toTable, IDC_GROUP_B, c + 1, w + 1, t->KousyuHensei[w][1][kRbCrewSlots[c]]);
    }
  // The columns are 世話役, 特殊作業員 and 普通作業員. With kRbCrewSlots the second column would land in slot
  // 2, which belongs to 法面工.
  const int moveSlots[3] = {0, 3, 4};
  for (int c = 0; c < 3; ++c) ExchangeCell(*this, toTable, IDC_ISETU, c + 1, 1, t->IsetuHensei[moveSlots[c]]);
}

void CBugaRockBoltKikaiUntenPage::TransferData(bool toTable) {
  CBugaRockBolt* t = RbCrewTable(m_pBuga);
  Exchange(*this, toTable, IDC_BH_UNTENSYU, t->BackhowUntensyu);
  Exchange(*this, toTable, IDC_BH_NENRYOU, t->BackhowNenryou);
  Exchange(*this, toTable, IDC_BH_SONRYOU, t->BackhowSonryou);
  Exchange(*this, toTable, IDC_BH_ZATUHI, t->BackhowUntenZatuhi);
  Exchange(*this, toTable, IDC_COMP_NENRYOU, t->CompNenryou);
  Exchange(*this, toTable, IDC_COMP_CHINRYOU, t->CompChinryou);
  Exchange(*this, toTable, IDC_COMP_SONRYOU, t->CompSonryou);
  Exchange(*this, toTable, IDC_COMP_ZATUHI, t->CompZatuhi);
  Exchange(*this, toTable, IDC_GENE_NENRYOU, t->GeneNenryou);
  Exchange(*this, toTable, IDC_GENE_CHINRYOU, t->GeneChinryou);
  Exchange(*this, toTable, IDC_GENE_ZATUHI, t->GeneZatuhi);
  // These two controls are hidden but exchanged like the rest, so their ids must stay in the
  // template.
  Exchange(*this, toTable, IDC_SUISOU_TYUUNYUU, t->SuisouTyuunyuu);
  Exchange(*this, toTable, IDC_SUISOU_BORING, t->SuisouBoring);
}

// All four hosts ask the same reset question, which speaks of the rock-bolt rates as a whole and
// not of the part on show.
CBugaRockBoltHostDlg::CBugaRockBoltHostDlg(UINT idd, CWnd* parent)
    : CBugaEditorDlg(idd, IDC_FRAME, "ロックボルト工積算資料（参考）の歩掛を出荷時の初期値に戻します。\nよろしいですか？",
                     parent) {}

// Each page is handed over as a unique_ptr with the dialog id of its template and its tab title.
// The id must match the page class, since the class constructs itself with the same IDD.
CBugaRockBoltHenseiDlg::CBugaRockBoltHenseiDlg(CWnd* parent) : CBugaRockBoltHostDlg(IDD, parent) {
  AddPage(std::make_unique<CBugaRockBoltSakkouHenseiPage>(this), CBugaRockBoltSakkouHenseiPage::IDD, "編成人員１");
  AddPage(std::make_unique<CBugaRockBoltKousyuHenseiPage>(this), CBugaRockBoltKousyuHenseiPage::IDD, "編成人員２");
  AddPage(std::make_unique<CBugaRockBoltKikaiUntenPage>(this), CBugaRockBoltKikaiUntenPage::IDD, "機械運転");
}

// Six tabs stand for the seven entries of kMachines: the two rock-drill entries, which differ in
// scaffold, share the first tab, and the others follow in the array's order.
CBugaRockBoltSakkouDlg::CBugaRockBoltSakkouDlg(CWnd* parent) : CBugaRockBoltHostDlg(IDD, parent) {
  AddPage(std::make_unique<CBugaRockBoltSakkouSakuganPage>(this), CBugaRockBoltSakkouSakuganPage::IDD, "さく岩機");
  AddPage(std::make_unique<CBugaRockBoltSakkouCrawlerPage>(this), CBugaRockBoltSakkouCrawlerPage::IDD, "ｸﾛｰﾗﾄﾞﾘﾙ");
  AddPage(std::make_unique<CBugaRockBoltSakkouBackhowPage>(this), CBugaRockBoltSakkouBackhowPage::IDD, "ﾊﾞｯｸﾎｳ式ﾄﾞﾘﾙ");
  AddPage(std::make_unique<CBugaRockBoltSakkouCranePage>(this), CBugaRockBoltSakkouCranePage::IDD, "ｸﾚｰﾝ式ﾄﾞﾘﾙ");
  AddPage(std::make_unique<CBugaRockBoltSakkouBoringLightPage>(this), CBugaRockBoltSakkouBoringLightPage::IDD,
          "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ（軽量型）");
  AddPage(std::make_unique<CBugaRockBoltSakkouBoringSkidPage>(this), CBugaRockBoltSakkouBoringSkidPage::IDD,
          "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ（ｽｷｯﾄﾞ型）");
}

// Same tabs as the drilling editor, but here all six pages derive from one class and pass it
// machine numbers 0, 2, 3, 4, 5 and 6; number 1 has no page.
CBugaRockBoltSonmouDlg::CBugaRockBoltSonmouDlg(CWnd* parent) : CBugaRockBoltHostDlg(IDD, parent) {
  AddPage(std::make_unique<CBugaRockBoltSonmouSakuganPage>(this), CBugaRockBoltSonmouSakuganPage::IDD, "さく岩機");
  AddPage(std::make_unique<CBugaRockBoltSonmouCrawlerPage>(this), CBugaRockBoltSonmouCrawlerPage::IDD, "ｸﾛｰﾗﾄﾞﾘﾙ");
  AddPage(std::make_unique<CBugaRockBoltSonmouBackhowPage>(this), CBugaRockBoltSonmouBackhowPage::IDD, "ﾊﾞｯｸﾎｳ式ﾄﾞﾘﾙ");
  AddPage(std::make_unique<CBugaRockBoltSonmouCranePage>(this), CBugaRockBoltSonmouCranePage::IDD, "ｸﾚｰﾝ式ﾄﾞﾘﾙ");
  AddPage(std::make_unique<CBugaRockBoltSonmouBoringLightPage>(this), CBugaRockBoltSonmouBoringLightPage::IDD,
          "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ（軽量型）");
  AddPage(std::make_unique<CBugaRockBoltSonmouBoringSkidPage>(this), CBugaRockBoltSonmouBoringSkidPage::IDD,
          "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ（ｽｷｯﾄﾞ型）");
}

// The work types are grouped by page, not one per tab: the third page covers 頭部締付工, 頭部処理工 and 確認試験
// together.
CBugaRockBoltKousyuDlg::CBugaRockBoltKousyuDlg(CWnd* parent) : CBugaRockBoltHostDlg(IDD, parent) {
  AddPage(std::make_unique<CBugaRockBoltSounyuuPage>(this), CBugaRockBoltSounyuuPage::IDD, "鋼材挿入工");
  AddPage(std::make_unique<CBugaRockBoltTyuunyuuPage>(this), CBugaRockBoltTyuunyuuPage::IDD, "注入打設工");
  AddPage(std::make_unique<CBugaRockBoltSimetukePage>(this), CBugaRockBoltSimetukePage::IDD,
          "頭部締付工・頭部処理工・確認試験");
  AddPage(std::make_unique<CBugaRockBoltIsetuPage>(this), CBugaRockBoltIsetuPage::IDD, "分解組立・移設工・仮設足場");
}

// Part runs from 0 to 3. Any other value returns 0 without opening a dialog or touching the table;
// otherwise the result is that of DoModal.
int BugaRockBoltDlgShow(CBugaRockBolt* table, int part) {
  std::unique_ptr<CBugaRockBoltHostDlg> dlg;
  switch (part) {
    case 0: dlg = std::make_unique<CBugaRockBoltHenseiDlg>(); break;
    case 1: dlg = std::make_unique<CBugaRockBoltSakkouDlg>(); break;
    case 2: dlg = std::make_unique<CBugaRockBoltSonmouDlg>(); break;
    case 3: dlg = std::make_unique<CBugaRockBoltKousyuDlg>(); break;
    default: return 0;
  }
  // Set once for whichever host was chosen, and before DoModal, because the pages reach the table
  // through this pointer. The host and its pages go away when dlg leaves scope.
  dlg->SetBugaPointer(table);
  return static_cast<int>(dlg->DoModal());
}
