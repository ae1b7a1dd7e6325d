// Stage 3, the check of the safety factor after reinforcement: search range,
// repeated search with the decided arrangement, result list, adjustment
// table and check of the slope-face works.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "stage/controller/stage1.h"

class CHokyoPattern;
class CPartsPeculiar;
class CRepPoint;
class CRepPointHokyo;

class CStage3 : public CStage1 {
 public:
  int GetStageNum() const override { return 3; }
  CString GetStageName() const override { return "補強後の安全率照査"; }
  int DoCommand(int command) override;
  void Draw(ViewInf* view) override;
  // The stage-3 figure of the report for the slip surface of an index.
  void DrawForPrinting(ViewInf* view, int slip, bool mesh = true) override;

  void SetParts(CPartsPeculiar* parts) { m_pParts = parts; }
  CPartsPeculiar* GetParts() const { return m_pParts; }
  // The key of the case's stage-3 slip surface: 4 for the SERAC method, else 3.
  int SuberiKey() const;

  // The report (stage/report/stage3_report.cpp and its neighbours): which
  // items can print, and the whole report in its order.
  int CanPrint(int item) override;
  void SetInsatu() override;

  // The result point after reinforcement on the case's stage-3 slip surface
  // of a slip index (3, or 4 and 5 for the SERAC method, 6 the dialog's):
  // the one chosen in the result dialog when the report prints from it (null
  // without a choice), else one computed into own with the stage-3 pattern
  // (left uncomputed without an engine or slip surface; the case is left as
  // it was).
  static CRepPoint* ResultPointOn(CCase* c, int slip, std::unique_ptr<CRepPointHokyo>& own);

 protected:
  // One model pass of the chapters that print per model: the index of the
  // result arrays (0 or 1) and the model code (0 normal, 1 earthquake, 2
  // temporary).
  struct ModelPass {
    int index;
    int model;
  };
  std::vector<ModelPass> ModelPasses();
  // The slip surface the members and forces of a pass are evaluated on: 6
  // from the result dialog, 4 and 4 or 5 for the SERAC method, else 3.
  int PassSlip(int index);
  // The stage-3 pattern, with its intervals cut by the dialog's slip when
  // the report prints from the result dialog.
  CHokyoPattern* ReportPattern3();
  // The result point after reinforcement of a pass: the one chosen in the
  // result dialog, else one computed into own on the pass's slip surface
  // (the case is left as it was); null from a dialog without a choice.
  CRepPoint* ResultPoint3(int index, std::unique_ptr<CRepPointHokyo>& own);
  // Where a result point lies: a circle's centre and radius in xSlot..+2; a
  // line's lower end and first inclination there, its head point, middle
  // point and second inclination in lineSlot..+4 (each when set).
  void PrintResultPlace3(CRepPoint* point, int xSlot, int lineSlot);
  // The member chapters' sections, one per model pass, on the pass's slip
  // surface (the stage-3 pattern cut by the dialog's slip from a dialog).
  std::vector<MemberSection> MemberSections3(const char* const heads[2]);

  void SetInsatu3_1();
  void SetInsatu3_2();
  void SetInsatu3_3();
  void SetInsatu3_4();
  void SetInsatu3_5();
  void SetInsatu3_6();
  void SetInsatu3_7();
  void SetInsatu3_8();
  void SetInsatu3_9();
  void SetInsatu3_10();
  void SetInsatu3_11();
  void SetInsatu3_15();
  void SetInsatu3_16();
  // The facing report of chapter 16: its kind, variant and model.
  int HanReportKind3(int* variant, int* model);
  void SetInsatu3_17();
  void SetInsatu3_18();

 private:
  // The slip numbers of the slice chapters and whether two passes print.
  struct SliceSlips {
    int n[2];
    bool two;
  };
  SliceSlips SliceSlipsOf();
  // Runs print once per pass of the slice chapters (its index given), with
  // the model label and the pass's slip lent as the representative one.
  void EachSlicePass(const std::function<void(int)>& print);

  int Command3_EnkoJouken();
  int Command3_EnkoKeisan();
  int Command3_EnkoKekka();
  int Command3_Syousai();
  int Command3_NoriSyousai();
  // The refusals of commands 4 and 5; true when one was shown.
  bool RefuseWithoutArrangement() const;

  CPartsPeculiar* m_pParts = nullptr;
  bool m_bKekkaOpen = false;
  bool m_bNoriCheck = false;
};
