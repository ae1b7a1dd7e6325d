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
// part 0 crews, 1 drilling, 2 tool wear, 3 other work types; any other opens nothing (0).
int BugaRockBoltDlgShow(CBugaRockBolt* table, int part);
int BugaEghDlgShow(CBugaEgh* table);
int BugaEsnDlgShow(CBugaEsn* table);
int BugaHalDlgShow(CBugaHal* table);
int BugaUtnDlgShow(CBugaUtn* table);
