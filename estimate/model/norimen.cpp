/*
 * Fills one quantity row and moves it through an archive. Storing uses one fixed layout, while
 * loading walks the same order and picks fields by version, so a change to one branch has to be
 * matched in the other.
 */
#include "estimate/model/norimen.h"

#include "platform/core/archive.h"

void CNorimen::SetData(const CString& text1, const CString& text2, const CString& text3, double d1, double d2,
                       double d3, double d4, int i1, int i2, int i3, int i4, int i5, double d5, double d6, double d7) {
  Moji[0] = text1;
  Moji[1] = text2;
  Moji[2] = text3;
  Value[0] = d1;
  Value[1] = d2;
  Value[2] = d3;
  Value[3] = d4;
  Kazu[0] = i1;
  Kazu[1] = i2;
  Kazu[2] = i3;
  Kazu[3] = i4;
  Kazu[4] = i5;
  Value2[0] = d5;
  Value2[1] = d6;
  Value2[2] = d7;
}

int CNorimen::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    for (const CString& s : Moji) ar << s;
    for (double d : Value) ar << d;
    for (int i : Kazu) ar << i;
    for (double d : Value2) ar << d;
    return 1;
  }
  // Starting from the current values is what gives skipped fields their result, and an exception
  // from a read leaves before the assignment at the end.
  CNorimen r(*this);
  if (version >= 724) {
    ar >> r.Moji[0] >> r.Moji[1];
    if (version >= 911) ar >> r.Moji[2];
    ar >> r.Value[0] >> r.Value[1];
    if (version >= 910) ar >> r.Value[2];
    ar >> r.Value[3];
    ar >> r.Kazu[0] >> r.Kazu[1] >> r.Kazu[2] >> r.Kazu[3];
    if (version >= 1006) ar >> r.Kazu[4];
    if (version >= 902) ar >> r.Value2[0] >> r.Value2[1];
    if (version >= 910) ar >> r.Value2[2];
  } else {
    ar >> r.Moji[0] >> r.Moji[1] >> r.Value[0];
    if (version >= 557) ar >> r.Value[1];
    ar >> r.Kazu[0] >> r.Kazu[1];
    // Version 723 thus reads two texts, two doubles and four ints, while 556 reads two texts, one
    // double and two ints.
    if (version == 723) ar >> r.Kazu[2] >> r.Kazu[3];
  }
  *this = r;
  return 1;
}
