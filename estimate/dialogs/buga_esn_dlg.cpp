/*
 * Builds and runs a tabbed editor for the ES net table. Static objects lay out the two page
 * templates, measure them for the host dialog and register all three; BugaEsnDlgShow then opens
 * the host on the caller's table. Both pages come from one builder fed with an EsnPageSpec, so
 * they share their layout and differ in ids, units and number ranges. Each page's TransferData
 * moves values between its controls and the CBugaEsn behind m_pBuga, towards the table when
 * toTable is true. The table has to be set before the dialog runs.
 */
#include "estimate/dialogs/buga_esn_dlg.h"

#include "estimate/dialogs/buga_editors.h"
#include "estimate/dialogs/buga_layout.h"
#include "estimate/master/buga_esn.h"

namespace {
using namespace bugaed;
using EsK = CBugaEsnKoujihiPage;
using EsS = CBugaEsnSekouryouPage;
// The host's notes end at 58 (49 + 9), so a page top of 75 leaves them clear of the tab pages.
constexpr int kEsnPageCx = 520, kEsnPageCy = 240, kEsnPageTop = 75;

// The number of row titles in the drilling and grouting designs must stay at two, since
// ExchangeEsnGrids walks exactly two rows of each.
const GridDesign kEsnSelfPrice = SoilGrid({"ロープ足場", "単管足場"}, 0, 0, 9999999, 12);
const GridDesign kEsnOtherPrice = SoilGrid({"ｹｰｼﾝｸﾞ併用しない", "ｹｰｼﾝｸﾞ併用する"}, 0, 0, 9999999, 12);
const GridDesign kEsnSelfOut = SoilGrid({"ロープ足場", "単管足場"}, 1, 0, 9999999.9, 12);
const GridDesign kEsnOtherOut = SoilGrid({"ｹｰｼﾝｸﾞ併用しない", "ｹｰｼﾝｸﾞ併用する"}, 1, 0, 9999999.9, 12);
const GridDesign kEsnGroutPrice = SoilGrid({"ロープ足場", "単管足場"}, 0, 0, 9999999, 12);
const GridDesign kEsnGroutOut = SoilGrid({"ロープ足場", "単管足場"}, 2, 0, 999999.99, 12);
// The two scaffold kinds are columns here, not rows as in the grouting grid, which is why
// ExchangeEsnGrids addresses the test cells the other way round.
const GridDesign kEsnTestPrice = ValueGrid({"ﾛｰﾌﾟ足場", "簡易足場"}, {""}, 0, 0, 9999999, 8, 2);
const GridDesign kEsnTestOut = ValueGrid({"ﾛｰﾌﾟ足場", "簡易足場"}, {""}, 1, 0, 99999.9, 8, 2);

// Filled by position, with ten int ids and nine strings in a row: two swapped entries of the same
// type still compile and only show up as a wrong control or unit on the page.
struct EsnPageSpec {
  UINT idd;
  int idSelf, idOther, idSounyuu, idIsetu, idTyuunyuu, idSindasi, idCable, idSiken, idPlate, idAsiba;
  const GridDesign *selfGrid, *otherGrid, *groutGrid, *testGrid;
  // siken is the whole heading of the test grid with its unit inside; the other strings are bare
  // units set beside a heading or a field.
  const char *perM, *sounyuuUnit, *isetuUnit, *groutUnit, *sindasiUnit, *cableUnit, *siken, *plateUnit, *asibaUnit;
  NumSettings sounyuuNum, isetuNum, sindasiNum, cableNum, plateNum, asibaNum;
};

// Lays out one page, the two drilling methods in the left column and the common work in the right.
// Since both pages run through it, a change of position here moves the price and its daily output
// together.
DialogTemplate EsnPageTemplate(const EsnPageSpec& s) {
  Layout l(4, 4);
  l.BeginGroup("自穿孔方式", 228);
  l.Text("●削孔工").Grid(s.idSelf, s.selfGrid);
  l.EndGroup();
  l.BeginGroup("他穿孔方式", 228);
  l.Text("●削孔工").Grid(s.idOther, s.otherGrid);
  l.Text("●鉄筋挿入工").Field(s.idSounyuu, "", s.sounyuuUnit, s.sounyuuNum, 2045);
  l.Text("●ボーリングマシン移設工").Field(s.idIsetu, "", s.isetuUnit, s.isetuNum, 2041);
  l.EndGroup();
  l.NextColumn(4);
  l.BeginGroup("共通", 228);
  // Taken before the grouting heading is laid out, so that the unit label added after the grid can
  // still be placed on the heading's own line, 56 to the right of its start.
  const int x = l.X(), y = l.Y();
  l.Text("●注入打設工").Grid(s.idTyuunyuu, s.groutGrid);
  l.Add({CtlKind::Label, 2038, s.groutUnit, x + 56, y, TextWidth(s.groutUnit), 9});
  l.Text("●芯出し工").Field(s.idSindasi, "", s.sindasiUnit, s.sindasiNum, 2043);
  l.Text("●ケーブル設置工").Field(s.idCable, "", s.cableUnit, s.cableNum, 2047);
  l.Text(s.siken).Grid(s.idSiken, s.testGrid, 1);
  l.Text("●ESプレート設置工").Field(s.idPlate, "", s.plateUnit, s.plateNum, 2049);
  l.Text("●足場工(単管足場のみ)").Field(s.idAsiba, "", s.asibaUnit, s.asibaNum, 2039);
  l.EndGroup();
  std::vector<ControlItem> items = l.Items();
  // The caption must match the drilling headings above letter for letter; whoever rewords a
  // heading has to reword it here too.
  AddBeside(items, "●削孔工", s.perM, 60);
  return FitPage({s.idd, "", kEsnPageCx, kEsnPageCy, items, DS_CHILD});
}

// Objects of one source file are initialised from top to bottom, so the grids must stay above the
// templates, and the templates above the page size and the registrars that use them.
const DialogTemplate kEsnKoujihiTemplate = EsnPageTemplate(
    {EsK::IDD, EsK::IDC_SELF, EsK::IDC_OTHER, EsK::IDC_SOUNYUU, EsK::IDC_ISETU, EsK::IDC_TYUUNYUU, EsK::IDC_SINDASI,
     EsK::IDC_CABLE, EsK::IDC_SIKEN, EsK::IDC_PLATE, EsK::IDC_ASIBA, &kEsnSelfPrice, &kEsnOtherPrice, &kEsnGroutPrice,
     &kEsnTestPrice, "（円／m）", "（円／m）", "（円／回）", "（円／m{^3}）", "（円／m{^2}）", "（円／m{^2}）",
     "●確認試験工（円／本）", "（円／箇所）", "（円／空m{^3}）", IntField(1, 9999999), IntField(1, 9999999),
     IntField(1, 9999999), IntField(1, 9999999), IntField(1, 9999999), IntField(1, 9999999)});
// Outputs start at 1, so a field here does not accept 0. Only the machine move takes decimals,
// from 1 to 9999.99.
const DialogTemplate kEsnSekouryouTemplate = EsnPageTemplate(
    {EsS::IDD, EsS::IDC_SELF, EsS::IDC_OTHER, EsS::IDC_SOUNYUU, EsS::IDC_ISETU, EsS::IDC_TYUUNYUU, EsS::IDC_SINDASI,
     EsS::IDC_CABLE, EsS::IDC_SIKEN, EsS::IDC_PLATE, EsS::IDC_ASIBA, &kEsnSelfOut, &kEsnOtherOut, &kEsnGroutOut,
     &kEsnTestOut, "（m／日）", "（m／日）", "（回／日）", "（m{^3}／日）", "（m{^2}／日）", "（m{^2}／日）",
     "●確認試験工（本／日）", "（箇所／日）", "（空m{^3}／日）", RealField(0, 1, 99999), RealField(2, 1, 9999.99),
     RealField(0, 1, 99999), RealField(0, 1, 99999), RealField(0, 1, 99999), RealField(0, 1, 99999)});
const plat::DialogTemplateRegistrar kEsnKoujihiRegistered(kEsnKoujihiTemplate);
const plat::DialogTemplateRegistrar kEsnSekouryouRegistered(kEsnSekouryouTemplate);

// The notes belong to the host, not to a page, and so stay in view whichever tab is open.
std::vector<ControlItem> EsnNotes() {
  std::vector<ControlItem> v;
  v.push_back({CtlKind::Label, CBugaEsnDlg::IDC_NOTE1,
               "※簡易方式の工事費算出として、各工種の積上げ後の単価を設定する方法になっております。", 7, 38, 470, 9});
  v.push_back({CtlKind::Label, CBugaEsnDlg::IDC_NOTE2,
               "※出荷時の金額は、東京都 / 斜面勾配1：1.0より緩の積算条件で登録されています。", 7, 49, 470, 9});
  return v;
}
// The host's page area is computed from the finished page templates, so a page that changes size
// carries through to the host without a second edit.
const CSize kEsnPages = PagesSize({&kEsnKoujihiTemplate, &kEsnSekouryouTemplate});
const DialogTemplate kEsnTemplate = BugaTabHostTemplate(CBugaEsnDlg::IDD, "ESネット工法 標準積算資料(簡易方式)の設定", CBugaEsnDlg::IDC_FRAME,
                                                        kEsnPages.cx, kEsnPages.cy, kEsnPageTop, EsnNotes());
const plat::DialogTemplateRegistrar kEsnRegistered(kEsnTemplate);

// One element type V serves all four arrays of a call, and the array references fix their shape: a
// table member that is not 2 by 5, or 2 for the tests, does not compile.
template <class V>
void ExchangeEsnGrids(CDialog& d, bool toTable, int self, int other, int grout, int test, V (&s)[2][5],
                      V (&o)[2][5], V (&g)[2][5], V (&t)[2]) {
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 5; ++c) {
      // Cells count from 1 and arrays from 0, the column being given before the row: s[1][4] is
      // column 5, row 2.
      ExchangeCell(d, toTable, self, c + 1, r + 1, s[r][c]);
      ExchangeCell(d, toTable, other, c + 1, r + 1, o[r][c]);
      ExchangeCell(d, toTable, grout, c + 1, r + 1, g[r][c]);
    }
    // The test grid has a single row, so the index runs along the columns: t[1] is column 2, row
    // 1.
    ExchangeCell(d, toTable, test, r + 1, 1, t[r]);
  }
}
}  // namespace

void CBugaEsnKoujihiPage::InitPage() {
  // The test grid is left out because its columns are scaffold kinds, already titled in its
  // design, not soil classes.
  for (int id : {IDC_SELF, IDC_OTHER, IDC_TYUUNYUU}) SetSoilHeaders(*this, id);
}

void CBugaEsnKoujihiPage::TransferData(bool toTable) {
  // The cast is unchecked: m_pBuga must point to a CBugaEsn.
  auto* t = static_cast<CBugaEsn*>(m_pBuga);
  ExchangeEsnGrids(*this, toTable, IDC_SELF, IDC_OTHER, IDC_TYUUNYUU, IDC_SIKEN, t->SakkouTanka, t->JisenkouTanka,
                   t->TyuunyuuTanka, t->SikenTanka);
  Exchange(*this, toTable, IDC_SOUNYUU, t->SounyuuTanka);
  Exchange(*this, toTable, IDC_ISETU, t->IsetuTanka);
  Exchange(*this, toTable, IDC_SINDASI, t->SindasiTanka);
  Exchange(*this, toTable, IDC_CABLE, t->CableTanka);
  Exchange(*this, toTable, IDC_PLATE, t->PlateTanka);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaTanka);
}

void CBugaEsnSekouryouPage::InitPage() {
  for (int id : {IDC_SELF, IDC_OTHER, IDC_TYUUNYUU}) SetSoilHeaders(*this, id);
}

void CBugaEsnSekouryouPage::TransferData(bool toTable) {
  auto* t = static_cast<CBugaEsn*>(m_pBuga);
  ExchangeEsnGrids(*this, toTable, IDC_SELF, IDC_OTHER, IDC_TYUUNYUU, IDC_SIKEN, t->SakkouNouritu, t->JisenkouNouritu,
                   t->TyuunyuuNouritu, t->SikenNouritu);
  Exchange(*this, toTable, IDC_SOUNYUU, t->SounyuuNouritu);
  Exchange(*this, toTable, IDC_ISETU, t->IsetuNouritu);
  Exchange(*this, toTable, IDC_SINDASI, t->SindasiNouritu);
  Exchange(*this, toTable, IDC_CABLE, t->CableNouritu);
  Exchange(*this, toTable, IDC_PLATE, t->PlateNouritu);
  Exchange(*this, toTable, IDC_ASIBA, t->AsibaNouritu);
}

CBugaEsnDlg::CBugaEsnDlg(CWnd* parent)
    : CBugaEditorDlg(IDD, IDC_FRAME, "ESネット標準積算資料(簡易方式)の値を出荷時の初期値に戻します。\nよろしいですか？",
                     parent) {
  // Each page is handed over as a unique_ptr, so the dialog owns it from here on.
  AddPage(std::make_unique<CBugaEsnKoujihiPage>(this), CBugaEsnKoujihiPage::IDD, "工事費");
  AddPage(std::make_unique<CBugaEsnSekouryouPage>(this), CBugaEsnSekouryouPage::IDD, "施工量");
}

// The dialog works on the caller's own table and does not own it; the table must live until
// DoModal returns, whose result is passed on.
int BugaEsnDlgShow(CBugaEsn* table) {
  CBugaEsnDlg dlg;
  dlg.SetBugaPointer(table);
  return static_cast<int>(dlg.DoModal());
}
