#include "facing/dialogs/han_facing_explain_dlgs.h"

#include "platform/core/format.h"
#include "platform/core/picture_standin.h"
#include "platform/core/ui.h"

namespace {
ControlItem CloseButton(int width, int height) {
  return {CtlKind::DefPushButton, IDCANCEL, "閉じる", width - 57, height - 22, 50, 15, WS_TABSTOP};
}

const DialogTemplate kTdTemplate = {
    CHanKaisetuTdDlg::IDD, "解説：　設計引張り力", 320, 260,
    {
        {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
        {CtlKind::ComboList, CHanKaisetuTdDlg::IDC_SOURCE, "", 30, 7, 170, 80, WS_TABSTOP},
        {CtlKind::Static, CHanKaisetuTdDlg::IDC_CITATION, "", 7, 24, 306, 20},
        {CtlKind::Picture, CHanKaisetuTdDlg::IDC_FIGURE, "", 7, 48, 306, 182},
        CloseButton(320, 260),
    }};
const plat::DialogTemplateRegistrar kTdRegistered(kTdTemplate);

const DialogTemplate kEnkoSindoTemplate = {
    CHanKaisetuEnkoSindoDlg::IDD, "解説：　円弧すべり深度", 300, 220,
    {
        {CtlKind::Static, -1,
         "繰返し円弧の場合、円弧すべり深度を選択することができます。\n"
         "円弧すべり深度は、地表面からすべり面までの距離で、円弧の中心と最も近い地表面の点を\n"
         "結ぶ線上で測ります。",
         7, 7, 286, 30},
        {CtlKind::Picture, CHanKaisetuEnkoSindoDlg::IDC_FIGURE, "", 7, 40, 286, 150},
        CloseButton(300, 220),
    }};
const plat::DialogTemplateRegistrar kEnkoSindoRegistered(kEnkoSindoTemplate);

const DialogTemplate kNakanukeTemplate = {
    CHanKaisetuNakanukeDlg::IDD, "解説： 中抜け設計の考え方", 320, 170,
    {
        {CtlKind::Static, -1,
         "補強土工法は、斜面全体の小・中規模崩壊を対象とし、補強材間の表層崩壊（中抜け）は\n"
         "ＧＴフレームで対応します。通常、枠内のすべり深さは 0.5m 程度以下とし、設計計算は\n"
         "省略します。設計計算を行う場合は、枠内の小規模な表層すべりが横枠に作用するものとして、\n"
         "ＧＴフレームの設計基準により照査します。",
         7, 7, 306, 50},
        {CtlKind::Static, CHanKaisetuNakanukeDlg::IDC_SOURCE,
         "ＧＴＦ受圧板工法　設計・施工・積算資料\nＧＴＦ受圧板工法研究会　平成27年4月 P.12", 7, 110, 306, 20},
        CloseButton(320, 170),
    }};
const plat::DialogTemplateRegistrar kNakanukeRegistered(kNakanukeTemplate);

const DialogTemplate kHaitiJudgeTemplate = {
    CHanKaisetuHaitiJudgeDlg::IDD, "解説：配置×の判定について", 320, 230,
    {
        {CtlKind::Static, -1,
         "配置のり面の端部に補強材が配置され、製品の大きさが張出し長を超える場合に「配置×」と\n"
         "判定されます。第２ステージの［配置のり面の選択］で補強材の配置開始位置を移動して、\n"
         "張出し長を十分に確保してください。",
         7, 7, 306, 30},
        {CtlKind::Picture, CHanKaisetuHaitiJudgeDlg::IDC_FIGURE1, "", 7, 40, 150, 160},
        {CtlKind::Picture, CHanKaisetuHaitiJudgeDlg::IDC_FIGURE2, "", 163, 40, 150, 160},
        CloseButton(320, 230),
    }};
const plat::DialogTemplateRegistrar kHaitiJudgeRegistered(kHaitiJudgeTemplate);

const DialogTemplate kRefZuTemplate = {
    CHanRefZuDlg::IDD, "参考図", 300, 220,
    {
        {CtlKind::Picture, CHanRefZuDlg::IDC_FIGURE, "", 7, 7, 286, 184},
        CloseButton(300, 220),
    }};
const plat::DialogTemplateRegistrar kRefZuRegistered(kRefZuTemplate);

const DialogTemplate kWakuSpanTemplate = {
    CHanKaisetuWakuSpanDlg::IDD, "解説 : 枠スパンの入力について", 330, 200,
    {
        {CtlKind::Static, -1,
         "のり枠と補強材の段数（スパン数）を個々に設定す\nることができます。\n"
         "右図の場合、縦枠スパン数（ln）は以下のように\n入力します。\n"
         "のり枠工の配置条件　・・・　4スパン\n梁の計算モデル　　　  ・・・　2スパン\n"
         "なお、梁の計算モデルの張出し長は、\n「張出し部を考慮した設計とする」の場合に\n設定することができます。",
         7, 7, 160, 160},
        {CtlKind::Picture, CHanKaisetuWakuSpanDlg::IDC_FIGURE, "", 172, 7, 151, 160},
        CloseButton(330, 200),
    }};
const plat::DialogTemplateRegistrar kWakuSpanRegistered(kWakuSpanTemplate);

const DialogTemplate kItaatuTemplate = {
    CHanKaisetuItaatuDlg::IDD, "板厚について", 260, 200,
    {
        {CtlKind::Picture, CHanKaisetuItaatuDlg::IDC_FIGURE, "", 7, 7, 246, 164},
        CloseButton(260, 200),
    }};
const plat::DialogTemplateRegistrar kItaatuRegistered(kItaatuTemplate);

const DialogTemplate kAnakeiTemplate = {
    CHanKaisetuAnakeiDlg::IDD, "解説：穴径(支間長)について", 330, 230,
    {
        {CtlKind::Static, -1,
         "穴径(支間長)は、プレートの曲げモーメント計算での「支間長」とし\nて、設計計算します。\n"
         "現場条件に応じて、「補強材径」あるいは「箱抜き径」とすることが多\nいようです。\n"
         "補強材打設で、ボルト先打ちか後打ちか、後打ちの場合は箱抜き\n部が充填されているか否か等が判断材料になるようです。",
         7, 7, 316, 60},
        {CtlKind::Picture, CHanKaisetuAnakeiDlg::IDC_COMMON, "", 7, 70, 150, 130},
        {CtlKind::Picture, CHanKaisetuAnakeiDlg::IDC_FIGURE0, "", 163, 70, 160, 130},
        {CtlKind::Picture, CHanKaisetuAnakeiDlg::IDC_FIGURE1, "", 163, 70, 160, 130, WS_HIDDEN},
        CloseButton(330, 230),
    }};
const plat::DialogTemplateRegistrar kAnakeiRegistered(kAnakeiTemplate);
}  // namespace

// ---- 1071 ----

CHanKaisetuTdDlg::CHanKaisetuTdDlg(CWnd* parent) : CHanExplainDlg(IDD, parent) {
  On(CBN_SELCHANGE, IDC_SOURCE, &CHanKaisetuTdDlg::OnSource);
}

void CHanKaisetuTdDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_CBIndex(pDX, IDC_SOURCE, m_nSource);
  DDX_Text(pDX, IDC_CITATION, m_strCitation);
}

BOOL CHanKaisetuTdDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  combo->AddString("切土補強土工法設計・施工要領");
  combo->AddString("フリーフレーム工法");
  m_nSource = 0;
  combo->SetCurSel(0);
  OnSource();
  return TRUE;
}

void CHanKaisetuTdDlg::OnSource() {
  UpdateData(TRUE);
  Invalidate();
  m_strCitation = m_nSource == 0   ? "切土補強土工法設計・施工要領\n東・中・西日本高速道路(株)　平成19年1月 P.49～50"
                  : m_nSource == 1 ? "新版フリーフレーム工法\nフリーフレーム協会　2008年4月 P.49"
                                   : "";
  UpdateData(FALSE);
  GetDlgItem(IDC_FIGURE)->Invalidate();
}

void CHanKaisetuTdDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id != IDC_FIGURE) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  if (FigureBitmap()) plat::DrawPictureStandIn(dis->pDC, dis->rcItem, "設計引張り力");
}

// ---- the others ----

CHanKaisetuEnkoSindoDlg::CHanKaisetuEnkoSindoDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_FIGURE, "円弧すべり深度"}}) {}

CHanKaisetuHaitiJudgeDlg::CHanKaisetuHaitiJudgeDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_FIGURE1, "配置×の例"}, {IDC_FIGURE2, "配置開始位置の移動"}}) {}

void CHanRefZuDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id == IDC_FIGURE) plat::DrawPictureStandIn(dis->pDC, dis->rcItem, "参考図");
  else CDialog::OnDrawItem(id, dis);
}

CHanKaisetuWakuSpanDlg::CHanKaisetuWakuSpanDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_FIGURE, "枠スパンと梁の計算モデル"}}) {}

CHanKaisetuItaatuDlg::CHanKaisetuItaatuDlg(CWnd* parent) : CHanExplainDlg(IDD, parent, {{IDC_FIGURE, "板厚"}}) {}

CHanKaisetuAnakeiDlg::CHanKaisetuAnakeiDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent,
                     {{IDC_COMMON, "穴径(支間長)"}, {IDC_FIGURE0, "補強材径とする場合"}, {IDC_FIGURE1, "箱抜き径とする場合"}}) {}

BOOL CHanKaisetuAnakeiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  GetDlgItem(IDC_FIGURE0)->ShowWindow(m_nKind == 0 ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_FIGURE1)->ShowWindow(m_nKind == 1 ? SW_SHOW : SW_HIDE);
  return TRUE;
}
