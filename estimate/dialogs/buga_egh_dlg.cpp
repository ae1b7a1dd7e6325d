#include "estimate/dialogs/buga_egh_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_egh.h"

namespace {
using namespace bugaed;
using EgK = CBugaEghKoujihiPage;
using EgS = CBugaEghSekouryouPage;
constexpr int kEghPageCx = 470, kEghPageCy = 300, kEghPageTop = 86;

GridDesign EghSelfGrid(short dec, double hi) {
  GridDesign d = SoilGrid({"", ""}, dec, 0, hi, 7);
  d.rowHeaderCols = 2;
  d.rowHeaderWidth = 7;
  d.texts = {{-1000, 1, "さく岩機"}, {-999, 1, "ロープ足場"}, {-999, 2, "単管足場"}};
  d.spans = {{-1000, 1, 1, 2}};
  return d;
}
GridDesign EghOtherGrid(short dec, double hi) {
  GridDesign d = SoilGrid({"", "", "", ""}, dec, 0, hi, 7);
  d.rowHeaderCols = 2;
  d.rowHeaderWidth = 9;
  d.texts = {{-1000, 1, "さく岩機"},        {-999, 1, "ロープ足場"}, {-999, 2, "単管足場"},
             {-1000, 3, "ボーリングマシン"}, {-999, 3, "自立φ65"},   {-999, 4, "しないφ90"}};
  d.spans = {{-1000, 1, 1, 2}, {-1000, 3, 1, 2}};
  return d;
}
GridDesign EghPair(const char* column, short dec, double hi) {
  return ValueGrid({column}, {"ロープ足場", "単管足場"}, dec, 0, hi, 9, 7);
}

const GridDesign kEghSelfPrice = EghSelfGrid(0, 9999999), kEghSelfOut = EghSelfGrid(1, 99999.9);
const GridDesign kEghOtherPrice = EghOtherGrid(0, 9999999), kEghOtherOut = EghOtherGrid(1, 99999.9);
const GridDesign kEghPricePair = EghPair("単価", 0, 9999999);
const GridDesign kEghSounyuuOut = EghPair("施工量", 0, 9999999);
const GridDesign kEghTyuunyuuOut = EghPair("施工量", 2, 9999.99);
const GridDesign kEghPairOut = EghPair("施工量", 1, 99999.9);

// What tells the two pages apart: ids, grids, unit texts and formats; the
// places are the same.
struct EghPageSpec {
  UINT idd;
  int idSelf, idOther, idSounyuu, idIsetu, idTyuunyuu, idSimetuke, idSiken, idWari, idSiatu, idNorimen, idAsiba;
  const GridDesign *selfGrid, *otherGrid, *sounyuuGrid, *tyuunyuuGrid, *pairGrid;
  const char *perM, *sounyuu, *isetuUnit, *tyuunyuu, *simetuke, *siken, *wariUnit, *siatuUnit, *norimenUnit, *asibaUnit;
  NumSettings isetuNum, wariNum, siatuNum, norimenNum, asibaNum;
};

DialogTemplate EghPageTemplate(const EghPageSpec& s) {
  Layout l(4, 4);
  l.BeginGroup("自穿孔方式", 228);
  l.Text("●削孔工").Grid(s.idSelf, s.selfGrid);
  l.EndGroup();
  l.BeginGroup("他穿孔方式", 228);
  l.Text("●削孔工").Grid(s.idOther, s.otherGrid);
  l.Text(s.sounyuu).Grid(s.idSounyuu, s.sounyuuGrid, 1);
  l.Text("●ボーリングマシン移設工").Field(s.idIsetu, "", s.isetuUnit, s.isetuNum, 2041);
  l.EndGroup();
  l.NextColumn(4);
  l.BeginGroup("共通", 228);
  const int y = l.Y();
  l.Add({CtlKind::Label, 2038, s.tyuunyuu, l.X(), y, TextWidth(s.tyuunyuu), 9});
  l.Gap(12).Grid(s.idTyuunyuu, s.tyuunyuuGrid, 1);
  l.Text(s.simetuke).Grid(s.idSimetuke, s.pairGrid, 1);
  l.Text(s.siken).Grid(s.idSiken, s.pairGrid, 1);
  l.Text("●割付工").Field(s.idWari, "", s.wariUnit, s.wariNum, 2043);
  l.Text("●支圧板設置工").Field(s.idSiatu, "", s.siatuUnit, s.siatuNum, 2049);
  l.Text("●法面敷設工").Field(s.idNorimen, "", s.norimenUnit, s.norimenNum, 2047);
  l.Text("●足場工(単管足場のみ)").Field(s.idAsiba, "", s.asibaUnit, s.asibaNum, 2039);
  l.EndGroup();
  std::vector<ControlItem> items = l.Items();
  // The unit of both drilling grids beside their headings.
  AddBeside(items, "●削孔工", s.perM, 60);
  return FitPage({s.idd, "", kEghPageCx, kEghPageCy, items, DS_CHILD});
}

const DialogTemplate kEghKoujihiTemplate = EghPageTemplate(
    {EgK::IDD, EgK::IDC_SELF, EgK::IDC_OTHER, EgK::IDC_SOUNYUU, EgK::IDC_ISETU, EgK::IDC_TYUUNYUU, EgK::IDC_SIMETUKE,
     EgK::IDC_SIKEN, EgK::IDC_WARITUKE, EgK::IDC_SIATUBAN, EgK::IDC_NORIMEN, EgK::IDC_ASIBA, &kEghSelfPrice,
     &kEghOtherPrice, &kEghPricePair, &kEghPricePair, &kEghPricePair, "（円／m）", "●鉄筋挿入工（円／m）", "（円／回）",
     "●グラウト注入工（円／m{^3}）", "●頭部締付工（円／本）", "●確認試験工（円／本）", "（円／m{^2}）", "（円／個）",
     "（円／m{^2}）", "（円／空m{^3}）", IntField(1, 9999999), IntField(1, 9999999), IntField(1, 9999999),
     IntField(1, 9999999), IntField(1, 9999999)});
const DialogTemplate kEghSekouryouTemplate = EghPageTemplate(
    {EgS::IDD, EgS::IDC_SELF, EgS::IDC_OTHER, EgS::IDC_SOUNYUU, EgS::IDC_ISETU, EgS::IDC_TYUUNYUU, EgS::IDC_SIMETUKE,
     EgS::IDC_SIKEN, EgS::IDC_WARITUKE, EgS::IDC_SIATUBAN, EgS::IDC_NORIMEN, EgS::IDC_ASIBA, &kEghSelfOut, &kEghOtherOut,
     &kEghSounyuuOut, &kEghTyuunyuuOut, &kEghPairOut, "（m／日）", "●鉄筋挿入工（m／日）", "（回／日）",
     "●グラウト注入工（m{^3}／日）", "●頭部締付工（本／日）", "●確認試験工（本／日）", "（m{^2}／日）", "（個／日）",
     "（m{^2}／日）", "（空m{^3}／日）", RealField(2, 0.01, 99999.99), RealField(0, 1, 99999), RealField(1, 0.1, 99999.9),
     RealField(1, 0.1, 99999.9), RealField(1, 0.1, 99999.9)});
const plat::DialogTemplateRegistrar kEghKoujihiRegistered(kEghKoujihiTemplate);
const plat::DialogTemplateRegistrar kEghSekouryouRegistered(kEghSekouryouTemplate);

std::vector<ControlItem> EghNotes() {
  std::vector<ControlItem> v;
  v.push_back({CtlKind::Label, CBugaEghDlg::IDC_NOTE1,
               "※簡易方式の工事費算出として、各工種の積上げ後の単価を設定する方法になっております。", 7, 38, 470, 9});
  v.push_back({CtlKind::Label, CBugaEghDlg::IDC_NOTE2,
               "※出荷時の金額は、東京都 / 斜面勾配1:1.0より緩 / 設置高さ45m未満 / 吊上げ高さ10m未満 の積算", 7, 49, 470, 9});
  v.push_back({CtlKind::Label, CBugaEghDlg::IDC_NOTE3, "条件で登録されています。", 7, 60, 470, 9});
  return v;
}
const CSize kEghPages = PagesSize({&kEghKoujihiTemplate, &kEghSekouryouTemplate});
const DialogTemplate kEghTemplate = BugaTabHostTemplate(CBugaEghDlg::IDD, "イーグルホールド技術資料(簡易方式)の設定", CBugaEghDlg::IDC_FRAME,
                                                        kEghPages.cx, kEghPages.cy, kEghPageTop, EghNotes());
const plat::DialogTemplateRegistrar kEghRegistered(kEghTemplate);

// The soil grids and pairs of a page, with the table's value arrays.
template <class V>
void ExchangeEghPage(CDialog& d, bool toTable, const int ids[7], V (&self)[2][5], V (&other)[4][5], V (&sounyuu)[2],
                     V (&tyuunyuu)[2], V (&simetuke)[2], V (&siken)[2]) {
  for (int s = 0; s < 5; ++s) {
    for (int r = 0; r < 2; ++r) ExchangeCell(d, toTable, ids[0], s + 1, r + 1, self[r][s]);
    for (int r = 0; r < 4; ++r) ExchangeCell(d, toTable, ids[1], s + 1, r + 1, other[r][s]);
  }
  for (int r = 0; r < 2; ++r) {
    ExchangeCell(d, toTable, ids[2], 1, r + 1, sounyuu[r]);
    ExchangeCell(d, toTable, ids[3], 1, r + 1, tyuunyuu[r]);
    ExchangeCell(d, toTable, ids[4], 1, r + 1, simetuke[r]);
    ExchangeCell(d, toTable, ids[5], 1, r + 1, siken[r]);
  }
}
}  // namespace

void CBugaEghKoujihiPage::InitPage() {
  SetSoilHeaders(*this, IDC_SELF);
  SetSoilHeaders(*this, IDC_OTHER);
}

void CBugaEghKoujihiPage::TransferData(bool toTable) {
  auto* t = static_cast<CBugaEgh*>(m_pBuga);
  const int ids[7] = {IDC_SELF, IDC_OTHER, IDC_SOUNYUU, IDC_TYUUNYUU, IDC_SIMETUKE, IDC_SIKEN, 0};
  ExchangeEghPage(*this, toTable, ids, t->SakkouTanka, t->JisenkouTanka, t->SounyuuTanka, t->TyuunyuuTanka,
                  t->SimetukeTanka, t->SikenTanka);
  Exchange(*this, toTable, IDC_ISETU, t->IsetuTanka);
  Exchange(*this, toTable, IDC_WARITUKE, t->WaritukeTanka);
  Exchange(*this, toTable, IDC_SIATUBAN, t->SiatubanTanka);
  Exchange(*this, toTable, IDC_NORIMEN, t->NorimenTanka);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaTanka);
}

void CBugaEghSekouryouPage::InitPage() {
  SetSoilHeaders(*this, IDC_SELF);
  SetSoilHeaders(*this, IDC_OTHER);
}

void CBugaEghSekouryouPage::TransferData(bool toTable) {
  auto* t = static_cast<CBugaEgh*>(m_pBuga);
  const int ids[7] = {IDC_SELF, IDC_OTHER, IDC_SOUNYUU, IDC_TYUUNYUU, IDC_SIMETUKE, IDC_SIKEN, 0};
  ExchangeEghPage(*this, toTable, ids, t->SakkouNouritu, t->JisenkouNouritu, t->SounyuuNouritu, t->TyuunyuuNouritu,
                  t->SimetukeNouritu, t->SikenNouritu);
  Exchange(*this, toTable, IDC_ISETU, t->IsetuNouritu);
  Exchange(*this, toTable, IDC_WARITUKE, t->WaritukeNouritu);
  Exchange(*this, toTable, IDC_SIATUBAN, t->SiatubanNouritu);
  Exchange(*this, toTable, IDC_NORIMEN, t->NorimenNouritu);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaNouritu);
}

CBugaEghDlg::CBugaEghDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, IDC_FRAME,
                     "イーグルホールド技術資料(簡易方式)の値を出荷時の初期値に戻します。\nよろしいですか？", parent) {
  AddPage(std::make_unique<CBugaEghKoujihiPage>(this), CBugaEghKoujihiPage::IDD, "工事費");
  AddPage(std::make_unique<CBugaEghSekouryouPage>(this), CBugaEghSekouryouPage::IDD, "施工量");
}

int BugaEghDlgShow(CBugaEgh* table) {
  CBugaEghDlg dlg;
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
