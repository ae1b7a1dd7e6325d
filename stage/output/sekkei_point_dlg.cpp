/*
 * Shows a column of topic buttons beside a read-only text view and fills the view with the chosen
 * topic's local HTML page, reduced to plain text. One table supplies both captions and page names,
 * and a group with fewer topics leaves its last entries null, which hides their buttons. Opening
 * selects topic 0; a click on another topic runs through selection, page path, file read and tag
 * stripping. The group must be set before the dialog runs, because captions and hidden buttons are
 * settled once, during initialization.
 */
#include "stage/output/sekkei_point_dlg.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/geometry/library_globals.h"
#include "platform/core/cp932.h"
#include "platform/core/dc.h"
#include "platform/core/file.h"
#include "platform/core/gdi.h"
#include "platform/core/ui.h"

namespace {
using D = CSekkeiPointDlg;
// A guidance page is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMostPageBytes = 4 * 1024 * 1024;

struct Topic {
  const char* caption;
  const char* page;
};
// Entries a group leaves out are zero-initialized, so both pointers are null there. The lookups
// below test for that before they build a string.
const Topic kPointTopics[D::kGroups][D::kTopics] = {
    {{"地盤定数の考え方", "antei_jouken_jiban.htm"},
     {"計画安全率の考え方", "antei_jouken_fsp.htm"},
     {"安定度の考え方", "antei_jouken_fs.htm"},
     {"経験的設計法", "antei_jouken_keiken.htm"},
     {"切土補強土工法の設計", "antei_jouken_sekkei.htm"}},
    {{"繰り返し円弧の設定", "antei_arcset.htm"}, {"繰り返し直線の設定", "antei_lineset.htm"}},
    {{"すべり面定数の逆算法", "antei_gyaku.htm"}},
    {{"補強材の腐食代", "hokyo_jouken_fusyoku.htm"},
     {"補強材と削孔径", "hokyo_jouken_sakkou.htm"},
     {"のり面工低減係数の決め方", "hokyo_jouken_myu.htm"},
     {"許容引抜き抵抗力の検討", "hokyo_jouken_t1pa.htm"},
     {"補強材による抵抗力", "hokyo_jouken_teikou.htm"},
     {"負(マイナス)方向の引き止め力", "hokyo_jouken_hikitome.htm"},
     {"せん断応力度の検討", "hokyo_jouken_sendan.htm"}},
    {{"補強材の配置計画", "hokyo_haiti_kankaku.htm"}, {"補強材の打設角度", "hokyo_haiti_kakudo.htm"}},
    {{"補強材の長さ", "hokyo_kekka_nagasa.htm"}, {"補強材の許容補強材力", "hokyo_kekka_kyoyou.htm"}},
    {{"安全率照査におけるのり面工", "syousa_kekka.htm"}},
};

std::vector<ControlItem> Controls() {
  std::vector<ControlItem> c;
  // The button ids must run without gaps, because id minus IDC_TOPIC_FIRST is used as the topic
  // index: 11402 + 6 = 11408, which is IDC_TOPIC_LAST. A change of kTopics has to move that last
  // id too.
  for (int i = 0; i < D::kTopics; ++i)
    c.push_back({CtlKind::OwnerButton, D::IDC_TOPIC_FIRST + i, "", 7, 7 + i * 24, 110, 20, WS_TABSTOP});
  c.push_back({CtlKind::Edit, D::IDC_VIEW, "", 124, 7, 412, 414, WS_TABSTOP | ES_MULTILINE | ES_READONLY});
  c.push_back({CtlKind::DefPushButton, IDOK, "閉じる", 486, 430, 50, 15, WS_TABSTOP});
  return c;
}
const DialogTemplate kPoint = {D::IDD, "設計のポイント", 543, 454, Controls()};
const plat::DialogTemplateRegistrar kRegistered(kPoint);

bool IsUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    // The lead byte gives the sequence length, and 0 means it cannot start one. 0xE3 >> 4 is 14,
    // so three bytes follow the pattern; 0x82, a common CP932 lead byte, fits no case and makes
    // the page count as CP932.
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}
}  // namespace

CString HtmlPageText(const std::string& bytes) {
  // From here on the text is UTF-8, where each byte of a multibyte character is 0x80 or above. The
  // byte comparisons with '<', '&' and blanks therefore cannot hit the middle of a character.
  const std::string text = IsUtf8(bytes) ? bytes : Cp932ToUtf8(bytes);
  std::string out;
  bool space = false;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      const size_t end = text.find('>', i);
      // A '<' that is never closed ends the text; what follows it is dropped.
      if (end == std::string::npos) break;
      std::string tag = text.substr(i + 1, end - i - 1);
      for (char& ch : tag) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      const auto starts = [&tag](const char* t) { return tag.rfind(t, 0) == 0; };
      // The head's script and style are not text.
      for (const char* skip : {"script", "style", "title"}) {
        if (!starts(skip)) continue;
        // Skips the element's content up to the next "</", so the closing tag is then read and
        // dropped like an ordinary one. Without one, the rest of the page is skipped.
        const size_t close = text.find(std::string("</"), end);
        i = close == std::string::npos ? text.size() : close;
        // A continue here would only advance the inner loop over the three names; the jump goes on
        // with the outer one.
        goto next;
      }
      // The search starts at index 1 so that the slash of a closing tag stays in the name: "/p"
      // remains "/p", while "br/" becomes "br".
      const std::string name = tag.substr(0, tag.find_first_of(" /\t\r\n", 1));
      static const char* const kBreaks[] = {"br", "p", "/p", "div", "/div", "li", "tr", "h1", "h2", "h3", "h4",
                                            "h5", "h6", "/h1", "/h2", "/h3", "/h4", "/h5", "/h6"};
      if (std::find(std::begin(kBreaks), std::end(kBreaks), name) != std::end(kBreaks)) {
        // Adjacent breaks merge into one, so "</p><p>" gives a single line end and the text never
        // starts with an empty line.
        if (!out.empty() && out.back() != '\n') out += "\r\n";
        space = false;
      }
      i = end + 1;
      continue;
    }
    if (text[i] == '&') {
      static const std::pair<const char*, const char*> kEntities[] = {
          {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&#39;", "'"}};
      bool done = false;
      for (const auto& [name, value] : kEntities) {
        if (text.compare(i, std::strlen(name), name) == 0) {
          out += value;
          // Moving past the whole entity means its result is not decoded again: "&amp;lt;" comes
          // out as "&lt;".
          i += std::strlen(name);
          done = true;
          break;
        }
      }
      if (done) continue;
    }
    if (text[i] == '\r' || text[i] == '\n' || text[i] == '\t' || text[i] == ' ') {
      // A run of blanks is only remembered here. It becomes one space when a further ordinary
      // character arrives, and none at the start of a line.
      space = true;
      ++i;
      continue;
    }
    if (space && !out.empty() && out.back() != '\n') out += ' ';
    space = false;
    out += text[i++];
  next:;
  }
  return CString(out.c_str());
}

CString CSekkeiPointDlg::TopicCaption(int group, int topic) {
  if (group < 0 || group >= kGroups || topic < 0 || topic >= kTopics) return "";
  const char* c = kPointTopics[group][topic].caption;
  return c ? c : "";
}

CString CSekkeiPointDlg::TopicPage(int group, int topic) {
  // Topics 5 and 6 are only in group 3: they always lead to its last two pages.
  if (topic == 5 || topic == 6) group = 3;
  if (group < 0 || group >= kGroups || topic < 0 || topic >= kTopics || !kPointTopics[group][topic].page) return "";
  return CString("htmFiles/") + kPointTopics[group][topic].page;
}

CSekkeiPointDlg::CSekkeiPointDlg(CWnd* parent) : CDialog(IDD, parent) {
  OnRange(BN_CLICKED, IDC_TOPIC_FIRST, IDC_TOPIC_LAST, [this](UINT id) { OnTopic(id); });
}

BOOL CSekkeiPointDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Hiding and captions depend only on the group, so they run once; SelectTopic then marks button
  // 0 and loads its page.
  HideUnusedTopics();
  SetTopicCaptions();
  m_nCurTopic = 0;
  SelectTopic(0);
  GetDlgItem(IDC_VIEW)->SetFocus();
  // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the first
  // tab stop.
  return FALSE;
}

void CSekkeiPointDlg::HideUnusedTopics() {
  // Goes by the caption and not by the page, because TopicPage(0, 5) names a page of group 3
  // although group 0 has no topic 5.
  for (int i = 0; i < kTopics; ++i)
    if (TopicCaption(m_nGroup, i).IsEmpty()) GetDlgItem(IDC_TOPIC_FIRST + i)->ShowWindow(SW_HIDE);
}

void CSekkeiPointDlg::SetTopicCaptions() {
  for (int i = 0; i < kTopics; ++i)
    if (!TopicCaption(m_nGroup, i).IsEmpty()) SetDlgItemText(IDC_TOPIC_FIRST + i, TopicCaption(m_nGroup, i));
}

void CSekkeiPointDlg::SelectTopic(int n) {
  for (int i = 0; i < kTopics; ++i) {
    // Only buttons whose state changes are repainted: going from topic 0 to 2 touches two of them.
    // The flags end with just n set.
    if (m_bSelected[i] == (i == n)) continue;
    m_bSelected[i] = i == n;
    if (i == n) m_nCurTopic = n;
    GetDlgItem(IDC_TOPIC_FIRST + i)->Invalidate();
  }
  ShowTopicPage();
}

void CSekkeiPointDlg::ShowTopicPage() {
  // The path is recorded and the count raised before the page is read, so both also cover a page
  // that turns out unreadable.
  m_strShown = _GetAppPath() + TopicPage(m_nGroup, m_nCurTopic);
  ++m_nNavigations;
  SetDlgItemText(IDC_VIEW, LocalPageText(m_strShown));
}

CString LocalPageText(const CString& shown) {
  std::error_code ec;
  const std::filesystem::path path(shown.c_str());
  const auto size = std::filesystem::file_size(path, ec);
  // The size is checked before reading, so an oversized file is never loaded. With ec given, a
  // missing file reports an error here and does not throw; the catch below covers a read that
  // fails afterwards.
  if (ec || size > kMostPageBytes) return "ページを表示できません。\r\n" + shown;
  try {
    return HtmlPageText(plat::ReadFileBytes(shown));
  } catch (...) {
    return "ページを表示できません。\r\n" + shown;
  }
}

void CSekkeiPointDlg::OnTopic(UINT id) {
  const int i = static_cast<int>(id) - IDC_TOPIC_FIRST;
  // A click on the current topic does not reload its page, but the focus still returns to the
  // view.
  if (i != m_nCurTopic) SelectTopic(i);
  GetDlgItem(IDC_VIEW)->SetFocus();
}

void CSekkeiPointDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
  if (id < IDC_TOPIC_FIRST || id > IDC_TOPIC_LAST) {
    CDialog::OnDrawItem(id, dis);
    return;
  }
  const bool sel = m_bSelected[id - IDC_TOPIC_FIRST];
  CDC* dc = dis->pDC;
  CRect rc = dis->rcItem;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(sel ? RGB(0, 0, 255) : RGB(255, 255, 255));
  CBrush brush(sel ? RGB(210, 255, 255) : RGB(57, 128, 244));
  CBrush* old = dc->SelectObject(&brush);
  dc->Rectangle(&rc);
  // Centres a text line taken as 9 high: in a button 30 high the top moves down by (30 - 9) / 2 =
  // 10.
  rc.top += (rc.Height() - 9) / 2;
  const UINT align = dc->SetTextAlign(TA_CENTER | TA_TOP);
  dc->TextOut((rc.left + rc.right) / 2, rc.top, GetDlgItemText(id));
  dc->SetTextAlign(align);
  // The brush must be out of the context before its destructor runs at the end of this method.
  dc->SelectObject(old);
}

void ShowSekkeiPoint(int group) {
  CSekkeiPointDlg dlg;
  // An index outside 0-6 falls back to group 0. This has to come before DoModal, which runs
  // OnInitDialog and returns only when the dialog closes.
  dlg.SetPointGroup(group);
  dlg.DoModal();
}
