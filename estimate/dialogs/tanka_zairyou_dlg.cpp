/*
 * Builds and runs the seven-page editor of the material prices. One page holds single values in
 * edit fields and has a hand-laid template; the other six share CTankaZairyouListPage and are
 * driven by kZairyouListPages, which ties a grid id to a list number. At start-up the templates
 * are made and registered, and the host dialog is sized from them. In the running dialog a page
 * loads itself with TransferData(false) at the end of OnInitDialog, and TransferData(true) writes
 * the controls back to the same members. The host adds a button for the material pictures and a
 * note on blank prices.
 */
#include "estimate/dialogs/tanka_zairyou_dlg.h"

#include <vector>

#include "estimate/dialogs/buga_layout.h"
#include "estimate/dialogs/zairyou_dlg.h"
#include "estimate/master/tanka.h"
#include "platform/core/controls.h"

namespace {
// The two grids of a list page: id, list of the table, label above it.
struct ZairyouListGridSpec {
  int id;
  // Index into ZairyouList, 0 to 11, not a position on the pages.
  int list;
  const char* label;
};
struct ZairyouListPageSpec {
  UINT idd;
  ZairyouListGridSpec grids[2];
};
// Each of the lists 0 to 11 appears exactly once. The order is that of the pages, not of the
// numbers: the angle base is list 9, and the nut, list 4, comes after part 3. The material
// picker's kZairyouKinds follows the same order.
const ZairyouListPageSpec kZairyouListPages[] = {
    {CTankaZairyouRockBolt1Page::IDD,
     {{CTankaZairyouRockBolt1Page::IDC_BIT, 0, "●ビット"}, {CTankaZairyouRockBolt1Page::IDC_KAPPLER, 1, "●カップラー"}}},
    {CTankaZairyouRockBolt2Page::IDD,
     {{CTankaZairyouRockBolt2Page::IDC_SHEATH, 2, "●シース"}, {CTankaZairyouRockBolt2Page::IDC_SPACER, 3, "●スペーサー"}}},
    {CTankaZairyouSimetuke1Page::IDD,
     {{CTankaZairyouSimetuke1Page::IDC_DAIZA, 9, "●角度調整台座"}, {CTankaZairyouSimetuke1Page::IDC_PLATE, 5, "●頭部プレート"}}},
    {CTankaZairyouSimetuke2Page::IDD,
     {{CTankaZairyouSimetuke2Page::IDC_BUHIN1, 6, "●部品1"}, {CTankaZairyouSimetuke2Page::IDC_BUHIN2, 7, "●部品2"}}},
    {CTankaZairyouSimetuke3Page::IDD,
     {{CTankaZairyouSimetuke3Page::IDC_BUHIN3, 8, "●部品3"}, {CTankaZairyouSimetuke3Page::IDC_NUT, 4, "●ナット"}}},
    {CTankaZairyouToubuSyoriPage::IDD,
     {{CTankaZairyouToubuSyoriPage::IDC_HEAD_CAP, 10, "●ヘッドキャップ"},
      {CTankaZairyouToubuSyoriPage::IDC_BOUSEI, 11, "●防錆材"}}},
};
// Rows of a list grid shown at once.
constexpr long kZairyouShownRows = 10;

const ZairyouListPageSpec& ZairyouListPageOf(UINT idd) {
  for (const ZairyouListPageSpec& p : kZairyouListPages)
    if (p.idd == idd) return p;
  // An id without an entry gets the first page's lists, so a new list page has to be entered above
  // to reach its own.
  return kZairyouListPages[0];
}

// The head plates and part 3 take prices from 1, the other lists from 0.
const GridDesign kZairyouListDesign = tankaed::ItemGridDesign(CTankaZairyou::kRecords, 6, true);
// The pages share the two designs by pointer. Both stand above the templates, because objects of
// one source file are initialised from top to bottom.
const GridDesign kZairyouListDesignFrom1 = tankaed::ItemGridDesign(CTankaZairyou::kRecords, 6, true, 1);

DialogTemplate ZairyouListPageTemplate(const ZairyouListPageSpec& p) {
  std::vector<ControlItem> v;
  // The first label sits at y 4 and its grid at 15; the second label follows 6 units below that
  // grid.
  int y = 4;
  for (const ZairyouListGridSpec& g : p.grids) {
    v.push_back({CtlKind::Static, -1, g.label, 4, y, bugaed::TextWidth(g.label), 9});
    y += 11;
    // Tests list numbers, so it holds wherever on the pages these two lists stand. The other ten
    // lists use the plain design.
    const bool from1 = g.list == 5 || g.list == 8;
    // The control is given the height for kZairyouShownRows rows while its design has kRecords, so
    // the remaining rows are reached by scrolling.
    v.push_back(tankaed::ItemGridItem(g.id, from1 ? &kZairyouListDesignFrom1 : &kZairyouListDesign, 8, y,
                                      kZairyouShownRows));
    y += v.back().cy + 6;
  }
  return bugaed::FitPage({p.idd, "", 200, 100, v, DS_CHILD});
}

std::vector<DialogTemplate> ZairyouListPageTemplates() {
  std::vector<DialogTemplate> v;
  for (const ZairyouListPageSpec& p : kZairyouListPages) v.push_back(ZairyouListPageTemplate(p));
  return v;
}

// Page 4126: a group box per consumable, captions left, fields, unit labels.
DialogTemplate ZairyouTyuunyuuTemplate() {
  using P = CTankaZairyouTyuunyuuPage;
  const NumSettings text{.textMode = true};
  const NumSettings price = bugaed::IntField(0, 9999999);
  std::vector<ControlItem> v;
  const int capX = 16, fieldX = 70, textCx = 170, numCx = 50;
  // Adds one row of caption, field and unit; a null caption or unit is left out. Captions and
  // units sit 2 units below the field's top, being 9 high against its 12. The unit stands at 70 +
  // 50 + 3 = 123, which suits number fields only; the 170-wide text fields pass no unit.
  auto field = [&](int id, const char* caption, int y, bool isText, const NumSettings& num, const char* unit) {
    if (caption) v.push_back({CtlKind::Static, -1, caption, capX, y + 2, fieldX - capX - 2, 9});
    v.push_back({CtlKind::NumEdit, id, "", fieldX, y, isText ? textCx : numCx, 12, WS_TABSTOP, num});
    if (unit) v.push_back({CtlKind::Label, -1, unit, fieldX + numCx + 3, y + 2, bugaed::TextWidth(unit), 9});
  };
  v.push_back({CtlKind::GroupBox, -1, "注入材料", 6, 4, 260, 62});
  field(P::IDC_TYUUNYUU_KIKAKU, "規格", 16, true, text, nullptr);
  field(P::IDC_TYUUNYUU_TANKA, "単価", 31, false, price, "(円/m{^3})");
  // Only a text for the user; nothing here computes it. It comes to 1230 / 25 = 49.2 bags, times
  // 580 = 28,536 yen per m3.
  const char* example = "単価算出例： セメント使用量(1230kg/m3)×セメント単価(580円/25kg)";
  v.push_back({CtlKind::Static, -1, example, capX, 48, bugaed::TextWidth(example), 9});
  v.push_back({CtlKind::GroupBox, -1, "注入パイプ", 6, 72, 260, 62});
  field(P::IDC_PIPE_KIKAKU, "規格", 84, true, text, nullptr);
  field(P::IDC_PIPE_TANKA, "単価", 99, false, price, "(円/m)");
  // The quantity row reads as a sum, the drilling length plus the value typed into the field, so
  // its caption is made of two statics and the field gets none. Their y of 116 is the field's 114
  // plus the usual 2.
  v.push_back({CtlKind::Static, -1, "数量", capX, 116, 20, 9});
  v.push_back({CtlKind::Static, -1, "削孔長＋", capX + 20, 116, fieldX - capX - 22, 9});
  field(P::IDC_PIPE_YOTYOU, nullptr, 114, false, bugaed::RealField(3, 0.001, 2.0), "(m/本)");
  field(P::IDC_NENRYOU, "燃料（軽油）", 142, false, price, "(円/l)");
  field(P::IDC_YOUSUI, "用水使用料", 158, false, price, "(円/m{^3})");
  // The fuel and water captions, at y 144 and 160, stand outside the group boxes and move left
  // from 16 to 8. The statics inside the boxes go no lower than 116, and the units are of kind
  // Label, so neither is touched; a new static placed below 140 would be.
  for (ControlItem& c : v)
    if (c.kind == CtlKind::Static && c.y > 140) c.x = 8;
  return bugaed::FitPage({P::IDD, "", 200, 100, v, DS_CHILD});
}

const DialogTemplate kZairyouTyuunyuuTemplate = ZairyouTyuunyuuTemplate();
const std::vector<DialogTemplate> kZairyouListTemplates = ZairyouListPageTemplates();
const plat::DialogTemplateRegistrar kZairyouTyuunyuuRegistered(kZairyouTyuunyuuTemplate);
const plat::DialogTemplateRegistrar kZairyouList0(kZairyouListTemplates[0]);
const plat::DialogTemplateRegistrar kZairyouList1(kZairyouListTemplates[1]);
const plat::DialogTemplateRegistrar kZairyouList2(kZairyouListTemplates[2]);
const plat::DialogTemplateRegistrar kZairyouList3(kZairyouListTemplates[3]);
const plat::DialogTemplateRegistrar kZairyouList4(kZairyouListTemplates[4]);
const plat::DialogTemplateRegistrar kZairyouList5(kZairyouListTemplates[5]);

// Takes all seven pages, since the host's width and height come from this value alone.
const CSize kZairyouPagesSize = bugaed::PagesSize(
    {&kZairyouTyuunyuuTemplate, &kZairyouListTemplates[0], &kZairyouListTemplates[1], &kZairyouListTemplates[2],
     &kZairyouListTemplates[3], &kZairyouListTemplates[4], &kZairyouListTemplates[5]});

DialogTemplate ZairyouHostTemplate() {
  const char* note = "※単価を空白にした場合は概算工事費で材料項目自体が計上されなくなりますので注意してください。";
  // The 9-high note at y 3 lines up with the middle of the 14-high button at y 0, and starts 5
  // units right of the button's end at 67.
  std::vector<ControlItem> more = {
      {CtlKind::PushButton, CTankaZairyouDlg::IDC_PICTURES, "材料説明図", 7, 0, 60, 14, WS_TABSTOP},
      {CtlKind::Label, CTankaZairyouDlg::IDC_BLANK_NOTE, note, 72, 3, bugaed::TextWidth(note), 9},
  };
  return TankaHostTemplate(CTankaZairyouDlg::IDD, "使用材料費", kZairyouPagesSize.cx, kZairyouPagesSize.cy, more);
}
const DialogTemplate kZairyouHostTemplate = ZairyouHostTemplate();
const plat::DialogTemplateRegistrar kZairyouHostRegistered(kZairyouHostTemplate);

// Text counterpart of bugaed::Exchange, used for the two specification fields. If the edit is
// missing, value keeps its content in either direction.
void ZairyouExchangeText(CDialog& d, bool toTable, int id, CString& value) {
  auto* e = d.Item<CZ_Edit>(id);
  if (!e) return;
  if (toTable) value = e->GetText();
  else e->SetText(value);
}
}  // namespace

BOOL CTankaZairyouTyuunyuuPage::OnInitDialog() {
  CTankaPageDlg::OnInitDialog();
  TransferData(false);
  return TRUE;
}

// The direction flag goes through to each exchange, so loading and saving share one list of id and
// member pairs. A new field needs a line here as well as one in the template.
void CTankaZairyouTyuunyuuPage::TransferData(bool toTable) {
  if (!m_pTanka) return;
  CTankaZairyou& z = m_pTanka->Zairyou;
  ZairyouExchangeText(*this, toTable, IDC_TYUUNYUU_KIKAKU, z.TyuunyuuKikaku);
  bugaed::Exchange(*this, toTable, IDC_TYUUNYUU_TANKA, z.TyuunyuuTanka);
  ZairyouExchangeText(*this, toTable, IDC_PIPE_KIKAKU, z.PipeKikaku);
  bugaed::Exchange(*this, toTable, IDC_PIPE_TANKA, z.PipeTanka);
  bugaed::Exchange(*this, toTable, IDC_PIPE_YOTYOU, z.PipeYotyou);
  bugaed::Exchange(*this, toTable, IDC_NENRYOU, z.NenryouTanka);
  bugaed::Exchange(*this, toTable, IDC_YOUSUI, z.YousuiTanka);
}

BOOL CTankaZairyouListPage::OnInitDialog() {
  CTankaPageDlg::OnInitDialog();
  // Both grids are bound before TransferData fills them.
  for (const ZairyouListGridSpec& g : ZairyouListPageOf(GetTemplateId()).grids) tankaed::BindItemGrid(*this, g.id);
  TransferData(false);
  return TRUE;
}

// Rows map to records by position, row 1 to record 0, and all kRecords rows are exchanged, blank
// ones included. Nothing is sorted or closed up, which matters because the material picker returns
// a record's position as the user's choice. The cells start at column 1, as these grids have no
// tick column.
void CTankaZairyouListPage::TransferData(bool toTable) {
  if (!m_pTanka) return;
  for (const ZairyouListGridSpec& g : ZairyouListPageOf(GetTemplateId()).grids)
    for (int i = 0; i < CTankaZairyou::kRecords; ++i)
      tankaed::ExchangeItem(*this, toTable, g.id, i + 1, 1, m_pTanka->Zairyou.ZairyouList[g.list][i], true);
}

CTankaZairyouDlg::CTankaZairyouDlg(CWnd* parent) : CTankaEditorDlg(IDD, parent) {
  AddPage(std::make_unique<CTankaZairyouTyuunyuuPage>(this), CTankaZairyouTyuunyuuPage::IDD, "注入材料等");
  AddPage(std::make_unique<CTankaZairyouRockBolt1Page>(this), CTankaZairyouRockBolt1Page::IDD, "ﾛｯｸﾎﾞﾙﾄ材料１");
  AddPage(std::make_unique<CTankaZairyouRockBolt2Page>(this), CTankaZairyouRockBolt2Page::IDD, "ﾛｯｸﾎﾞﾙﾄ材料２");
  AddPage(std::make_unique<CTankaZairyouSimetuke1Page>(this), CTankaZairyouSimetuke1Page::IDD, "締付材料１");
  AddPage(std::make_unique<CTankaZairyouSimetuke2Page>(this), CTankaZairyouSimetuke2Page::IDD, "締付材料２");
  AddPage(std::make_unique<CTankaZairyouSimetuke3Page>(this), CTankaZairyouSimetuke3Page::IDD, "締付材料３");
  AddPage(std::make_unique<CTankaZairyouToubuSyoriPage>(this), CTankaZairyouToubuSyoriPage::IDD, "頭部処理材");
  // The picture dialog takes no data from this editor, so it can be opened at any time without a
  // transfer.
  On(BN_CLICKED, IDC_PICTURES, [] { ZairyouPictureDlgShow(); });
}

BOOL CTankaZairyouDlg::OnInitDialog() {
  CTankaEditorDlg::OnInitDialog();
  // As the note says, a blank price leaves the material out of the rough estimate, so a blank must
  // be kept apart from a price of 0.
  if (auto* note = Item<CZ_Label>(IDC_BLANK_NOTE)) note->SetForeColor(RGB(0, 0, 255));
  return TRUE;
}

int TankaZairyouDlgShow(CTanka* tanka) {
  CTankaZairyouDlg dlg;
  // Comes before DoModal: with no table the pages' TransferData returns at once and the fields
  // stay unfilled.
  dlg.SetTankaPointer(tanka);
  return static_cast<int>(dlg.DoModal());
}
