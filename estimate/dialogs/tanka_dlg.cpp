#include "estimate/dialogs/tanka_dlg.h"

#include <vector>

#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/tanka.h"
#include "platform/core/sheet_helpers.h"

namespace {
using namespace bugaed;

// Labour: the grid shows 法面工 above とび工, which the table stores first.
const std::vector<TankaPriceRow> kTankaRoumuRows = {
    {"世話役", nullptr, "人", 0},     {"法面工", nullptr, "人", 2},     {"とび工", nullptr, "人", 1},
    {"特殊作業員", nullptr, "人", 3}, {"普通作業員", nullptr, "人", 4}, {"特殊運転手", nullptr, "人", 5},
};
const std::vector<TankaPriceRow> kTankaSakkouRows = {
    {"さく岩機", "ハンドハンマ 20kg級", "日", 0},
    {"さく岩機", "レッグハンマ 30kg級", "日", 1},
    {"クローラドリル", "空気式・非搭乗式 ドリフタ重量 150kg級", "日", 2},
    {"削孔機", "バックホウ式ドリル TR-350S", "日", 3},
    {"削孔機", "クレーン式ドリル、装着式 TR-350S", "日", 4},
    {"削孔機", "クレーン式ドリル、吊下げ式 ARDS-135L", "日", 5},
    {"ボーリングマシン *1", "軽量型", "日", 6},
    {"ボーリングマシン *2", "軽量型、150kg級", "日", 7},
    {"ボーリングマシン", "ロータリーパーカッション式スキッド型 55kW級（モーター式）", "日", 8},
    {"ボーリングマシン", "ロータリーパーカッション式クローラ型 81kW級（エンジン型）", "日", 9},
    {"デュアルモードドリル", "油圧式、75kW、空気圧縮機付", "日", 10},
    {"ドリフタ（ガイドセル含む）", "空気式 150kg級、フィード長 4.0m", "日", 11},
    {"ダウンザホールハンマー", "DHD-0.65 φ65mm", "日", 13},
};
const std::vector<TankaPriceRow> kTankaTyuunyuuRows = {
    {"グラウトミキサー", "上下2槽式、攪拌容量 200(l)×2", "日", 14},
    {"グラウトポンプ", "横型単筒 吐出量 30～70(l/min)", "日", 15},
    {"グラウトポンプ", "横型二連複動ピストン式 吐出量 200(l/min)", "日", 16},
    {"グラウトポンプ", "4.0kW、2～20(l/分)", "日", 17},
    {"給水ポンプ　小型渦巻ポンプ", "呼水式片吸込形 口径50mm、揚程10m", "日", 18},
    {"水中モータポンプ", "（潜水ポンプ）口径50mm、揚程20m", "日", 19},
    {"水中サンドポンプ", "工事用水中ポンプ 口径80mm、揚程15m", "日", 20},
    {"水槽", "鋼板製簡易水槽 容量5m^3", "供日", 21},
    {"水槽", "鋼板製簡易水槽 容量10m^3", "供日", 22},
    {"トルクレンチ", "M24mm用", "供日", 23},
    {"トルクレンチ損料", "特殊品、ウェッジ用", "日", 24},
    {"センターホールジャッキ", "35t×200st", "供日", 25},
    {"グラウト流量圧力測定装置", "60(l/分)", "日", 38},
    {"高圧洗浄機", "3.7kW", "日", 39},
};
const std::vector<TankaPriceRow> kTankaBackhowRows = {
    {"バックホウ", "油圧式クローラ型、排出ガス対策型 平積 0.35m^3", "供日", 26},
    {"バックホウ", "油圧式クローラ型、排出ガス対策型 平積 0.50m^3", "供日", 27},
    {"バックホウ", "油圧式クローラ型、排出ガス対策型 平積 0.60m^3", "供日", 28},
    {"バックホウ", "油圧式クローラ型、排出ガス対策型 平積 0.70m^3", "供日", 29},
    {"発動発電機", "ディーゼルエンジン駆動、超低騒音型 10.5/13kVA、13kW", "日", 30},
    {"発動発電機", "ディーゼルエンジン駆動、超低騒音型 17/20kVA、19kW", "日", 31},
    {"発動発電機", "ディーゼルエンジン駆動、超低騒音型 20/25kVA、23kW", "日", 32},
    {"発動発電機", "ディーゼルエンジン駆動、超低騒音型 100/125kVA、117kW", "日", 33},
    {"空気圧縮機（超低騒音型）", "可搬式・スクリュー・エンジン掛 10.5～11.0m^3/min、78kW", "日", 34},
    {"空気圧縮機（超低騒音型）", "可搬式・スクリュー・エンジン掛 17m^3/min、135kW", "日", 35},
    {"空気圧縮機", "可搬式・スクリュー・エンジン掛 18～19m^3/min、118kW", "日", 36},
    {"空気圧縮機(排出ガス対策型)", "可搬式・スクリュー・エンジン掛 18～19m^3/min", "日", 37},
};
const std::vector<TankaPriceRow> kTankaCraneRows = {
    {"トラッククレーン", "油圧式 4.9ｔ吊", "日", 40},   {"トラッククレーン", "油圧式 10～11ｔ吊", "日", 41},
    {"トラッククレーン", "油圧式 16ｔ吊", "日", 42},    {"トラッククレーン", "油圧式 20ｔ吊", "日", 43},
    {"トラッククレーン", "油圧式 25ｔ吊", "日", 44},    {"トラッククレーン", "油圧式 30ｔ吊", "日", 45},
    {"トラッククレーン", "油圧式 35ｔ吊", "日", 46},    {"トラッククレーン", "油圧式 45ｔ吊", "日", 47},
    {"トラッククレーン", "油圧式 50ｔ吊", "日", 48},    {"ラフテレーンクレーン", "油圧伸縮ジブ型25t吊、排出ガス対策型", "日", 49},
};

const std::vector<TankaPriceRow>& TankaRowsOf(UINT idd) {
  switch (idd) {
    case CTankaRoumuPage::IDD: return kTankaRoumuRows;
    case CTankaSakkouKikaiPage::IDD: return kTankaSakkouRows;
    case CTankaTyuunyuuKikaiPage::IDD: return kTankaTyuunyuuRows;
    case CTankaBackhowKikaiPage::IDD: return kTankaBackhowRows;
    default: return kTankaCraneRows;
  }
}

GridColumn TankaTextCol(const char* heading, double width) {
  return {.heading = heading, .width = width, .type = GRID_TYPE_STATIC, .locked = true};
}

GridDesign TankaPriceGrid(const std::vector<TankaPriceRow>& rows, bool labour) {
  GridDesign d{.rows = static_cast<long>(rows.size())};
  d.columns.push_back(TankaTextCol("名称", labour ? 12 : 22));
  if (!labour) d.columns.push_back(TankaTextCol("規格", 46));
  d.columns.push_back(TankaTextCol("単位", 5));
  d.columns.push_back(tankaed::PriceCol(labour ? "単価（円/日）" : "単価（円）", 11));
  for (size_t i = 0; i < rows.size(); ++i) {
    const long r = static_cast<long>(i) + 1;
    long c = 1;
    d.texts.push_back({c++, r, rows[i].name});
    if (!labour) d.texts.push_back({c++, r, rows[i].spec});
    d.texts.push_back({c, r, rows[i].unit});
  }
  return d;
}

const GridDesign kTankaRoumuGrid = TankaPriceGrid(kTankaRoumuRows, true);
const GridDesign kTankaSakkouGrid = TankaPriceGrid(kTankaSakkouRows, false);
const GridDesign kTankaTyuunyuuGrid = TankaPriceGrid(kTankaTyuunyuuRows, false);
const GridDesign kTankaBackhowGrid = TankaPriceGrid(kTankaBackhowRows, false);
const GridDesign kTankaCraneGrid = TankaPriceGrid(kTankaCraneRows, false);

DialogTemplate TankaPricePageTemplate(UINT idd, const char* caption, const GridDesign* grid, const char* note = nullptr) {
  Layout l(4, 4);
  if (caption) l.Text(caption);
  l.Grid(CTankaPricePage::IDC_GRID, grid, 1);
  if (note) l.Text(note);
  return FitPage({idd, "", 200, 100, l.Items(), DS_CHILD});
}

const DialogTemplate kTankaRoumuTemplate = TankaPricePageTemplate(CTankaRoumuPage::IDD, nullptr, &kTankaRoumuGrid);
const DialogTemplate kTankaSakkouTemplate =
    TankaPricePageTemplate(CTankaSakkouKikaiPage::IDD, "●削孔機械", &kTankaSakkouGrid,
                           "※軽量型ボーリングマシンの *1はロックボルト工積算資料(案)、*2はSPソイルネイル工法での使用となります。");
const DialogTemplate kTankaTyuunyuuTemplate = TankaPricePageTemplate(
    CTankaTyuunyuuKikaiPage::IDD, "●注入打設、頭部締付、確認試験用機械", &kTankaTyuunyuuGrid);
const DialogTemplate kTankaBackhowTemplate =
    TankaPricePageTemplate(CTankaBackhowKikaiPage::IDD, "●バックホウ、発動発電機、空気圧縮機", &kTankaBackhowGrid);
const DialogTemplate kTankaCraneTemplate = TankaPricePageTemplate(CTankaCraneKikaiPage::IDD, "●クレーン", &kTankaCraneGrid);
const plat::DialogTemplateRegistrar kTankaRoumuRegistered(kTankaRoumuTemplate);
const plat::DialogTemplateRegistrar kTankaSakkouRegistered(kTankaSakkouTemplate);
const plat::DialogTemplateRegistrar kTankaTyuunyuuRegistered(kTankaTyuunyuuTemplate);
const plat::DialogTemplateRegistrar kTankaBackhowRegistered(kTankaBackhowTemplate);
const plat::DialogTemplateRegistrar kTankaCraneRegistered(kTankaCraneTemplate);

const CSize kTankaPages = PagesSize(
    {&kTankaRoumuTemplate, &kTankaSakkouTemplate, &kTankaTyuunyuuTemplate, &kTankaBackhowTemplate, &kTankaCraneTemplate});
const DialogTemplate kTankaHostTemplate =
    TankaHostTemplate(CTankaDlg::IDD, "労務費および機械運転経費", kTankaPages.cx, kTankaPages.cy);
const plat::DialogTemplateRegistrar kTankaHostRegistered(kTankaHostTemplate);

int& TankaPriceOf(CTanka& t, bool labour, int index) {
  if (!labour) return t.KikaiTanka[index];
  return index == 5 ? t.UntensyuTanka : t.RoumuTanka[index];
}
}  // namespace

CTankaPricePage::CTankaPricePage(UINT idd, CWnd* parent, bool labour) : CTankaPageDlg(idd, parent), m_labour(labour) {}

BOOL CTankaPricePage::OnInitDialog() {
  CTankaPageDlg::OnInitDialog();
  tankaed::BindPriceGrid(*this, IDC_GRID, PriceColumn());
  if (auto* g = Item<CSpreadSheet60>(IDC_GRID)) g->SetActiveCell(PriceColumn(), 1);
  return TRUE;
}

void CTankaPricePage::TransferData(bool toTable) {
  if (!m_pTanka) return;
  const std::vector<TankaPriceRow>& rows = TankaRowsOf(GetTemplateId());
  for (size_t i = 0; i < rows.size(); ++i)
    tankaed::ExchangePrice(*this, toTable, IDC_GRID, PriceColumn(), static_cast<long>(i) + 1,
                           TankaPriceOf(*m_pTanka, m_labour, rows[i].index));
}

CTankaDlg::CTankaDlg(CWnd* parent) : CTankaEditorDlg(IDD, parent) {
  AddPage(std::make_unique<CTankaRoumuPage>(this), CTankaRoumuPage::IDD, "労務費");
  AddPage(std::make_unique<CTankaSakkouKikaiPage>(this), CTankaSakkouKikaiPage::IDD, "機械運転経費１");
  AddPage(std::make_unique<CTankaTyuunyuuKikaiPage>(this), CTankaTyuunyuuKikaiPage::IDD, "機械運転経費２");
  AddPage(std::make_unique<CTankaBackhowKikaiPage>(this), CTankaBackhowKikaiPage::IDD, "機械運転経費３");
  AddPage(std::make_unique<CTankaCraneKikaiPage>(this), CTankaCraneKikaiPage::IDD, "機械運転経費４");
}

int TankaDlgShow(CTanka* tanka) {
  CTankaDlg dlg;
  dlg.SetTankaPointer(tanka);
  return static_cast<int>(dlg.DoModal());
}
