// What the sections of the facing report share beyond CHanManager::PrintStr:
// texts into value slots (the list grown to hold them), numbers with a fixed
// count of decimals, the judgement pairs, and blocks placed with or without
// moving the line position.
#pragma once

#include "platform/core/arrays.h"
#include "platform/core/cstring.h"
#include "platform/core/no_value.h"

class CDataNiji;
class CHanJouken;
class CHanResTekkinDaikKyoyou;
class CHanResultArray;
class CHanResultNiji;
class CHanResultWaku;
class CInsAll3;

namespace hanprint {

inline constexpr const char* kGyokan = "Gyokan.gfm";
// The bearing area A of a net's plate: the spider and HD nets print their
// crossing count in slot 18, where the other products print A, and the prest
// net writes no slot 18.
inline constexpr int kPlateAreaSlot = 540;
inline constexpr const char* kDash = "－";

inline bool IsSetValue(double v) { return v != NO_VALUE; }

// Text into slot index (nothing for a negative index).
void Put(CStringArray* list, int index, const CString& text);
// The text of slot index, empty beyond the list.
CString Get(const CStringArray* list, int index);
// The value with digits decimals; empty when it is none.
void Num(CStringArray* list, int index, double value, int digits);
// The value with digits decimals, or the text when it is none.
void NumOr(CStringArray* list, int index, double value, int digits, const CString& none);
// "－" followed by n blanks.
CString DashBlanks(int n);
// "≦" and "OK" when ok, else "＞" and "OUT", into two slots.
void Judge(CStringArray* list, int relation, int verdict, bool ok);
// "OK" or "OUT".
inline CString OkText(bool ok) { return ok ? "OK" : "OUT"; }

// The stresses σs, σc, τc and τo of one member of a trapezoid frame checked
// by allowable stresses: the vertical member (dir 0) in [78]-[81], the
// horizontal one in [632], [631], [633], [634], as the bar table and the
// check lines of the facing report show them.
void DaikStressValues(CStringArray* list, const CHanResTekkinDaikKyoyou& e, int dir);

// The design forces every product and frame section opens with: [6] ζ, [7] ψ,
// [8] Td', [9] Td, [10] μ ("－" when To = Td), [11] To, from Td.
void DesignForces(CStringArray* list, const CHanJouken& j, double td);

// The product values of a secondary-product range: [16] type, [17] TA of
// the facing kind, [19] W ("－" without), [20] size, [21] member rows,
// [22]-[24] L1, L2, h, [25] the governing member, [31] qa, [38], [39] the bar.
void NijiProductValues(CStringArray* list, const CHanResultNiji& r, int kind, const CHanResultArray& a);

// The checks of a secondary-product range: [26], [27] the tension check,
// with the ground check [31], [32] q and [33], [34] its marks, and [37] the
// conclusion on the product called name (adopted; fits no slope though both
// checks pass; not adopted).
void NijiChecks(CStringArray* list, CHanResultNiji& r, CHanResultArray& a, const CString& name);

// The SERAC catalogue's user-defined panel when it is switched on: its
// allowable values, A, members per panel and name into first..first+4 and
// block "11" ("10" unless To = Td) of form; otherwise block "9" ("0").
void SvlCustomPanel(CInsAll3* print, CStringArray* list, const char* form, const CHanJouken& calc,
                    const CHanJouken& input, int first);

// The HALU panels' checks of one load case (0 ordinary, 1 earthquake) on
// form: per panel (1.8 m, 0.9 m) To against its allowable value ("5"/"6",
// "9"/"10" by the To = Td choice) or, when the range uses none of it, the
// not-used line naming the range ("7", "11"); then the verdict "12".
void HalPanelChecks(CInsAll3* print, CStringArray* list, const char* form, const CDataNiji panels[2], int loadCase,
                    double to, bool toTd, const int used[2], int range, bool safe);

// The selected range of the array as a cast frame or a secondary product;
// null when there is none or it is of another kind.
CHanResultWaku* SelectedWaku(const CHanResultArray* a);
CHanResultNiji* SelectedNiji(const CHanResultArray* a);

// Blocks of a template: Page moves the line position below them, Left leaves
// it (the next blocks share the lines).
void Page(CInsAll3* print, const char* form, const CString& blocks);
void Left(CInsAll3* print, const char* form, const CString& blocks);
// A blank gap of n lines.
void Gap(CInsAll3* print, int lines);

// What a frame's lap length by limit states is worked out from, for its
// formula lines: the main bar's φ [524], fyd [525], the stirrups' At [526]
// and spacing s [527] (none without stirrups) and the cover c [536].
void LapFormulaValues(CStringArray* list, double phi, double fyd, double at, double s, double c);

// Chapter numbers of a report: the slot that the chapter heads of the
// templates show their number in ("4."). A report starts its chapters at 1;
// ChapterPage gives the next number to the blocks it places, so the chapters
// run 1, 2, 3 ... as they are printed, whichever are left out.
inline constexpr int kChapterSlot = 548;
void StartChapters(CStringArray* list);
void ChapterPage(CInsAll3* print, CStringArray* list, const char* form, const CString& blocks);
// A page break followed by a gap of n lines.
void NewPageGap(CInsAll3* print, int lines);
// The next section of a report: after a blank line on the page in hand,
// or at the top of a new page when the page has no room left for a line of
// it. A section that does not fit below the line opens its own page (the
// job breaks the page before a block that does not fit), so a section of a
// few lines no longer stands on a page of its own.
void NextSection(CInsAll3* print);

}  // namespace hanprint
