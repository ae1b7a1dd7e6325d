// The frame every labour-rate table file shares, and the walkers that store,
// read and fill a table body field by field in file order. A table lists its
// body once, in a template member Body(walker), and the frame does the rest.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "estimate/master/buga.h"
#include "platform/core/archive.h"
#include "platform/core/format.h"

namespace talcost {

// What sets the kinds of table file apart.
struct BugaKind {
  const char* magic;    // "KORVENTA_..._BUGAKARI_FILE_TAVIR_DEVELOPMENT_CORP"
  int version;          // written, and the least read
  const char* title;    // name in the refusal message
  void (*setVersion)(int);
};

const char* const kWrongFormat = "ファイル形式が正しくありません。このファイルは読み込めませんでした。";

struct BugaStore {
  CArchive& ar;
  void operator()(int& v) { ar << v; }
  void operator()(double& v) { ar << v; }
  template <class T, std::size_t N>
  void operator()(T (&a)[N]) {
    for (T& x : a) (*this)(x);
  }
};

struct BugaLoad {
  CArchive& ar;
  void operator()(int& v) { ar >> v; }
  void operator()(double& v) { ar >> v; }
  template <class T, std::size_t N>
  void operator()(T (&a)[N]) {
    for (T& x : a) (*this)(x);
  }
};

// Assigns factory values in walking order (arrays first index outermost).
struct BugaFill {
  const double* next;
  const double* end;
  double Take() { return next < end ? *next++ : 0.0; }
  void operator()(int& v) { v = static_cast<int>(Take()); }
  void operator()(double& v) { v = Take(); }
  template <class T, std::size_t N>
  void operator()(T (&a)[N]) {
    for (T& x : a) (*this)(x);
  }
};

// Sets target (a field or an array of any rank) from values in walking order.
template <class T>
void Fill(T& target, std::initializer_list<double> values) {
  BugaFill fill{values.begin(), values.end()};
  fill(target);
}

// Shows the message and returns 0.
int RefuseBuga(const CString& text);

// The whole file of one table. Storing writes the magic, the kind's version,
// the description and the body (and any extra part after it). Loading
// refuses a wrong magic and a version below the kind's with their messages,
// reads the description and body into a copy and takes it over only when all
// of it was read; a stream that ends early or holds garbage is refused with
// the wrong-format message. Nothing of the table changes on a refusal, but a
// table that asks for it (OnVersionRefused) is reset when the version is
// refused.
template <class T>
int SerializeBuga(CArchive& ar, T& table, const BugaKind& kind) {
  if (ar.IsStoring()) {
    ar << CString(kind.magic) << kind.version;
    table.CBuga::Serialize(ar);
    BugaStore store{ar};
    table.Body(store);
    if constexpr (requires { table.StoreExtra(ar); }) table.StoreExtra(ar);
    return 1;
  }
  CString magic;
  try {
    ar >> magic;
  } catch (const CArchiveException&) {
    return RefuseBuga(kWrongFormat);
  }
  if (magic != kind.magic) return RefuseBuga(kWrongFormat);
  int version = 0;
  try {
    ar >> version;
  } catch (const CArchiveException&) {
    return RefuseBuga(kWrongFormat);
  }
  if (version < kind.version) {
    if constexpr (requires { table.OnVersionRefused(); }) table.OnVersionRefused();
    return RefuseBuga(Format("この%sの歩掛ファイルは[KORVENTA Version12]に対応していません。", kind.title));
  }
  T read(table);
  try {
    read.CBuga::Serialize(ar);
    BugaLoad load{ar};
    read.Body(load);
    if constexpr (requires { read.LoadExtra(ar); }) read.LoadExtra(ar);
  } catch (const CArchiveException&) {
    return RefuseBuga(kWrongFormat);
  }
  kind.setVersion(version);
  table = read;
  return 1;
}

}  // namespace talcost
