/*
 * Moves print choices between the stage manager's static settings and the check boxes of a page,
 * through a table in each page pairing control ids with item numbers. The owner sets the case and
 * the manager first, then LoadPrnForm ticks the boxes and runs the enabling rules; clicks run the
 * rules again, and SavePrnForm writes the ticks back. A tick and the ability to print are kept
 * apart: a disabled box keeps its tick and is saved with it, but AnySelected does not count it.
 * Pages with dependent controls replace or extend the base methods and keep their rules in one
 * method of their own.
 */
#include "stage/output/print_pages.h"

#include <algorithm>

#include "core/case/case.h"
#include "core/stages/stg4_engine.h"
#include "platform/core/format.h"
#include "platform/core/ui.h"
#include "stage/controller/stage_manage.h"

using M = CStageManage;

// ---- the page base ----

CInsatuPageDlg::CInsatuPageDlg(UINT idd, int stage, std::vector<PrnItem> items, CWnd* parent)
    : CDialog(idd, parent), m_nStage(stage), m_items(std::move(items)) {}

namespace {
// One query shared by all pages. Being a local static, it is constructed on first use, so it can
// be set from any start-up code.
CInsatuPageDlg::PrintableQuery& Query() {
  static CInsatuPageDlg::PrintableQuery query;
  return query;
}
}  // namespace

void CInsatuPageDlg::SetPrintableQuery(PrintableQuery query) { Query() = std::move(query); }

// A query that has been set wins even when a manager is present. With neither, nothing can print:
// the boxes that follow Can are disabled and no page reports a selection.
bool CInsatuPageDlg::Printable(CStageManage* manage, int stage, int item) {
  if (Query()) return Query()(stage, item);
  return manage && manage->CanPrint(stage, item);
}

bool CInsatuPageDlg::Can(int item) const { return Printable(m_pManage, m_nStage, item); }

// An id that the page's template lacks is passed over, so a rule may name controls found on only
// one variant of a page.
void CInsatuPageDlg::Enable(int id, bool on) {
  if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? TRUE : FALSE);
}

void CInsatuPageDlg::Show(int id, bool on) {
  if (CWnd* w = GetDlgItem(id)) w->ShowWindow(on ? SW_SHOW : SW_HIDE);
}

const CInsatuPageDlg::PrnItem* CInsatuPageDlg::Find(int item) const {
  for (const PrnItem& p : m_items)
    if (p.item == item) return &p;
  return nullptr;
}

void CInsatuPageDlg::EnableItems() {
  for (const PrnItem& p : m_items) Enable(p.id, Can(p.item));
}

// The exceptions are control ids, not item numbers. Disabled boxes are changed as well. Enabling
// is left alone, so a page with dependent controls runs its rules afterwards.
void CInsatuPageDlg::SetAllItems(int check, std::initializer_list<int> except) {
  for (const PrnItem& p : m_items)
    if (std::find(except.begin(), except.end(), p.id) == except.end()) CheckDlgButton(p.id, check);
}

// The ticks come from static settings and need no manager; only the enabling asks through Can.
void CInsatuPageDlg::LoadPrnForm() {
  for (const PrnItem& p : m_items) CheckDlgButton(p.id, M::GetPrnForm(m_nStage, p.item) ? 1 : 0);
  EnableItems();
}

void CInsatuPageDlg::SavePrnForm() {
  for (const PrnItem& p : m_items) M::SetPrnForm(m_nStage, p.item, Checked(p.id) ? 1 : 0);
}

BOOL CInsatuPageDlg::IsPrnSelected() {
  return AnySelected([](int) { return true; }) ? TRUE : FALSE;
}

// Lists one row per member row of the pattern and selects the stored one. With three rows, index 1
// selects "No.2", while -1 or 5 falls back to "No.1". Without a case or rows the list is empty and
// nothing is selected.
void CInsatuPageDlg::FillZaiCombo(int selector, int index) {
  auto* combo = Item<CComboBox>(IDC_ZAI);
  if (!combo) return;
  combo->ResetContent();
  const int rows = m_pCase ? m_pCase->GetHkPatternSize(selector) : 0;
  for (int i = 0; i < rows; ++i) combo->AddString(Format("No.%d", i + 1));
  if (combo->GetCount() > 0 && (index < 0 || index >= combo->GetCount())) index = 0;
  combo->SetCurSel(combo->GetCount() > 0 ? index : -1);
}

// Gives -1 when nothing is selected or the page has no such combo. That value may be stored as it
// is, since FillZaiCombo turns it back into the first row.
int CInsatuPageDlg::ZaiSelection() const {
  auto* combo = Item<CComboBox>(IDC_ZAI);
  return combo ? combo->GetCurSel() : -1;
}

// In any other case the caption from the template stays.
void CInsatuPageDlg::LineCaption(int id, const char* caption) {
  if (m_pCase && m_pCase->IsRepeatLineCase()) SetDlgItemText(id, caption);
}

// ---- the report page ----

namespace {
enum { kSrcFsp = 11785, kSrcTauP = 11279, kSrcFsa = 11280, kSrcTauC = 11281, kSrcMyu = 11282, kSrcD = 11283 };
// Ties one source combo to the case through member pointers: list fills an array with the ids on
// offer, get and set read and write the chosen id. The length is the size of the array handed to
// list, and names is indexed by id, so both have to grow when an id is added.
struct Source {
  int combo;
  int label;
  int length;
  std::vector<const char*> names;  // by id
  void (CCase::*list)(int*);
  int (CCase::*get)() const;
  void (CCase::*set)(int);
};
// The order counts: m_lists[i] holds the ids offered by kSources[i], and SavePrnForm pairs the two
// by index.
const Source kSources[] = {
    {kSrcFsp, 11786, 4,
     {"切土補強土工法設計・施工要領", "災害復旧技術講習テキスト", "道路土工 切土工・斜面安定工指針", "ノンフレーム工法"},
     &CCase::SetSyuttenFspList, &CCase::GetSyuttenFsp, &CCase::SetSyuttenFsp},
    {kSrcTauP, 11787, 4,
     {"切土補強土工法設計・施工要領", "道路土工 切土工・斜面安定工指針", "グラウンドアンカー設計・施工基準，同解説",
      "地山補強土工法設計・施工マニュアル"},
     &CCase::SetSyuttenTaupList, &CCase::GetSyuttenTauP, &CCase::SetSyuttenTauP},
    {kSrcFsa, 11788, 4, {"切土補強土工法設計・施工要領", "", "グラウンドアンカー設計・施工基準，同解説", ""},
     &CCase::SetSyuttenFsaList, &CCase::GetSyuttenFsa, &CCase::SetSyuttenFsa},
    {kSrcTauC, 11789, 5,
     {"切土補強土工法設計・施工要領", "道路土工 切土工・斜面安定工指針", "コンクリート標準示方書",
      "LL補強土工法設計・施工マニュアル", "ノンフレーム工法設計・施工マニュアル"},
     &CCase::SetSyuttenTaucList, &CCase::GetSyuttenTauC, &CCase::SetSyuttenTauC},
    {kSrcMyu, 11790, 6,
     {"切土補強土工法設計・施工要領", "LL補強土工法 設計・施工マニュアル", "クモの巣ネット工法 設計・施工マニュアル",
      "ユニットネット工法設計要領(案)", "ＧＴＦ受圧板工法 設計・施工・積算資料", "ESネット工法 技術・施工マニュアル"},
     &CCase::SetSyuttenMyuList, &CCase::GetSyuttenMyu, &CCase::SetSyuttenMyu},
    {kSrcD, 11791, 7,
     {"切土補強土工法設計・施工要領", "ロックボルト工積算資料(参考)", "ノンフレーム工法設計・施工マニュアル",
      "プレストネット工法 設計・施工・積算マニュアル", "ユニットネット工法設計要領(案)", "SERAC工法 設計・施工指針・同解説",
      "HALUパネル工法 設計・施工・積算マニュアル"},
     &CCase::SetSyuttenDList, &CCase::GetSyuttenD, &CCase::SetSyuttenD},
};
}  // namespace

// Only three boxes are in the item table. The contents box, the member-row choice and the source
// combos have settings of their own, so this page loads and saves them separately.
CInsatuPage0Dlg::CInsatuPage0Dlg(UINT idd, CWnd* parent)
    : CInsatuPageDlg(idd, 0, {{IDC_KOHO, 0}, {IDC_FLOW, 1}, {IDC_SOFT, 2}}, parent) {
  On(BN_CLICKED, IDC_KOHO, [this] { ApplyRules(); });
  On(BN_CLICKED, IDC_SITEI, [this] { ApplyRules(); });
  On(BN_CLICKED, IDC_ALL_ON, [this] { OnAll(1); });
  On(BN_CLICKED, IDC_ALL_OFF, [this] { OnAll(0); });
}

std::vector<int> CInsatuPage0Dlg::SourceList(int combo) const {
  std::vector<int> out;
  for (const Source& s : kSources) {
    if (s.combo != combo || !m_pCase) continue;
    // Filling with -1 beforehand ends the list even if the case writes no end mark. For a length
    // of 5, the contents 0, 2, -1, -1, -1 give the two ids 0 and 2.
    std::vector<int> raw(s.length, -1);
    (m_pCase->*s.list)(raw.data());
    for (int id : raw) {
      if (id < 0) break;
      out.push_back(id);
    }
  }
  return out;
}

void CInsatuPage0Dlg::LoadPrnForm() {
  for (const PrnItem& p : m_items) CheckDlgButton(p.id, M::GetPrnForm(0, p.item) ? 1 : 0);
  Enable(IDC_KOHO, Can(0));
  Enable(IDC_FLOW, Can(1));
  if (m_pCase) SetDlgItemText(IDC_KOHO, m_pCase->GetKohoName() + "設計計算書");
  m_lists.clear();
  for (const Source& s : kSources) {
    // Added before the check for a missing combo, so that a skipped combo does not shift the later
    // lists against kSources.
    m_lists.push_back(SourceList(s.combo));
    auto* combo = Item<CComboBox>(s.combo);
    if (!combo) continue;
    combo->ResetContent();
    const std::vector<int>& list = m_lists.back();
    for (int id : list) combo->AddString(id < static_cast<int>(s.names.size()) ? s.names[id] : "");
    const int current = m_pCase ? (m_pCase->*s.get)() : -1;
    const auto at = std::find(list.begin(), list.end(), current);
    // The row is the position in the list, not the id: with ids 0, 2, 3 and a current id of 2, row
    // 1 is selected. A current id not on offer selects the first row, and saving then writes that
    // row's id to the case.
    combo->SetCurSel(list.empty() ? -1 : (at == list.end() ? 0 : static_cast<int>(at - list.begin())));
  }
  // The member-row settings have one slot per page: 2 for this page, 0 for stage 2 and 1 for stage
  // 3. The selector 3 is a different number, which picks the pattern whose rows are counted.
  FillZaiCombo(3, M::GetPrnZai(2));
  CheckDlgButton(IDC_SITEI, M::GetPrnSiteiZai(2) ? 1 : 0);
  CheckDlgButton(IDC_MOKUJI, M::GetCommonPrnFlag(0) ? 1 : 0);
  ApplyRules();
}

// Everything but the flow box hangs on the report box being ticked and printable. The rules read
// the ticks, so LoadPrnForm and OnAll set those first.
void CInsatuPage0Dlg::ApplyRules() {
  const bool koho = Checked(IDC_KOHO) && Can(0);
  for (int id : std::initializer_list<int>{IDC_SRC_GROUP, 11786, 11787, 11789, 11791, kSrcFsp, kSrcTauP, kSrcFsa, kSrcTauC, kSrcD}) Enable(id, koho);
  // Method type 9 leaves the label and combo of this source disabled even when the report is
  // chosen.
  const bool myu = koho && !(m_pCase && m_pCase->GetKohoType() == 9);
  Enable(11790, myu);
  Enable(kSrcMyu, myu);
  const bool report = Can(0) && Checked(IDC_KOHO);
  Enable(IDC_SITEI, report);
  Enable(IDC_ZAI, report && Checked(IDC_SITEI));
  Enable(IDC_MOKUJI, report);
  Enable(IDC_SOFT, report && Can(2));
}

void CInsatuPage0Dlg::OnAll(int check) {
  // SetAllItems would miss the contents and member-row boxes, which are not in the item table.
  for (int id : std::initializer_list<int>{IDC_KOHO, IDC_FLOW, IDC_SOFT, IDC_MOKUJI, IDC_SITEI}) CheckDlgButton(id, check);
  ApplyRules();
}

void CInsatuPage0Dlg::SavePrnForm() {
  CInsatuPageDlg::SavePrnForm();
  M::SetCommonPrnFlag(0, Checked(IDC_MOKUJI));
  M::SetPrnSiteiZai(2, Checked(IDC_SITEI));
  M::SetPrnZai(2, ZaiSelection());
  // Without a case the print settings above are still saved; only the design value sources have
  // nowhere to go.
  if (!m_pCase) return;
  // m_lists is filled by LoadPrnForm, so a save before any load changes no source.
  for (size_t i = 0; i < m_lists.size(); ++i) {
    const std::vector<int>& list = m_lists[i];
    auto* combo = Item<CComboBox>(kSources[i].combo);
    if (list.empty() || !combo) continue;
    int sel = combo->GetCurSel();
    if (sel < 0 || sel >= static_cast<int>(list.size())) sel = 0;
    const Source& source = kSources[i];
    (m_pCase->*source.set)(list[sel]);
  }
}

// The software and contents boxes do not count by themselves, as they can be used only along with
// the report.
BOOL CInsatuPage0Dlg::IsPrnSelected() {
  return ((Checked(IDC_KOHO) && Can(0)) || (Checked(IDC_FLOW) && Can(1))) ? TRUE : FALSE;
}

// ---- stage 1 ----

CInsatuPage1Dlg::CInsatuPage1Dlg(UINT idd, CWnd* parent)
    : CInsatuPageDlg(idd, 1,
                     {{11331, 11}, {11318, 0}, {11322, 12}, {11324, 14}, {11332, 15}, {11333, 16}, {11319, 1}, {11320, 2},
                      {11321, 3}, {11327, 4}, {11328, 5}, {11325, 6}, {11326, 7}, {11777, 8}, {11329, 9}, {11330, 10}},
                     parent) {
  // No rules are run afterwards: on this page no box depends on the tick of another.
  On(BN_CLICKED, IDC_ALL_ON, [this] { SetAllItems(1); });
  On(BN_CLICKED, IDC_ALL_OFF, [this] { SetAllItems(0); });
}

void CInsatuPage1Dlg::LoadPrnForm() {
  CInsatuPageDlg::LoadPrnForm();
  // The group boxes are not in the item table, so they follow the main chapters inside them. The
  // repeated-slip frames need both of their chapters printable, for example items 1 and 2 for
  // 11949.
  for (int id : std::initializer_list<int>{11951, 11952}) Enable(id, Can(12));
  for (int id : std::initializer_list<int>{11949, 11953}) Enable(id, Can(1) && Can(2));
  for (int id : std::initializer_list<int>{11950, 11954}) Enable(id, Can(6) && Can(7));
  LineCaption(11949, "繰り返し直線計算");
  LineCaption(11950, "繰り返し直線によるCφ逆算");
  Show(IDC_NOTE, M::IsPrintFromDlg());
}

// ---- stage 2 ----

namespace {
// The member chapters the Word page's output choice switches off.
constexpr int kMemberItems2[] = {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 17, 19};
bool IsIn(int item, std::initializer_list<int> items) { return std::find(items.begin(), items.end(), item) != items.end(); }
}  // namespace

// Control ids and item numbers run in different orders: 11322 is item 0, while the cover 11339 is
// item 17. Settings and Can take the item, the control helpers take the id.
CInsatuPage2Dlg::CInsatuPage2Dlg(UINT idd, bool word, CWnd* parent)
    : CInsatuPageDlg(idd, 2,
                     {{11339, 17}, {11322, 0}, {11323, 1}, {IDC_LIST, 2}, {IDC_COST, 13}, {IDC_DAYS, 20}, {11327, 5},
                      {11328, 6}, {11329, 7}, {IDC_CALC, 8}, {11331, 9}, {11340, 19}, {11332, 10}, {11333, 11},
                      {11334, 12}, {11336, 14}, {11337, 15}, {11338, 16}},
                     parent),
      m_bWord(word) {
  // These are the controls whose state changes what others may do; a click on any other box needs
  // no new rules.
  for (int id : std::initializer_list<int>{IDC_LIST, IDC_SITEI, IDC_CALC, IDC_OUT_BOLT, IDC_OUT_HAN}) On(BN_CLICKED, id, [this] { ApplyRules(); });
  On(BN_CLICKED, IDC_ALL_ON, [this] { OnAll(1); });
  On(BN_CLICKED, IDC_ALL_OFF, [this] { OnAll(0); });
}

void CInsatuPage2Dlg::LoadPrnForm() {
  // The Word page leaves the days box out here, in ApplyRules and in SavePrnForm, so its stored
  // setting passes through unchanged.
  for (const PrnItem& p : m_items)
    if (!(m_bWord && p.id == IDC_DAYS)) CheckDlgButton(p.id, M::GetPrnForm(2, p.item) ? 1 : 0);
  FillZaiCombo(2, M::GetPrnZai(0));
  CheckDlgButton(IDC_SITEI, M::GetPrnSiteiZai(0) ? 1 : 0);
  // Any stored value other than 1 selects the member output.
  if (m_bWord) CheckRadioButton(IDC_OUT_BOLT, IDC_OUT_HAN, M::GetPrnWordBoltHan(0) == 1 ? IDC_OUT_HAN : IDC_OUT_BOLT);
  Enable(IDC_HAN_GROUP, Can(14));
  if (M::IsPrintFromDlg()) {
    Show(11337, false);
    Show(11338, false);
  }
  Show(IDC_NOTE, M::IsPrintFromDlg());
  ApplyRules();
}

void CInsatuPage2Dlg::ApplyRules() {
  // The cost is an addition to the result list, so it needs the list ticked and both items
  // printable.
  const bool list = Checked(IDC_LIST) && Can(13) && Can(2);
  if (!m_bWord) {
    for (const PrnItem& p : m_items)
      if (p.id != IDC_COST && p.id != IDC_DAYS) Enable(p.id, Can(p.item));
    Enable(IDC_COST, list);
    Enable(IDC_DAYS, list && Can(20));
    Enable(IDC_SITEI, Can(8) && Checked(IDC_CALC));
    Enable(IDC_ZAI, Can(8) && Checked(IDC_CALC) && Checked(IDC_SITEI));
    return;
  }
  // Asked this way round, members are also the choice when neither radio button is set.
  const bool members = !Checked(IDC_OUT_HAN);
  for (const PrnItem& p : m_items) {
    if (p.id == IDC_DAYS) continue;
    const bool member = std::find(std::begin(kMemberItems2), std::end(kMemberItems2), p.item) != std::end(kMemberItems2);
    // With slope-face works chosen, members is false: item 14 is no member and is enabled if it
    // can print, while item 0 is disabled.
    Enable(p.id, (member ? members : !members) && Can(p.item));
  }
  // Has to follow the loop, which has just enabled the cost box as an ordinary member item without
  // looking at the list box.
  Enable(IDC_COST, list && members);
  Enable(IDC_SITEI, Can(8) && members && Checked(IDC_CALC));
  Enable(IDC_ZAI, Can(8) && members && Checked(IDC_CALC) && Checked(IDC_SITEI));
}

// On the Word page the days box and the member-row box keep their state; the print page sets both.
void CInsatuPage2Dlg::OnAll(int check) {
  if (m_bWord) {
    SetAllItems(check, {IDC_DAYS});
  } else {
    SetAllItems(check);
    CheckDlgButton(IDC_SITEI, check);
  }
  ApplyRules();
}

void CInsatuPage2Dlg::SavePrnForm() {
  for (const PrnItem& p : m_items)
    if (!(m_bWord && p.id == IDC_DAYS)) M::SetPrnForm(2, p.item, Checked(p.id) ? 1 : 0);
  M::SetPrnSiteiZai(0, Checked(IDC_SITEI));
  M::SetPrnZai(0, ZaiSelection());
  if (m_bWord) M::SetPrnWordBoltHan(0, Checked(IDC_OUT_HAN) ? 1 : 0);
}

// Item 13, the cost, never counts alone because it only adds to the list. On the Word page just
// the chapters of the chosen output count, so ticks left in the other group do not make a
// selection.
BOOL CInsatuPage2Dlg::IsPrnSelected() {
  if (m_bWord && Checked(IDC_OUT_HAN)) return AnySelected([](int i) { return i >= 14 && i <= 16; });
  if (m_bWord) return AnySelected([](int i) { return IsIn(i, {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 17, 19}); });
  return AnySelected([](int i) { return i != 13; });
}

// ---- stage 2, non-frame method ----

CInsatuPage2NnfDlg::CInsatuPage2NnfDlg(UINT idd, CWnd* parent)
    : CInsatuPageDlg(idd, 2, {{11339, 18}, {11332, 10}, {IDC_LIST, 2}, {IDC_COST, 13}}, parent) {
  On(BN_CLICKED, IDC_LIST, [this] { ApplyRule(); });
}

void CInsatuPage2NnfDlg::LoadPrnForm() {
  CInsatuPageDlg::LoadPrnForm();
  // Has to come after the base load, which enables the cost box from item 13 alone.
  ApplyRule();
}

BOOL CInsatuPage2NnfDlg::IsPrnSelected() {
  return AnySelected([](int i) { return i == 2 || i == 10 || i == 18; }) ? TRUE : FALSE;
}

void CInsatuPage2NnfDlg::ApplyRule() { Enable(IDC_COST, Checked(IDC_LIST) && Can(13) && Can(2)); }

void CInsatuPage2NnfDlg::SavePrnForm() {
  // This page shares the stage 2 settings with CInsatuPage2Dlg but shows only four of the items.
  // Clearing 0 to 19 first drops ticks made on that page, which could not be seen here. In the
  // reverse order the page would wipe out its own choice.
  for (int item = 0; item < 20; ++item) M::SetPrnForm(2, item, 0);
  CInsatuPageDlg::SavePrnForm();
}

// ---- stage 3 ----

namespace {
// The output choice of the Word page that prints an item: 0 members, 1 the
// repeated slips after reinforcement, 2 slope-face works.
int OutputOf3(int item) {
  if (item >= 7 && item <= 10) return 1;
  if (item >= 14 && item <= 16) return 2;
  // Items 0 to 6, the cover 17 and the graph 18 end up here, as would a new item number given no
  // range above.
  return 0;
}
}  // namespace

CInsatuPage3Dlg::CInsatuPage3Dlg(UINT idd, bool word, CWnd* parent)
    : CInsatuPageDlg(idd, 3,
                     {{11343, 17}, {11330, 0}, {11331, 1}, {11332, 2}, {IDC_CALC, 3}, {11334, 4}, {11344, 18},
                      {11335, 5}, {11336, 6}, {11337, 7}, {11339, 9}, {11338, 8}, {11354, 10}, {11340, 14},
                      {11341, 15}, {11342, 16}},
                     parent),
      m_bWord(word) {
  for (int id : std::initializer_list<int>{IDC_SITEI, IDC_CALC}) On(BN_CLICKED, id, [this] { ApplyRules(); });
  for (int id : std::initializer_list<int>{IDC_OUT_BOLT, IDC_OUT_ARC, IDC_OUT_HAN})
    On(BN_CLICKED, id, [this] {
      // The choice is kept in m_nOutput, which the rules, the save and the selection test all
      // read. On the print page it stays 0.
      m_nOutput = Checked(IDC_OUT_HAN) ? 2 : Checked(IDC_OUT_ARC) ? 1 : 0;
      ApplyRules();
    });
  On(BN_CLICKED, IDC_ALL_ON, [this] { OnAll(1); });
  On(BN_CLICKED, IDC_ALL_OFF, [this] { OnAll(0); });
}

void CInsatuPage3Dlg::LoadPrnForm() {
  for (const PrnItem& p : m_items) CheckDlgButton(p.id, M::GetPrnForm(3, p.item) ? 1 : 0);
  FillZaiCombo(3, M::GetPrnZai(1));
  CheckDlgButton(IDC_SITEI, M::GetPrnSiteiZai(1) ? 1 : 0);
  if (m_bWord) {
    // A stored value out of range goes to the nearest choice: 5 becomes 2 and -1 becomes 0.
    m_nOutput = std::clamp(M::GetPrnWordBoltHan(1), 0, 2);
    // The array is needed because the ids do not follow the output numbers: output 1 is 11962 and
    // output 2 is 11961.
    const int ids[] = {IDC_OUT_BOLT, IDC_OUT_ARC, IDC_OUT_HAN};
    for (int i = 0; i < 3; ++i) CheckDlgButton(ids[i], i == m_nOutput);
    LineCaption(IDC_OUT_ARC, "直線すべり計算を出力");
  }
  for (int id : std::initializer_list<int>{IDC_ARC_GROUP, IDC_SLICE_GROUP}) Enable(id, Can(7));
  Enable(IDC_HAN_GROUP, Can(14));
  LineCaption(IDC_ARC_GROUP, "繰り返し直線計算（補強後）");
  if (M::IsPrintFromDlg()) {
    Show(11341, false);
    Show(11342, false);
  }
  Show(IDC_NOTE, M::IsPrintFromDlg());
  ApplyRules();
}

void CInsatuPage3Dlg::ApplyRules() {
  // With output 1 on the Word page, item 7 is enabled if it can print and item 14 is not. The
  // print page has no choice to make and looks at Can alone.
  for (const PrnItem& p : m_items) Enable(p.id, (!m_bWord || OutputOf3(p.item) == m_nOutput) && Can(p.item));
  const bool members = !m_bWord || m_nOutput == 0;
  Enable(IDC_SITEI, Can(3) && members && Checked(IDC_CALC));
  Enable(IDC_ZAI, Can(3) && members && Checked(IDC_CALC) && Checked(IDC_SITEI));
}

void CInsatuPage3Dlg::OnAll(int check) {
  // On the Word page this ticks the boxes of all three outputs, including the disabled ones;
  // IsPrnSelected counts those of the chosen output.
  SetAllItems(check);
  if (!m_bWord) CheckDlgButton(IDC_SITEI, check);
  ApplyRules();
}

void CInsatuPage3Dlg::SavePrnForm() {
  CInsatuPageDlg::SavePrnForm();
  M::SetPrnSiteiZai(1, Checked(IDC_SITEI));
  M::SetPrnZai(1, ZaiSelection());
  if (m_bWord) M::SetPrnWordBoltHan(1, m_nOutput);
}

BOOL CInsatuPage3Dlg::IsPrnSelected() {
  if (!m_bWord) return CInsatuPageDlg::IsPrnSelected();
  const int output = m_nOutput;
  return AnySelected([output](int i) { return OutputOf3(i) == output; }) ? TRUE : FALSE;
}

// ---- stage 4 ----

CInsatuPage4Dlg::CInsatuPage4Dlg(UINT idd, bool word, CWnd* parent)
    : CInsatuPageDlg(idd, 4,
                     {{11349, 8}, {11341, 0}, {11342, 1}, {11343, 2}, {11344, 3}, {IDC_EXCAV, 9}, {11345, 4},
                      {11347, 6}, {11346, 5}, {11348, 7}},
                     parent),
      m_bWord(word) {
  On(BN_CLICKED, IDC_EXCAV, [this] { ApplyRange(); });
  On(BN_CLICKED, IDC_ALL_ON, [this] { OnAll(1); });
  On(BN_CLICKED, IDC_ALL_OFF, [this] { OnAll(0); });
}

void CInsatuPage4Dlg::LoadPrnForm() {
  CInsatuPageDlg::LoadPrnForm();
  CStg4Engine* stg4 = m_pCase ? m_pCase->GetStg4EnginePtr() : nullptr;
  // Without a stage 4 engine there are no steps: both combos stay empty and the range below ends
  // up as -1 to -1.
  const int n = stg4 ? stg4->GetDanSize(stg4->GetCurSyousa()) : 0;
  auto* from = Item<CComboBox>(IDC_FROM);
  auto* to = Item<CComboBox>(IDC_TO);
  for (CComboBox* c : {from, to}) {
    c->ResetContent();
    for (int i = 0; i < n; ++i) c->AddString(Format("施工Step %d", i + 1));
  }
  int s = M::GetPrnStartID(), e = M::GetPrnEndID();
  // A stored range reaching past the present steps is dropped as a whole. With 5 steps and a
  // stored range of 2 to 7, both ends become -1 and the next block selects 0 to 4, all steps.
  if (s >= n || e >= n) s = e = -1;
  if (s == -1 || e == -1) {
    s = n < 1 ? n - 1 : 0;
    e = n - 1;
  }
  if (s >= 0) from->SetCurSel(s);
  if (e >= 0) to->SetCurSel(e);
  for (int id : std::initializer_list<int>{IDC_ARC_GROUP, IDC_SLICE_GROUP}) Enable(id, Can(4));
  LineCaption(IDC_ARC_GROUP, "繰り返し直線計算（施工時）");
  // Runs last because it reads the tick of the excavation box, set by the base load.
  ApplyRange();
}

void CInsatuPage4Dlg::ApplyRange() {
  const bool on = Checked(IDC_EXCAV) && Can(9);
  for (int id : std::initializer_list<int>{IDC_RANGE_LABEL, IDC_TILDE, IDC_FROM, IDC_TO}) Enable(id, on);
}

void CInsatuPage4Dlg::OnAll(int check) {
  SetAllItems(check);
  auto* from = Item<CComboBox>(IDC_FROM);
  auto* to = Item<CComboBox>(IDC_TO);
  // Turning everything on also widens the range to all steps; turning everything off leaves the
  // range as it was.
  if (check && from->GetCount() > 0) {
    from->SetCurSel(0);
    to->SetCurSel(to->GetCount() - 1);
  }
  ApplyRange();
}

void CInsatuPage4Dlg::SavePrnForm() {
  CInsatuPageDlg::SavePrnForm();
  const int a = Item<CComboBox>(IDC_FROM)->GetCurSel();
  const int b = Item<CComboBox>(IDC_TO)->GetCurSel();
  // The ends may be picked in either order: rows 4 and 1 are stored as 1 to 4, counted from 0. An
  // empty combo gives -1 as the start, which LoadPrnForm reads as the whole range.
  M::SetPrnStartID(std::min(a, b));
  M::SetPrnEndID(std::max(a, b));
}

BOOL CInsatuPage4Dlg::IsPrnSelected() {
  const BOOL selected = CInsatuPageDlg::IsPrnSelected();
  // The count uses the stored range written by SavePrnForm, not the combos. A range of 0 to 39 is
  // 40 figures and passes; 0 to 40 is 41 and brings up the message. The message does not change
  // the result.
  if (m_bWord && Checked(IDC_EXCAV) && Can(9) && M::GetPrnEndID() - M::GetPrnStartID() + 1 > kMostWordFigures)
    AfxMessageBox("一度にWord出力できる掘削図は40面(ステップ)までです。", MB_OK);
  return selected;
}
