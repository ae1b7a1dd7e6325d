#include "facing/check/han_use.h"

#include "facing/archive_fields.h"

using talverd::DropInts;
using talverd::Field;

namespace {

struct Slice {
  int kind;
  int first;
  int count;
};

// In array order; the slices cover the array without gaps.
constexpr Slice kSlices[] = {
    {1, 0, 6},     {2, 6, 10},    {3, 16, 3},    {4, 19, 3},    {5, 22, 2},    {6, 24, 3},    {7, 27, 4},
    {8, 31, 22},   {9, 53, 3},    {10, 56, 1},   {11, 57, 3},   {15, 60, 1},   {16, 61, 2},   {36, 63, 5},
    {18, 68, 2},   {19, 70, 29},  {20, 99, 12},  {21, 111, 1},  {22, 112, 2},  {24, 114, 1},  {25, 115, 1},
    {26, 116, 2},  {27, 118, 3},  {28, 121, 8},  {29, 129, 1},  {30, 130, 1},  {31, 131, 1},  {32, 132, 1},
    {37, 133, 2},  {12, 135, 7},  {13, 142, 4},  {14, 146, 8},  {33, 154, 9},  {34, 163, 7},  {35, 170, 2},
};

static_assert(kSlices[sizeof kSlices / sizeof kSlices[0] - 1].first +
                  kSlices[sizeof kSlices / sizeof kSlices[0] - 1].count ==
              CHanUse::kFlags);

const Slice* FindSlice(int kind) {
  for (const Slice& s : kSlices)
    if (s.kind == kind) return &s;
  return nullptr;
}

}  // namespace

bool CHanUse::GetSlice(int kind, int* first, int* count) {
  const Slice* s = FindSlice(kind);
  if (!s) return false;
  if (first) *first = s->first;
  if (count) *count = s->count;
  return true;
}

void CHanUse::InitData() {
  // Precast and net sizes start usable, sprayed and long-life ones not.
  for (int i = 0; i < kFlags; ++i) m_nFlag[i] = i < 135 ? 1 : 0;
  SetFlag(2, 5, 0);
  SetFlag(2, 9, 0);
  SetFlag(3, 1, 0);
  SetFlag(3, 2, 0);
  SetFlag(6, 2, 0);
  SetFlag(11, 1, 0);
  SetFlag(11, 2, 0);
}

int CHanUse::GetFlag(int kind, int index) const {
  const Slice* s = FindSlice(kind);
  if (!s || index < 0 || index >= s->count) return 0;
  return m_nFlag[s->first + index];
}

void CHanUse::SetFlag(int kind, int index, int value) {
  const Slice* s = FindSlice(kind);
  if (!s || index < 0 || index >= s->count) return;
  m_nFlag[s->first + index] = value;
}

bool CHanUse::IsSelect(int kind) const {
  const Slice* s = FindSlice(kind);
  if (!s) return false;
  for (int i = 0; i < s->count; ++i)
    if (m_nFlag[s->first + i] != 0) return true;
  return false;
}

void CHanUse::SetSlice(int kind, int value) {
  const Slice* s = FindSlice(kind);
  for (int i = 0; i < s->count; ++i) m_nFlag[s->first + i] = value;
}

void CHanUse::ReadInto(CArchive& ar, int kind, int n) {
  const Slice* s = FindSlice(kind);
  for (int i = 0; i < n; ++i) m_nFlag[s->first + i] = ar.ReadInt();
}

void CHanUse::ReadSlice(CArchive& ar, int kind) { ReadInto(ar, kind, FindSlice(kind)->count); }

int CHanUse::Serialize(CArchive& ar, int version) {
  if (ar.IsStoring()) {
    for (int& f : m_nFlag) Field(ar, f);
    return 1;
  }
  if (version < 730) {
    Serialize7(ar, version);
    return 1;
  }
  if (version < 1000) {
    Serialize10(ar, version);
    return 1;
  }
  for (const Slice& s : kSlices) {
    switch (s.kind) {
      case 3:
        if (version >= 1004) {
          ReadSlice(ar, 3);
        } else {
          ReadInto(ar, 3, 2);
          SetFlag(3, 0, 1);
          SetFlag(3, 1, 0);
          SetFlag(3, 2, 0);
        }
        break;
      case 5:
        if (version >= 1117) {
          ReadSlice(ar, 5);
        } else {
          DropInts(ar, version >= 1030 ? 1 : 6);
          SetSlice(5, 1);
        }
        break;
      case 36:
        if (version >= 1200) ReadSlice(ar, 36);
        break;
      case 19:
        if (version >= 1207) {
          ReadSlice(ar, 19);
        } else {
          DropInts(ar, 27);
          SetSlice(19, 1);
        }
        break;
      case 20:
        if (version >= 1005) {
          ReadSlice(ar, 20);
        } else {
          DropInts(ar, 16);
          SetSlice(20, 1);
        }
        break;
      case 29:
        if (version >= 1001) ReadSlice(ar, 29);
        break;
      case 30:
        if (version >= 1101) ReadSlice(ar, 30);
        break;
      case 31:
        if (version >= 1102) ReadSlice(ar, 31);
        break;
      case 32:
        if (version >= 1111) ReadSlice(ar, 32);
        break;
      case 37:
        if (version >= 1208) ReadSlice(ar, 37);
        break;
      case 33:
      case 34:
        if (version >= 1113) ReadSlice(ar, s.kind);
        break;
      case 35:
        if (version >= 1119) ReadSlice(ar, 35);
        break;
      default:
        ReadSlice(ar, s.kind);
        break;
    }
  }
  return 1;
}

// Versions 730 to 999.
void CHanUse::Serialize10(CArchive& ar, int version) {
  ReadSlice(ar, 1);
  ReadSlice(ar, 2);
  ReadInto(ar, 3, 2);
  SetFlag(3, 0, 1);
  SetFlag(3, 1, 0);
  SetFlag(3, 2, 0);
  ReadSlice(ar, 4);
  DropInts(ar, 6);
  SetSlice(5, 1);
  ReadSlice(ar, 6);
  ReadSlice(ar, 7);
  if (version >= 806) {
    ReadSlice(ar, 8);
  } else {
    ReadInto(ar, 8, version >= 760 ? 18 : 14);
    SetSlice(8, 1);
  }
  for (int kind : {9, 10, 11, 15, 16, 18}) ReadSlice(ar, kind);
  if (version >= 760)
    DropInts(ar, 27);
  else
    ReadInto(ar, 19, 24);
  SetSlice(19, 1);
  ReadSlice(ar, 20);
  DropInts(ar, 4);
  ReadSlice(ar, 21);
  ReadSlice(ar, 22);
  if (version >= 804) ReadSlice(ar, 24);
  if (version >= 910) ReadSlice(ar, 25);
  if (version >= 913) {
    if (version >= 916) {
      ReadSlice(ar, 26);
    } else {
      DropInts(ar, 1);
      SetSlice(26, 1);
    }
    ReadSlice(ar, 27);
  }
  if (version >= 915) ReadSlice(ar, 28);
  for (int kind : {12, 13, 14}) ReadSlice(ar, kind);
}

// Versions below 730.
void CHanUse::Serialize7(CArchive& ar, int version) {
  InitData();
  if (version >= 700) {
    DropInts(ar, 1);
    ReadSlice(ar, 1);
    ReadSlice(ar, 2);
    ReadInto(ar, 3, 2);
    ReadSlice(ar, 4);
    DropInts(ar, 6);
    ReadSlice(ar, 6);
    ReadSlice(ar, 7);
    ReadInto(ar, 8, 14);
    for (int kind : {9, 10, 11, 15, 16, 18}) ReadSlice(ar, kind);
    if (version >= 716) {
      ReadInto(ar, 19, 24);
      ReadSlice(ar, 20);
      ReadSlice(ar, 21);
      ReadSlice(ar, 22);
    }
    for (int kind : {12, 13, 14}) ReadSlice(ar, kind);
    return;
  }
  DropInts(ar, 10);
  if (version >= 670) DropInts(ar, 1);
  ReadSlice(ar, 1);
  ReadSlice(ar, 2);
  ReadInto(ar, 3, 2);
  ReadSlice(ar, 4);
  DropInts(ar, 6);
  ReadSlice(ar, 6);
  ReadSlice(ar, 7);
  if (version < 558) {
    DropInts(ar, 16);
    SetSlice(8, 1);
  } else {
    ReadInto(ar, 8, 14);
    DropInts(ar, 1);
    for (int i = 14; i < 22; ++i) SetFlag(8, i, 1);
  }
  if (version >= 555) {
    ReadSlice(ar, 9);
    DropInts(ar, 1);
  }
  if (version >= 600) {
    ReadSlice(ar, 10);
    ReadSlice(ar, 11);
  }
  if (version >= 655)
    for (int kind : {12, 13, 14}) ReadSlice(ar, kind);
}
