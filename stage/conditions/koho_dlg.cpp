/*
 * Lets the user choose one construction method from three check grids and writes it into the case.
 * kMethods links each grid row to a type number, and Rows() turns that table into pointers to the
 * live grids for loading, clicking, recolouring and saving. The tick cells hold the choice itself;
 * Refresh derives the colours, m_nCurType and the picture from them. OnOK turns away a type that
 * _IsVisibleKoho rejects, asks before results are lost and only then changes the case. The contact
 * box opens when the rejected type is 3.
 */
#include "stage/conditions/koho_dlg.h"

#include "core/case/case.h"
#include "core/geometry/library_globals.h"
#include "core/stages/stg2_engine.h"
#include "platform/core/desktop.h"
#include "platform/core/ui.h"
#include "stage/conditions/condition_support.h"
#include "platform/core/sheet_helpers.h"
#include "stage/controller/stage_messages.h"

namespace {
enum { COL_CHECK = 1, COL_NAME = 2 };

// One heading spans both columns, so the name column has none of its own. Both columns are locked:
// ticks change through OnGridClick, not by typing.
GridDesign MethodGrid(long rows, const char* heading) {
  return GridDesign{
      .rows = rows,
      .columns = {{.heading = heading, .width = 3, .type = GRID_TYPE_CHECK, .locked = true},
                  {.heading = "", .width = 19, .type = GRID_TYPE_EDIT, .locked = true}},
      .rowHeaderCols = 0,
      .rowNumbers = false,
      .spans = {{COL_CHECK, GRID_HEADER, 2, 1}},
  };
}
// The row counts 1, 8 and 6 have to match the rows kMethods uses in each grid. The heading of the
// general grid is set in OnInitDialog.
const GridDesign kGeneral = MethodGrid(1, "");
const GridDesign kCut = MethodGrid(8, "主に切土法面の補強土工法");
const GridDesign kNatural = MethodGrid(6, "主に自然地山の補強土工法");

using D = CStage0_KohoDlg;
const DialogTemplate kKoho = {
    D::IDD, "メイン画面", 282, 440,
    {
        {CtlKind::Picture, D::IDC_PICTURE, "", 7, 7, 267, 167},
        {CtlKind::GroupBox, -1, "", 7, 177, 267, 58},
        {CtlKind::Grid, D::IDC_GRID_GENERAL, "", 13, 185, 128, 46, WS_TABSTOP, {}, &kGeneral},
        {CtlKind::Static, -1, "汎用工法では、補強材とのり面工を旧バージョンと同様に自由に組み合わせることができます。", 147,
         189, 121, 30},
        {CtlKind::GroupBox, -1, "メーカー専用工法", 7, 238, 267, 146},
        {CtlKind::Grid, D::IDC_GRID_CUT, "", 13, 250, 128, 128, WS_TABSTOP, {}, &kCut},
        {CtlKind::Grid, D::IDC_GRID_NATURAL, "", 143, 250, 126, 102, WS_TABSTOP, {}, &kNatural},
        {CtlKind::Static, D::IDC_NOTE1, "*※専用工法を主な用途で分類しておりますが、", 9, 388, 200, 9},
        {CtlKind::Static, D::IDC_NOTE2, "切土法面、自然地山の", 9, 398, 82, 9},
        {CtlKind::Static, D::IDC_NOTE3, "どちらにも適用可能", 91, 398, 74, 9},
        {CtlKind::Static, D::IDC_NOTE4, "です。", 165, 398, 30, 9},
        {CtlKind::OwnerButton, D::IDC_WEB, "工法の概要 (Web)", 7, 417, 84, 16, WS_TABSTOP},
        {CtlKind::DefPushButton, IDOK, "決定", 166, 417, 50, 16, WS_TABSTOP},
        {CtlKind::PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 224, 417, 50, 16, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kKohoRegistered(kKoho);

using S = CSeracContactDlg;
const DialogTemplate kSerac = {
    S::IDD, "SERAC工法", 220, 104,
    {
        {CtlKind::Static, -1, "SERAC工法につきましては下記の連絡先までお問合せください。", 10, 10, 200, 18},
        {CtlKind::Static, -1, S::kAssociation, 20, 32, 180, 9},
        {CtlKind::Static, -1, S::kPhone, 20, 44, 180, 9},
        {CtlKind::OwnerButton, S::IDC_WEB, S::kWeb, 20, 56, 180, 10},
        {CtlKind::OwnerButton, S::IDC_MAIL, S::kMail, 20, 68, 180, 10},
        {CtlKind::DefPushButton, IDOK, "OK", 85, 84, 50, 14, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kSeracRegistered(kSerac);

// The method rows in the order the dialog searches them.
struct MethodRow {
  int grid;  // 0 general, 1 cut slopes, 2 natural slopes
  long row;
  const char* name;
  int type;
};
// Each type from 0 to 14 stands here once, and OnInitDialog relies on that when it finds a name by
// type. Types do not follow the row order: row 1 of the cut grid is type 10.
const MethodRow kMethods[15] = {
    {0, 1, "切土補強土工法", 0},
    {1, 1, "ＧＴＦ受圧板工法", 10},      {1, 2, "HALUパネル工法", 14}, {1, 3, "HDネット工法", 1},
    {1, 4, "LL補強土工法", 2},           {1, 5, "SERAC工法", 3},       {1, 6, "SPソイルネイル工法", 4},
    {1, 7, "ウッド筋工法（鉄筋挿入型）", 13}, {1, 8, "クモの巣ネット工法", 5},
    {2, 1, "ESネット工法", 11},          {2, 2, "イーグルホールド工法", 12}, {2, 3, "ノンフレーム工法", 6},
    {2, 4, "パワーネット工法", 9},       {2, 5, "プレストネット工法", 7},    {2, 6, "ユニットネット工法", 8},
};
// One filled result is enough to make this true. The case must not be null; OnOK tests that before
// calling.
bool HasResultsFromStage2(CCase* c) {
  return !c->IsEmptyResult(2) || !c->IsEmptyResult(3) || !c->IsEmptyResult(4) || c->GetHkPattern(3) != nullptr;
}

constexpr COLORREF kChosen = RGB(128, 0, 255);
constexpr COLORREF kUnavailable = RGB(128, 128, 128);
}  // namespace

CStage0_KohoDlg::CStage0_KohoDlg(CWnd* parent) : CDialog(IDD, parent) { On(BN_CLICKED, IDC_WEB, &D::OnWeb); }

// Keeps both pointers without owning them. Call it before DoModal, because OnInitDialog reads the
// case; without a case no row starts ticked and OK stores nothing.
void CStage0_KohoDlg::SetDataPtr(CCase* pCase, CKikaku* kikaku) {
  m_pCase = pCase;
  m_pKikaku = kikaku;
}

void CStage0_KohoDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_GRID_GENERAL, m_gridGeneral);
  DDX_Control(pDX, IDC_GRID_CUT, m_gridCut);
  DDX_Control(pDX, IDC_GRID_NATURAL, m_gridNatural);
}

std::vector<CStage0_KohoDlg::Row> CStage0_KohoDlg::Rows() {
  CSpreadSheet60* grids[3] = {&m_gridGeneral, &m_gridCut, &m_gridNatural};
  std::vector<Row> rows;
  for (const MethodRow& m : kMethods) rows.push_back({grids[m.grid], m.row, m.type});
  return rows;
}

BOOL CStage0_KohoDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const Row& r : Rows()) {
    for (const MethodRow& m : kMethods)
      if (m.type == r.type) sheet::SetText(*r.grid, COL_NAME, r.row, CString(m.name));
    sheet::SetText(*r.grid, COL_CHECK, r.row, 0);
  }
  sheet::SetText(m_gridGeneral, COL_CHECK, 0, CString("NEXCO要領を基本とした\n補強土工法"));
  // Kept unchanged while the dialog is open, so that OnOK can tell a real change from a
  // confirmation. The -1 used without a case matches no row.
  m_nOpenType = m_pCase ? m_pCase->GetKohoType() : -1;
  for (const Row& r : Rows())
    if (r.type == m_nOpenType) sheet::SetText(*r.grid, COL_CHECK, r.row, 1);
  Refresh();
  m_btnWeb.SubclassDlgItem(IDC_WEB, this, RGB(255, 255, 160), RGB(128, 32, 64), RGB(64, 128, 64), 2);
  // Connected after the ticks are loaded. The column is ignored, so a click on the name ticks the
  // row as well.
  for (CSpreadSheet60* g : {&m_gridGeneral, &m_gridCut, &m_gridNatural})
    g->Events().click = [this, g](long, long row) { OnGridClick(g, row); };
  return TRUE;
}

// The order of the passes matters: all names go black, the first ticked one gets the chosen
// colour, and unavailable ones turn grey last, even when ticked. With no tick, m_nCurType keeps
// its earlier value.
void CStage0_KohoDlg::Refresh() {
  const std::vector<Row> rows = Rows();
  for (const Row& r : rows) sheet::SetForeColor(*r.grid, COL_NAME, r.row, RGB(0, 0, 0));
  for (const Row& r : rows)
    if (sheet::GetTextInt(*r.grid, COL_CHECK, r.row) == 1) {
      sheet::SetForeColor(*r.grid, COL_NAME, r.row, kChosen);
      m_nCurType = r.type;
      break;
    }
  for (const Row& r : rows)
    if (!_IsVisibleKoho(r.type)) sheet::SetForeColor(*r.grid, COL_NAME, r.row, kUnavailable);
  if (CWnd* pic = GetDlgItem(IDC_PICTURE)) pic->Invalidate();
}

void CStage0_KohoDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_PICTURE) cond::DrawPicture(dis->pDC, dis->rcItem, cond::KohoBitmap(m_nCurType));
  else CDialog::OnDrawItem(id, dis);
}

void CStage0_KohoDlg::OnGridClick(CSpreadSheet60* grid, long row) {
  if (row < 1 || row > grid->GetMaxRows()) return;
  // A ticked row stays ticked when clicked again, so a click cannot leave the grids without a
  // choice.
  if (sheet::GetTextInt(*grid, COL_CHECK, row) == 1) return;
  // The three grids act as one radio group, so the old tick may have to be cleared in another
  // grid.
  for (const Row& r : Rows())
    if (sheet::GetTextInt(*r.grid, COL_CHECK, r.row) == 1) sheet::SetText(*r.grid, COL_CHECK, r.row, 0);
  sheet::SetText(*grid, COL_CHECK, row, 1);
  Refresh();
}

void CStage0_KohoDlg::OnWeb() { plat::OpenWithDefaultProgram(kOverviewUrl); }

void CStage0_KohoDlg::OnOK() {
  // Without any tick the type falls back to 0, the general method.
  int type = 0;
  for (const Row& r : Rows())
    if (sheet::GetTextInt(*r.grid, COL_CHECK, r.row) == 1) {
      type = r.type;
      break;
    }
  // An unavailable method leaves the dialog open and the case untouched.
  if (!_IsVisibleKoho(type)) {
    if (type == 3) {
      CSeracContactDlg contact;
      contact.DoModal();
    }
    return;
  }
  // The method's defaults clear the results from stage 2 on and the adopted
  // arrangement: when there are any, the user says so first.
  if (m_pCase && type != m_nOpenType && HasResultsFromStage2(m_pCase) &&
      AfxMessageBox("工法の変更により、第２ステージ以降の計算結果をクリアします。\nよろしいですか？",
                    MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  if (m_pCase) {
    m_pCase->SetKohoType(type);
    // Compares what the case now holds with the type at opening, so confirming the same method
    // does not reset its defaults. Opened with 1 and closed with 6, the defaults run; opened and
    // closed with 6, they do not.
    if (m_pCase->GetKohoType() != m_nOpenType) {
      m_pCase->DefKouhou();
      m_pCase->GetStg2EnginePtr()->CheckKohoType(type, m_pKikaku);
      stage::SendModified();
    }
  }
  EndDialog(IDOK);
}

CSeracContactDlg::CSeracContactDlg(CWnd* parent) : CDialog(IDD, parent) {
  On(BN_CLICKED, IDC_WEB, &S::OnWeb);
  On(BN_CLICKED, IDC_MAIL, &S::OnMail);
}

BOOL CSeracContactDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(plat::ApplicationTitle());
  m_web.SubclassDlgItem(IDC_WEB, this);
  m_mail.SubclassDlgItem(IDC_MAIL, this);
  return TRUE;
}

// Opens the text shown on the label, so the caption in the template is also the target.
void CSeracContactDlg::OnWeb() { plat::OpenWithDefaultProgram(GetDlgItemText(IDC_WEB)); }

void CSeracContactDlg::OnMail() { plat::OpenWithDefaultProgram("mailto:" + GetDlgItemText(IDC_MAIL)); }
