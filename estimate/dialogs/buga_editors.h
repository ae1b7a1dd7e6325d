// The editors of the labour-rate tables, each run modally on the live table
// it edits; the result of the dialog.
#pragma once

class CBugaAirGurauto;
class CBugaDobokuTanka;
class CBugaEgh;
class CBugaEsn;
class CBugaHal;
class CBugaKensetusyou;
class CBugaNnf;
class CBugaRockBolt;
class CBugaSijoTanka;
class CBugaSoilNails;
class CBugaUtn;

int BugaAirGurautoDlgShow(CBugaAirGurauto* table);
int BugaDobokuTankaDlgShow(CBugaDobokuTanka* table);
int BugaKensetusyouDlgShow(CBugaKensetusyou* table);
int BugaNnfDlgShow(CBugaNnf* table);
int BugaSijoTankaDlgShow(CBugaSijoTanka* table);
int BugaSoilNailsDlgShow(CBugaSoilNails* table);
int BugaEghDlgShow(CBugaEgh* table);
int BugaEsnDlgShow(CBugaEsn* table);
int BugaHalDlgShow(CBugaHal* table);
int BugaUtnDlgShow(CBugaUtn* table);
