// Round trips of the master-data files of the facing check and of the
// estimate, shared by the tests and the fuzzers. Every reader of its library
// runs on the same bytes (each refuses what does not start with its magic
// text), starting from its factory tables:
// - a file the reader refuses leaves the tables as they were (the facing
//   settings file excepted: its blocks read before the refused one keep what
//   they read);
// - a file it reads is written, read into fresh factory tables and written
//   again: the two readings hold the same (they write the same bytes).
// A file that does not begin with a reader's magic text is refused at its
// first item (the unit tests of each reader check that this changes
// nothing); the fuzzers compare the tables after a refusal only for files
// that carry the reader's magic text, which keeps them fast.
// Each check returns "" when that held, else what went wrong; `accepted`
// tells whether any reader took the bytes.
#pragma once

#include <string>
#include <type_traits>

#include "estimate/master/buga_air_gurauto.h"
#include "estimate/master/buga_doboku_tanka.h"
#include "estimate/master/buga_egh.h"
#include "estimate/master/buga_esn.h"
#include "estimate/master/buga_hal.h"
#include "estimate/master/buga_kensetusyou.h"
#include "estimate/master/buga_nnf.h"
#include "estimate/master/buga_rock_bolt.h"
#include "estimate/master/buga_sijo_tanka.h"
#include "estimate/master/buga_soil_nails.h"
#include "estimate/master/buga_utn.h"
#include "estimate/master/tanka.h"
#include "estimate/model/settei.h"
#include "estimate/model/tanka_version.h"
#include "facing/products/han_file.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/ui.h"
#include "tests/support/stored_with.h"

namespace roundtrip {

// Whether bytes begin with text as an archive stores it (its length byte first).
inline bool BeginsWithText(const std::string& bytes, const char* text) {
  const std::string t(text);
  return t.size() < 0xFF && bytes.size() > t.size() && static_cast<unsigned char>(bytes[0]) == t.size() &&
         bytes.compare(1, t.size(), t) == 0;
}

// ---- The facing check: "*.hwk", "*.hnj", "*.hfk", "*.hcj", "*.hbs", "TalverdSti.hst" ----

struct HanReader {
  const char* file;
  const char* magic;
  // Stores or loads the file (1 when read).
  int (*serialize)(CHanFile&, CArchive&);
  // Whether a refusal leaves every table as it was.
  bool keepsOnRefusal;
};

inline int SerializeSti(CHanFile& h, CArchive& ar) { return CHanFile::StiHeader(ar) ? h.StiSerialize(ar) : 0; }

inline const HanReader kHanReaders[] = {
    {"*.hwk", CHanDBWaku::kMagic, [](CHanFile& h, CArchive& ar) { return h.WakuSerialize(ar); }, true},
    {"*.hnj", CHanDBNiji::kMagic, [](CHanFile& h, CArchive& ar) { return h.NijiSerialize(ar); }, true},
    {"*.hfk", CHanDBFuki::kMagic, [](CHanFile& h, CArchive& ar) { return h.FukiSerialize(ar); }, true},
    {"*.hcj", CHanDBCjm::kMagic, [](CHanFile& h, CArchive& ar) { return h.CjmSerialize(ar); }, true},
    {"*.hbs", CHanDBBask::kMagic, [](CHanFile& h, CArchive& ar) { return h.BaskSerialize(ar); }, true},
    {"TalverdSti.hst", CHanFile::kStiMagic, SerializeSti, false},
};

// Everything of the five databases a file can carry: the settings file and
// the standard sections.
inline std::string HanState(CHanFile& h) {
  return testutil::StoredWith([&](CArchive& ar) { SerializeSti(h, ar); }) +
         testutil::StoredWith([&](CArchive& ar) { h.WakuSerialize(ar); });
}

// Reads bytes as the whole-file reader does: a damaged stream is refused.
inline int ReadHan(CHanFile& h, const HanReader& reader, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  try {
    return reader.serialize(h, ar);
  } catch (const CArchiveException&) {
    return 0;
  }
}

inline std::string FacingMasterRoundTrip(const std::string& bytes, bool& accepted) {
  plat::ScopedHeadlessUi ui;
  static CHanFile factory;
  static const std::string factoryState = HanState(factory);
  accepted = false;
  for (const HanReader& reader : kHanReaders) {
    CHanFile first(factory);
    if (!ReadHan(first, reader, bytes)) {
      if (reader.keepsOnRefusal && BeginsWithText(bytes, reader.magic) && HanState(first) != factoryState)
        return std::string(reader.file) + ": a refused file changed the tables";
      continue;
    }
    accepted = true;
    const std::string written = testutil::StoredWith([&](CArchive& ar) { reader.serialize(first, ar); });
    CHanFile second(factory);
    if (!ReadHan(second, reader, written)) return std::string(reader.file) + ": the written file was refused";
    if (testutil::StoredWith([&](CArchive& ar) { reader.serialize(second, ar); }) != written)
      return std::string(reader.file) + ": the file read back writes other bytes";
    if (HanState(second) != HanState(first)) return std::string(reader.file) + ": the file read back holds other tables";
  }
  return "";
}

// ---- The estimate: the eleven labour-rate tables, "*.tnk" and "Talcost.sti" ----

// The library-wide versions the readers set, given back at the end.
class KeepCostVersions {
 public:
  KeepCostVersions() {
    for (int i = 0; i < kTables; ++i) saved_[i] = Get()[i]();
  }
  ~KeepCostVersions() {
    for (int i = 0; i < kTables; ++i) Set()[i](saved_[i]);
  }
  KeepCostVersions(const KeepCostVersions&) = delete;
  KeepCostVersions& operator=(const KeepCostVersions&) = delete;

 private:
  static constexpr int kTables = 13;
  using Getter = int (*)();
  using Setter = void (*)(int);
  static const Getter* Get() {
    static const Getter get[kTables] = {
        _talGetBugaIVer,   _talGetBugaKVer,   _talGetBugaRVer,   _talGetBugaDVer,   _talGetBugaAVer,
        _talGetBugaSVer,   _talGetBugaNnfVer, _talGetBugaUtnVer, _talGetBugaEsnVer, _talGetBugaEghVer,
        _talGetBugaHalVer, _talGetTankaVer,   _talGetSetteiVer};
    return get;
  }
  static const Setter* Set() {
    static const Setter set[kTables] = {
        _talSetBugaIVer,   _talSetBugaKVer,   _talSetBugaRVer,   _talSetBugaDVer,   _talSetBugaAVer,
        _talSetBugaSVer,   _talSetBugaNnfVer, _talSetBugaUtnVer, _talSetBugaEsnVer, _talSetBugaEghVer,
        _talSetBugaHalVer, _talSetTankaVer,   _talSetSetteiVer};
    return set;
  }
  int saved_[kTables];
};

// Reads bytes into table as its whole-file reader does: the labour-rate and
// unit-price tables refuse a damaged stream themselves; the settings are
// read into a copy taken over only when read (a damaged stream refused).
template <class T>
int ReadCost(T& table, const std::string& bytes, bool& threw) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  threw = false;
  if constexpr (std::is_same_v<T, CSettei>) {
    T read(table);
    try {
      if (!read.Serialize(ar)) return 0;
    } catch (const CArchiveException&) {
      return 0;
    }
    table = read;
    return 1;
  } else {
    try {
      return table.Serialize(ar);
    } catch (const CArchiveException&) {
      threw = true;
      return 0;
    }
  }
}

template <class T>
std::string CostTableRoundTrip(const char* file, const std::string& bytes, bool& accepted) {
  static const T factory;
  auto stored = [](T& t) { return testutil::StoredWith([&](CArchive& ar) { t.Serialize(ar); }); };
  static const std::string factoryBytes = [&] {
    T t(factory);
    return stored(t);
  }();
  T first(factory);
  bool threw = false;
  accepted = ReadCost(first, bytes, threw) == 1;
  if (threw) return std::string(file) + ": the reader let a damaged stream through";
  if (!accepted)
    return BeginsWithText(bytes, T::kMagic) && stored(first) != factoryBytes
               ? std::string(file) + ": a refused file changed the table"
               : "";
  const std::string written = stored(first);
  T second(factory);
  if (ReadCost(second, written, threw) != 1) return std::string(file) + ": the written file was refused";
  if (stored(second) != written) return std::string(file) + ": the file read back writes other bytes";
  return "";
}

inline std::string EstimateMasterRoundTrip(const std::string& bytes, bool& accepted) {
  plat::ScopedHeadlessUi ui;
  KeepCostVersions keep;
  accepted = false;
  std::string why;
  auto run = [&](auto tag, const char* file) {
    if (!why.empty()) return;
    bool read = false;
    why = CostTableRoundTrip<typename decltype(tag)::type>(file, bytes, read);
    accepted = accepted || read;
  };
  run(std::type_identity<CBugaSijoTanka>{}, "*.bui");
  run(std::type_identity<CBugaKensetusyou>{}, "*.buk");
  run(std::type_identity<CBugaRockBolt>{}, "*.bur");
  run(std::type_identity<CBugaDobokuTanka>{}, "*.bud");
  run(std::type_identity<CBugaAirGurauto>{}, "*.bua");
  run(std::type_identity<CBugaSoilNails>{}, "*.bus");
  run(std::type_identity<CBugaNnf>{}, "*.bun");
  run(std::type_identity<CBugaUtn>{}, "*.buu");
  run(std::type_identity<CBugaEsn>{}, "*.bue");
  run(std::type_identity<CBugaEgh>{}, "*.buh");
  run(std::type_identity<CBugaHal>{}, "*.bul");
  run(std::type_identity<CTanka>{}, "*.tnk");
  run(std::type_identity<CSettei>{}, "Talcost.sti");
  return why;
}

}  // namespace roundtrip
