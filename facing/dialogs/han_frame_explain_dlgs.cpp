#include "facing/dialogs/han_frame_explain_dlgs.h"

#include "platform/core/format.h"
#include "platform/core/grid.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"

namespace {
using S = CHanSourceExplainDlg;

std::vector<ControlItem> SourceControls(int width, int height) {
  return {
      {CtlKind::Static, -1, "出典", 7, 9, 20, 9},
      {CtlKind::ComboList, S::IDC_SOURCE, "", 30, 7, 170, 80, WS_TABSTOP},
      {CtlKind::Static, S::IDC_CITATION, "", 7, 24, width - 14, 20},
      {CtlKind::Picture, S::IDC_FIGURE, "", 7, 48, width - 14, height - 78},
      {CtlKind::DefPushButton, IDCANCEL, "閉じる", width - 57, height - 22, 50, 15, WS_TABSTOP},
  };
}

const DialogTemplate kToubunpuTemplate = {CHanKaisetuToubunpuDlg::IDD, "解説：　等分布荷重", 320, 260,
                                          SourceControls(320, 260)};
const plat::DialogTemplateRegistrar kToubunpuRegistered(kToubunpuTemplate);
const DialogTemplate kKaburiTemplate = {CHanKaisetuKaburiDlg::IDD, "解説：　鉄筋のかぶりとあき", 320, 260,
                                        SourceControls(320, 260)};
const plat::DialogTemplateRegistrar kKaburiRegistered(kKaburiTemplate);
const DialogTemplate kStirrupTemplate = {CHanKaisetuStirrupDlg::IDD, "解説：　スターラップ", 320, 260,
                                         SourceControls(320, 260)};
const plat::DialogTemplateRegistrar kStirrupRegistered(kStirrupTemplate);

const DialogTemplate kHaridasiTemplate = {
    CHanKaisetuHaridasiDlg::IDD, "解説： 張出し部の考慮について", 320, 250,
    {
        {CtlKind::Static, 5335,
         "のり枠工の設計・施工指針(改訂版第3版)\n(社)全国特定法面保護協会　平成25年10月 P.43、54～55", 7, 7, 306, 20},
        {CtlKind::Picture, CHanKaisetuHaridasiDlg::IDC_FIGURE, "", 7, 30, 306, 150},
        {CtlKind::Static, 5011, "※梁の計算モデル（M・S算出用）の張出し長には、\"0m\"が代入されます。", 7, 186, 306, 9},
        {CtlKind::Static, 5012, "補強材が1本（0スパン）の場合は、張出し部が考慮されますが、モーメント", 7, 197, 306, 9},
        {CtlKind::Static, 5013, "およびせん断力は\"0\"となります。", 7, 208, 306, 9},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 263, 228, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kHaridasiRegistered(kHaridasiTemplate);

const DialogTemplate kTekkinHonsuTemplate = {
    CHanKaisetuTekkinHonsuDlg::IDD, "解説：　主鉄筋本数の算出条件", 320, 250,
    {
        {CtlKind::Picture, CHanKaisetuTekkinHonsuDlg::IDC_FIGURE, "", 7, 7, 306, 140},
        {CtlKind::Static, 5011, "※主鉄筋およびスターラップに対して、最小かぶりを満足する必要がある。", 7, 152, 306, 9},
        {CtlKind::Static, 5012, "・最小かぶり ≦ ｛枠幅 － （鉄筋の配置長 ＋ スターラップ径×2）｝ /2", 7, 163, 306, 9},
        {CtlKind::Static, 5013, "・最小かぶり ≦  枠高 － (有効高 ＋ 鉄筋径/2 ＋ スターラップ径)", 7, 174, 306, 9},
        {CtlKind::Static, 5014, "・箱抜き側には最少かぶりを考慮しない。", 7, 185, 306, 9},
        {CtlKind::Static, 5015, "※最大本数は、切り捨てて整数とする。", 7, 196, 306, 9},
        {CtlKind::Static, 5016, "（スターラップなしの場合、スターラップ径を 0mm として計算）", 7, 207, 306, 9},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 263, 228, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kTekkinHonsuRegistered(kTekkinHonsuTemplate);

const DialogTemplate kHaitiLTemplate = {
    CHanKaisetuHaitiLDlg::IDD, "解説：　鉄筋の配置長", 300, 220,
    {
        {CtlKind::Picture, CHanKaisetuHaitiLDlg::IDC_WAKU, "", 7, 7, 286, 140},
        {CtlKind::Picture, CHanKaisetuHaitiLDlg::IDC_DAIK, "", 7, 7, 286, 140},
        {CtlKind::Static, CHanKaisetuHaitiLDlg::IDC_LINE1, "", 7, 155, 286, 9},
        {CtlKind::Static, CHanKaisetuHaitiLDlg::IDC_LINE2, "", 7, 167, 286, 9},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 243, 198, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kHaitiLRegistered(kHaitiLTemplate);
GridColumn AngleColumn(const char* heading) {
  return {.heading = heading, .width = 9, .type = GRID_TYPE_STATIC, .locked = true, .hAlign = GRID_ALIGN_CENTER};
}
const GridDesign kAngleGrid = {
    .rows = 8,
    .columns = {AngleColumn("Ⅱ型"), AngleColumn("Ⅲ型"), AngleColumn("Ⅳ型"), AngleColumn("Ⅳ型S")},
    .rowHeaderCols = 2,
    .rowNumbers = false,
    .rowHeaderWidth = 7,
    .texts = {{-1000, 1, "ボイド管"}, {-1000, 5, "VU,VP管"},
              {-999, 1, "50"}, {-999, 2, "75"}, {-999, 3, "100"}, {-999, 4, "125"},
              {-999, 5, "50"}, {-999, 6, "65"}, {-999, 7, "75"}, {-999, 8, "100"},
              {1, 1, "直角～10度"}, {2, 1, "直角～15度"}, {3, 1, "直角～20度"}, {4, 1, "直角～15度"},
              {1, 2, "直角"}, {2, 2, "直角～10度"}, {3, 2, "直角～15度"}, {4, 2, "直角～10度"},
              {1, 3, "×"}, {2, 3, "直角"}, {3, 3, "直角～15度"}, {4, 3, "直角～10度"},
              {1, 4, "×"}, {2, 4, "×"}, {3, 4, "直角"}, {4, 4, "直角"},
              {1, 5, "直角～10度"}, {2, 5, "直角～15度"}, {3, 5, "直角～20度"}, {4, 5, "直角～15度"},
              {1, 6, "直角"}, {2, 6, "直角～10度"}, {3, 6, "直角～15度"}, {4, 6, "直角～10度"},
              {1, 7, "×"}, {2, 7, "直角～10度"}, {3, 7, "直角～15度"}, {4, 7, "直角～10度"},
              {1, 8, "×"}, {2, 8, "×"}, {3, 8, "直角～10度"}, {4, 8, "直角"}},
    .spans = {{-1000, 1, 1, 4}, {-1000, 5, 1, 4}, {-1000, 0, 2, 1}},
    .operationMode = GRID_OP_READ,
};
const DialogTemplate kHakonukiExplainTemplate = {
    CHanKaisetuHakonukiDlg::IDD, "解説：　箱抜き管の設置について", 300, 190,
    {
        {CtlKind::Static, 5011, "RTフレーム工法の箱抜き管については、設置角度によって制限がありますので、", 7, 7, 286, 9},
        {CtlKind::Static, 5012, "下表を参考に設定して下さい。", 7, 18, 286, 9},
        {CtlKind::Grid, CHanKaisetuHakonukiDlg::IDC_GRID, "", 7, 32, 286, 130, 0, {}, &kAngleGrid},
        {CtlKind::DefPushButton, IDCANCEL, "閉じる", 243, 168, 50, 15, WS_TABSTOP},
    }};
const plat::DialogTemplateRegistrar kHakonukiExplainRegistered(kHakonukiExplainTemplate);
}  // namespace

BOOL CHanKaisetuHakonukiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (auto* g = Item<CSpreadSheet60>(IDC_GRID)) sheet::SetText(*g, -1000, 0, CString("呼び径"));
  return TRUE;
}

CHanSourceExplainDlg::CHanSourceExplainDlg(UINT templateId, CWnd* parent, std::vector<Source> sources)
    : CHanExplainDlg(templateId, parent), sources_(std::move(sources)) {
  On(CBN_SELCHANGE, IDC_SOURCE, &CHanSourceExplainDlg::ShowSource);
}

void CHanSourceExplainDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_CBIndex(pDX, IDC_SOURCE, m_nSource);
  DDX_Text(pDX, IDC_CITATION, m_strCitation);
}

BOOL CHanSourceExplainDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* combo = Item<CComboBox>(IDC_SOURCE);
  for (const Source& s : sources_) combo->AddString(s.name);
  m_nSource = 0;
  combo->SetCurSel(0);
  m_strCitation = sources_.empty() ? CString() : CString(sources_[0].citation);
  SetPictureTitle(IDC_FIGURE, SourceName());
  UpdateData(FALSE);
  return TRUE;
}

CString CHanSourceExplainDlg::SourceName() const {
  return m_nSource >= 0 && m_nSource < static_cast<int>(sources_.size()) ? CString(sources_[m_nSource].name) : CString("出典");
}

int CHanSourceExplainDlg::FigureBitmap() const {
  return m_nSource >= 0 && m_nSource < static_cast<int>(sources_.size()) ? sources_[m_nSource].bitmap : 0;
}

void CHanSourceExplainDlg::ShowSource() {
  UpdateData(TRUE);
  Invalidate();
  m_strCitation = m_nSource >= 0 && m_nSource < static_cast<int>(sources_.size()) ? sources_[m_nSource].citation : "";
  SetPictureTitle(IDC_FIGURE, SourceName());
  UpdateData(FALSE);
  GetDlgItem(IDC_FIGURE)->Invalidate();
}

CHanKaisetuToubunpuDlg::CHanKaisetuToubunpuDlg(CWnd* parent)
    : CHanSourceExplainDlg(
          IDD, parent,
          {{"のり枠工の設計・施工指針",
            "のり枠工の設計・施工指針(改訂版第3版)\n(社)全国特定法面保護協会　平成25年10月 P.42、付2", 1066},
           {"フリーフレーム工法", "新版フリーフレーム工法\nフリーフレーム協会　2008年4月 P.60～62", 1068},
           {"グラウンドアンカー設計・施工要領",
            "グラウンドアンカー設計・施工要領\n東・中・西日本高速道路株式会社　平成19年8月 P.90", 1069}}) {}

CHanKaisetuKaburiDlg::CHanKaisetuKaburiDlg(CWnd* parent)
    : CHanSourceExplainDlg(
          IDD, parent,
          {{"のり枠工の設計・施工指針",
            "のり枠工の設計・施工指針(改訂版第3版)\n(社)全国特定法面保護協会　平成25年10月 P.52～53", 1148},
           {"グラウンドアンカー設計・施工要領",
            "グラウンドアンカー設計・施工要領\n東・中・西日本高速道路株式会社　平成19年8月 P.85～86", 1149}}) {}

CHanKaisetuStirrupDlg::CHanKaisetuStirrupDlg(CWnd* parent)
    : CHanSourceExplainDlg(
          IDD, parent,
          {{"のり枠工の設計・施工指針",
            "のり枠工の設計・施工指針(改訂版第3版)\n(社)全国特定法面保護協会　平成25年10月 P.60", 1152},
           {"道路橋示方書・同解説", "道路橋示方書・同解説　Ⅳ下部構造編\n(社)日本道路協会　平成24年3月 P.198", 1151}}) {}

CHanKaisetuHaridasiDlg::CHanKaisetuHaridasiDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_FIGURE, "張出し部の考慮"}}) {}

CHanKaisetuTekkinHonsuDlg::CHanKaisetuTekkinHonsuDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_FIGURE, "主鉄筋本数の算出条件"}}) {}

CHanKaisetuHaitiLDlg::CHanKaisetuHaitiLDlg(CWnd* parent)
    : CHanExplainDlg(IDD, parent, {{IDC_WAKU, "鉄筋の配置長（のり枠工）"}, {IDC_DAIK, "鉄筋の配置長（台形枠）"}}) {}

BOOL CHanKaisetuHaitiLDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  GetDlgItem(IDC_WAKU)->ShowWindow(m_nKind == 0 ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_DAIK)->ShowWindow(m_nKind == 17 ? SW_SHOW : SW_HIDE);
  if (m_nKind == 17) {
    SetDlgItemText(IDC_LINE1, "※配置長は上下の平均で検討する。");
    SetDlgItemText(IDC_LINE2, "配置長(平均) = 枠幅－芯かぶり×2＋鉄筋径");
  } else {
    SetDlgItemText(IDC_LINE1, "※芯かぶりから計算する場合は、以下の式による。");
    SetDlgItemText(IDC_LINE2, "配置長 = 枠幅－芯かぶり×2＋鉄筋径");
  }
  return TRUE;
}
