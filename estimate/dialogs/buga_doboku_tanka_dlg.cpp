#include "estimate/dialogs/buga_doboku_tanka_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_doboku_tanka.h"

namespace {
using DbT = CBugaDobokuTankaDlg;
using namespace bugaed;

const GridDesign kDobokuBoringGrid = {
    .rows = 2,
    .columns = {NumCol("", 7, 0, 0, 9999999), NumCol("", 7, 0, 0, 9999999), NumCol("", 7, 0, 0, 9999999),
                NumCol("", 7, 0, 0, 9999999), NumCol("", 7, 0, 0, 9999999)},
    .rowNumbers = false,
    .rowHeaderWidth = 9,
    .texts = {{0, 1, "スキッド型"}, {0, 2, "クローラ型"}},
};
const GridDesign kDobokuSounyuuGrid = {
    .rows = 5,
    .columns = {NumCol("単価（円／本）", 12, 0, 1, 9999999)},
    .rowNumbers = false,
    .rowHeaderWidth = 12,
    .texts = {{0, 1, "～1.0m未満"}, {0, 2, "1.0～2.0m未満"}, {0, 3, "2.0～3.0m未満"}, {0, 4, "3.0～5.0m以下"}, {0, 5, "5.0m超"}},
};

std::vector<ControlItem> DobokuControls() {
  std::vector<ControlItem> v;
  Layout l(7, 40);
  l.BeginGroup("土木工事積算標準単価", 376);
  l.Text("●クレーンとドリフタによる削孔工").Field(DbT::IDC_CRANE, "", "（円／m）", IntField(1, 9999999));
  l.Text("●ボーリングマシンによる削孔工").Text("ロータリーパーカッション式　［二重管］　孔径φ90mm　（円／m）");
  l.Grid(DbT::IDC_BORING, &kDobokuBoringGrid);
  l.Text("●鉄筋挿入工（材工共）").Text("※材料は鉄筋のみ含む").Grid(DbT::IDC_SOUNYUU, &kDobokuSounyuuGrid, 1);
  l.Text("●グラウト注入工（材工共）").Field(DbT::IDC_TYUUNYUU, "", "（円／m{^3}）", IntField(1, 9999999), DbT::IDC_TYUUNYUU_UNIT);
  l.Field(DbT::IDC_HOSEI, "　 注入材料の補正係数", "", RealField(1, 0, 9.9));
  l.Text("●頭部処理工（手間のみ）").Field(DbT::IDC_SYORI, "", "（円／組）", IntField(1, 9999999));
  l.Text("●ボーリングマシン移設工（手間のみ）").Field(DbT::IDC_ISETU, "", "（円／回）", IntField(1, 9999999));
  l.Field(DbT::IDC_ISETU_NOURITU, "", "（回／日）", RealField(1, 0.1, 9.9), -1, WS_HIDDEN);
  l.Text("●仮設足場の設置・撤去費").Field(DbT::IDC_ASIBA, "", "（円／空m{^3}）", IntField(1, 9999999), DbT::IDC_ASIBA_UNIT);
  l.Text("※市場単価方式で積算します");
  l.Text("●諸雑費率　工事費全体の").Field(DbT::IDC_ZATUHI, "", "（％）", IntField(0, 100));
  l.EndGroup();
  for (const ControlItem& c : l.Items()) v.push_back(c);
  // The hidden relocation rate's unit hides with it.
  for (ControlItem& c : v)
    if (c.text == "（回／日）") c.style |= WS_HIDDEN;
  return v;
}
const DialogTemplate kDobokuTemplate = BugaHostTemplate(DbT::IDD, "土木工事積算標準単価の設定", DobokuControls());
const plat::DialogTemplateRegistrar kDobokuRegistered(kDobokuTemplate);
}  // namespace

CBugaDobokuTankaDlg::CBugaDobokuTankaDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, 0, "土木工事積算標準単価の値を出荷時の初期値に戻します。\nよろしいですか？", parent) {}

void CBugaDobokuTankaDlg::InitHost() { SetSoilHeaders(*this, IDC_BORING); }

void CBugaDobokuTankaDlg::TransferOwn(bool toTable) {
  auto* t = static_cast<CBugaDobokuTanka*>(m_pBuga);
  Exchange(*this, toTable, IDC_CRANE, t->SakkouCrane);
  Exchange(*this, toTable, IDC_TYUUNYUU, t->TyuunyuuTanka);
  Exchange(*this, toTable, IDC_HOSEI, t->TyuunyuuHosei);
  Exchange(*this, toTable, IDC_SYORI, t->SyoriTanka);
  for (int s = 0; s < 5; ++s) {
    ExchangeCell(*this, toTable, IDC_BORING, s + 1, 1, t->SakkouSkid[s]);
    ExchangeCell(*this, toTable, IDC_BORING, s + 1, 2, t->SakkouCrawler[s]);
    ExchangeCell(*this, toTable, IDC_SOUNYUU, 1, s + 1, t->SounyuuTanka[s]);
  }
  Exchange(*this, toTable, IDC_ISETU, t->IsetuTanka);
  Exchange(*this, toTable, IDC_ISETU_NOURITU, t->IsetuNouritu);
  Exchange(*this, toTable, IDC_ZATUHI, t->ZentaiZatuhi);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaTanka);
}

int BugaDobokuTankaDlgShow(CBugaDobokuTanka* table) {
  CBugaDobokuTankaDlg dlg;
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
