#include "estimate/dialogs/buga_soil_nails_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_soil_nails.h"
#include "platform/core/sheet_helpers.h"

namespace {
using namespace bugaed;
using SnH = CBugaSoilNailsHenseiPage;
using SnK = CBugaSoilNailsSakkouPage;
using SnT = CBugaSoilNailsTyuunyuuPage;
using SnY = CBugaSoilNailsSyoriPage;
using SnS = CBugaSoilNailsSikenPage;
constexpr int kSnPageCx = 470, kSnPageCy = 320, kSnPageTop = 52;

const char* const kSnMachines[4] = {"ｸﾛｰﾗﾄﾞﾘﾙ（空気式非搭乗式）", "バックホウ式ドリル", "クレーン式ドリル",
                                    "ボーリングマシン（軽量型）"};

// The test grids: two heading rows over the four test kinds.
GridDesign SnTestGrid(std::vector<std::pair<const char*, const char*>> rows) {
  GridDesign d = UnitGrid({"単サイクル", "多サイクル", "単サイクル", "多サイクル"}, std::move(rows), 1, 0.1, 99.9, 9);
  d.headerRows = 2;
  d.texts.push_back({1, 0, "ｸﾛｰﾗﾄﾞﾘﾙ・ﾎﾞｰﾘﾝｸﾞﾏｼﾝ"});
  d.texts.push_back({3, 0, "ﾊﾞｯｸﾎｳ式・ｸﾚｰﾝ式ﾄﾞﾘﾙ"});
  for (long c = 1; c <= 4; ++c) d.texts.push_back({c, -999, c % 2 ? "単サイクル" : "多サイクル"});
  d.spans = {{1, 0, 2, 1}, {3, 0, 2, 1}};
  return d;
}

const GridDesign kSnCrew = ValueGrid({"世話役", "法面工", "特殊作業員", "普通作業員"},
                                     {kSnMachines[0], kSnMachines[1], kSnMachines[2], kSnMachines[3]}, 0, 1, 9, 8, 18);
const GridDesign kSnDrillDays =
    SoilGrid({kSnMachines[0], kSnMachines[1], kSnMachines[2], kSnMachines[3]}, 2, 0.01, 9.99, 18);
const GridDesign kSnWear = [] {
  GridDesign d = UnitGrid({"", "", "", "", ""},
                            {{"シャンクロッド", "個"}, {"先導外管", "本"}, {"引抜スリーブ", "本"}, {"スイーベル", "個"},
                             {"プロテクター", "個"}},
                            2, 0.01, 9.99, 10, 7);
  return d;
}();
const GridDesign kSnGroutCrew = UnitGrid(
    {"ロープ足場", "単管足場"}, {{"世話役", "人"}, {"法面工", "人"}, {"特殊作業員", "人"}, {"普通作業員", "人"}}, 1, 0.1,
    99.9, 8);
const GridDesign kSnGroutOutput = ValueGrid({"ロープ足場", "単管足場"}, {""}, 2, 0.01, 99.99, 8, 2);
const GridDesign kSnWedge =
    UnitGrid({"数量"}, {{"世話役", "人"}, {"特殊作業員", "人"}, {"普通作業員", "人"}, {"ﾄﾙｸﾚﾝﾁ損料", "日"}}, 1, 0.1, 99.9, 9);
const GridDesign kSnTightCrew = UnitGrid(
    {"ロープ足場", "単管足場"}, {{"世話役", "人"}, {"法面工", "人"}, {"特殊作業員", "人"}, {"普通作業員", "人"}}, 2, 0.01,
    9.99, 8);
const GridDesign kSnTreatCrew =
    UnitGrid({"ロープ足場", "単管足場"}, {{"世話役", "人"}, {"法面工", "人"}, {"普通作業員", "人"}}, 2, 0.01, 9.99, 8);
const GridDesign kSnTreatOutput = ValueGrid({"ロープ足場", "単管足場"}, {""}, 0, 0, 9999, 8, 2);
const GridDesign kSnTestCrew = SnTestGrid(
    {{"世話役", "人"}, {"法面工", "人"}, {"特殊作業員", "人"}, {"普通作業員", "人"}, {"ジャッキ損料", "日"}});
const GridDesign kSnTestOutput = SnTestGrid({{"施工量", "本/日"}});
const GridDesign kSnMove = UnitGrid(
    {"数量"}, {{"世話役", "人"}, {"特殊作業員", "人"}, {"普通作業員", "人"}, {"ﾄﾗｯｸｸﾚｰﾝ賃料", "日"}}, 2, 0.01, 99.99, 9);

DialogTemplate SnHenseiTemplate() {
  Layout l(4, 4);
  l.BeginGroup("編成人員", 460);
  const int crewY = l.Y();
  l.Text("●削孔機械による編成人員").Grid(SnH::IDC_HENSEI, &kSnCrew, 1);
  l.Add({CtlKind::Label, -1, "（人／日）", 200, crewY, 50, 9});
  l.EndGroup();
  l.BeginGroup("機械運転", 460).CaptionWidth(60);
  const int top = l.Y();
  l.Text("●発動発電機運転");
  l.Field(SnH::IDC_GENE_NENRYOU, "燃料消費量", "( l )", RealField(1, 0.1, 999.9));
  l.Field(SnH::IDC_GENE_CHINRYOU, "賃料数量", "(供日)", RealField(1, 0.1, 9.9));
  l.Field(SnH::IDC_GENE_ZATUHI, "諸雑費率", "(％)", IntField(0, 100));
  l.Text("●空気圧縮機運転");
  l.Field(SnH::IDC_COMP_NENRYOU, "燃料消費量", "( l )", RealField(1, 0.1, 999.9));
  l.Field(SnH::IDC_COMP_CHINRYOU, "賃料数量", "(供日)", RealField(1, 0.1, 9.9));
  l.Field(SnH::IDC_COMP_ZATUHI, "諸雑費率", "(％)", IntField(0, 100));
  const int bottom = l.Y();
  l.Column(244, top);
  l.Text("●バックホウ運転");
  l.Field(SnH::IDC_BH_UNTENSYU, "特殊運転手", "(人)", RealField(2, 0.01, 9.99));
  l.Field(SnH::IDC_BH_NENRYOU, "燃料消費率", "(l/kW－h)", RealField(3, 0.01, 9.999));
  l.Field(SnH::IDC_BH_CHINRYOU, "賃料数量", "(供日)", RealField(1, 0.1, 9.9));
  l.Field(SnH::IDC_BH_ZATUHI, "諸雑費率", "(％)", IntField(0, 100));
  l.Column(10, bottom);
  l.EndGroup();
  return FitPage({SnH::IDD, "", kSnPageCx, kSnPageCy, l.Items(), DS_CHILD});
}

DialogTemplate SnSakkouTemplate() {
  Layout l(4, 4);
  const int y = l.Y();
  l.Text("●削孔歩掛（φ65）").Grid(SnK::IDC_NOURITU, &kSnDrillDays);
  l.Add({CtlKind::Label, -1, "（日／10m）", 120, y, 60, 9});
  l.Text("●削孔材料損耗　（削孔10m当たり）").Grid(SnK::IDC_SONMOU, &kSnWear);
  l.Text("●諸雑費").Field(SnK::IDC_ZATUHI, "労務費および削孔機械運転費の", "(％)", IntField(0, 100));
  return FitPage({SnK::IDD, "", kSnPageCx, kSnPageCy, l.Items(), DS_CHILD});
}

DialogTemplate SnTyuunyuuTemplate() {
  Layout l(4, 4);
  l.BeginGroup("注入打設工", 228);
  int y = l.Y();
  l.Text("●注入打設歩掛").Grid(SnT::IDC_HENSEI, &kSnGroutCrew, 1);
  l.Add({CtlKind::Label, -1, "（10m{^3 }当たり）", 110, y, 70, 9});
  y = l.Y();
  l.Text("●施工量").Grid(SnT::IDC_NOURITU, &kSnGroutOutput, 1);
  l.Add({CtlKind::Label, -1, "（m{^3 }/日）", 110, y, 60, 9});
  l.Text("●注入量の割増係数").CaptionWidth(50);
  l.Field(SnT::IDC_WARIMASI_OI, "追討ち部", "", RealField(2, 0.01, 9.99));
  l.Field(SnT::IDC_WARIMASI_NIJUU, "２重管部", "", RealField(2, 0.01, 9.99));
  l.CaptionWidth(0).Text("●諸雑費").Text("部分２重管方式");
  l.Field(SnT::IDC_ZATUHI, "労務費の", "(％)", IntField(0, 100));
  const size_t hiddenFrom = l.Items().size();
  l.Text("全長２重管方式").Field(SnT::IDC_ZATUHI_ZENTYOU, "労務費の", "(％)", IntField(0, 100));
  const size_t hiddenTo = l.Items().size();
  l.EndGroup();
  l.Column(238, 4);
  l.BeginGroup("PC挿入及びウェッジ圧入工(SR型のみ)", 228);
  y = l.Y();
  l.Text("●歩掛").Grid(SnT::IDC_WEDGE, &kSnWedge, 1);
  l.Add({CtlKind::Label, -1, "（10本当たり）", 300, y, 60, 9});
  l.Text("●諸雑費").Field(SnT::IDC_WEDGE_ZATUHI, "労務費の", "(％)", IntField(0, 100));
  l.Text("●施工量").Field(SnT::IDC_WEDGE_NOURITU, "", "(本/日)", RealField(0, 0, 9999));
  l.EndGroup();
  std::vector<ControlItem> items = l.Items();
  for (size_t i = hiddenFrom; i < hiddenTo; ++i) items[i].style |= WS_HIDDEN;
  return FitPage({SnT::IDD, "", kSnPageCx, kSnPageCy, items, DS_CHILD});
}

DialogTemplate SnSyoriTemplate() {
  Layout l(4, 4);
  // The head-tightening group is never shown; its values pass through.
  const size_t hiddenFrom = l.Items().size();
  l.BeginGroup("頭部締付工", 228);
  l.Text("●頭部締付工歩掛　（10本当たり）").Grid(SnY::IDC_SIMETUKE, &kSnTightCrew, 1);
  l.Text("●諸雑費").Field(SnY::IDC_SIMETUKE_ZATUHI, "労務費の", "(％)", IntField(0, 100));
  l.EndGroup();
  const size_t hiddenTo = l.Items().size();
  l.Column(238, 4);
  l.BeginGroup("頭部処理工", 228);
  l.Text("●頭部処理工歩掛（点検型）　（10本当たり）").Grid(SnY::IDC_SYORI, &kSnTreatCrew, 1);
  l.Text("●諸雑費").Field(SnY::IDC_SYORI_ZATUHI, "労務費の", "(％)", IntField(0, 100));
  l.Text("●施工量　（本/日）").Grid(SnY::IDC_NOURITU, &kSnTreatOutput, 1);
  l.EndGroup();
  std::vector<ControlItem> items = l.Items();
  for (size_t i = hiddenFrom; i < hiddenTo; ++i) items[i].style |= WS_HIDDEN;
  return FitPage({SnY::IDD, "", kSnPageCx, kSnPageCy, items, DS_CHILD});
}

DialogTemplate SnSikenTemplate() {
  Layout l(4, 4);
  l.BeginGroup("確認試験", 460);
  int y = l.Y();
  l.Text("●確認試験歩掛").Grid(SnS::IDC_HENSEI, &kSnTestCrew, 1);
  l.Add({CtlKind::Label, -1, "（3本当たり）", 100, y, 60, 9});
  y = l.Y();
  l.Text("●施工量").Grid(SnS::IDC_NOURITU, &kSnTestOutput, 1);
  l.Add({CtlKind::Label, -1, "（本/日）", 100, y, 50, 9});
  const int bottom = l.Y();
  l.Column(300, y);
  l.Text("●試験本数").Field(SnS::IDC_MAX_RITU, "最大 全本数の", "（％）", IntField(1, 100));
  l.CaptionWidth(50).Field(SnS::IDC_MIN_HONSUU, "最小", "（本）", IntField(1, 99)).CaptionWidth(0);
  l.Text("●諸雑費").Field(SnS::IDC_ZATUHI, "労務費の", "(％)", IntField(0, 100));
  l.Column(10, std::max(bottom, l.Y()));
  l.EndGroup();
  const int top = l.Y();
  l.BeginGroup("移設工（上下移動）", 228);
  y = l.Y();
  l.Text("●移設歩掛").Grid(SnS::IDC_ISETU, &kSnMove, 1);
  l.Add({CtlKind::Label, -1, "（10回当たり）", 80, y, 60, 9});
  l.Text("●施工量").Field(SnS::IDC_ISETU_NOURITU, "", "(回/日)", RealField(2, 0, 9999.99));
  l.EndGroup();
  l.Column(238, top);
  l.BeginGroup("仮設足場", 228);
  l.Text("●仮設足場の設置・撤去").CaptionWidth(40);
  l.Field(SnS::IDC_ASIBA, "単価", "（円／空m{^3}）", IntField(0, 9999999));
  l.Text("※市場単価方式で積算します");
  l.Field(SnS::IDC_ASIBA_NOURITU, "施工量", "（空m{^3}／日）", RealField(0, 0, 9999));
  l.EndGroup();
  return FitPage({SnS::IDD, "", kSnPageCx, kSnPageCy, l.Items(), DS_CHILD});
}

const DialogTemplate kSnHenseiTemplate = SnHenseiTemplate();
const DialogTemplate kSnSakkouTemplate = SnSakkouTemplate();
const DialogTemplate kSnTyuunyuuTemplate = SnTyuunyuuTemplate();
const DialogTemplate kSnSyoriTemplate = SnSyoriTemplate();
const DialogTemplate kSnSikenTemplate = SnSikenTemplate();
const plat::DialogTemplateRegistrar kSnHenseiRegistered(kSnHenseiTemplate);
const plat::DialogTemplateRegistrar kSnSakkouRegistered(kSnSakkouTemplate);
const plat::DialogTemplateRegistrar kSnTyuunyuuRegistered(kSnTyuunyuuTemplate);
const plat::DialogTemplateRegistrar kSnSyoriRegistered(kSnSyoriTemplate);
const plat::DialogTemplateRegistrar kSnSikenRegistered(kSnSikenTemplate);

const CSize kSnPages = PagesSize({&kSnHenseiTemplate, &kSnSakkouTemplate, &kSnTyuunyuuTemplate, &kSnSyoriTemplate, &kSnSikenTemplate});
const DialogTemplate kSnTemplate =
    BugaTabHostTemplate(CBugaSoilNailsDlg::IDD, "SPソイルネイル工法積算資料の歩掛設定", CBugaSoilNailsDlg::IDC_FRAME,
                        kSnPages.cx, kSnPages.cy, kSnPageTop);
const plat::DialogTemplateRegistrar kSnRegistered(kSnTemplate);

CBugaSoilNails* Sn(CBuga* b) { return static_cast<CBugaSoilNails*>(b); }
// The labour slots of a crew grid's rows: 世話役, 法面工, 特殊作業員, 普通作業員.
constexpr int kSnSlots4[4] = {0, 2, 3, 4};
}  // namespace

void CBugaSoilNailsHenseiPage::InitPage() {
  Tint(*this, IDC_HENSEI, 2, 1);
  Tint(*this, IDC_HENSEI, 2, 4);
}

void CBugaSoilNailsHenseiPage::TransferData(bool toTable) {
  CBugaSoilNails* t = Sn(m_pBuga);
  for (int m = 0; m < 4; ++m)
    for (int c = 0; c < 4; ++c) ExchangeCell(*this, toTable, IDC_HENSEI, c + 1, m + 1, t->Hensei[m][kSnSlots4[c]]);
  Exchange(*this, toTable, IDC_GENE_NENRYOU, t->GeneNenryou);
  Exchange(*this, toTable, IDC_GENE_CHINRYOU, t->GeneChinryou);
  Exchange(*this, toTable, IDC_COMP_NENRYOU, t->CompNenryou);
  Exchange(*this, toTable, IDC_COMP_CHINRYOU, t->CompChinryou);
  Exchange(*this, toTable, IDC_BH_UNTENSYU, t->BackhowUntensyu);
  Exchange(*this, toTable, IDC_BH_NENRYOU, t->BackhowNenryou);
  Exchange(*this, toTable, IDC_BH_CHINRYOU, t->BackhowChinryou);
  Exchange(*this, toTable, IDC_GENE_ZATUHI, t->GeneZatuhi);
  Exchange(*this, toTable, IDC_COMP_ZATUHI, t->CompZatuhi);
  Exchange(*this, toTable, IDC_BH_ZATUHI, t->BackhowZatuhi);
}

void CBugaSoilNailsSakkouPage::InitPage() {
  SetSoilHeaders(*this, IDC_NOURITU);
  SetSoilHeaders(*this, IDC_SONMOU);
  for (long m = 1; m <= 4; ++m) Tint(*this, IDC_NOURITU, 5, m);
}

void CBugaSoilNailsSakkouPage::TransferData(bool toTable) {
  CBugaSoilNails* t = Sn(m_pBuga);
  for (int s = 0; s < 5; ++s) {
    for (int m = 0; m < 4; ++m) ExchangeCell(*this, toTable, IDC_NOURITU, s + 1, m + 1, t->SakkouNouritu[m][s]);
    for (int i = 0; i < 5; ++i) ExchangeCell(*this, toTable, IDC_SONMOU, s + 1, i + 1, t->Sonmou[i][s]);
  }
  Exchange(*this, toTable, IDC_ZATUHI, t->SakkouZatuhi);
  if (!toTable) SetUnitHeader(*this, IDC_SONMOU, "単価");
}

void CBugaSoilNailsTyuunyuuPage::InitPage() { Tint(*this, IDC_HENSEI, 2, 2); }

void CBugaSoilNailsTyuunyuuPage::TransferData(bool toTable) {
  CBugaSoilNails* t = Sn(m_pBuga);
  for (int f = 0; f < 2; ++f) {
    for (int r = 0; r < 4; ++r) ExchangeCell(*this, toTable, IDC_HENSEI, f + 1, r + 1, t->TyuunyuuHensei[f][kSnSlots4[r]]);
    ExchangeCell(*this, toTable, IDC_NOURITU, f + 1, 1, t->TyuunyuuNouritu[f]);
  }
  Exchange(*this, toTable, IDC_WARIMASI_OI, t->TyuunyuuWarimasi[0]);
  Exchange(*this, toTable, IDC_WARIMASI_NIJUU, t->TyuunyuuWarimasi[1]);
  Exchange(*this, toTable, IDC_ZATUHI, t->TyuunyuuZatuhi);
  Exchange(*this, toTable, IDC_ZATUHI_ZENTYOU, t->TyuunyuuZatuhi2);
  const int wedgeSlots[3] = {0, 3, 4};
  for (int r = 0; r < 3; ++r) ExchangeCell(*this, toTable, IDC_WEDGE, 1, r + 1, t->WedgeHensei[wedgeSlots[r]]);
  ExchangeCell(*this, toTable, IDC_WEDGE, 1, 4, t->WedgeTorque);
  Exchange(*this, toTable, IDC_WEDGE_ZATUHI, t->WedgeZatuhi);
  Exchange(*this, toTable, IDC_WEDGE_NOURITU, t->WedgeNouritu);
  if (!toTable) SetUnitHeader(*this, IDC_HENSEI, "単価");
}

void CBugaSoilNailsSyoriPage::InitPage() { Tint(*this, IDC_SYORI, 2, 2); }

void CBugaSoilNailsSyoriPage::TransferData(bool toTable) {
  CBugaSoilNails* t = Sn(m_pBuga);
  const int treat[3] = {0, 2, 4};
  for (int f = 0; f < 2; ++f) {
    for (int r = 0; r < 4; ++r) ExchangeCell(*this, toTable, IDC_SIMETUKE, f + 1, r + 1, t->SimetukeHensei[f][kSnSlots4[r]]);
    for (int r = 0; r < 3; ++r) ExchangeCell(*this, toTable, IDC_SYORI, f + 1, r + 1, t->SyoriHensei[f][treat[r]]);
    ExchangeCell(*this, toTable, IDC_NOURITU, f + 1, 1, t->SyoriNouritu[f]);
  }
  Exchange(*this, toTable, IDC_SIMETUKE_ZATUHI, t->SimetukeZatuhi);
  Exchange(*this, toTable, IDC_SYORI_ZATUHI, t->SyoriZatuhi);
  if (!toTable) {
    SetUnitHeader(*this, IDC_SIMETUKE, "単価");
    SetUnitHeader(*this, IDC_SYORI, "単価");
  }
}

void CBugaSoilNailsSikenPage::InitPage() {
  Tint(*this, IDC_HENSEI, 1, 2);
  Tint(*this, IDC_HENSEI, 2, 2);
  Tint(*this, IDC_HENSEI, 3, 4);
  Tint(*this, IDC_HENSEI, 4, 4);
}

void CBugaSoilNailsSikenPage::TransferData(bool toTable) {
  CBugaSoilNails* t = Sn(m_pBuga);
  for (int k = 0; k < 4; ++k) {
    for (int r = 0; r < 4; ++r) ExchangeCell(*this, toTable, IDC_HENSEI, k + 1, r + 1, t->SikenHensei[k][kSnSlots4[r]]);
    ExchangeCell(*this, toTable, IDC_HENSEI, k + 1, 5, t->JackSonryou[k]);
    ExchangeCell(*this, toTable, IDC_NOURITU, k + 1, 1, t->SikenNouritu[k]);
  }
  Exchange(*this, toTable, IDC_MAX_RITU, t->SikenMaxRitu);
  Exchange(*this, toTable, IDC_MIN_HONSUU, t->SikenMinHonsuu);
  Exchange(*this, toTable, IDC_ZATUHI, t->SikenZatuhi);
  const int moveSlots[3] = {0, 3, 4};
  for (int r = 0; r < 3; ++r) ExchangeCell(*this, toTable, IDC_ISETU, 1, r + 1, t->IsetuHensei[moveSlots[r]]);
  ExchangeCell(*this, toTable, IDC_ISETU, 1, 4, t->CraneChinryou);
  Exchange(*this, toTable, IDC_ISETU_NOURITU, t->IsetuNouritu);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaTanka);
  Exchange(*this, toTable, IDC_ASIBA_NOURITU, t->AsibaNouritu);
  if (!toTable) {
    SetUnitHeader(*this, IDC_HENSEI, "単価");
    SetUnitHeader(*this, IDC_ISETU, "単価");
  }
}

CBugaSoilNailsDlg::CBugaSoilNailsDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, IDC_FRAME, "SPソイルネイル工法の歩掛を出荷時の初期値に戻します。\nよろしいですか？", parent) {
  AddPage(std::make_unique<CBugaSoilNailsHenseiPage>(this), CBugaSoilNailsHenseiPage::IDD, "編成人員・機械運転");
  AddPage(std::make_unique<CBugaSoilNailsSakkouPage>(this), CBugaSoilNailsSakkouPage::IDD, "削孔工");
  AddPage(std::make_unique<CBugaSoilNailsTyuunyuuPage>(this), CBugaSoilNailsTyuunyuuPage::IDD, "注入打設工");
  AddPage(std::make_unique<CBugaSoilNailsSyoriPage>(this), CBugaSoilNailsSyoriPage::IDD, "頭部処理工");
  AddPage(std::make_unique<CBugaSoilNailsSikenPage>(this), CBugaSoilNailsSikenPage::IDD, "確認試験・移設工・仮設足場");
}

int BugaSoilNailsDlgShow(CBugaSoilNails* table) {
  CBugaSoilNailsDlg dlg;
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
