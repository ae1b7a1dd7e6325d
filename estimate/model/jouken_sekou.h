// The construction quantities an estimate prices, measured on the designed
// reinforcement pattern: one drilling-length row and one steel entry per used
// member, the slope-face rows, the scaffold rows, the shared injection-pipe
// record and the pattern-wide values. Lengths are metres, diameters
// millimetres, areas square metres, angles radians.
#pragma once

#include "estimate/model/asiba_data.h"
#include "estimate/model/data_kouzai.h"
#include "estimate/model/data_zairyou.h"
#include "estimate/model/kouzai.h"
#include "estimate/model/no_value.h"
#include "estimate/model/norimen.h"
#include "estimate/model/sakkoutyou.h"
#include "platform/core/arrays.h"
#include "platform/core/object.h"

class CArchive;

class CJoukenSekou : public CObject {
 public:
  static constexpr int kSoilClasses = CSakkoutyou::kSoilClasses;
  // A legacy file repeats its one steel entry once per tier; more tiers than
  // this is not a pattern but a damaged file.
  static constexpr int kMaxLegacyTiers = 1000;

  CTypedPtrArray<CPtrArray, CSakkoutyou*> ArySakkoutyou;  // drilling-length rows, owned
  // Total drilling length by soil class, and per 10 m by soil class.
  double TotalLB[kSoilClasses];
  double TotalLB10[kSoilClasses];
  double Sakkoukei = talcost::NO_VALUE;  // drilling diameter of the pattern's specification, mm
  int Dansuu = -1;                       // tiers (used members)
  double Kei = talcost::NO_VALUE;        // nominal diameter of the steel bar, mm
  double SigmaLB10 = talcost::NO_VALUE;  // ΣLB per 10 m
  CTypedPtrArray<CPtrArray, CKouzai*> AryKouzai;  // steel entries, owned
  // Coupler pitch, m; set from the calculation conditions when the steel list
  // is built, NO_VALUE before.
  double KapplerPitch = talcost::NO_VALUE;
  CDataZairyou TyuunyuuPipe;  // injection-pipe record (material slot 5), shared by all members
  int KindHan = -1;           // facing kind of the case when the pattern has a facing, else -1
  int KasanOption = 0;        // facing option 1
  int KasanJumoku = 0;        // facing option 2
  CTypedPtrArray<CPtrArray, CNorimen*> AryNorimen;  // slope-face rows, owned
  CTypedPtrArray<CPtrArray, CAsibaData*> AryAsiba;  // scaffold rows, owned

  CJoukenSekou();
  CJoukenSekou(const CJoukenSekou& other);
  // Deletes the four lists and deep-copies every field and row of the other.
  CJoukenSekou& operator=(const CJoukenSekou& other);
  ~CJoukenSekou() override;

  // Deletes the drilling rows and sets the per-class totals to 0.
  void DeleteSakkoutyou();
  // Appends a drilling row: the soil lengths are adjusted so that they add up
  // to the drilling length (the difference goes to the longest class) and
  // rounded to 0.001; the per-class totals grow by them.
  void AddSakkoutyou(double sakkouL, const double dosituL[kSoilClasses], double yoL, double hanAtusa, double pitch,
                     double sakkoukei);
  void DeleteNorimen();
  void AddNorimen(const CString& text1, const CString& text2, const CString& text3, double d1, double d2, double d3,
                  double d4, int i1, int i2, int i3, int i4, int i5, double d5, double d6, double d7);
  void DeleteAsiba();
  void AddAsiba(double width, double height, double area);
  void DeleteKouzai();
  // Appends a steel entry; the list takes ownership (null is ignored).
  void AddKouzai(CKouzai* entry);

  CSakkoutyou* GetSakkoutyou(int i) const;
  // Steel type of entry i; -1 when there is no such entry.
  int GetKouzaiType(int i) const;
  // Steel record of entry i; an empty record when there is no such entry.
  CDataKouzai GetKouzai(int i) const;
  CKouzai* GetKouzaiEntry(int i) const;
  CNorimen* GetNorimen(int i) const;

  // Sum of a class's length over the rows of this bar length (all rows for NO_VALUE).
  double GetDosituL(int kind, double zenL) const;
  // The same sum of length x 10 / spacing, rounded to 0.001.
  double GetDosituL10(int kind, double zenL) const;
  // Largest bar length; 0 without rows.
  double GetMaxL() const;
  double GetTotalL() const;
  double GetTotalL10() const;
  double GetTotalLB(int kind) const;
  // The per-10-m total of a class rounded to 0.001; NO_VALUE when unset.
  double GetTotalLB10(int kind) const;
  int GetHanDansuu() const { return AryNorimen.GetSize(); }
  // ΣLB per 10 m as the pattern supplied it.
  double GetSigmaLB10() const { return SigmaLB10; }
  // Sum of the scaffold areas; NO_VALUE without scaffold rows.
  double GetTotalAsibaArea() const;

  // Storing always writes the current layout. Loading reads the layout of the
  // project-file version into new quantities and replaces these only when the
  // whole layout was read; a short or corrupt stream throws CArchiveException.
  // Returns 1.
  int Serialize(CArchive& ar, int version);
  // Exchanges the whole contents with other; allocates nothing.
  void Swap(CJoukenSekou& other);

 private:
  void DeleteRows();
  void LoadCurrent(CArchive& ar, int version);
  // Reader of the layouts before 727.
  void Serialize7(CArchive& ar, int version);
  void LoadSakkoutyou(CArchive& ar, int version);
  void LoadPairs(CArchive& ar);
  void LoadNorimen(CArchive& ar, int version);
  void LoadAsiba(CArchive& ar, int version);
  // The one steel entry of older files, repeated once per tier.
  void SetLegacyKouzai(const CKouzai& entry);
  // The unversioned form of the base is not this class's: its data are always read with the file's version.
  using CObject::Serialize;
};
