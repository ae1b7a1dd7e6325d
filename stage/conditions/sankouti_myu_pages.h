// The pages of guide values of the facing reduction coefficient μ, one per
// family of construction methods: the general guide (page 11151) with the
// tables of three manuals, the GTF pressure plate (11452) and the ES net
// (11462). The containers of the μ reference show one of them.
#pragma once

#include "platform/core/dialog.h"
#include "platform/core/grid.h"

class CSankoutiMyuPageDlg : public CDialog {
 public:
  enum { IDC_SOURCE = 11766, IDC_CITATION = 11304 };
  static constexpr int kListSize = 6;

  // The method, the case's current μ source and the selectable ones (-1 ends
  // the list); the combo opens on the current one, on the first when it is
  // not listed.
  void SetData(int kohoType, int current, const int sources[kListSize]);
  int GetSyutten() const { return m_nSyutten; }
  virtual double GetMyu() = 0;
  BOOL OnInitDialog() override;
  // The combo text of a source ("" for one this page does not know).
  virtual CString SourceName(int source) const;
  virtual CString Citation(int source) const = 0;
  const CString& GetCitation() const { return m_strCitation; }

 protected:
  CSankoutiMyuPageDlg(UINT templateId, CWnd* parent);
  // Reads the combo and shows the source.
  void OnSourceChange();
  virtual void ApplySource();

  int m_nKohoType = 0;
  int m_nCurrent = 0;
  int m_sources[kListSize] = {-1, -1, -1, -1, -1, -1};
  int m_nComboIndex = 0;
  int m_nSyutten = -1;
  CString m_strCitation;
};

class CSankoutiMyuMeyasuDlg : public CSankoutiMyuPageDlg {
 public:
  enum { IDD = 11151 };
  enum {
    IDC_GRID_NEXCO = 11462, IDC_GRID_LL = 11467, IDC_GRID_UNIT = 11468, IDC_NOTE_NEXCO = 11464, IDC_NOTE_LL = 11465,
    IDC_PICTURE_NET = 11778, IDC_TEXT_NET = 11763, IDC_NOTE_NET = 11764, IDC_PICTURE_UNIT = 11799,
    IDC_NOTE_UNIT = 11765, IDC_CAPTION_UNIT = 11767, IDC_FORMULA_UNIT = 11768, IDC_NOTE_METHOD = 11795,
  };
  explicit CSankoutiMyuMeyasuDlg(CWnd* parent = nullptr);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  double GetMyu() override;
  CString Citation(int source) const override;
  // Where a move of grid 11462's active cell ends (false: refused).
  static bool NexcoTarget(long& col, long& row);

 private:
  void ApplySource() override;
  CSpreadSheet60 m_gridNexco, m_gridLL, m_gridUnit;
};

// The GTF pressure plate and the ES net: fixed texts and a picture; μ 0.7.
class CSankoutiMyuGtfDlg : public CSankoutiMyuPageDlg {
 public:
  enum { IDD = 11452, IDC_PICTURE = 11456 };
  explicit CSankoutiMyuGtfDlg(CWnd* parent = nullptr) : CSankoutiMyuPageDlg(IDD, parent) {}
  BOOL OnInitDialog() override;
  double GetMyu() override { return 0.7; }
  CString Citation(int source) const override;
};

class CSankoutiMyuEsnDlg : public CSankoutiMyuPageDlg {
 public:
  enum { IDD = 11462, IDC_PICTURE = 11471 };
  explicit CSankoutiMyuEsnDlg(CWnd* parent = nullptr) : CSankoutiMyuPageDlg(IDD, parent) {}
  BOOL OnInitDialog() override;
  double GetMyu() override { return 0.7; }
  CString SourceName(int source) const override;
  CString Citation(int source) const override;
};
