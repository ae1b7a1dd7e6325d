// The number texts of the report tables: a value in a field of a width with
// the decimals of a unit kind, rounded half up or cut, and the blank field
// for no value; counts as integers of a width.
#pragma once

#include "platform/core/cstring.h"

class CCase;
class CStageBase;

namespace report {

CString Half(double value, int width, int kind);       // half up
CString HalfBlank(double value, int width, int kind);  // half up, no value blank
CString Cut(double value, int width, int kind);        // cut
CString CutBlank(double value, int width, int kind);   // cut, no value blank
CString Count(int value, int width);

// A field width of the decimals of unit kind plus extra characters.
int Digits(int kind, int extra);

// What a cost or a day count of a trial arrangement reads when it was not
// worked out (no estimate, or a size the unit prices do not cover), in the
// printed and the Word lists alike.
inline constexpr const char* kNotEstimated = "未算定";

// The pore-pressure term of the case's slice formula as the pages write it,
// the slice's base angle named α as their slice tables and formulas name it
// ("(U＝u・b・cosα)"; variant 0 with the half-width dots, as the case's text).
CString PoreTerm(const CCase& c, int variant);

// The symbols of that term, defined where it stands ("u : 間隙水圧、b : スラ
// イス幅、α : スライス底面の傾斜角"); empty without a formula.
CString PoreTermSymbols(const CCase& c);

// The value slot of those symbols on every page that writes the term, and
// the writing of both: the term into its slot, the symbols into this one.
inline constexpr int kPoreSymbolsSlot = 299;
void SetPoreTerm(CStageBase& s, const CCase& c, int slot, int variant);

// The line naming the arrangement of the members ("補強材の配置 : (千鳥配置)"),
// or nothing for a method whose arrangement has no name of its own.
CString ArrangementLine(const CCase& c);

// The strength-type text of a slice table.
CString StrengthText(int type);

// The printed number of slice index i with the merged run first..last (-1
// for none) counted as one slice.
int SliceNumber(int i, int first, int last);

}  // namespace report
