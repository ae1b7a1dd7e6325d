// The result list's estimate controls, the run of the design loop, the
// buttons of the chosen row, the outputs and the decision.
#include <algorithm>
#include <vector>

#include "core/case/case.h"
#include "core/case/result_inputs.h"
#include "core/geometry/shape.h"
#include "core/reinforcement/hokyo_pattern.h"
#include "core/section/suberi.h"
#include "core/stages/stg1_engine.h"
#include "core/stages/stg2_engine.h"
#include "estimate/model/esty_manager.h"
#include "facing/check/han_jouken.h"
#include "facing/check/han_manager.h"
#include "facing/check/han_result_array.h"
#include "platform/core/dialog_helpers.h"
#include "platform/core/format.h"
#include "platform/core/main_messages.h"
#include "platform/core/sheet_helpers.h"
#include "platform/core/ui.h"
#include "stage/conditions/reference_openers.h"
#include "stage/controller/stage_messages.h"
#include "stage/results/kekka_dlg.h"
#include "stage/results/kekka_syousai_dlg.h"
#include "stage/results/result_texts.h"

namespace {
using KR = CStage2_KekkaDlg;

// The names of the estimate standards by their number.
const char* const kKekkaKijunNames[11] = {
    "市場単価方式（鉄筋挿入工）",
    "国土交通省土木工事積算基準",
    "ロックボルト工積算資料（参考）",
    "",
    "SPソイルネイル工法 標準積算資料",
    "エアグラウトドリル工法 積算資料",
    "ノンフレーム工法 標準積算資料(簡易方式)",
    "ユニットネット工法 標準積算資料(簡易方式)",
    "ESネット工法 標準積算資料(簡易方式)",
    "イーグルホールド技術資料(簡易方式)",
    "HALUパネル工法 標準積算資料(簡易方式)",
};

// The numbers are the positions in kKekkaKijunNames. The -1 that KijunAt gives for no choice
// matches none of them, so the working-day controls stay off in that case.
bool KekkaKijunHasDays(int kijun) {
  return kijun == 0 || kijun == 4 || kijun == 7 || kijun == 8 || kijun == 9 || kijun == 10;
}

const char* const kKekkaNoRow = "計算結果の行を選択してください";
}  // namespace

// ---- Estimate controls ----

void CStage2_KekkaDlg::FillKijunCombo() {
  // All entries start at -1 because that value ends the list: the loop below stops at the first
  // one, however few entries SetSyuttenEstyList writes.
  for (int& k : m_kijunList) k = -1;
  m_pCase->SetSyuttenEstyList(m_kijunList);
  auto* combo = Item<CComboBox>(IDC_KIJUN);
  combo->ResetContent();
  const int kijun = m_pCase->GetEstyManager()->GetJoukenGaisan().SekisanKijun;
  // The first entry is the fallback when the stored standard is not on offer. With the list 0, 4,
  // 6 a stored 6 selects index 2, while a stored 5 leaves index 0 selected, and the stored number
  // itself is not changed here.
  m_nKijunIndex = 0;
  for (int i = 0; i < 11 && m_kijunList[i] != -1; ++i) {
    const int k = m_kijunList[i];
    // A string is added for each number, even a blank one for number 3 or for a number out of
    // range. Skipping one would shift the combo positions against m_kijunList, which KijunAt reads
    // by the same index.
    combo->AddString(k >= 0 && k < 11 ? kKekkaKijunNames[k] : "");
    if (k == kijun) m_nKijunIndex = i;
  }
  combo->SetCurSel(m_nKijunIndex);
}

// Accepts the -1 that GetCurSel returns when nothing is selected, and answers -1 for it as for an
// unused entry.
int CStage2_KekkaDlg::KijunAt(int index) const {
  return index >= 0 && index < 11 ? m_kijunList[index] : -1;
}

void CStage2_KekkaDlg::EnableEstyControls() {
  const bool gaisan = IsDlgButtonChecked(IDC_GAISAN) != 0;
  for (int id : {IDC_GAISAN_JOUKEN, IDC_KIJUN_LABEL, IDC_KIJUN}) GetDlgItem(id)->EnableWindow(gaisan);
  // The days check box needs both a standard that has working days and the estimate switched on;
  // the calendar button below needs the days box ticked as well. The handlers of the two check
  // boxes and of the combo therefore all end with this method.
  const bool days = KekkaKijunHasDays(KijunAt(m_nKijunIndex)) && gaisan;
  GetDlgItem(IDC_DAYS)->EnableWindow(days);
  GetDlgItem(IDC_KOYOMI)->EnableWindow(days && IsDlgButtonChecked(IDC_DAYS));
}

void CStage2_KekkaDlg::OnGaisanCheck() {
  m_bGaisan = IsDlgButtonChecked(IDC_GAISAN) ? 1 : 0;
  m_pCase->GetEstyManager()->SetGaisan(m_bGaisan);
  EnableEstyControls();
}

void CStage2_KekkaDlg::OnDaysCheck() {
  m_bDays = IsDlgButtonChecked(IDC_DAYS) ? 1 : 0;
  m_pCase->GetEstyManager()->SetDays(m_bDays);
  EnableEstyControls();
}

void CStage2_KekkaDlg::OnKijunChange() {
  m_nKijunIndex = Item<CComboBox>(IDC_KIJUN)->GetCurSel();
  const int kijun = KijunAt(m_nKijunIndex);
  // Without a valid choice the estimate conditions keep the standard they had.
  if (kijun >= 0) m_pCase->GetEstyManager()->GetJoukenGaisan().SekisanKijun = kijun;
  EnableEstyControls();
}

void CStage2_KekkaDlg::OnGaisanJouken() {
  // Any result other than 1 counts as no change. After a change the results stay as they are; the
  // person is told to calculate again and the case is reported as modified.
  if (m_pCase->JoukenGaisanDlgShow(m_pKikaku, m_pParts) != 1) return;
  AfxMessageBox("概算工事費の条件設定を変更した場合は再計算をする必要があります。");
  stage::SendModified();
}

void CStage2_KekkaDlg::OnKoyomi() {
  if (m_pCase->JoukenKoyomiDlgShow(m_pKikaku) != 1) return;
  AfxMessageBox("施工日数の暦日設定を変更した場合は再計算をする必要があります。");
  stage::SendModified();
}

// ---- The run ----

// Every test that can refuse the run, in the order of the run; nothing of
// the case is cleared before they all passed.
bool CStage2_KekkaDlg::CheckBeforeClear() {
  const int type = m_pCase->GetKohoType();
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  // The tests in this block concern the one specified slip surface and its stored safety factor
  // and required force. A repeat case skips them all.
  if (!repeat) {
    CShape* active = m_pCase->GetActiveShape(SHAPE_SLIP);
    if (active && active->IsOverHung()) {
      AfxMessageBox("オーバーハングなすべり面ではこの計算はできません。\nすべり面を修正してください。");
      return false;
    }
    // dynamic_cast gives null for a null pointer and for a shape of another class, so the test
    // below covers a missing slip surface too.
    auto* slip = dynamic_cast<CSpSuberi*>(active);
    if (m_pCase->IsInpKaiseki() && slip && slip->IsIncludeRev()) {
      AfxMessageBox(
          "解析済のもので計算する場合、すべり面強度を「逆算」以外で設定してください。\n\n設定場所：「共通情報」-「地形構成座標の入力」");
      return false;
    }
    // The factor and the force are looked up under the model number of the stage 1 engine, and
    // NO_VALUE means that the specified slip calculation has not supplied them yet.
    const int n = m_pCase->GetStg1EnginePtr()->GetModelNK();
    if (m_pCase->GetSiteiFs(n) == NO_VALUE) {
      AfxMessageBox("補強前安全率の計算がされていません、指定すべり安定計算を行って下さい。");
      return false;
    }
    if (m_pCase->GetSiteiPr(n) == NO_VALUE) {
      AfxMessageBox("必要抑止力の計算がされていません、指定すべり安定計算を行って下さい。");
      return false;
    }
  }
  if (type == results::kMethodSerac && m_pEngine->GetIncident()->SeracRule == 4 &&
      !m_pCase->GetHanManager()->m_Jouken.m_Niji.m_Svl.IsValid()) {
    AfxMessageBox("任意パネル規格の設定で未入力なところがあります。\n「補強材の配置条件」にて値を確認してください。");
    return false;
  }
  // The optimisation comes before IsValidSetting, so the settings are tested as it leaves them.
  // The block ends the life of the wait cursor before a message can appear.
  if (type == results::kMethodNonFrame) {
    CWaitCursor wait;
    m_pEngine->DataOptimizationNonFrame(m_pCase, m_pKikaku);
  }
  if (!m_pEngine->IsValidSetting(m_pCase, m_pKikaku)) return false;
  if (!m_pEngine->CheckSlideUpper()) {
    AfxMessageBox(CString("斜面傾斜の設定は ") + (m_pCase->IsRightUpper() ? "右上り斜面" : "左上り斜面") +
                  " で認識しています。\nフローチャート冒頭の[現場の設定]を見直して下さい。");
    return false;
  }
  if (type == results::kMethodLL) m_pEngine->IsValidSettingLLH(true);
  // The estimate test of every run and the facing test of the common run.
  if (IsDlgButtonChecked(IDC_GAISAN) && !m_pCase->CheckGaisanJouken(m_pKikaku)) return false;
  if (type != results::kMethodNonFrame && !m_pCase->CheckHanJouken()) return false;
  return true;
}

bool CStage2_KekkaDlg::RunCommon() {
  // Brings the check boxes into the members first; without it the case would get the old m_bMovie
  // on the next line.
  UpdateData(TRUE);
  m_pCase->m_bMovie = m_bMovie;
  m_list.RemoveAll();
  ShowWindow(SW_MINIMIZE);
  m_pCase->DefKouhouInit();
  switch (m_pCase->GetKohoType()) {
    case results::kMethodSerac: m_pEngine->CalcLoopSerac(m_pView, m_pCase, m_pKikaku); break;
    case results::kMethodUnitNet: m_pEngine->CalcLoopUnitNet(m_pView, m_pCase, m_pKikaku); break;
    case results::kMethodGTFrame: m_pEngine->CalcLoopGTFrame(m_pView, m_pCase, m_pKikaku); break;
    case results::kMethodEsNet: m_pEngine->CalcLoopEsNet(m_pView, m_pCase, m_pKikaku); break;
    case results::kMethodEgh: m_pEngine->CalcLoopEgh(m_pView, m_pCase, m_pKikaku); break;
    case results::kMethodHalu: m_pEngine->CalcLoopHalu(m_pView, m_pCase, m_pKikaku); break;
    // The methods without a case of their own, such as kMethodPowerNet and kMethodLL, run through
    // this general loop, which is also the one that takes the parts.
    default: m_pEngine->CalcLoop(m_pView, m_pCase, m_pKikaku, m_pParts); break;
  }
  ShowWindow(SW_RESTORE);
  return true;
}

bool CStage2_KekkaDlg::RunNonFrame() {
  UpdateData(TRUE);
  m_pCase->m_bMovie = m_bMovie;
  m_list.RemoveAll();
  ShowWindow(SW_MINIMIZE);
  m_pEngine->CalcLoopNonFrame(m_pView, m_pCase, m_pKikaku);
  ShowWindow(SW_RESTORE);
  return true;
}

void CStage2_KekkaDlg::OnRun() {
  if (!CheckBeforeClear()) return;
  const int type = m_pCase->GetKohoType();
  // Reached only when CheckBeforeClear has passed, so a refused run leaves the earlier results in
  // place. They have to go before the loop makes new ones.
  m_pCase->EmptyAllResult(3);
  if (type == results::kMethodPowerNet && !m_pCase->IsRepeatCase())
    m_pCase->GetHanManager()->m_Jouken.m_Niji.m_Pwn.TMode = 1;
  if (type == results::kMethodNonFrame) RunNonFrame();
  else RunCommon();
  RefreshList();
  if (m_list.GetSize() > 0) {
    m_grid.SetFocus();
    InitialSelection();
  }
  m_pCase->SetCommentCalcAfter(2, false);
  stage::SendModified();
  // Has to follow RefreshList, because it compares the engine's result count with the rows now in
  // the list.
  TellHiddenCandidates();
}

// A run whose every candidate fails a check the filters hide would leave an
// empty list without a word: the person is told what the run made.
void CStage2_KekkaDlg::TellHiddenCandidates() {
  const int made = m_pEngine->GetResultCount();
  // Silent when the run made nothing and also when at least one row is shown. Only a list that the
  // filters left wholly empty is explained.
  if (made == 0 || m_list.GetSize() > 0) return;
  CString filters;
  if (m_pEngine->ResultFilterFs) filters = "安全率OUT";
  // The separator is added only after a first name, so both filters give 安全率OUT、のり面工OUT. As the
  // list is empty at this point, a run of 12 candidates reports 12 made and 12 hidden.
  if (m_pEngine->ResultFilterHan) filters += CString(filters.IsEmpty() ? "" : "、") + "のり面工OUT";
  AfxMessageBox(Format("計算した配置 %d 件のうち、非表示項目（%s）に該当する %d 件を一覧に表示していません。\n"
                       "非表示項目のチェックを外すと表示されます。",
                       made, filters.GetString(), made - m_list.GetSize()),
                MB_OK | MB_ICONINFORMATION);
}

// ---- Buttons of the chosen row ----

CHokyoPattern* CStage2_KekkaDlg::ActiveCandidate() {
  // Tells the person itself when no row is chosen, so the button handlers just return on null.
  CHokyoPattern* p = AtRow(m_grid.GetActiveRow());
  if (!p) AfxMessageBox(kKekkaNoRow);
  return p;
}

void CStage2_KekkaDlg::OnMembers() {
  CHokyoPattern* p = ActiveCandidate();
  if (!p) return;
  if (m_pCase->GetKohoType() == results::kMethodNonFrame) {
    CStage2_KekkaSyousai2Dlg dlg(this);
    dlg.SetCase(m_pCase);
    dlg.SetPattern(p);
    dlg.DoModal();
  } else {
    CStage2_KekkaSyousaiDlg dlg(this);
    dlg.SetCase(m_pCase);
    dlg.SetPattern(p);
    dlg.DoModal();
  }
  // The detail dialog sets the drawn load for its own display, and the non-frame one leaves it at
  // -1 on closing. Where the list has an earthquake display, the drawing is put back to the model
  // the list shows.
  if (HasQuakeDisplay()) m_pCase->SetDrawKaju(m_nDispModel);
  stage::SendRedraw();
}

void CStage2_KekkaDlg::OnFacing() {
  CHokyoPattern* p = ActiveCandidate();
  if (!p) return;
  // The facing of this candidate is worked out just before its result dialog opens, with the same
  // arguments that OnDecide uses.
  p->CalcHanOne(m_pCase, 2, 1, 0);
  m_pCase->HanResultDlgShow(p, 0, m_nDispModel);
}

void CStage2_KekkaDlg::OnRowViewer(int which) {
  CHokyoPattern* p = ActiveCandidate();
  if (!p) return;
  switch (which) {
    case 0: m_pCase->GaisanUtiwakeDlgShow(p); break;
    case 1: m_pCase->GaisanErrDlgShow(p); break;
    case 2: m_pCase->GaisanDaysUtiwakeDlgShow(p); break;
    default: m_pCase->GaisanDaysErrDlgShow(p); break;
  }
}

void CStage2_KekkaDlg::OnKaisetu() {
  // The guide does not use the candidate, but a row must be chosen all the same.
  if (!ActiveCandidate()) return;
  cond::ChooseMyuGuide(m_pCase, 0, nullptr);
}

void CStage2_KekkaDlg::OnPrint(UINT command) {
  stage::SendMain(WM_COMMAND, command, 0);
  if (HasQuakeDisplay()) m_pCase->SetDrawKaju(m_nDispModel);
}

// ---- The clipboard ----

CString CStage2_KekkaDlg::GridClipText() {
  const int type = m_pCase->GetKohoType();
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  const int rule = m_pEngine->GetIncident()->SeracRule;
  const bool twoCounts = type == results::kMethodSerac && (rule == 0 || rule == 1);
  // One element more than COL_COUNT, as the grid columns count from 1 and element 0 stays unused.
  // Headings that a method does not set remain empty strings, and their columns still get a tab if
  // visible.
  CString heads[COL_COUNT + 1];
  heads[COL_MARK] = "登録";
  heads[COL_KIND] = "補強材種類";
  heads[COL_SIZE] = "呼び径";
  heads[COL_SV] = "縦間隔 (m)";
  heads[COL_SH] = "水平間隔 (m)";
  heads[COL_ANGLE] = "打設角度 (°)";
  heads[COL_L] = "全長 (m)";
  heads[COL_SIGMA_LB] = "施工10m当り ΣLB (m)";
  if (type == results::kMethodNonFrame) {
    heads[COL_ROWS] = "施工段数 (段)";
    heads[COL_FS_A] = "補強後安全率";
    heads[COL_COST] = "鉄筋挿入工費 (円)";
    heads[COL_REMARK] = "備考";
  } else {
    // The tab inside this heading makes two columns out of one grid column. The rows below have to
    // split the cell under the same twoCounts condition, or all later columns would slip by one.
    heads[COL_ROWS] = twoCounts ? "施工段数 1.8m(段)\t0.9m(段)" : "施工段数 (段)";
    heads[COL_COND] = "長さ条件 (m)";
    const bool line = m_pCase->GetRepeatStyleCase() != 0;
    const char* const arcs[3] = {"(円弧A)", "(円弧B)", "(円弧C)"};
    const char* const lines[3] = {"(直線A)", "(直線B)", "(直線C)"};
    for (int k = 0; k < 3; ++k)
      heads[COL_FS_A + k] = repeat ? CString("補強後安全率") + (line ? lines[k] : arcs[k]) : CString("補強後安全率");
    heads[COL_FACING] = "のり面工種類";
  }
  CString text;
  bool first = true;
  for (int c = 1; c <= COL_COUNT; ++c) {
    // The same test of hidden columns is made for the headings and for the rows; the two must
    // agree to keep the values under their headings.
    if (m_grid.IsColHidden(c)) continue;
    if (!first) text += "\t";
    text += heads[c];
    first = false;
  }
  text += "\n";
  for (long r = 1; r <= m_list.GetSize(); ++r) {
    first = true;
    for (int c = 1; c <= COL_COUNT; ++c) {
      if (m_grid.IsColHidden(c)) continue;
      if (!first) text += "\t";
      first = false;
      if (c == COL_MARK) {
        text += sheet::GetTextInt(m_grid, c, r) == 1 ? "○" : "";
        continue;
      }
      const CString cell = sheet::GetTextStr(m_grid, c, r);
      if (c == COL_ROWS && twoCounts) {
        const int slash = cell.Find("/");
        // A cell "3/5" becomes 3, tab, 5. A cell "4" without a slash becomes 4 and a tab, so the
        // second count is empty but its column is kept.
        text += slash < 0 ? cell + "\t" : cell.Left(slash) + "\t" + cell.Mid(slash + 1);
        continue;
      }
      text += cell;
    }
    text += "\n";
  }
  return text;
}

void CStage2_KekkaDlg::OnCopy() {
  const int type = m_pCase->GetKohoType();
  // These two methods copy what the grid shows, hidden columns left out. The others take the text
  // that the engine builds from its results.
  if (type == results::kMethodSerac || type == results::kMethodNonFrame) {
    SetClipboardText(GridClipText());
    return;
  }
  const int days = m_bDays && m_pCase->GetEstyManager()->GetJoukenGaisan().IsDaysKijun() ? 1 : 0;
  SetClipboardText(m_pEngine->GetStrResult(HasQuakeDisplay() ? 1 : 0, m_pCase->IsRepeatCase(),
                                           m_pCase->GetRepeatStyleCase(), m_pCase->IsHanCalc(2, 1), days));
}

// ---- The decision ----

void CStage2_KekkaDlg::OnDecide() {
  CHokyoPattern* p = nullptr;
  // The first ticked candidate in list order is taken, and the loop stops there.
  for (int i = 0; i < m_list.GetSize() && !p; ++i)
    if (m_list.GetHokyoPtn(i)->GetRegist()) p = m_list.GetHokyoPtn(i);
  if (!p) {
    AfxMessageBox("登録のチェックマークを ON にしてください。");
    return;
  }
  if (!cond::ConfirmDrillLength(m_pCase, p)) return;
  // The check after reinforcement and the steps during construction were
  // worked with the arrangement decided before: they go with it, or nothing
  // is decided. Deciding the same arrangement again keeps them.
  CHokyoPattern* decided = m_pCase->GetHkPattern(3);
  // With no earlier decision this is false without reading the pointer, and so decided may be used
  // further down wherever same is true.
  const bool same = decided && SameArrangementToWorkFrom(*decided, *p);
  const int type = m_pCase->GetKohoType();
  const bool repeat = m_pCase->IsRepeatCase() != 0;
  // Asked before the facing results are chosen; cleared only once the
  // arrangement is decided, so that a cancelled choice keeps them.
  std::vector<CCase*> toClear;
  if (!same && !AskClearAfterChange({m_pCase}, "補強材の配置", 3, toClear)) return;
  int h = 0;
  if (p->IsHan()) {
    h = p->CalcHanOne(m_pCase, 2, 1, 0);
    for (int k = 0; k < 3; ++k) {
      CHanResultArray* set = p->GetHanResultArray(k);
      if (set && set->m_pJouken) set->m_pJouken->SetSenTd(0, 2, 0);
    }
  }
  // The dialog's choice replaces the facing result worked out above. On -1 the decision is given
  // up, and nothing has been cleared or stored in the case's arrangement by then.
  if (type == results::kMethodPowerNet && repeat) {
    h = m_pCase->HanResultPwnPrintDlgShow(p, 1);
    if (h == -1) return;
    // The same arrangement with the facing of another slip chosen.
    if (same && h != decided->GetPwnSelect() && !AskClearAfterChange({m_pCase}, "補強材の配置", 3, toClear))
      return;
  }
  // The questions are all answered at this point. When the same arrangement is decided again with
  // the same facing, toClear is empty and the later results stay.
  ClearResultsFrom(toClear, 3);
  // The case receives a copy, so the selection set on the next line does not alter the candidate
  // in the list. That selection is what a later decision compares through decided->GetPwnSelect.
  CHokyoPattern* copy = p->CopyObject(true);
  if (type == results::kMethodPowerNet && repeat) copy->SetPwnSelect(h);
  m_pCase->SetHkPattern(copy, true);
  m_pCase->SetHanHaitiKettei(h);
  m_pEngine->SetSelectResult(-1);
  m_pCase->SetDrawKaju(-1);
  ResetDisplayModel();
  stage::SendModified();
  EndDialog(IDOK);
}
