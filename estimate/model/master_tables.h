// The thirteen master tables every estimate prices from, always listed and
// linked in this order, and the application-wide owner of them. The estimate
// conditions and the per-case manager only borrow them by pointer.
#pragma once

class CBugaSijoTanka;    // market unit prices
class CBugaKensetusyou;  // ministry civil-works standard
class CBugaRockBolt;     // rock-bolt estimating data
class CBugaDobokuTanka;  // civil-works standard unit prices
class CBugaAirGurauto;   // air-grout drill method
class CBugaSoilNails;    // soil-nail standard
class CBugaNnf;          // non-frame method
class CBugaUtn;          // unit-net method
class CBugaEsn;          // ES-net method
class CBugaEgh;          // Eagle Hold method
class CBugaHal;          // HALU panel method
class CTanka;            // unit prices
class CSettei;           // estimate settings

class CEstyFile;  // the application's owner of the thirteen tables

// The thirteen borrowed table pointers, in the order above.
struct CEstyTablePointers {
  CBugaSijoTanka* m_pBugaSijoTanka = nullptr;
  CBugaKensetusyou* m_pBugaKensetusyou = nullptr;
  CBugaRockBolt* m_pBugaRockBolt = nullptr;
  CBugaDobokuTanka* m_pBugaDobokuTanka = nullptr;
  CBugaAirGurauto* m_pBugaAirGurauto = nullptr;
  CBugaSoilNails* m_pBugaSoilNails = nullptr;
  CBugaNnf* m_pBugaNnf = nullptr;
  CBugaUtn* m_pBugaUtn = nullptr;
  CBugaEsn* m_pBugaEsn = nullptr;
  CBugaEgh* m_pBugaEgh = nullptr;
  CBugaHal* m_pBugaHal = nullptr;
  CTanka* m_pTanka = nullptr;
  CSettei* m_pSettei = nullptr;

  bool operator==(const CEstyTablePointers&) const = default;
};
