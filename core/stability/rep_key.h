// The display and filter key of the results of a repeated slip-surface
// search: which results are listed (ranges of Fs, Pr, T, depth or average
// height, and by result kind of C0 and φ0 or of Fs after reinforcement), how
// many per grid node, which abnormal results are hidden, and how the contour
// map is drawn (item, case, pitch, lines or bands, colour scale). One key per
// result engine, of the engine's result kind:
//   0 CRepKey       plain search
//   1 CRepKeyGyaku  search with back-calculation (ranges of C0 and φ0)
//   2 CRepKeyHokyo  search on the reinforced slope (range of Fs after)
//   3 CRepKeySekou  search during construction (as kind 2)
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/no_value.h"
#include "platform/core/types.h"

class CArchive;

// Filter items of the base key.
enum RepKeyItem { REPKEY_FS = 0, REPKEY_PR = 1, REPKEY_T = 2, REPKEY_DEPTH = 3, REPKEY_AVEH = 4 };

class CRepKey {
 public:
  CRepKey();
  virtual ~CRepKey();
  CRepKey(const CRepKey&) = default;
  // Copies every field through the virtual Copy.
  CRepKey& operator=(const CRepKey& src) {
    if (&src != this) Copy(&src);
    return *this;
  }

  // A new key of kind 0-3 with its defaults, owned by the caller; null for
  // any other kind.
  static CRepKey* CreateRepKey(int kind);

  virtual int WhatKind() const { return 0; }
  virtual void Init();
  // Uses the document version of the archive being read or written. A failed
  // read throws CArchiveException and leaves the key as it was.
  virtual void Serialize(CArchive& ar);
  // Every field of src; a subclass copies its own fields only from a key of
  // its own family (src of another family gives only the base fields).
  virtual void Copy(const CRepKey* src);
  // Key value code of the contour item: 8 Pr, 7 Fs (9 Fs after
  // reinforcement for kinds 2 and 3).
  virtual int GetContourKey() const;
  virtual bool IsHokyo() const { return false; }
  // Caption of the contour map; temporary: the case is a temporary slope.
  virtual CString GetToutisenMoji(int temporary) const;
  // The active filters as one line above the result list.
  virtual CString GetHyoujiMoji() const;
  // Pitch of the contour item.
  virtual double GetPitch() const;
  // The layouts before version 753, read only.
  virtual void Serialize7(CArchive& ar);

  // option -1 copies every base field; any other option (the stage of the
  // receiving key, 3 or 4) copies only the settings that pass from one
  // stage's search to the next (see the .cpp).
  void CopyWithOption(const CRepKey* src, int option);
  // The ten default colours of the two scales.
  void DefColor();

  // ---- Filters ----
  // Two-case range tests: with m_bQuake a bound fails only when both the
  // normal and the seismic value fail it.
  bool IsFilt_Fs(double normal, double seismic) const;
  bool IsFilt_Pr(double normal, double seismic) const;
  bool IsFilt_T(double normal, double seismic) const;
  bool IsFilt_Depth(double value) const;
  bool IsFilt_AveH(double value) const;

  // ---- Colour scale of the contour item ----
  // -1 below the scale's first level, 1 beyond its last, 0 within.
  int IsOutOfRage(double v) const;
  // The colour of v, interpolated between the two levels around it.
  COLORREF GetColor(double v) const;
  // v moved down to the pitch grid; a value that lies on a level (within a
  // relative 1e-7) stays on it, for negative values too.
  double RoundForContour(double v) const;
  // 1 when the middle level lies between the first and the last (in the
  // direction of the scale), else 0.
  int CheckContourColorVal() const;

  // ---- Print texts of the reports ----
  CString GetPrintMoji_Fs() const;
  CString GetPrintMoji_Pr() const;
  CString GetPrintMoji_T() const;
  CString GetPrintMoji_Depth() const;
  CString GetPrintMoji_AveH() const;

  // ---- Fields ----
  int m_filtFlag[5][2];       // per item: [0] filter on, [1] strict range
  double m_filtRange[5][2];   // per item: [0] lower, [1] upper bound; NO_VALUE none
  int m_bExclOverhang;        // hide overhanging slip circles
  int m_bExclAbnormal;        // hide Fs or T below 1e-9
  int m_nShowMode;            // per node: 0 all, 1 min Fs, 2 max Pr, 3 both
  int m_bQuake;               // seismic values take part
  int m_nContourItem;         // 0 Fs, 1 Pr
  int m_nContourCase;         // 0 normal, 1 earthquake
  double m_dPitch[2];         // contour pitch of Fs and of Pr
  int m_bShowContour;
  int m_bShowValue;
  int m_bPaint;               // bands (1) or lines (0)
  double m_dLevel[2][5];      // colour-scale levels per contour item
  COLORREF m_color[2][5];     // colours of the levels
  int m_bDrawListed;          // draw the slip surfaces of all listed results
  int m_bAveH;                // depth values are average heights

 protected:
  // Whether bound 0 (lower) or 1 (upper) of the item is active.
  bool IsValid_Fs(int bound) const { return IsBoundActive(REPKEY_FS, bound); }
  bool IsValid_Pr(int bound) const { return IsBoundActive(REPKEY_PR, bound); }
  bool IsValid_T(int bound) const { return IsBoundActive(REPKEY_T, bound); }
  bool IsValid_Depth(int bound) const { return IsBoundActive(REPKEY_DEPTH, bound); }
  bool IsValid_AveH(int bound) const { return IsBoundActive(REPKEY_AVEH, bound); }
  bool IsBoundActive(int item, int bound) const;

  // Range texts of the list line; empty for an inactive item.
  CString GetHyouji_Fs() const;
  CString GetHyouji_Pr() const;
  CString GetHyouji_T() const;
  CString GetHyouji_Depth() const;
  CString GetHyouji_AveH() const;
  // The part of the description shared by every kind: Pr, T, depth or
  // average height, and the exclusions.
  CString GetHyoujiMoji2() const;

  // Writes or reads the kind's own part; the base has none.
  virtual void StoreOwn(CArchive&) const {}
  virtual void LoadOwn(CArchive&, int /*version*/) {}
  // After a layout before version 700 was read into the base fields.
  virtual void AfterOldBase() {}
  void StoreBase(CArchive& ar) const;
  void LoadBase(CArchive& ar, int version);
  void LoadDisplay(CArchive& ar);
};

class CRepKeyGyaku : public CRepKey {
 public:
  CRepKeyGyaku();
  ~CRepKeyGyaku() override;
  CRepKeyGyaku(const CRepKeyGyaku&) = default;
  CRepKeyGyaku& operator=(const CRepKeyGyaku& src) {
    if (&src != this) Copy(&src);
    return *this;
  }

  int WhatKind() const override { return 1; }
  void Init() override;
  void Copy(const CRepKey* src) override;
  CString GetHyoujiMoji() const override;

  bool IsFilt_C0(double value) const;
  bool IsFilt_Fai0(double value) const;
  CString GetPrintMoji_C0() const;
  CString GetPrintMoji_Fai0() const;

  int m_gyakuFlag[2][2];      // per item C0, φ0: [0] on, [1] strict
  double m_gyakuRange[2][2];  // per item: [0] lower, [1] upper

 protected:
  bool IsValid_C0(int bound) const;
  bool IsValid_Fai0(int bound) const;
  CString GetHyouji_C0() const;
  CString GetHyouji_Fai0() const;
  void StoreOwn(CArchive& ar) const override;
  void LoadOwn(CArchive& ar, int version) override;
};

class CRepKeyHokyo : public CRepKey {
 public:
  CRepKeyHokyo();
  ~CRepKeyHokyo() override;
  CRepKeyHokyo(const CRepKeyHokyo&) = default;
  CRepKeyHokyo& operator=(const CRepKeyHokyo& src) {
    if (&src != this) Copy(&src);
    return *this;
  }

  int WhatKind() const override { return 2; }
  void Init() override;
  void Copy(const CRepKey* src) override;
  int GetContourKey() const override;
  bool IsHokyo() const override { return true; }
  CString GetHyoujiMoji() const override;

  bool IsFilt_FsAfter(double normal, double seismic) const;
  CString GetPrintMoji_FsAfter() const;

  int m_afterFlag[2];      // [0] on, [1] strict
  double m_afterRange[2];  // [0] lower, [1] upper

 protected:
  bool IsValid_FsBefore(int bound) const { return IsValid_Fs(bound); }
  bool IsValid_FsAfter(int bound) const;
  CString GetHyouji_FsBefore() const;
  CString GetHyouji_FsAfter() const;
  void StoreOwn(CArchive& ar) const override;
  void LoadOwn(CArchive& ar, int version) override;
  void AfterOldBase() override;
};

class CRepKeySekou : public CRepKeyHokyo {
 public:
  CRepKeySekou() = default;
  ~CRepKeySekou() override;
  CRepKeySekou(const CRepKeySekou&) = default;
  CRepKeySekou& operator=(const CRepKeySekou& src) {
    if (&src != this) Copy(&src);
    return *this;
  }
  int WhatKind() const override { return 3; }
};
