// The design-point reader: a column of topic buttons and a view of the local
// guidance page of the chosen topic (the "htmFiles" folder beside the
// program). The opener gives the topic group of its dialog.
#pragma once

#include "platform/core/dialog.h"

class CSekkeiPointDlg : public CDialog {
 public:
  enum { IDD = 11398, IDC_VIEW = 11809, IDC_TOPIC_FIRST = 11402, IDC_TOPIC_LAST = 11408 };
  static constexpr int kGroups = 7, kTopics = 7;

  explicit CSekkeiPointDlg(CWnd* parent = nullptr);
  void SetPointGroup(int group) { m_nGroup = (group >= 0 && group < kGroups) ? group : 0; }
  int GetCurTopic() const { return m_nCurTopic; }
  bool IsTopicSelected(int i) const { return m_bSelected[i]; }
  // The page shown now (full path); empty before the first.
  const CString& GetShownPage() const { return m_strShown; }
  int GetNavigations() const { return m_nNavigations; }

  // The caption and page (relative to the program folder) of a topic; empty when the group has none.
  static CString TopicCaption(int group, int topic);
  static CString TopicPage(int group, int topic);

  BOOL OnInitDialog() override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void HideUnusedTopics();
  void SetTopicCaptions();
  void SelectTopic(int n);
  void ShowTopicPage();
  void OnTopic(UINT id);

  int m_nCurTopic = 0;
  int m_nGroup = 0;
  bool m_bSelected[kTopics] = {};
  CString m_strShown;
  int m_nNavigations = 0;
};

// Opens the reader on a topic group (0-6).
void ShowSekkeiPoint(int group);

// The text of a local HTML page for a plain view: tags dropped, line breaks
// kept, the common entities decoded; UTF-8 or CP932 bytes.
CString HtmlPageText(const std::string& bytes);
// The text of the local page at path as a plain view shows it; a missing,
// unreadable or oversized page gives "ページを表示できません。" and the path.
CString LocalPageText(const CString& path);
