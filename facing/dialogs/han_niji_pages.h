// The product pages of the secondary-product editor: the product's pictures,
// notes on its cost entries and its explanation buttons; the LL and
// prestressed-net pages also choose which type of rows the table shows.
#pragma once

#include <functional>

#include "facing/dialogs/han_explain_base.h"

class CHanNijiPage : public CHanExplainDlg {
 public:
  enum { IDC_EXPLAIN1 = 5313, IDC_EXPLAIN2 = 5314 };
  // The page of a combo position 0-25.
  static CHanNijiPage* Make(int position);
  static UINT TemplateOf(int position);
  explicit CHanNijiPage(UINT templateId) : CHanExplainDlg(templateId, nullptr) {}

 protected:
  void OnExplain(int button);
};

// The type pages: a radio pair whose change the editor hears.
class CHanNijiTypePage : public CHanNijiPage {
 public:
  CHanNijiTypePage(UINT templateId, int radio0, int frame, int bitmap0, int bitmap1);
  void SetOnType(std::function<void(int)> onType) { onType_ = std::move(onType); }
  int GetType() const { return m_nType; }
  int TypeBitmap() const { return m_nType == 0 ? bitmap0_ : bitmap1_; }
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT dis) override;

 private:
  void OnRadio();
  std::function<void(int)> onType_;
  int radio0_, frame_, bitmap0_, bitmap1_;
  int m_nType = 0;
};

// "LL補強土工法": "PN型(PNタイプ)" 0, "基本型(標準タイプ)" 1.
class CHanNijiLlhDlg : public CHanNijiTypePage {
 public:
  enum { IDD = 1102, IDC_PN = 5505, IDC_STANDARD = 5506, IDC_FRAME = 5510, IDC_EXPLAIN = 5511 };
  CHanNijiLlhDlg() : CHanNijiTypePage(IDD, IDC_PN, IDC_FRAME, 1339, 1099) {}
};

// "プレストネット工法": "鋼棒型" 0, "ワイヤー型" 1.
class CHanNijiPsnDlg : public CHanNijiTypePage {
 public:
  enum { IDD = 1235, IDC_BAR = 5620, IDC_WIRE = 5621, IDC_FRAME = 5623 };
  CHanNijiPsnDlg() : CHanNijiTypePage(IDD, IDC_BAR, IDC_FRAME, 1239, 1469) {}
};
