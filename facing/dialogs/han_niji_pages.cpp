/*
 * Builds the 26 product pages from one table and opens the explanation dialogs their buttons ask
 * for. At program start each kPages entry is turned into a dialog template and registered under
 * its id; Make later creates the page for a combo position, and OnExplain finds the position again
 * from the template id. Positions 18 and 24 are type pages, whose radio pair sets m_nType, informs
 * the listener given to SetOnType and repaints the type picture. The table order is therefore
 * shared by the combo, the position checks in the code and the classes Make picks.
 */
#include "facing/dialogs/han_niji_pages.h"

#include <vector>

#include "facing/dialogs/han_niji_cost_dlgs.h"
#include "facing/dialogs/han_niji_explain_dlgs.h"
#include "facing/dialogs/han_niji_una_dlg.h"
#include "platform/core/format.h"
#include "platform/core/picture_standin.h"
#include "platform/core/ui.h"

namespace {
constexpr const char* kNoteA = "※初期登録の工事費は、参考価格による概算工事費です。";
constexpr const char* kNoteB = "　必要な場合は、上記連絡先にてお問い合わせの上、登録してください。";
constexpr const char* kNoteC = "※この製品の工事費は、初期値を用意しておりません。";
constexpr const char* kNoteD = "　上記連絡先にてお問い合わせの上、登録してください。";

// One page of the table. PageTemplate lays out a picture frame for each entry in pictures and a
// text line for each entry in notes, so a long note has to be split into several entries by hand.
struct PageSpec {
  UINT id;
  const char* product;
  std::vector<int> pictures;
  std::vector<const char*> notes;
  int explain1;  // the dialog button 5313 opens (0 none)
  int explain2;  // the dialog button 5314 opens (0 none)
};

// In combo order.
const PageSpec kPages[26] = {
    {1409, "ESCONパネル", {1413, 1412}, {kNoteA, kNoteB}, 0, 0},
    {1109, "YSロックボルト支圧装置", {1053}, {kNoteC, kNoteD, "※製品重量は、支圧装置のみの重量です。"}, 0, 0},
    {1103, "KITフレーム", {1043}, {kNoteA, kNoteB}, 0, 0},
    {1104, "KTB・オクトフレーム", {1089}, {kNoteA, kNoteB}, 0, 0},
    {1184, "ジオメトリーパネル", {1478, 1479},
     {kNoteA, kNoteB, "※ベルキャップFを使用する場合は、補強材の頭部プレート(角座金)は必要", "ありません。",
      "(当ソフトの概算工事費では、計上されますのでご注意してください)"}, 0, 0},
    {1185, "田パネル", {1194}, {kNoteA, kNoteB}, 0, 0},
    {1216, "EP受圧板", {1214, 1219}, {kNoteA, kNoteB}, 0, 0},
    {1453, "FFU低荷重用受圧板", {1462, 1461},
     {kNoteA, kNoteB, "※許容設計荷重TAは、使用する支圧板サイズで異なります。", "（解説ボタン参照）",
      "初期登録の値は、各規格の最大サイズとなっておりますので、", "実状に応じて修正してください。"}, 1463, 0},
    {1396, "NINJAパネル", {1400}, {kNoteA, kNoteB}, 0, 0},
    {1215, "RSパネル", {1218, 1213}, {kNoteA, kNoteB}, 0, 0},
    {1105, "グリーンパネル", {1021}, {kNoteA, kNoteB, "なお、製品単価は建設物価の価格です。"}, 1262, 0},
    {1398, "クロノパネル", {1401, 1402},
     {kNoteA, kNoteB, "※クロノパネルのキャップおよびパッキンは製品単価には含まれておりません。",
      "(計上する場合は、補強材のナットやヘッドキャップ等の価格を除外してください)",
      "※ヤマノフレームは必要に応じて別途計上してください。"}, 0, 0},
    {1421, "アルミディスク", {1424, 1425}, {kNoteA, kNoteB}, 0, 0},
    {1107, "MK受圧板", {1415, 1049},
     {kNoteA, kNoteB, "※樹脂部分の面積＝受圧面積×空隙率(50％)で求められます。", "写真[左]：SQ60kN  (プラスチック製)",
      "写真[右]：SQ130kN (アルミ製)"}, 0, 0},
    {1403, "ESネット工法", {1408, 1407}, {kNoteA, kNoteB}, 0, 1405},
    {1362, "ＧＴＦ受圧板工法", {1391, 1390}, {kNoteA, kNoteB}, 1364, 0},
    {1469, "HALUパネル工法", {1473, 1474}, {kNoteA, kNoteB}, 1470, 0},
    {1229, "HDネット工法", {1236, 1235}, {kNoteA, kNoteB}, 1234, 0},
    {1102, "LL補強土工法", {1095}, {"※補強材２本につき１基となります。"}, 1348, 0},
    {1237, "SERAC工法", {1243, 1246}, {kNoteC}, 0, 0},
    {1422, "イーグルホールド工法", {1426, 1427}, {kNoteA, kNoteB}, 0, 0},
    {1431, "ウッド筋工法（鉄筋挿入型）", {1432, 1433}, {kNoteA, kNoteB}, 1419, 0},
    {1156, "クモの巣ネット工法", {1155, 1179}, {kNoteA, kNoteB}, 1180, 0},
    {1307, "パワーネット工法", {1332, 1331}, {kNoteA, kNoteB}, 1305, 0},
    {1235, "プレストネット工法", {1240}, {kNoteA, kNoteB}, 1239, 0},
    {1236, "ユニットネット工法", {1241, 1244},
     {kNoteA, kNoteB, "※受圧面積A、許容荷重TAは補強材間隔に応じて計算します。", "ｸﾞﾘｯﾌﾟ ・・・ UNグリップ",
      "外周材 ・・・ 外周部材料費", "頭部[新] ・・・ 頭部材料費(CSナット)", "頭部[旧] ・・・ 頭部材料費(UNキャップ)"},
     1240, 1253},
};

// Pictures and notes are numbered upwards from these two bases, so a page can have at most 20
// pictures before the ids collide.
constexpr int kFirstPicture = 6100;  // the picture frames of a page
constexpr int kFirstNote = 6120;     // its note lines

// Pictures in a row at the top (with the type radios of the two type
// pages), the notes below them across the page, the buttons at the right.
DialogTemplate PageTemplate(const PageSpec& p, int position) {
  std::vector<ControlItem> c;
  const int pictures = static_cast<int>(p.pictures.size());
  int x = 5;
  // Each frame is 100 wide with a gap of 5, and x ends at the first free place: 110 after one
  // picture, 215 after two. The type pages put their radio group there.
  for (int i = 0; i < pictures; ++i, x += 105) c.push_back({CtlKind::Picture, kFirstPicture + i, "", x, 4, 100, 48});
  if (position == 18) {
    c.push_back({CtlKind::GroupBox, -1, "タイプ選択", x, 4, 100, 40});
    // WS_GROUP on the first button only makes the two radios one group, which DDX_Radio needs to
    // turn the selection into 0 or 1.
    c.push_back({CtlKind::RadioButton, CHanNijiLlhDlg::IDC_PN, "PN型(PNタイプ)", x + 6, 16, 90, 10, WS_TABSTOP | WS_GROUP});
    c.push_back({CtlKind::RadioButton, CHanNijiLlhDlg::IDC_STANDARD, "基本型(標準タイプ)", x + 6, 29, 90, 10});
    c.push_back({CtlKind::Picture, CHanNijiLlhDlg::IDC_FRAME, "", x + 105, 4, 100, 48});
  } else if (position == 24) {
    c.push_back({CtlKind::GroupBox, -1, "タイプ選択", x, 4, 80, 40});
    c.push_back({CtlKind::RadioButton, CHanNijiPsnDlg::IDC_BAR, "鋼棒型", x + 6, 16, 70, 10, WS_TABSTOP | WS_GROUP});
    c.push_back({CtlKind::RadioButton, CHanNijiPsnDlg::IDC_WIRE, "ワイヤー型", x + 6, 29, 70, 10});
    c.push_back({CtlKind::Picture, CHanNijiPsnDlg::IDC_FRAME, "", x + 85, 4, 100, 48});
  }
  int y = 56;
  // Lines start at 56 and step by 10. The longest list has seven notes, so its last line sits at
  // 116 and ends at 125, inside the page height of 130; an eighth would not fit.
  for (size_t i = 0; i < p.notes.size(); ++i, y += 10)
    c.push_back({CtlKind::Static, kFirstNote + static_cast<int>(i), p.notes[i], 5, y, 350, 9});
  // The LL page has its own id for this button; Make connects both ids to the same handler. At x
  // 360 the buttons clear the notes, which end at 355.
  if (p.explain1)
    c.push_back({CtlKind::PushButton, position == 18 ? int{CHanNijiLlhDlg::IDC_EXPLAIN} : int{CHanNijiPage::IDC_EXPLAIN1},
                 "解説", 360, 112, 40, 14, WS_TABSTOP});
  if (p.explain2)
    c.push_back({CtlKind::PushButton, CHanNijiPage::IDC_EXPLAIN2, "解説", 360, 94, 40, 14, WS_TABSTOP});
  return {p.id, "", 405, 130, std::move(c), DS_CHILD};
}

// Registers the templates during static initialisation. Registration hands out addresses of the
// vector's elements, so it runs only after the vector is complete, and all must not grow or shrink
// afterwards. kPages has to stay defined above kPageTemplates, as its constructor reads the table.
struct PageTemplates {
  std::vector<DialogTemplate> all;
  PageTemplates() {
    all.reserve(26);
    for (int i = 0; i < 26; ++i) all.push_back(PageTemplate(kPages[i], i));
    for (const DialogTemplate& t : all) plat::RegisterDialogTemplate(&t);
  }
};
const PageTemplates kPageTemplates;

int PositionOf(UINT id) {
  for (int i = 0; i < 26; ++i)
    if (kPages[i].id == id) return i;
  return -1;
}
}  // namespace

// Returns 0 as the template id for a position outside the table.
UINT CHanNijiPage::TemplateOf(int position) { return position >= 0 && position < 26 ? kPages[position].id : 0; }

// Creates the page object with new and hands it to the caller. The position must be 0 to 25,
// because it indexes kPages directly. Titles and button handlers are attached here for the plain
// and the type pages alike.
CHanNijiPage* CHanNijiPage::Make(int position) {
  CHanNijiPage* page = nullptr;
  if (position == 18) page = new CHanNijiLlhDlg;
  else if (position == 24) page = new CHanNijiPsnDlg;
  else page = new CHanNijiPage(TemplateOf(position));
  const PageSpec& p = kPages[position];
  for (size_t i = 0; i < p.pictures.size(); ++i)
    page->SetPictureTitle(kFirstPicture + static_cast<int>(i), p.product);
  // The handlers capture the raw page pointer, which is sound because the page itself holds them.
  // A page lacking one of these buttons simply never gets its click.
  page->On(BN_CLICKED, IDC_EXPLAIN1, [page] { page->OnExplain(1); });
  page->On(BN_CLICKED, CHanNijiLlhDlg::IDC_EXPLAIN, [page] { page->OnExplain(1); });
  page->On(BN_CLICKED, IDC_EXPLAIN2, [page] { page->OnExplain(2); });
  return page;
}

void CHanNijiPage::OnExplain(int button) {
  const int position = PositionOf(GetTemplateId());
  if (position < 0) return;
  int id = button == 1 ? kPages[position].explain1 : kPages[position].explain2;
  // The wire type of the prestressed net has its own explanation, replacing the 1239 of the table.
  // The cast relies on Make creating a type page at position 24.
  if (position == 24 && static_cast<CHanNijiTypePage*>(this)->GetType() == 1) id = 1466;
  // Three explanations have dialog classes of their own, and the rest share CHanNijiSheetDlg,
  // selected by id. An id that matches neither opens nothing.
  if (id == CHanKaisetuFfuTaDlg::IDD) {
    CHanKaisetuFfuTaDlg dlg(this);
    dlg.DoModal();
  } else if (id == CHanKaisetuEsnDlg::IDD) {
    CHanKaisetuEsnDlg dlg(this);
    dlg.DoModal();
  } else if (id == CHanKaisetuUnaDlg::IDD) {
    CHanKaisetuUnaDlg dlg(this);
    dlg.DoModal();
  } else if (CHanNijiSheetDlg::Has(id)) {
    CHanNijiSheetDlg dlg(id, this);
    dlg.DoModal();
  }
}

// The two radios must have consecutive ids, as only the first is passed in: 5505 and 5506 for LL,
// 5620 and 5621 for the prestressed net.
CHanNijiTypePage::CHanNijiTypePage(UINT templateId, int radio0, int frame, int bitmap0, int bitmap1)
    : CHanNijiPage(templateId), radio0_(radio0), frame_(frame), bitmap0_(bitmap0), bitmap1_(bitmap1) {
  On(BN_CLICKED, radio0, &CHanNijiTypePage::OnRadio);
  On(BN_CLICKED, radio0 + 1, &CHanNijiTypePage::OnRadio);
}

void CHanNijiTypePage::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, radio0_, m_nType); }

BOOL CHanNijiTypePage::OnInitDialog() {
  CDialog::OnInitDialog();
  // Checks the radio that belongs to m_nType, so a new page opens with type 0 selected.
  UpdateData(FALSE);
  return TRUE;
}

void CHanNijiTypePage::OnRadio() {
  // The selection has to reach m_nType first, since the listener and the explanation button both
  // work from it. The listener is optional. Repainting the frame comes last and leads back to
  // OnDrawItem.
  UpdateData(TRUE);
  if (onType_) onType_(m_nType);
  GetDlgItem(frame_)->Invalidate();
}

void CHanNijiTypePage::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  // Only the type picture is drawn here; the product pictures, titled in Make, go to the base
  // class.
  if (id == frame_) {
    plat::DrawPictureStandIn(dis->pDC, dis->rcItem, "製品のタイプ");
    return;
  }
  CHanExplainDlg::OnDrawItem(id, dis);
}
