// The commentary and reference dialogs as the arrangement, specification,
// result and construction-stage dialogs open them: one call each, with the
// owner's data, doing what the opener does around the dialog. A value the
// dialog does not give leaves the owner's input as it was.
#pragma once

#include "platform/core/types.h"

class CCase;
class CHokyoPattern;
class CStage2;

namespace cond {
// "解説" of the driving angle (11402) and of the arrangement (11345) of the method.
void ShowKaisetuAngle(int kohoType);
void ShowKaisetuHaiti(int kohoType);
// "解説" of the slip inclination of the non-frame method (11434) with the
// three values of the slip-surface information inputs.
void ShowKaisetuNnfSlopeCalc(double share, double steepShare, double angle);
// "解説" of the allowable tensile stress (11136).
void ShowKaisetuTensile();
// Any other commentary by its template (ShowFixedKaisetu in kaisetu_fixed_dlg.h).

// τc and σck (11010) from the case's sources: on "代入" the case keeps the
// chosen source and sck and tauc take the values (τc temporary for a
// temporary case, else permanent) that the manual gives. False on Cancel.
bool ChooseBondStress(CCase* pCase, double* sck, double* tauc);
// The same dialog with the manual's values as they come: sck and tauc (τc of
// the case's first-row situation, temporary or permanent) NO_VALUE where the
// manual gives none.
bool ReferBondStress(CCase* pCase, double* sck, double* tauc);
// Fsa (11012): the permanent (temporary for a temporary case) factor into
// fsa and, for a case with earthquake, the seismic one into fsaQuake when given.
bool ChooseFsa(CCase* pCase, double* fsa, double* fsaQuake);
// The drilling diameter (11503) in mm.
bool ChooseDrillDiameter(CCase* pCase, double* diameter);
// λ of the bar's tensile force (11129).
bool ChooseLambda(double* lambda);
// μ (11150) with the fa-μ calculation of the stage; the case keeps the source.
bool ChooseMyu(CCase* pCase, CStage2* stage, double* mu);
// μ from the guide values alone (11013); with dainyu 0 only to look at.
bool ChooseMyuGuide(CCase* pCase, int dainyu, double* mu);
// The 7 m warning before adopting a pattern: true to go on (also when the
// warning does not apply to the case's method or the pattern).
bool ConfirmDrillLength(CCase* pCase, const CHokyoPattern* pattern);
}  // namespace cond
