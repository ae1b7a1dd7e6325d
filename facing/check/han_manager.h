// The facing check of one design case as the case sees it: the input
// conditions the user edits, the calculation copy the results point to, the
// terrain shown by the facing dialogs and the borrowed product databases; it
// maps the construction method onto the facing kind, checks the conditions
// and opens the facing dialogs and reports.
#pragma once

#include "facing/check/han_jouken.h"
#include "facing/check/han_tikei.h"
#include "facing/dialogs/han_confirm.h"
#include "facing/products/han_databases_fwd.h"
#include "platform/core/no_value.h"

class CArchive;
class CDataWaku;
class CHanResultArray;
class CInsAll3;
class CStringArray;

// The value list of the trapezoid-frame report (the others keep the 550 of
// the case's print).
inline constexpr int kDaikeiListSize = 700;

class CHanManager {
 public:
  CHanManager();
  virtual ~CHanManager() = default;
  CHanManager(const CHanManager&) = delete;
  CHanManager& operator=(const CHanManager&) = delete;

  // Both condition sets to their factory values and the terrain emptied; the
  // database pointers stay.
  void Clear();
  // The input set, then the calculation set; the terrain and pointers are not
  // stored. A failed read changes neither set.
  int Serialize(CArchive& ar, int version);
  // Both condition sets from the other manager; terrain and pointers stay.
  void Copy(const CHanManager* other);

  void SetKohoType(int kohoType);
  bool CheckKoho(int kohoType) const;
  int IsCalc(int input) const;

  // Of the calculation set.
  int GetKindHan() const;
  int GetYokoSpan() const;
  double GetHariU(double span, double limit) const;
  double GetHariD(double span, double limit) const;
  double GetHariL(double span) const;
  double GetHariR(double span) const;
  int GetGaisanKasanOption() const;
  int GetGaisanKasanJumoku() const;
  int GetGaisanType() const;
  int GetGaisanPsnType() const;

  // 1 when the input set may be used; otherwise its message is shown and 0 returned.
  int CheckHanJouken();

  // Dialogs.
  // The conditions dialog; confirm, when given, decides on OK whether the
  // typed conditions may replace those in force (see CHanJoukenDlg).
  void HanJoukenDlgShow(const CHanConfirm& confirm = {});
  // The SERAC panel; confirm as for the conditions dialog.
  void HanJoukenSvlDlgShow(const CHanConfirm& confirm = {});
  CDataWaku* HanReferenceSunpouDlgShow();
  double HanReferenceGammaDlgShow(int kind);
  // The bearing area per member picked from the secondary-product database
  // for a construction method; NO_VALUE when none was taken.
  double NijiRefZyuatuDlgShow(int kohoType);
  void HanResultDlgShow(int caller, int flag, int repeat, int repeatStyle, int slipMaxTd, CHanResultArray* a,
                        CHanResultArray* b, CHanResultArray* c, int kohoType);
  int HanResultPrintDlgShow(CHanResultArray* array);
  int HanResultPwnSelectDlgShow(int repeatStyle, CHanResultArray* a, CHanResultArray* b, CHanResultArray* c,
                                int* select);

  // Whether the facing kind of the last check has the report section a
  // detailed design asks for, the main-bar list (3) of the three frames or
  // the main-bar calculation (4) of the cast frame; a sprayed facing has
  // neither. When it has not, the person is told that there is nothing to
  // print and false comes back: no print job is started, no document asked
  // for. Every other section is asked for by the dialogs of its own kinds.
  bool CheckReportSection(int section) const;
  // The facing report: each fills the form's list and pages from the result sets.
  int PrintHani(CInsAll3* print, CStringArray* list, int repeat, int repeatStyle, CHanResultArray* a,
                CHanResultArray* b, CHanResultArray* c, int option);
  int PrintTekkinItiran(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintTekkin(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintNiji(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintDaikei(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintRtf(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintTekkinKani(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintNijiKani(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintDaikeiKani(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintRtfKani(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintNijiKaniPwn(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintNijiPwnNakanuke(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  int PrintNijiHal(CInsAll3* print, CStringArray* list, CHanResultArray* a, int option);
  int PrintNijiKaniHal(CInsAll3* print, CStringArray* list, CHanResultArray* a, int option);
  int PrintNijiSvl(CInsAll3* print, CStringArray* list, CHanResultArray* a, CHanResultArray* b, CHanResultArray* c,
                   int repeat, int stageMode, int option);
  int PrintNijiSvlQuakeAB(CInsAll3* print, CStringArray* list, CHanResultArray* a, CHanResultArray* b, int option);
  int PrintNijiKaniSvl(CInsAll3* print, CStringArray* list, CHanResultArray* a, CHanResultArray* b,
                       CHanResultArray* c, int repeat, int stageMode);
  int PrintNijiKaniSvlQuakeAB(CInsAll3* print, CStringArray* list, CHanResultArray* a, CHanResultArray* b);
  int PrintNijiPwn(CInsAll3* print, CStringArray* list, CHanResultArray* a, int teikoType, int hikitomeType,
                   double horizontalSpacing);

  // What every report section shares: a number as its report text in slot
  // index of list (the slot grown when the list is shorter; a value equal to
  // blank is empty; digits > 0 keep the point and that many decimals, cut,
  // never rounded; 0 or less the integer part), and whether less than height
  // twips remain on the current page.
  static void PrintStr(CStringArray* list, int index, double value, int digits, double blank);
  static int CheckPrintBottomOver(const CInsAll3* print, int height);

  // The range summary, one table writer per facing family.
  void PrintHaniWaku(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintHaniDaik(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintHaniRtf(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintHaniNiji(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintHaniFuki(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintHaniCjm(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintHaniBask(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintHaniHal(CInsAll3* print, CStringArray* list, CHanResultArray* a, int option);

  // The bar-check lists of the frames and the cast frame's design summary.
  void PrintTekkinItiranWaku(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinItiranDaik(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinItiranRtf(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinHyoudai(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinItiranSeinou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinItiranKyoyou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinSeinouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinKyoyouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  // The trapezoid frame's bar tables over every arrangement tried.
  void PrintTekkinItiranDaikSeinou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinItiranDaikKyoyou(CInsAll3* print, CStringArray* list, CHanResultArray* a);

  // The sections of the cast-frame report (the policy page serves every frame).
  void PrintHousin(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintJouken(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintJiban(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintSayou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintMomentSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinSeinouSyogen(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinSeinouMoment(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinSeinouSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinSeinouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinSeinouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinKyoyouOuryoku(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinKyoyouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintTekkinKyoyouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a);

  // The trapezoid-frame report: heading and summary tables, conditions,
  // ground, loads, member forces, then the checks of the design method.
  void PrintDaikeiHyoudai(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiSeinouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiKyoyouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiJouken(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiJiban(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiSayou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiMomentSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiKyoyouOuryoku(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiKyoyouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiKyoyouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiSeinouSyogen(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiSeinouMomentTate(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiSeinouSendanTate(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiSeinouMomentYoko(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiSeinouSendanYoko(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiSeinouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintDaikeiSeinouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a);

  // The RT-frame report (limit states only).
  void PrintRtfHyoudai(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfSeinouHyou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfJouken(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfJiban(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfSayou(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfMomentSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfSeinouSyogen(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfSeinouMoment(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfSeinouSendan(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfSeinouSiatu(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintRtfSeinouTugite(CInsAll3* print, CStringArray* list, CHanResultArray* a);

  // The simplified sections of the design report's facing chapter, per
  // secondary-product family on one facing range.
  void PrintNijiKaniKmn(CInsAll3* print, CStringArray* list, CHanResultArray* a, int range);
  void PrintNijiKaniHdn(CInsAll3* print, CStringArray* list, CHanResultArray* a, int range);
  void PrintNijiKaniPsn(CInsAll3* print, CStringArray* list, CHanResultArray* a, int range);
  void PrintNijiKaniGtf(CInsAll3* print, CStringArray* list, CHanResultArray* a, int range);

  // The sections of the secondary products and nets.
  void PrintNijiKmn(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintNijiHdn(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintNijiKmnList(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintNijiHdnList(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintNijiPsn(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintNijiGtf(CInsAll3* print, CStringArray* list, CHanResultArray* a);
  void PrintNijiPwnList(CInsAll3* print, CStringArray* list, CHanResultArray* a);

  CHanJouken m_Jouken;
  CHanJouken m_JoukenCalc;
  CHanDBWaku* m_pDBWaku = nullptr;
  CHanDBNiji* m_pDBNiji = nullptr;
  CHanDBFuki* m_pDBFuki = nullptr;
  CHanDBCjm* m_pDBCjm = nullptr;
  CHanDBBask* m_pDBBask = nullptr;
  CHanTikei m_Tikei;
};
