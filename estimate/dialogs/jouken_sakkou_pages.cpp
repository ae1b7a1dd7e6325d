/*
 * Runs the drilling pages of five standards with one class, whose Kind decides which controls,
 * texts and fields of the conditions take part. The index of the selected machine radio ties
 * everything together: it picks the picture, the notes, the supplier and the diameters that fit. A
 * click goes through UpdateData into the members, then Refresh derives the texts and the warning
 * from them and writes them back. SaveJouken stores the choices in the conditions it is given,
 * while clicks on a machine or on the borehole wall also update the live selection fields at once.
 */
#include "estimate/dialogs/jouken_sakkou_pages.h"

#include "estimate/model/jouken_gaisan.h"
#include "estimate/dialogs/estimate_pictures.h"

namespace {
using SK = CJoukenSakkouDlg;
using SKind = CJoukenSakkouDlg::Kind;

// Pairs a picture control with the bitmap drawn in it. An entry's position in its table is the
// machine index, so the tables must keep the order of the page's radios.
struct SakkouPicture {
  int ctrl, bitmap;
};
// The pictures of each page, by machine.
const SakkouPicture kRockBoltPictures[7] = {{2199, 4164}, {2200, 4165}, {2201, 4158}, {2176, 4159},
                                             {2197, 4162}, {2196, 4161}, {2195, 4155}};
const SakkouPicture kDobokuPictures[3] = {{2197, 4162}, {2195, 4155}, {2196, 4163}};
const SakkouPicture kSoilNailPictures[4] = {{2201, 4158}, {2176, 4159}, {2197, 4162}, {2196, 4161}};
const SakkouPicture kAirPictures[1] = {{2195, 4182}};

// What every drilling page has besides its machine radios: the diameter
// header, the picture place with its caption and the information button.
std::vector<ControlItem> SakkouCommon(const char* warning) {
  // Comes first in every page, ahead of the radio groups, so that none of these controls falls
  // inside a group.
  std::vector<ControlItem> c = DiameterHeaderControls(warning);
  c.push_back({CtlKind::Static, -1, "削孔機械の例", 172, 20, 110, 9});
  c.push_back({CtlKind::PushButton, SK::IDC_KIKAI_INFO, "削孔機械の情報", 172, 218, 115, 14, WS_TABSTOP});
  return c;
}
void AddPictures(std::vector<ControlItem>& c, const SakkouPicture* p, int n) {
  // All pictures of a page share one rectangle and start hidden; showing more than one would draw
  // them over each other.
  for (int i = 0; i < n; ++i) c.push_back({CtlKind::Picture, p[i].ctrl, "", 172, 31, 115, 95, WS_HIDDEN});
}
// Rope is index 0 and pipe index 1 in m_nAsiba. WS_GROUP on the first radio ends the group before
// it, which keeps the scaffold choice apart from the machine choice. With y = 166 the radios sit
// at 177 and 188.
void AddScaffoldRadios(std::vector<ControlItem>& c, int y) {
  c.push_back({CtlKind::GroupBox, SK::IDC_SCAFFOLD_GROUP, "作業足場", 7, y, 155, 36});
  c.push_back({CtlKind::RadioButton, SK::IDC_ROPE, "ロープ足場", 14, y + 11, 120, 10, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::RadioButton, SK::IDC_PIPE, "単管足場（土足場）", 14, y + 22, 120, 10});
}

std::vector<ControlItem> RockBoltControls() {
  std::vector<ControlItem> c = SakkouCommon("現場条件に対応している削孔径ではありません。");
  c.push_back({CtlKind::Static, -1, "■さく岩機", 7, 20, 80, 9});
  c.push_back({CtlKind::Static, -1, "■ﾎﾞｰﾘﾝｸﾞﾏｼﾝ", 7, 87, 80, 9});
  // The order of the next seven radios defines the machine index, from 0 here to 6 for IDC_M_1006.
  // kRockBoltPictures, kRockBoltMachines and the scaffold rule in OnMachine all count the same
  // way, so moving a radio means moving its rows too.
  c.push_back({CtlKind::RadioButton, SK::IDC_M_2013, "ﾊﾝﾄﾞﾊﾝﾏ", 14, 31, 60, 10, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1010, "ﾚｯｸﾞﾊﾝﾏ", 80, 31, 60, 10});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_2014, "ｸﾛｰﾗﾄﾞﾘﾙ(空気式非搭乗式)", 14, 43, 140, 10});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1004, "ﾊﾞｯｸﾎｳ式ﾄﾞﾘﾙ", 14, 55, 140, 10});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1005, "ｸﾚｰﾝ式ﾄﾞﾘﾙ", 14, 67, 140, 10});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1009, "軽量型", 14, 98, 140, 10});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1006, "ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ式ｽｷｯﾄﾞ型", 14, 110, 140, 10});
  // The empty labels from here on are filled by Refresh according to the machine and the borehole
  // wall.
  c.push_back({CtlKind::Static, SK::IDC_NOTE, "", 7, 128, 160, 9});
  c.push_back({CtlKind::Static, SK::IDC_TEXT1, "", 14, 140, 150, 9});
  c.push_back({CtlKind::Static, SK::IDC_TEXT2, "", 14, 152, 150, 9});
  c.push_back({CtlKind::Static, SK::IDC_CREDIT_RB, "", 172, 128, 115, 9});
  AddScaffoldRadios(c, 166);
  c.push_back({CtlKind::GroupBox, -1, "孔壁の状態", 7, 204, 155, 26});
  c.push_back({CtlKind::RadioButton, SK::IDC_WALL_STANDS, "自立する", 14, 215, 60, 10, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::RadioButton, SK::IDC_WALL_FALLS, "自立しない", 80, 215, 60, 10});
  AddPictures(c, kRockBoltPictures, 7);
  return c;
}

// Lays out two pages that differ only in the tube choice for the boring machines, added when the
// flag is true.
std::vector<ControlItem> DobokuControls(bool kensetusyou) {
  std::vector<ControlItem> c = SakkouCommon("現場条件に対応している削孔径ではありません。");
  c.push_back({CtlKind::Static, -1, "■ｱﾝｶｰ工（鉄筋挿入工）", 7, 20, 150, 9});
  c.push_back({CtlKind::Static, -1, "■ｱﾝｶｰ工（ﾛｰﾀﾘｰﾊﾟｰｶｯｼｮﾝ式）", 7, 46, 150, 9});
  // Index 0 is the crane with drifter; 1 and 2 are the boring machines, which Refresh treats alike
  // except for their picture.
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1005, "ｸﾚｰﾝとﾄﾞﾘﾌﾀによる削孔", 14, 31, 140, 10, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1006, "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ（ｽｷｯﾄﾞ型）", 14, 57, 140, 10});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_2015, "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ（ｸﾛｰﾗ型）", 14, 69, 140, 10});
  c.push_back({CtlKind::Static, -1, "注釈：", 7, 90, 30, 9});
  c.push_back({CtlKind::Static, SK::IDC_TEXT1, "", 38, 90, 125, 9});
  c.push_back({CtlKind::Static, SK::IDC_TEXT2, "", 38, 102, 125, 9});
  c.push_back({CtlKind::Static, SK::IDC_TEXT3, "", 38, 114, 125, 9});
  c.push_back({CtlKind::Static, SK::IDC_TEXT4, "", 38, 126, 125, 9});
  c.push_back({CtlKind::Static, SK::IDC_CREDIT_DOBOKU, "", 172, 128, 115, 9});
  if (kensetusyou) {
    c.push_back({CtlKind::GroupBox, SK::IDC_BORING_GROUP, "ボーリングマシンの削孔方法", 7, 146, 155, 26});
    c.push_back({CtlKind::RadioButton, SK::IDC_SINGLE_TUBE, "単管", 14, 157, 60, 10, WS_TABSTOP | WS_GROUP});
    c.push_back({CtlKind::RadioButton, SK::IDC_DOUBLE_TUBE, "二重管", 80, 157, 60, 10});
  }
  AddPictures(c, kDobokuPictures, 3);
  return c;
}

std::vector<ControlItem> SoilNailControls() {
  std::vector<ControlItem> c = SakkouCommon("現場条件に対応している削孔径ではありません。");
  // Machine index 0 to 3 in this order, shared with kSoilNailPictures and kSoilNailMachines.
  c.push_back({CtlKind::RadioButton, SK::IDC_M_2014, "ｸﾛｰﾗﾄﾞﾘﾙ(空気式非搭乗式)", 14, 22, 140, 10, WS_TABSTOP | WS_GROUP});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1004, "ﾊﾞｯｸﾎｳ式ﾄﾞﾘﾙ", 14, 34, 140, 10});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1005, "ｸﾚｰﾝ式ﾄﾞﾘﾙ", 14, 46, 140, 10});
  c.push_back({CtlKind::RadioButton, SK::IDC_M_1009, "ﾎﾞｰﾘﾝｸﾞﾏｼﾝ(軽量型)", 14, 58, 140, 10});
  c.push_back({CtlKind::Static, SK::IDC_NOTE, "", 7, 80, 160, 9});
  c.push_back({CtlKind::Static, SK::IDC_TEXT1, "", 14, 92, 150, 9});
  c.push_back({CtlKind::Static, SK::IDC_TEXT2, "", 14, 104, 150, 9});
  c.push_back({CtlKind::Static, SK::IDC_TEXT3, "", 14, 116, 150, 9});
  c.push_back({CtlKind::Static, SK::IDC_CREDIT_RB, "", 172, 128, 115, 9});
  AddScaffoldRadios(c, 140);
  AddPictures(c, kSoilNailPictures, 4);
  return c;
}

// This page has no machine radios: its notes are fixed text, and the scaffold is the only choice.
std::vector<ControlItem> AirControls() {
  std::vector<ControlItem> c = SakkouCommon("削孔機械が対応している削孔径ではありません。");
  c.push_back({CtlKind::Static, -1, "■エアグラウトドリル工法", 7, 20, 150, 9});
  c.push_back({CtlKind::Static, -1, "デュアルモードドリル(クローラタイプ)", 14, 32, 150, 9});
  c.push_back({CtlKind::Static, -1, "注釈：", 7, 50, 30, 9});
  c.push_back({CtlKind::Static, -1, "土質は硬岩程度まで削孔可能", 38, 50, 125, 9});
  c.push_back({CtlKind::Static, -1, "削孔径 65mm", 38, 62, 125, 9});
  c.push_back({CtlKind::Static, -1, "削孔長 10.0mまで対応", 38, 74, 125, 9});
  c.push_back({CtlKind::Static, -1, "自穿孔材は適用外", 38, 86, 125, 9});
  c.push_back({CtlKind::Static, -1, "デュアルモードドリル", 172, 128, 115, 9});
  AddScaffoldRadios(c, 104);
  AddPictures(c, kAirPictures, 1);
  return c;
}

// The templates are built during static initialisation, before the registrars below receive them.
// The picture tables they read hold only constants and so are ready by then.
const DialogTemplate kSakkou4100 = PageTemplate(4100, DobokuControls(true));
const DialogTemplate kSakkou4101 = PageTemplate(4101, RockBoltControls());
const DialogTemplate kSakkou4096 = PageTemplate(4096, DobokuControls(false));
const DialogTemplate kSakkou4196 = PageTemplate(4196, SoilNailControls());
const DialogTemplate kSakkou4187 = PageTemplate(4187, AirControls());
const plat::DialogTemplateRegistrar kSakkouReg1(kSakkou4100), kSakkouReg2(kSakkou4101), kSakkouReg3(kSakkou4096),
    kSakkouReg4(kSakkou4196), kSakkouReg5(kSakkou4187);

// The rock-bolt machines: picture, supplier, the notes for a self-standing
// and a collapsing borehole, and the diameters that suit each.
struct RockBoltMachine {
  // Number for PhotoCredit; 0 gives an empty caption.
  int supplier;
  // First index: 0 for a self-standing borehole, 1 for a collapsing one. Second index: the note,
  // then the two text lines below it.
  const char* notes[2][3];
  // Limits for each wall state, both inclusive; equal limits accept just one diameter. The row
  // with index 5 takes 65 for a standing borehole and 90 for a collapsing one.
  double lo[2], hi[2];
};
// One row for each machine radio, in their order. The diameters appear twice, as text in the notes
// and as limits, so change both together.
const RockBoltMachine kRockBoltMachines[7] = {
    {0, {{"注釈: 標準ﾀｲﾌﾟ使用", "削孔径 φ42～46mm", "限界削孔長 3.0m"}, {"注釈: 自穿孔ﾀｲﾌﾟ使用", "削孔径 φ42～50mm", "限界削孔長 3.0m"}}, {42, 42}, {46, 50}},
    {0, {{"注釈: 標準ﾀｲﾌﾟ使用", "削孔径 φ42～46mm", "限界削孔長 3.0m"}, {"注釈: 自穿孔ﾀｲﾌﾟ使用", "削孔径 φ42～50mm", "限界削孔長 3.0m"}}, {42, 42}, {46, 50}},
    {1, {{"注釈: 標準ﾀｲﾌﾟ使用", "削孔径 φ65mm", "限界削孔長 4.0m"}, {"注釈: 自穿孔ﾀｲﾌﾟ使用", "削孔径 φ42～50mm", "限界削孔長 4.0m"}}, {65, 42}, {65, 50}},
    {1, {{"注釈: 標準ﾀｲﾌﾟ使用", "削孔径 φ65mm", "限界削孔長 5.0m"}, {"注釈: 自穿孔ﾀｲﾌﾟ使用", "削孔径 φ42～50mm", "限界削孔長 5.0m"}}, {65, 42}, {65, 50}},
    {2, {{"注釈: 標準ﾀｲﾌﾟ使用", "削孔径 φ65mm", "限界削孔長 5.0m"}, {"注釈: 自穿孔ﾀｲﾌﾟ使用", "削孔径 φ42～50mm", "限界削孔長 5.0m"}}, {65, 42}, {65, 50}},
    {3, {{"注釈: 標準ﾀｲﾌﾟ使用", "削孔径 φ65mm", "限界削孔長 7.0m"}, {"注釈: 標準ﾀｲﾌﾟ(ﾊﾝﾏ併用二重管削孔)使用", "削孔径 φ90mm", "限界削孔長 7.0m"}}, {65, 90}, {65, 90}},
    {1, {{"注釈: 標準ﾀｲﾌﾟ使用（単管）", "削孔径 φ90mm", "限界削孔長 7.0m"}, {"注釈: 標準ﾀｲﾌﾟ使用（二重管）", "削孔径 φ90mm", "限界削孔長 7.0m"}}, {90, 90}, {90, 90}},
};

struct SoilNailMachine {
  const char* limit;
  const char* height;
  int supplier;
  // Index of the scaffold radio: 0 rope, 1 pipe.
  int scaffold;  // set on a click
};
const SoilNailMachine kSoilNailMachines[4] = {{"限界削孔長 6.0m", "施工高さ 1.5m以下", 1, 1},
                                              {"限界削孔長 7.0m", "施工高さ 7.0m以下", 1, 0},
                                              {"限界削孔長 7.0m", "施工高さ 37.0m以下", 2, 0},
                                              {"限界削孔長 6.0m", "施工高さ 制限なし", 3, 1}};

// Returns the table and sets n to its length; the numbers have to follow the array sizes by hand.
// The default serves both Kensetusyou and DobokuTanka.
const SakkouPicture* PicturesOf(SKind kind, int* n) {
  switch (kind) {
    case SKind::RockBolt: *n = 7; return kRockBoltPictures;
    case SKind::SoilNails: *n = 4; return kSoilNailPictures;
    case SKind::AirGurauto: *n = 1; return kAirPictures;
    default: *n = 3; return kDobokuPictures;
  }
}

// Names the radio that opens the machine group, which is what DDX_Radio counts from. AirGurauto
// would fall into the default, so its caller leaves that kind out.
int FirstMachineRadio(SKind kind) {
  switch (kind) {
    case SKind::RockBolt: return SK::IDC_M_2013;
    case SKind::SoilNails: return SK::IDC_M_2014;
    default: return SK::IDC_M_1005;
  }
}
}  // namespace

CString PhotoCredit(int supplier) {
  static const char* const kSuppliers[3] = {"協力会社Ａ", "協力会社Ｂ", "協力会社Ｃ"};
  // Suppliers count from 1, the array from 0: supplier 2 reads entry 1. Any number outside 1 to 3
  // gives an empty caption, which is how a machine without a credit is marked.
  if (supplier < 1 || supplier > 3) return CString();
  return CString("[写真提供]　") + kSuppliers[supplier - 1];
}

CJoukenSakkouDlg::CJoukenSakkouDlg(UINT idd, Kind kind, CWnd* parent) : CJoukenPageDlg(idd, parent), m_kind(kind) {
  // Connects the machine radios of all kinds; an id that a page does not contain simply never
  // sends a click.
  for (int id : {IDC_M_2013, IDC_M_1010, IDC_M_2014, IDC_M_1004, IDC_M_1005, IDC_M_1009, IDC_M_1006, IDC_M_2015})
    On(BN_CLICKED, id, &SK::OnMachine);
  On(BN_CLICKED, IDC_WALL_STANDS, &SK::OnWall);
  On(BN_CLICKED, IDC_WALL_FALLS, &SK::OnWall);
  On(BN_CLICKED, IDC_KIKAI_INFO, [this] { ShowKikaiJouhou(); });
}

// Upper bound for the machine index in Refresh. It must match the number of radios and of table
// rows for the kind; 0 keeps AirGurauto out of the tables.
int CJoukenSakkouDlg::MachineCount() const {
  switch (m_kind) {
    case Kind::RockBolt: return 7;
    case Kind::SoilNails: return 4;
    case Kind::AirGurauto: return 0;
    default: return 3;
  }
}

// Returns a reference so that loading and saving use the same mapping. Do not call it for
// AirGurauto: the default would hand out the soil-nail field.
int& CJoukenSakkouDlg::MachineField(CJoukenGaisan& j) const {
  switch (m_kind) {
    case Kind::Kensetusyou: return j.KikaiKensetusyou;
    case Kind::RockBolt: return j.KikaiRockBolt;
    case Kind::DobokuTanka: return j.KikaiDobokuTanka;
    default: return j.KikaiSoilNails;
  }
}

void CJoukenSakkouDlg::SetJoukenPointer(CJoukenGaisan* jouken) {
  CJoukenPageDlg::SetJoukenPointer(jouken);
  if (!jouken) return;
  if (m_kind != Kind::AirGurauto) {
    m_nKikai = MachineField(*jouken);
    // Publishes the stored machine as the live selection as soon as the page gets its conditions,
    // and OnMachine keeps it current from then on.
    jouken->KikaiSelect = m_nKikai;
  }
  if (m_kind == Kind::Kensetusyou) m_nBoring = jouken->BoringHouhou;
  if (m_kind == Kind::RockBolt || m_kind == Kind::SoilNails || m_kind == Kind::AirGurauto) m_nAsiba = jouken->SagyouAsiba;
  if (m_kind == Kind::RockBolt) m_nKoukabe = jouken->Koukabe;
}

// The conditions on m_kind mirror the page layouts: a control is exchanged only where the kind's
// template contains it. A control added to a template needs its line here under the same
// condition.
void CJoukenSakkouDlg::DoDataExchange(CDataExchange* pDX) {
  if (m_kind != Kind::AirGurauto) DDX_Radio(pDX, FirstMachineRadio(m_kind), m_nKikai);
  if (m_kind == Kind::RockBolt || m_kind == Kind::SoilNails || m_kind == Kind::AirGurauto) DDX_Radio(pDX, IDC_ROPE, m_nAsiba);
  if (m_kind == Kind::RockBolt) DDX_Radio(pDX, IDC_WALL_STANDS, m_nKoukabe);
  if (m_kind == Kind::Kensetusyou) DDX_Radio(pDX, IDC_SINGLE_TUBE, m_nBoring);
  const bool doboku = m_kind == Kind::Kensetusyou || m_kind == Kind::DobokuTanka;
  if (m_kind == Kind::RockBolt || m_kind == Kind::SoilNails) {
    DDX_Text(pDX, IDC_NOTE, m_strNote);
    DDX_Text(pDX, IDC_CREDIT_RB, m_strCredit);
  }
  if (doboku) DDX_Text(pDX, IDC_CREDIT_DOBOKU, m_strCredit);
  if (m_kind != Kind::AirGurauto) {
    DDX_Text(pDX, IDC_TEXT1, m_strText1);
    DDX_Text(pDX, IDC_TEXT2, m_strText2);
  }
  if (m_kind == Kind::SoilNails || doboku) DDX_Text(pDX, IDC_TEXT3, m_strText3);
  if (doboku) DDX_Text(pDX, IDC_TEXT4, m_strText4);
}

BOOL CJoukenSakkouDlg::OnInitDialog() {
  CJoukenPageDlg::OnInitDialog();
  ApplyDiameterHeader();
  // With no machine to choose, nothing on this page changes later, so the picture and the 65 mm
  // check are settled once here and Refresh is not needed.
  if (m_kind == Kind::AirGurauto) {
    Show(kAirPictures[0].ctrl, true);
    ShowDiameterWarning(Diameter() == 65);
    return TRUE;
  }
  Refresh();
  return TRUE;
}

// Works from the members, not from the controls, so a click handler has to call UpdateData(TRUE)
// first; otherwise the final UpdateData(FALSE) would put the old choice back.
void CJoukenSakkouDlg::Refresh() {
  const int m = m_nKikai;
  // With -1, no machine chosen, the pictures, texts and warning stay as they were.
  if (m >= 0 && m < MachineCount()) {
    int n = 0;
    const SakkouPicture* pics = PicturesOf(m_kind, &n);
    for (int i = 0; i < n; ++i) Show(pics[i].ctrl, i == m);
    const double d = Diameter();
    bool fits = true;
    switch (m_kind) {
      case Kind::RockBolt: {
        const RockBoltMachine& r = kRockBoltMachines[m];
        // Anything but 1, including -1 for no choice, counts as a self-standing borehole and so
        // stays a valid index.
        const int wall = m_nKoukabe == 1 ? 1 : 0;
        m_strNote = r.notes[wall][0];
        m_strText1 = r.notes[wall][1];
        m_strText2 = r.notes[wall][2];
        m_strCredit = PhotoCredit(r.supplier);
        // Machine 2 with a standing borehole accepts only 65, so a diameter of 50 brings up the
        // warning; with a collapsing one the range is 42 to 50 and the same diameter fits.
        fits = DiameterIn(d, r.lo[wall], r.hi[wall]);
        break;
      }
      case Kind::SoilNails: {
        const SoilNailMachine& s = kSoilNailMachines[m];
        m_strNote = "注釈: SPボルト";
        m_strText1 = "削孔径 φ65mm";
        m_strText2 = s.limit;
        m_strText3 = s.height;
        m_strCredit = PhotoCredit(s.supplier);
        fits = d == 65;
        break;
      }
      // Kensetusyou and DobokuTanka share these rules; only the first text for the boring machines
      // differs.
      default: {
        if (m == 0) {
          m_strText1 = "土質は礫質土、軟岩";
          m_strText2 = "削孔径 φ40～65mm";
          m_strText3 = "削孔長 1.0～5.0m";
          m_strText4 = "自穿孔材は適用外";
          m_strCredit = PhotoCredit(2);
          fits = DiameterIn(d, 40, 65);
        } else {
          m_strText1 = m_kind == Kind::Kensetusyou ? "孔径 φ90mm" : "二重管　孔径 φ90mm";
          m_strText2 = "自穿孔材は適用外";
          // Cleared explicitly, or the lines of machine 0 would remain after switching to a boring
          // machine.
          m_strText3 = "";
          m_strText4 = "";
          m_strCredit = PhotoCredit(1);
          fits = d == 90;
        }
        // The tube choice concerns the boring machines only, so it is disabled for machine 0.
        // DobokuTanka has no such controls.
        if (m_kind == Kind::Kensetusyou)
          for (int id : {IDC_BORING_GROUP, IDC_SINGLE_TUBE, IDC_DOUBLE_TUBE}) Enable(id, m != 0);
        break;
      }
    }
    ShowDiameterWarning(fits);
  }
  UpdateData(FALSE);
  Invalidate();
}

// Reads the click, publishes the machine and refreshes the page, then presets the scaffold that
// goes with the machine. The preset comes after Refresh has written the members out, which is why
// UpdateData(FALSE) is needed once more. It happens on a click only, so a stored scaffold survives
// opening the page, and the user can still change the preset afterwards.
void CJoukenSakkouDlg::OnMachine() {
  UpdateData(TRUE);
  if (m_pJouken) m_pJouken->KikaiSelect = m_nKikai;
  Refresh();
  if (m_kind == Kind::RockBolt) {
    // Machines 3 and 4 preset the rope scaffold, and 2, 5 and 6 the pipe scaffold. Machines 0 and
    // 1 leave the choice as it is.
    if (m_nKikai == 3 || m_nKikai == 4) m_nAsiba = 0;
    else if (m_nKikai == 2 || m_nKikai == 5 || m_nKikai == 6) m_nAsiba = 1;
    UpdateData(FALSE);
  } else if (m_kind == Kind::SoilNails && m_nKikai >= 0 && m_nKikai < 4) {
    m_nAsiba = kSoilNailMachines[m_nKikai].scaffold;
    UpdateData(FALSE);
  }
}

// The wall state selects the other half of the machine's notes and diameter limits, so the texts
// and the warning have to be derived again.
void CJoukenSakkouDlg::OnWall() {
  UpdateData(TRUE);
  if (m_pJouken) m_pJouken->KoukabeSelect = m_nKoukabe;
  Refresh();
}

// Reads the controls first, then writes to the conditions passed in and not to m_pJouken, so a
// copy can be filled for checking. Each kind stores just the fields it loaded in SetJoukenPointer,
// leaving the other standards' machine choices alone.
void CJoukenSakkouDlg::SaveJouken(CJoukenGaisan& into) {
  UpdateData(TRUE);
  if (m_kind != Kind::AirGurauto) MachineField(into) = m_nKikai;
  if (m_kind == Kind::Kensetusyou) into.BoringHouhou = m_nBoring;
  if (m_kind == Kind::RockBolt || m_kind == Kind::SoilNails || m_kind == Kind::AirGurauto) into.SagyouAsiba = m_nAsiba;
  if (m_kind == Kind::RockBolt) into.Koukabe = m_nKoukabe;
}

void CJoukenSakkouDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  int n = 0;
  const SakkouPicture* pics = PicturesOf(m_kind, &n);
  // Finds the bitmap by control id among this kind's pictures; a control that is not one of them
  // goes to the base class.
  for (int i = 0; i < n; ++i)
    if (pics[i].ctrl == id) {
      DrawEstimatePicture(dis->pDC, dis->rcItem, pics[i].bitmap);
      return;
    }
  CDialog::OnDrawItem(id, dis);
}
