// The rock-bolt estimate (estimate standard 2, "ロックボルト工積算資料"): the
// drilling of the chosen machine, steel insertion and materials, grouting,
// head tightening and treatment, confirmation tests, machine assembly,
// relocation of a boring machine and scaffolding, each priced per 10 m of
// construction into a row of the summary table, then the whole-estimate
// miscellaneous cost and the total.
#pragma once

#include <vector>

#include "estimate/model/gaisan_base.h"

class CBugaRockBolt;
class CTanka;

class CGaisanRockBolt : public CGaisanBase {
 public:
  CGaisanRockBolt() = default;
  ~CGaisanRockBolt() override = default;

  // The run. makeRows non-zero builds every row and breakdown table; the
  // second argument (construction-day mode) is not used by this standard.
  // A tier whose steel type does not suit the machine and hole wall stops the
  // run with an empty summary, clear flags and the total -1 (not computed).
  void Keisan(int makeRows, int withDays) override;

  // Drilling, by the machine type of the conditions (0-1, 2, ..., 6).
  int KeisanSakkouSakugan(int makeRows);
  int KeisanSakkouCrawler(int makeRows);
  int KeisanSakkouBackhow(int makeRows);
  int KeisanSakkouCrane(int makeRows);
  int KeisanSakkouBoringLight(int makeRows);
  int KeisanSakkouBoringSkid(int makeRows);
  // Steel insertion and steel materials.
  int KeisanSounyuu(int makeRows);
  int KeisanZairyou(int makeRows);
  // Grouting, one summary row per soil class drilled.
  int KeisanTyuunyuu(int makeRows);
  // Head tightening, head treatment and confirmation tests.
  int KeisanSimetuke(int makeRows);
  int KeisanSyori(int makeRows);
  int KeisanSiken(int makeRows);
  // Machine assembly, boring-machine relocation and scaffolding.
  int KeisanKikai(int makeRows);
  int KeisanIsetu(int makeRows);
  int KeisanAsiba(int makeRows);

  // One line of a unit-price table: a labour kind, a machine, a tool or a
  // running cost, with the figures the table shows.
  struct Line {
    CString name, spec1, spec2, unit, remarks;
    double quantity = 0.0;
    int price = 0;   // the price shown
    int amount = 0;
    int kind = -1;   // cost kind of the row
    bool show = true;
    // A running cost priced per day carries its own table.
    bool hasDayTable = false;
    CUtiwake dayTable;
  };

  // What one drilling machine contributes to the price of 100 holes of a
  // tier: its time, machines, tools and rates, filled per tier.
  struct DrillTier {
    double minutes = 0.0;  // drilling time of one hole
    int machines = 1;      // machines working together
    double hours = 0.0;    // daily working time
    const int* crew = nullptr;  // crew row, 5 grades
    int miscRate = 0;
    std::vector<Line> machineLines;  // priced from the days per 100 holes
    std::vector<Line> toolLines;
  };

 private:
  const CBugaRockBolt& Buga() const;
  const CTanka& Tanka() const;
  int Wall() const;      // hole-wall state 0-1
  int Scaffold() const;  // work scaffold 0-1
  void Flag(int n) { if (n > 0 && n < kErrCount) m_Err[n] = 1; }

  // The day wage of a labour grade (0 世話役, 2 法面工, 3 特殊作業員,
  // 4 普通作業員); -1 raises its flag and prices as 0.
  int Wage(int grade);
  // The four labour lines of a crew for days d; a crew entry of -1 gives
  // quantity 0. Without the face worker its line and wage are left out.
  // Returns the labour sum.
  int LabourLines(const int* crew, double days, std::vector<Line>& out, bool withFaceWorker = true);
  // A running machine's day cost and its table.
  Line RunningCost(const char* title, const CString& spec1, const CString& spec2, const char* rentUnit,
                   double kW, double hours, double fuelRate, double rentQty, int rentPrice, int miscRate,
                   int fuelFlag, int rentFlag, int priceFlag);
  // A tool priced from a record of the unit-price file: rates by soil class,
  // factor on each term; a null record is a missing tool (price flag), an
  // empty name no price and no row.
  Line ToolLine(const CSakkoutyou& tier, const double* rates, double factor, const CDataZairyou* record,
                int rateFlag, int priceFlag, bool priced = true);
  // The common drilling layout over the tiers for one machine type.
  int Drill(int makeRows, int machineType);
  void DescribeTier(int machineType, const CSakkoutyou& tier, DrillTier& out);
  // Shared by the head tightening, treatment and tests.
  int HeadWork(int makeRows, int work);
  // Appends the lines as rows of a table (only those shown).
  static void AddLines(CUtiwake& table, std::vector<Line>& lines);
  // Closes a table: the row "諸雑費" (total less sum, with its remark), then
  // the total row under its name; the table's total. CloseTotal writes the
  // total row alone.
  void CloseTable(CUtiwake& table, int sum, int total, const CString& remark,
                  const char* totalName = "　　　　計") const;
  void CloseTotal(CUtiwake& table, int total, const char* totalName = "　　　　計") const;
  // Closes a step's summary row: its table's total row, then the row itself
  // as a lump sum ("式") of the item, appended to the summary table.
  void CloseSummary(CKoujihiData* summary, const CString& name, const CString& spec1, const CString& spec2, int item,
                    int amount);
  // The tier row of the insertion and materials tables with its table header.
  CUtiwake& AddSteelTier(CKoujihiData* summary, int i, const CSakkoutyou& tier, double n, int u, int amount);
};
