/*
 * Builds and runs the single-page editor of a CBugaNnf table. The control list becomes a template
 * that is registered during static initialization, under the id the dialog is constructed with.
 * InitHost then completes the grids, and TransferOwn moves every value between controls and table
 * in either direction. The control ids tie these steps together, so a new value needs both a
 * control in the list and an exchange.
 */
#include "estimate/dialogs/buga_nnf_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_nnf.h"

namespace {
using NfD = CBugaNnfDlg;
using namespace bugaed;

// One design serves three grids, for IDC_TANKAN, IDC_JISENKOU and IDC_TYUUNYUU, so a change of
// range or rows shows in all of them.
const GridDesign kNnfScaffoldSoil = SoilGrid({"ﾛｰﾌﾟ足場", "単管足場"}, 0, 0, 9999999);
const GridDesign kNnfPipeSoil = SoilGrid({"単管足場"}, 0, 0, 9999999);
// Here the scaffold types are columns over one unnamed row, so TransferOwn counts f across instead
// of down.
const GridDesign kNnfPair = ValueGrid({"ﾛｰﾌﾟ足場", "単管足場"}, {""}, 0, 0, 9999999, 8, 2);
const GridDesign kNnfDouble = ValueGrid({"二重管削孔"}, {""}, 0, 0, 9999999, 9, 2);
const GridDesign kNnfIsetu = ValueGrid({"ﾛｰﾌﾟ足場", "単管足場", "二重管削孔"}, {""}, 0, 0, 9999999, 9, 2);

std::vector<ControlItem> NnfControls() {
  std::vector<ControlItem> v;
  v.push_back({CtlKind::Label, NfD::IDC_NOTE1, "※簡易方式の工事費算出として、各工種の積上げ後の単価を設定する方法になっております。", 7, 38, 540, 9});
  v.push_back({CtlKind::Label, NfD::IDC_NOTE2, "※出荷時の金額は、東京都 / 斜面勾配40°の積算条件で登録されています。", 7, 49, 540, 9});
  v.push_back({CtlKind::Label, NfD::IDC_NOTE3, "※礫質土の単管削孔の金額は、ノンフレーム工法研究会までお問い合わせください。", 7, 60, 540, 9});
  Layout l(7, 74);
  l.BeginGroup("他穿孔タイプ", 272);
  l.Text("●削孔工(単管削孔)　（円／m）").Grid(NfD::IDC_TANKAN, &kNnfScaffoldSoil);
  l.Text("●削孔工（二重管削孔）　（円／m）").Grid(NfD::IDC_NIJUUKAN, &kNnfPipeSoil);
  l.Text("●鉄筋挿入工（円／m）").Grid(NfD::IDC_SOUNYUU, &kNnfPair, 1);
  l.Text("●鉄筋挿入工（円／m）").Grid(NfD::IDC_SOUNYUU_NIJUU, &kNnfDouble, 1);
  l.EndGroup();
  l.BeginGroup("自穿孔タイプ", 272);
  l.Text("●削孔工　（円／m）").Grid(NfD::IDC_JISENKOU, &kNnfScaffoldSoil);
  l.Text("●孔内清掃工（円／孔）").Grid(NfD::IDC_SEISOU, &kNnfPair, 1);
  l.EndGroup();
  l.Column(284, 74);
  l.BeginGroup("共通", 269);
  l.Text("●注入工").Grid(NfD::IDC_TYUUNYUU, &kNnfScaffoldSoil);
  // Text has already moved the cursor on, so this unit is placed by hand on the heading's line: 74
  // for the column plus 12 for the group title is 86. It must move with the column.
  l.Add({CtlKind::Label, -1, "（円／m{^3}）", 330, 86, 60, 9});
  l.Text("●確認試験工(円／箇所)").Grid(NfD::IDC_SIKEN, &kNnfPair, 1);
  l.Text("●位置決め工").Field(NfD::IDC_ICHIGIME, "", "（円／孔）", IntField(1, 9999999));
  l.Text("●支圧板設置工").Field(NfD::IDC_SIATUBAN, "", "（円／箇所）", IntField(1, 9999999));
  l.Text("●頭部連結材取付工").Field(NfD::IDC_RENKETU, "", "（円／本）", IntField(1, 9999999));
  l.Text("●移設工　（円／回）").Grid(NfD::IDC_ISETU, &kNnfIsetu, 1);
  l.Text("●足場工(単管足場のみ)").Field(NfD::IDC_ASIBA, "", "（円／空m{^3}）", IntField(1, 9999999));
  l.Text("●諸雑費率　工事費全体の").Field(NfD::IDC_ZATUHI, "", "（％）", IntField(0, 100));
  l.EndGroup();
  for (const ControlItem& c : l.Items()) v.push_back(c);
  return v;
}
// Must stay below the grid designs: building the controls reads them, and objects in one source
// file are initialized from top to bottom.
const DialogTemplate kNnfTemplate =
    BugaHostTemplate(NfD::IDD, "ノンフレーム工法 標準積算資料（簡易方式）の設定", NnfControls());
const plat::DialogTemplateRegistrar kNnfRegistered(kNnfTemplate);
}  // namespace

CBugaNnfDlg::CBugaNnfDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, 0, "ノンフレーム工法標準積算資料(簡易方式)の値を出荷時の初期値に戻します。\nよろしいですか？",
                     parent) {}

void CBugaNnfDlg::InitHost() {
  // These are the grids built by SoilGrid, whose five column headings are blank until now.
  for (int id : {IDC_TANKAN, IDC_NIJUUKAN, IDC_JISENKOU, IDC_TYUUNYUU}) SetSoilHeaders(*this, id);
  // Gravel single-tube prices come from the method's society; the boulder
  // cells have none and cannot be typed into.
  for (long r = 1; r <= 2; ++r) {
    Tint(*this, IDC_TANKAN, 2, r);
    LockCell(*this, IDC_TANKAN, 3, r);
  }
}

void CBugaNnfDlg::TransferOwn(bool toTable) {
  auto* t = static_cast<CBugaNnf*>(m_pBuga);
  for (int s = 0; s < 5; ++s) {
    for (int f = 0; f < 2; ++f) {
      // Cells are addressed by column then row, from 1, while the arrays take row then column,
      // from 0: column 3, row 2 is SakkouTankan[1][2].
      ExchangeCell(*this, toTable, IDC_TANKAN, s + 1, f + 1, t->SakkouTankan[f][s]);
      ExchangeCell(*this, toTable, IDC_JISENKOU, s + 1, f + 1, t->SakkouJisenkou[f][s]);
      ExchangeCell(*this, toTable, IDC_TYUUNYUU, s + 1, f + 1, t->TyuunyuuJisenkou[f][s]);
    }
    ExchangeCell(*this, toTable, IDC_NIJUUKAN, s + 1, 1, t->SakkouNijuukan[s]);
  }
  for (int f = 0; f < 2; ++f) {
    ExchangeCell(*this, toTable, IDC_SOUNYUU, f + 1, 1, t->SounyuuTanka[f]);
    ExchangeCell(*this, toTable, IDC_SEISOU, f + 1, 1, t->SeisouTanka[f]);
    ExchangeCell(*this, toTable, IDC_SIKEN, f + 1, 1, t->SikenTanka[f]);
    ExchangeCell(*this, toTable, IDC_ISETU, f + 1, 1, t->IsetuTanka[f]);
  }
  // The third entry of SounyuuTanka has a grid of its own, whereas that of IsetuTanka is column 3
  // of the shared one.
  ExchangeCell(*this, toTable, IDC_SOUNYUU_NIJUU, 1, 1, t->SounyuuTanka[2]);
  ExchangeCell(*this, toTable, IDC_ISETU, 3, 1, t->IsetuTanka[2]);
  Exchange(*this, toTable, IDC_ICHIGIME, t->IchigimeTanka);
  Exchange(*this, toTable, IDC_SIATUBAN, t->SiatubanTanka);
  Exchange(*this, toTable, IDC_RENKETU, t->RenketuTanka);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaTanka);
  Exchange(*this, toTable, IDC_ZATUHI, t->ZentaiZatuhi);
}

int BugaNnfDlgShow(CBugaNnf* table) {
  CBugaNnfDlg dlg;
  // TransferOwn casts the stored pointer to CBugaNnf without a check, so it has to be a table of
  // that type, set before the dialog runs.
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
