// The four editors of the rock-bolt table, each showing one part of the one
// application-wide table: crews and machine running (4079), drilling per
// machine (4080), drilling-tool wear per machine (4081) and the other work
// types (4082). A read in any of them replaces the whole table, a save from
// any writes all of it.
#pragma once

#include <vector>

#include "estimate/dialogs/buga_editor.h"

class CBugaRockBolt;

namespace rbed {
// The page rectangle every rock-bolt host gives its pages.
constexpr int kPageCx = 480, kPageCy = 400, kPageTop = 52;
// The drilling machines in the order of the table's per-machine entries.
extern const char* const kMachines[7];
}  // namespace rbed

// ---- crew editor pages ----
class CBugaRockBoltSakkouHenseiPage : public CBugaPageDlg {
 public:
  enum { IDD = 4031, IDC_HENSEI = 2062, IDC_BUNKAI_BACKHOW = 2063, IDC_BUNKAI_CRANE = 2064 };
  explicit CBugaRockBoltSakkouHenseiPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaRockBoltKousyuHenseiPage : public CBugaPageDlg {
 public:
  enum { IDD = 4033, IDC_GROUP_A = 2065, IDC_GROUP_B = 2039, IDC_ISETU = 2040 };
  explicit CBugaRockBoltKousyuHenseiPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaRockBoltKikaiUntenPage : public CBugaPageDlg {
 public:
  enum { IDD = 4137 };
  enum {
    IDC_BH_UNTENSYU = 2032, IDC_BH_NENRYOU = 2177, IDC_BH_SONRYOU = 2178, IDC_BH_ZATUHI = 2179,
    IDC_COMP_NENRYOU = 2182, IDC_COMP_CHINRYOU = 2183, IDC_COMP_SONRYOU = 2186, IDC_COMP_ZATUHI = 2180,
    IDC_GENE_NENRYOU = 2034, IDC_GENE_CHINRYOU = 2389, IDC_GENE_ZATUHI = 2181, IDC_SUISOU_TYUUNYUU = 2184,
    IDC_SUISOU_BORING = 2185,
  };
  explicit CBugaRockBoltKikaiUntenPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;
};

// ---- drilling editor pages ----
class CBugaRockBoltSakkouSakuganPage : public CBugaPageDlg {
 public:
  enum { IDD = 4035, IDC_JIKAN = 2044, IDC_ROD = 2045, IDC_IDOU = 2066, IDC_KOUBAI = 2047, IDC_ZATUHI = 2031 };
  explicit CBugaRockBoltSakkouSakuganPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

// The pages of the machines 2 to 6 share one layout: the drilling times, the
// times and coefficients of the machine, and its miscellaneous-cost rate.
class CBugaRockBoltSakkouMachinePage : public CBugaPageDlg {
 public:
  enum {
    IDC_JIKAN = 2044, IDC_HIKINUKI = 2069, IDC_SENJOU = 2070, IDC_IDOU = 2068, IDC_IDOU_GRID = 2066,
    IDC_ROD_TUGI = 2071, IDC_NAGASA = 2047, IDC_NORITOU = 2048, IDC_ZATUHI = 2034,
  };
  CBugaRockBoltSakkouMachinePage(UINT idd, int machine, CWnd* parent);
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;

 private:
  int m_machine;  // 2 crawler, 3 backhoe, 4 crane, 5 light boring, 6 skid boring
};
class CBugaRockBoltSakkouCrawlerPage : public CBugaRockBoltSakkouMachinePage {
 public:
  enum { IDD = 4037 };
  explicit CBugaRockBoltSakkouCrawlerPage(CWnd* parent) : CBugaRockBoltSakkouMachinePage(IDD, 2, parent) {}
};
class CBugaRockBoltSakkouBackhowPage : public CBugaRockBoltSakkouMachinePage {
 public:
  enum { IDD = 4039 };
  explicit CBugaRockBoltSakkouBackhowPage(CWnd* parent) : CBugaRockBoltSakkouMachinePage(IDD, 3, parent) {}
};
class CBugaRockBoltSakkouCranePage : public CBugaRockBoltSakkouMachinePage {
 public:
  enum { IDD = 4041 };
  explicit CBugaRockBoltSakkouCranePage(CWnd* parent) : CBugaRockBoltSakkouMachinePage(IDD, 4, parent) {}
};
class CBugaRockBoltSakkouBoringLightPage : public CBugaRockBoltSakkouMachinePage {
 public:
  enum { IDD = 4043 };
  explicit CBugaRockBoltSakkouBoringLightPage(CWnd* parent) : CBugaRockBoltSakkouMachinePage(IDD, 5, parent) {}
};
class CBugaRockBoltSakkouBoringSkidPage : public CBugaRockBoltSakkouMachinePage {
 public:
  enum { IDD = 4045 };
  explicit CBugaRockBoltSakkouBoringSkidPage(CWnd* parent) : CBugaRockBoltSakkouMachinePage(IDD, 6, parent) {}
};

// ---- tool-wear editor pages: two wear grids of one machine ----
class CBugaRockBoltSonmouMachinePage : public CBugaPageDlg {
 public:
  CBugaRockBoltSonmouMachinePage(UINT idd, int machine, CWnd* parent);
  void TransferData(bool toTable) override;
  // The ids of the page's two grids.
  int FirstGrid() const;
  int SecondGrid() const;

 protected:
  void InitPage() override;

 private:
  int m_machine;  // 0 rock drill, 2 crawler, 3 backhoe, 4 crane, 5 light boring, 6 skid boring
};
class CBugaRockBoltSonmouSakuganPage : public CBugaRockBoltSonmouMachinePage {
 public:
  enum { IDD = 4049 };
  explicit CBugaRockBoltSonmouSakuganPage(CWnd* parent) : CBugaRockBoltSonmouMachinePage(IDD, 0, parent) {}
};
class CBugaRockBoltSonmouCrawlerPage : public CBugaRockBoltSonmouMachinePage {
 public:
  enum { IDD = 4051 };
  explicit CBugaRockBoltSonmouCrawlerPage(CWnd* parent) : CBugaRockBoltSonmouMachinePage(IDD, 2, parent) {}
};
class CBugaRockBoltSonmouBackhowPage : public CBugaRockBoltSonmouMachinePage {
 public:
  enum { IDD = 4053 };
  explicit CBugaRockBoltSonmouBackhowPage(CWnd* parent) : CBugaRockBoltSonmouMachinePage(IDD, 3, parent) {}
};
class CBugaRockBoltSonmouCranePage : public CBugaRockBoltSonmouMachinePage {
 public:
  enum { IDD = 4055 };
  explicit CBugaRockBoltSonmouCranePage(CWnd* parent) : CBugaRockBoltSonmouMachinePage(IDD, 4, parent) {}
};
class CBugaRockBoltSonmouBoringLightPage : public CBugaRockBoltSonmouMachinePage {
 public:
  enum { IDD = 4057 };
  explicit CBugaRockBoltSonmouBoringLightPage(CWnd* parent) : CBugaRockBoltSonmouMachinePage(IDD, 5, parent) {}
};
class CBugaRockBoltSonmouBoringSkidPage : public CBugaRockBoltSonmouMachinePage {
 public:
  enum { IDD = 4059 };
  explicit CBugaRockBoltSonmouBoringSkidPage(CWnd* parent) : CBugaRockBoltSonmouMachinePage(IDD, 6, parent) {}
};

// ---- work-types editor pages ----
class CBugaRockBoltSounyuuPage : public CBugaPageDlg {
 public:
  enum { IDD = 4061, IDC_NOURITU = 2026, IDC_ZATUHI = 2031 };
  explicit CBugaRockBoltSounyuuPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaRockBoltTyuunyuuPage : public CBugaPageDlg {
 public:
  enum { IDD = 4063, IDC_NOURITU = 2381, IDC_WARIMASI = 2074, IDC_ZATUHI = 2031 };
  explicit CBugaRockBoltTyuunyuuPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaRockBoltSimetukePage : public CBugaPageDlg {
 public:
  enum { IDD = 4065 };
  enum {
    IDC_SIMETUKE = 2032, IDC_SIMETUKE_ZATUHI = 2075, IDC_SYORI = 2385, IDC_SYORI_ZATUHI = 2033, IDC_SIKEN = 2382,
    IDC_SIKEN_ZATUHI = 2076, IDC_MAX_RITU = 2206, IDC_MIN_HONSUU = 2071,
  };
  explicit CBugaRockBoltSimetukePage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;

 protected:
  void InitPage() override;
};

class CBugaRockBoltIsetuPage : public CBugaPageDlg {
 public:
  enum { IDD = 4069 };
  enum {
    IDC_BUNKAI_BACKHOW = 2043, IDC_BUNKAI_CRANE = 2044, IDC_BUNKAI_ZATUHI = 2079, IDC_ISETU_BUGA = 2041,
    IDC_ISETU_CRANE = 2078, IDC_ISETU_ZATUHI = 2035, IDC_ASIBA = 2134, IDC_ASIBA_UNIT = 2032, IDC_ZENTAI_ZATUHI = 2034,
  };
  explicit CBugaRockBoltIsetuPage(CWnd* parent) : CBugaPageDlg(IDD, parent) {}
  void TransferData(bool toTable) override;
};

// ---- the hosts ----
class CBugaRockBoltHostDlg : public CBugaEditorDlg {
 public:
  enum { IDC_FRAME = 2061 };
  CBugaRockBoltHostDlg(UINT idd, CWnd* parent);
};

class CBugaRockBoltHenseiDlg : public CBugaRockBoltHostDlg {
 public:
  enum { IDD = 4079 };
  explicit CBugaRockBoltHenseiDlg(CWnd* parent = nullptr);

 protected:
  // The crew editor puts the table back on its pages even after a refused file.
  void AfterRead(bool) override { TransferData(false); }
};

class CBugaRockBoltSakkouDlg : public CBugaRockBoltHostDlg {
 public:
  enum { IDD = 4080 };
  explicit CBugaRockBoltSakkouDlg(CWnd* parent = nullptr);
};

class CBugaRockBoltSonmouDlg : public CBugaRockBoltHostDlg {
 public:
  enum { IDD = 4081 };
  explicit CBugaRockBoltSonmouDlg(CWnd* parent = nullptr);
};

class CBugaRockBoltKousyuDlg : public CBugaRockBoltHostDlg {
 public:
  enum { IDD = 4082 };
  explicit CBugaRockBoltKousyuDlg(CWnd* parent = nullptr);
};
