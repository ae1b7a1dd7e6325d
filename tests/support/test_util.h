// Small helpers shared by the platform tests: bytes written out as hex and a
// scratch folder that is removed afterwards.
#pragma once

#include <unistd.h>
#include <utime.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/stored_with.h"

#include "platform/core/archive.h"
#include "platform/core/file.h"

namespace testutil {

// "DA 1B A6" -> the three bytes.
inline std::string Hex(const std::string& text) {
  std::string out;
  int nibbles = 0, value = 0;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else continue;
    value = value * 16 + v;
    if (++nibbles == 2) {
      out += static_cast<char>(value);
      nibbles = value = 0;
    }
  }
  return out;
}

// The bytes as "DA 1B A6", for readable failure messages.
inline std::string ToHex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

// A fresh folder under the system's temporary folder, removed with everything
// in it. Named after the running test; a second folder of the same test needs
// a suffix of its own.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& suffix = std::string()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "talusk_" + std::to_string(::getpid()) + "_" + (info ? info->name() : "test") + suffix;
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }
  // Names of the entries of the folder.
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    return out;
  }

 private:
  std::filesystem::path path_;
};

// Archive bytes as a vector, written out by hand in the tests.
using Bytes = std::vector<std::uint8_t>;

// Little-endian doubles written out by hand.
inline const Bytes kOne = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F};       // 1.0
inline const Bytes kTwo = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40};       // 2.0
inline const Bytes kThree = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x40};     // 3.0
inline const Bytes kMinus1_5 = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0xBF};  // -1.5
inline const Bytes kNoValue = {0xDA, 0x1B, 0xA6, 0x6B, 0xCC, 0x2F, 0xC6, 0xC6};   // -9e32

inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A 32-bit int as its four little-endian bytes.
inline Bytes Int(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}

// The bytes an object writes with Serialize(ar), or Serialize(ar, version).
template <class T>
std::string Store(T& object) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    object.Serialize(ar);
  }
  return f.GetBytes();
}

template <class T>
std::string StoreV(T& object, int version) {
  CMemFile f;
  {
    CArchive ar(&f, CArchive::store);
    object.Serialize(ar, version);
  }
  return f.GetBytes();
}

// Reads the bytes into the object; the whole stream must be consumed.
template <class T>
void Load(T& object, const std::string& bytes) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  object.Serialize(ar);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

template <class T>
void LoadV(T& object, const std::string& bytes, int version) {
  CMemFile f(bytes);
  CArchive ar(&f, CArchive::load);
  object.Serialize(ar, version);
  EXPECT_EQ(ar.Remaining(), 0u) << "bytes left unread";
}

// Sets a file's modification (and access) time to a local date and time;
// false when the system refuses.
inline bool SetLocalFileTime(const std::string& path, int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  const std::time_t when = std::mktime(&tm);
  const utimbuf times{when, when};
  return utime(path.c_str(), &times) == 0;
}

}  // namespace testutil
