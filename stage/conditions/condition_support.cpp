#include "stage/conditions/condition_support.h"

#include <cctype>
#include <string>

#include "core/case/case.h"
#include "core/stability/rep_engine.h"
#include "core/stability/rep_key.h"

#include "platform/core/ui.h"
#include "platform/core/desktop.h"
#include "platform/core/format.h"
#include "platform/core/dc.h"
#include "platform/core/dialog.h"
#include "platform/core/gdi.h"

namespace cond {

namespace {
// The titles of the condition dialogs' pictures.
const plat::PictureTitleEntry kConditionPictures[] = {
    {11291, "切土補強土工法"},   {11353, "HDネット工法"},       {11347, "LL補強土工法"},
    {11350, "SERAC工法"},        {11351, "SPソイルネイル工法"}, {11354, "クモの巣ネット工法"},
    {11348, "ノンフレーム工法"}, {11349, "プレストネット工法"}, {11352, "ユニットネット工法"},
    {11447, "パワーネット工法"}, {11458, "ＧＴＦ受圧板工法"},   {11466, "ESネット工法"},
    {11498, "イーグルホールド工法"}, {11519, "ウッド筋工法（鉄筋挿入型）"}, {13030, "HALUパネル工法"},
    {11308, "自動設定"},         {11310, "右上がり斜面"},       {11309, "左上がり斜面"},
    {13012, "円弧タイプ"},       {13011, "直線タイプ"},         {11161, "スライス最大幅を適用しない"},
    {11162, "円弧区間のみ適用"}, {11163, "全区間で適用"},       {11164, "h = 平均層厚"},
    {11165, "h = 最大層厚"},     {11140, "安定計算式"},         {13022, "直線すべりモード"},
    {13023, "直線すべり"},       {11346, "地域区分"},         {11574, "計画安全率の表（NEXCO）"},
    {11575, "計画安全率の表（災害復旧）"}, {11576, "計画安全率の表（道路土工）"},
    {11577, "計画安全率の表（ノンフレーム工法）"},
    {11171, "中心と半径"},       {11175, "中心と深度"},         {11173, "中心と通過点"},
    {11174, "通過点と半径"},     {11172, "中心と通過範囲"},     {11493, "中心と複数通過点"},
    {11166, "外周追跡＋内側ﾒｯｼｭ"}, {11167, "外周追跡"},         {11168, "内側ﾒｯｼｭ"},
    {11169, "２次追跡なし"},
};
const plat::PictureTitles kConditionPicturesRegistered(kConditionPictures);

}  // namespace

int KohoBitmap(int kohoType) {
  static const int kBitmaps[15] = {11291, 11353, 11347, 11350, 11351, 11354, 11348, 11349,
                                   11352, 11447, 11458, 11466, 11498, 11519, 13030};
  return kohoType >= 0 && kohoType < 15 ? kBitmaps[kohoType] : 0;
}

int SlopeBitmap(int slopeUp) {
  switch (slopeUp) {
    case 1: return 11310;
    case 2: return 11309;
    default: return 11308;
  }
}

void CopyRepeatStyleToKeys(CCase* c) {
  if (!c) return;
  const int style = c->GetRepeatStyleCase();
  for (CRepEngine* e : {c->GetStg1RepEng(), c->GetStg1RepGyakuEng(), c->GetStg3RepEng(), c->GetStg4RepEng()})
    if (e && e->GetRepKey()) e->GetRepKey()->m_bAveH = style;
}

BOOL CLinkLabel::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!CButton::SubclassDlgItem(id, parent)) return FALSE;
  font_.CreateFont(12, 0, 0, 0, 400, 0, 1, 0, 128, 0, 0, 0, 0, "ＭＳ Ｐゴシック");
  Invalidate();
  return TRUE;
}

void CLinkLabel::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = dis->pDC;
  if (!dc) return;
  CFont* old = dc->SelectObject(&font_);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(RGB(0, 0, 255));
  dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->TextOut(dis->rcItem.left, dis->rcItem.top, GetWindowText());
  dc->SelectObject(old);
}

namespace {
// Letters, digits and the marks an address may hold; nothing a shell or a
// desktop launcher could read as more than one argument or an option.
bool AddressChar(unsigned char c, const char* extra) {
  if (std::isalnum(c)) return true;
  for (const char* p = extra; *p; ++p)
    if (c == static_cast<unsigned char>(*p)) return true;
  return false;
}

bool AllOf(const std::string& s, const char* extra) {
  for (unsigned char c : s)
    if (!AddressChar(c, extra)) return false;
  return !s.empty();
}

bool DottedDomain(const std::string& d) {
  if (!AllOf(d, ".-") || d.front() == '.' || d.front() == '-' || d.back() == '.') return false;
  return d.find('.') != std::string::npos && d.find("..") == std::string::npos;
}
}  // namespace

bool IsWebAddress(const CString& text) {
  const std::string s = text.c_str();
  std::string rest;
  if (s.rfind("https://", 0) == 0) rest = s.substr(8);
  else if (s.rfind("http://", 0) == 0) rest = s.substr(7);
  else return false;
  const size_t slash = rest.find('/');
  const std::string host = rest.substr(0, slash);
  const std::string path = slash == std::string::npos ? "" : rest.substr(slash);
  return DottedDomain(host) && (path.empty() || AllOf(path, "/-._~%?#=&+:;,!*'()@"));
}

bool IsMailAddress(const CString& text) {
  const std::string s = text.c_str();
  const size_t at = s.find('@');
  if (at == std::string::npos || at == 0 || s.find('@', at + 1) != std::string::npos) return false;
  const std::string name = s.substr(0, at);
  return AllOf(name, ".-_+") && name.front() != '-' && DottedDomain(s.substr(at + 1));
}

bool OpenWebAddress(const CString& url) {
  if (!IsWebAddress(url)) return false;
  if (plat::OpenWithDefaultProgram(url)) return true;
  AfxMessageBox(Format("ブラウザを起動できませんでした。\n次のアドレスをブラウザで開いてください。\n%s", url.c_str()),
                MB_OK | MB_ICONEXCLAMATION);
  return false;
}

bool OpenMailAddress(const CString& address) {
  if (!IsMailAddress(address)) return false;
  if (plat::OpenWithDefaultProgram("mailto:" + address)) return true;
  AfxMessageBox(Format("メールソフトを起動できませんでした。\n次のアドレスにメールを送ってください。\n%s", address.c_str()),
                MB_OK | MB_ICONEXCLAMATION);
  return false;
}
}  // namespace cond
