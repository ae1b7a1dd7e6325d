#include "estimate/dialogs/buga_utn_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_utn.h"
#include "platform/core/sheet_helpers.h"

namespace {
using namespace bugaed;
using UtK = CBugaUtnKoujihiPage;
using UtS = CBugaUtnSekouryouPage;
constexpr int kUtnPageCx = 530, kUtnPageCy = 345, kUtnPageTop = 86;

GridDesign UtnDrillGrid(short dec, double hi) {
  GridDesign d = ValueGrid({"", "", "", ""}, {"", "", "", ""}, dec, 0, hi, 7, 6);
  d.rowHeaderCols = 2;
  d.texts = {{-1000, 1, "他穿孔"}, {-1000, 3, "自穿孔"}, {-999, 1, "ﾛｰﾌﾟ足場"},
             {-999, 2, "簡易足場"}, {-999, 3, "ﾛｰﾌﾟ足場"}, {-999, 4, "簡易足場"}};
  d.spans = {{-1000, 1, 1, 2}, {-1000, 3, 1, 2}};
  return d;
}
GridDesign UtnPair(short dec, double hi) { return ValueGrid({"ﾛｰﾌﾟ足場", "簡易足場"}, {""}, dec, 0, hi, 8, 2); }
GridDesign UtnPlates(short dec, double hi) {
  return ValueGrid({"ﾛｰﾌﾟ足場", "簡易足場"}, {"UNキャップ[旧]", "CSナット[新]"}, dec, 0, hi, 8, 10);
}
GridDesign UtnSijoOut() {
  GridDesign d = ValueGrid({"L≦2.0m", "2.0m＜L≦5.0m"}, {"現場条件Ⅰ", "現場条件Ⅱ", "現場条件Ⅲ"}, 1, 0, 9999.99, 10, 8);
  d.spans = {{1, 3, 2, 1}};
  return d;
}

const GridDesign kUtnDrillPrice = UtnDrillGrid(0, 9999999), kUtnDrillOut = UtnDrillGrid(1, 9999999.9);
const GridDesign kUtnPairPrice = UtnPair(0, 9999999);
const GridDesign kUtnSounyuuOut = UtnPair(0, 999999), kUtnTyuunyuuOut = UtnPair(2, 9999.99),
                 kUtnSimetukeOut = UtnPair(1, 9999999), kUtnSikenOut = UtnPair(1, 99999.9);
const GridDesign kUtnPlatesPrice = UtnPlates(0, 9999999), kUtnPlatesOut = UtnPlates(1, 9999999.9);
const GridDesign kUtnSijoPrice =
    ValueGrid({"単価 （円/m)"}, {"現場条件Ⅰ", "現場条件Ⅱ", "現場条件Ⅲ"}, 0, 1, 9999999, 10, 8);
const GridDesign kUtnSijoOut = UtnSijoOut();

DialogTemplate UtnKoujihiTemplate() {
  Layout l(4, 4);
  l.BeginGroup("ユニットネット方式", 232);
  const int y = l.Y();
  l.Text("●削孔工").Grid(UtK::IDC_SAKKOU, &kUtnDrillPrice);
  l.Add({CtlKind::Static, -1, "（円／m）", 60, y, 40, 9});
  l.Text("●鉄筋挿入工（円／m）").Grid(UtK::IDC_SOUNYUU, &kUtnPairPrice, 1);
  const int gy = l.Y();
  l.Text("●注入打設工").Grid(UtK::IDC_TYUUNYUU, &kUtnPairPrice, 1);
  l.Add({CtlKind::Label, 2044, "（円／m{^3}）", 70, gy, 50, 9});
  l.Text("●頭部締付工（円／本）").Grid(UtK::IDC_SIMETUKE, &kUtnPairPrice, 1);
  l.EndGroup();
  l.BeginGroup("市場単価方式", 232);
  l.Text("●鉄筋挿入工（手間のみ）").Grid(UtK::IDC_SIJO, &kUtnSijoPrice, 1);
  l.EndGroup();
  l.NextColumn(4);
  l.BeginGroup("市場単価方式", 232);
  l.Text("●注入材料").Field(UtK::IDC_ZAIRYOU, "", "（円／m{^3}）", IntField(1, 9999999), 2043);
  l.Text("単価算出例：").Text("ｾﾒﾝﾄ使用量(1230kg/m3)×ｾﾒﾝﾄ単価(580円/25kg)×割増率(1.4)");
  l.Text("(割増率は材料のみに掛かるため、数量には考慮されておりません)");
  l.Text("●移設工(現場条件Ⅱのみ)").Field(UtK::IDC_ISETU, "", "（円／回）", IntField(1, 9999999), 2040);
  l.EndGroup();
  l.BeginGroup("共通", 232);
  l.Text("●ネット敷設工").Field(UtK::IDC_NET, "", "（円／m{^2}）", IntField(1, 9999999), 2041);
  l.Text("●支圧板設置工(円／本)").Grid(UtK::IDC_SIATUBAN, &kUtnPlatesPrice, 1);
  l.Text("●確認試験工(円／回)").Grid(UtK::IDC_SIKEN, &kUtnPairPrice, 1);
  l.Text("●足場工(単管足場のみ)").Field(UtK::IDC_ASIBA, "", "（円／空m{^3}）", IntField(1, 9999999), 2038);
  l.Text("●諸雑費率　工事費全体の").Field(UtK::IDC_ZATUHI, "", "（％）", IntField(0, 100));
  l.EndGroup();
  return FitPage({UtK::IDD, "", kUtnPageCx, kUtnPageCy, l.Items(), DS_CHILD});
}

DialogTemplate UtnSekouryouTemplate() {
  Layout l(4, 4);
  l.BeginGroup("ユニットネット方式", 232);
  const int y = l.Y();
  l.Text("●削孔工").Grid(UtS::IDC_SAKKOU, &kUtnDrillOut);
  l.Add({CtlKind::Static, -1, "（m／日）", 60, y, 40, 9});
  l.Text("●鉄筋挿入工（m／日）").Grid(UtS::IDC_SOUNYUU, &kUtnSounyuuOut, 1);
  const int gy = l.Y();
  l.Text("●注入打設工").Grid(UtS::IDC_TYUUNYUU, &kUtnTyuunyuuOut, 1);
  l.Add({CtlKind::Label, 2044, "（m{^3}／日）", 70, gy, 50, 9});
  l.Text("●頭部締付工（本／日）").Grid(UtS::IDC_SIMETUKE, &kUtnSimetukeOut, 1);
  l.EndGroup();
  l.BeginGroup("市場単価方式", 232);
  l.Text("●鉄筋挿入工（手間のみ）　（本／日）　(L：削孔長)").Grid(UtS::IDC_SIJO, &kUtnSijoOut, 1);
  l.EndGroup();
  l.NextColumn(4);
  l.BeginGroup("市場単価方式", 232);
  l.Text("●移設工(現場条件Ⅱのみ)").Field(UtS::IDC_ISETU, "", "（回／日）", RealField(2, 1, 9999.99), 2040);
  l.EndGroup();
  l.BeginGroup("共通", 232);
  l.Text("●ネット敷設工").Field(UtS::IDC_NET, "", "（m{^2}／日）", RealField(1, 1, 99999.9), 2041);
  l.Text("●支圧板設置工(本／日)").Grid(UtS::IDC_SIATUBAN, &kUtnPlatesOut, 1);
  l.Text("●確認試験工(回／日)").Grid(UtS::IDC_SIKEN, &kUtnSikenOut, 1);
  l.Text("●足場工(単管足場のみ)").Field(UtS::IDC_ASIBA, "", "（空m{^3}／日）", RealField(0, 1, 99999), 2038);
  l.EndGroup();
  return FitPage({UtS::IDD, "", kUtnPageCx, kUtnPageCy, l.Items(), DS_CHILD});
}

const DialogTemplate kUtnKoujihiTemplate = UtnKoujihiTemplate();
const DialogTemplate kUtnSekouryouTemplate = UtnSekouryouTemplate();
const plat::DialogTemplateRegistrar kUtnKoujihiRegistered(kUtnKoujihiTemplate);
const plat::DialogTemplateRegistrar kUtnSekouryouRegistered(kUtnSekouryouTemplate);

std::vector<ControlItem> UtnNotes() {
  std::vector<ControlItem> v;
  v.push_back({CtlKind::Label, CBugaUtnDlg::IDC_NOTE1,
               "※簡易方式の工事費算出として、各工種の積上げ後の単価を設定する方法になっております。", 7, 38, 480, 9});
  v.push_back({CtlKind::Label, CBugaUtnDlg::IDC_NOTE2,
               "※出荷時の金額は、東京都 / 樹林帯(800m2未満) / 斜面勾配45°/ 支圧板φ＜500 の積算条件で登録", 7, 49, 480,
               9});
  v.push_back({CtlKind::Label, CBugaUtnDlg::IDC_NOTE3,
               "　されています。自穿孔の削孔工は旧歩掛（φ≦55）で算出しております。", 7, 60, 480, 9});
  return v;
}
const CSize kUtnPages = PagesSize({&kUtnKoujihiTemplate, &kUtnSekouryouTemplate});
const DialogTemplate kUtnTemplate =
    BugaTabHostTemplate(CBugaUtnDlg::IDD, "ユニットネット工法 標準積算資料（簡易方式）の設定", CBugaUtnDlg::IDC_FRAME,
                        kUtnPages.cx, kUtnPages.cy, kUtnPageTop, UtnNotes());
const plat::DialogTemplateRegistrar kUtnRegistered(kUtnTemplate);

// The drilling grid, the scaffold pairs and the plates of a page (ids in
// that order: drilling, insertion, grouting, head tightening, tests, plates);
// the fifth soil class of the table has no cell.
template <class V>
void ExchangeUtnGrids(CDialog& d, bool toTable, const int (&ids)[6], V (&drill)[4][5], V (&sounyuu)[2],
                      V (&tyuunyuu)[2], V (&simetuke)[2], V (&siken)[2], V (&plates)[2][2]) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) ExchangeCell(d, toTable, ids[0], c + 1, r + 1, drill[r][c]);
  for (int f = 0; f < 2; ++f) {
    ExchangeCell(d, toTable, ids[1], f + 1, 1, sounyuu[f]);
    ExchangeCell(d, toTable, ids[2], f + 1, 1, tyuunyuu[f]);
    ExchangeCell(d, toTable, ids[3], f + 1, 1, simetuke[f]);
    ExchangeCell(d, toTable, ids[4], f + 1, 1, siken[f]);
    for (int p = 0; p < 2; ++p) ExchangeCell(d, toTable, ids[5], f + 1, p + 1, plates[p][f]);
  }
}

void InitUtnDrillGrid(CDialog& d, int id) {
  SetSoilHeaders(d, id, 4);
  // The boulder cells of other-drilling keep their values.
  if (auto* g = d.Item<CSpreadSheet60>(id)) sheet::SetLock(*g, 3, 1, 3, 2, true);
}
}  // namespace

void CBugaUtnKoujihiPage::InitPage() { InitUtnDrillGrid(*this, IDC_SAKKOU); }

void CBugaUtnKoujihiPage::TransferData(bool toTable) {
  auto* t = static_cast<CBugaUtn*>(m_pBuga);
  const int ids[6] = {IDC_SAKKOU, IDC_SOUNYUU, IDC_TYUUNYUU, IDC_SIMETUKE, IDC_SIKEN, IDC_SIATUBAN};
  ExchangeUtnGrids(*this, toTable, ids, t->SakkouTanka, t->SounyuuTanka, t->TyuunyuuTanka, t->SimetukeTanka,
                   t->SikenTanka, t->SiatubanTanka);
  for (int r = 0; r < 3; ++r) ExchangeCell(*this, toTable, IDC_SIJO, 1, r + 1, t->SijoSounyuuTanka[r]);
  Exchange(*this, toTable, IDC_ZAIRYOU, t->TyuunyuuZairyou);
  Exchange(*this, toTable, IDC_ISETU, t->IsetuTanka);
  Exchange(*this, toTable, IDC_NET, t->NetTanka);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaTanka);
  Exchange(*this, toTable, IDC_ZATUHI, t->ZentaiZatuhi);
}

void CBugaUtnSekouryouPage::InitPage() { InitUtnDrillGrid(*this, IDC_SAKKOU); }

void CBugaUtnSekouryouPage::TransferData(bool toTable) {
  auto* t = static_cast<CBugaUtn*>(m_pBuga);
  const int ids[6] = {IDC_SAKKOU, IDC_SOUNYUU, IDC_TYUUNYUU, IDC_SIMETUKE, IDC_SIKEN, IDC_SIATUBAN};
  ExchangeUtnGrids(*this, toTable, ids, t->SakkouNouritu, t->SounyuuNouritu, t->TyuunyuuNouritu, t->SimetukeNouritu,
                   t->SikenNouritu, t->SiatubanNouritu);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) ExchangeCell(*this, toTable, IDC_SIJO, c + 1, r + 1, t->SijoSounyuuNouritu[r][c]);
  // Condition III has one output for both length classes.
  ExchangeCell(*this, toTable, IDC_SIJO, 1, 3, t->SijoSounyuuNouritu[2][0]);
  if (toTable) t->SijoSounyuuNouritu[2][1] = t->SijoSounyuuNouritu[2][0];
  Exchange(*this, toTable, IDC_ISETU, t->IsetuNouritu);
  Exchange(*this, toTable, IDC_NET, t->NetNouritu);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaNouritu);
}

CBugaUtnDlg::CBugaUtnDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, IDC_FRAME,
                     "ユニットネット標準積算資料(簡易方式)の値を出荷時の初期値に戻します。\nよろしいですか？", parent) {
  AddPage(std::make_unique<CBugaUtnKoujihiPage>(this), CBugaUtnKoujihiPage::IDD, "工事費");
  AddPage(std::make_unique<CBugaUtnSekouryouPage>(this), CBugaUtnSekouryouPage::IDD, "施工量");
}

int BugaUtnDlgShow(CBugaUtn* table) {
  CBugaUtnDlg dlg;
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
