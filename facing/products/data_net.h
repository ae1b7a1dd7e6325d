// The slope and collapse-soil conditions shared by the net methods (spider
// net, HD net): how the slope is entered, the range of slip angles examined,
// the collapsing soil, the vegetation work and the wrap-in lengths of the net.
#pragma once

#include "platform/core/no_value.h"

class CArchive;

class CDataNet {
 public:
  CDataNet() = default;
  virtual ~CDataNet() = default;
  CDataNet(const CDataNet&) = default;
  CDataNet& operator=(const CDataNet&) = default;

  virtual void InitData();
  // Teigen is read only from version 660 on; older files keep it.
  virtual int Serialize(CArchive& ar, int version);
  // Copies the fifteen fields.
  virtual void Copy(const CDataNet* source);
  virtual bool IsValid() const;

  // Derives the slope value not entered from the one that is.
  void CalcKoubai();
  bool IsKoubaiN() const { return KoubaiType == 0; }
  double Get_c1() const;
  double Get_phi1() const;

  int KoubaiType = 1;
  double KoubaiN = NO_VALUE;
  double KoubaiTheta = NO_VALUE;
  double AlphaStart = 1;
  double AlphaEnd = 85;
  double AlphaPitch = 1;
  double SoilGamma = NO_VALUE;
  double SoilC = NO_VALUE;
  double SoilPhi = NO_VALUE;
  double Teigen = 0.5;
  int Shokusei = 1;
  double ShokuseiGamma = NO_VALUE;
  double ShokuseiAtusa = NO_VALUE;
  double MakikomiKata = 30;
  double MakikomiJiri = 0;

 protected:
  void SerializeNet(CArchive& ar, int version);
  // The fields tested by every net; Teigen only where the method reduces C and φ.
  bool IsValidNet(bool withTeigen) const;
};
