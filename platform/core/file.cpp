#include "platform/core/file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

size_t CMemFile::Read(void* buf, size_t n) {
  size_t left = pos_ < data_.size() ? data_.size() - pos_ : 0;
  size_t k = n < left ? n : left;
  if (k) std::memcpy(buf, data_.data() + pos_, k);
  pos_ += k;
  return k;
}

void CMemFile::Write(const void* buf, size_t n) {
  if (pos_ + n > data_.size()) data_.resize(pos_ + n);
  if (n) std::memcpy(data_.data() + pos_, buf, n);
  pos_ += n;
}

void CMemFile::Seek(std::uint64_t pos) {
  if (pos > data_.size()) throw std::out_of_range("seek beyond the end of a memory file");
  pos_ = static_cast<size_t>(pos);
}

CInFile::CInFile(const CString& path) : path_(path.str()) {
  f_ = std::fopen(path_.c_str(), "rb");
  if (!f_) throw CFileException(path_, std::strerror(errno));
  std::error_code ec;
  auto size = fs::file_size(path_, ec);
  if (ec) {
    std::fclose(f_);
    f_ = nullptr;
    throw CFileException(path_, ec.message());
  }
  length_ = size;
}

CInFile::~CInFile() { Close(); }

void CInFile::Close() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
}

size_t CInFile::Read(void* buf, size_t n) { return f_ ? std::fread(buf, 1, n, f_) : 0; }

void CInFile::Write(const void*, size_t) { throw CFileException(path_, "file is open for reading"); }

std::uint64_t CInFile::GetPosition() const { return f_ ? static_cast<std::uint64_t>(std::ftell(f_)) : 0; }

void CInFile::Seek(std::uint64_t pos) {
  if (!f_ || pos > length_ || std::fseek(f_, static_cast<long>(pos), SEEK_SET) != 0)
    throw CFileException(path_, "cannot seek");
}

namespace {
std::string TempNameBeside(const std::string& target) {
  static std::mt19937_64 rng{std::random_device{}()};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".tmp%08llx", static_cast<unsigned long long>(rng() & 0xFFFFFFFFull));
  return target + suffix;
}
}  // namespace

CSafeOutFile::CSafeOutFile(const CString& target) : target_(target.str()) {
  for (int attempt = 0; attempt < 8 && !f_; ++attempt) {
    temp_ = TempNameBeside(target_);
    f_ = std::fopen(temp_.c_str(), "wbx");
  }
  if (!f_) throw CFileException(target_, std::strerror(errno));
}

CSafeOutFile::~CSafeOutFile() {
  if (!committed_) Abort();
}

size_t CSafeOutFile::Read(void*, size_t) { throw CFileException(target_, "file is open for writing"); }

void CSafeOutFile::Write(const void* buf, size_t n) {
  if (!f_) throw CFileException(target_, "file is closed");
  if (n && std::fwrite(buf, 1, n, f_) != n) throw CFileException(target_, "cannot write");
  std::uint64_t pos = GetPosition();
  if (pos > length_) length_ = pos;
}

std::uint64_t CSafeOutFile::GetPosition() const { return f_ ? static_cast<std::uint64_t>(std::ftell(f_)) : 0; }

void CSafeOutFile::Seek(std::uint64_t pos) {
  if (!f_ || pos > length_ || std::fseek(f_, static_cast<long>(pos), SEEK_SET) != 0)
    throw CFileException(target_, "cannot seek");
}

std::uint64_t CSafeOutFile::GetLength() const { return length_; }

void CSafeOutFile::Flush() {
  if (f_ && std::fflush(f_) != 0) throw CFileException(target_, "cannot write");
}

void CSafeOutFile::Commit() {
  if (!f_) throw CFileException(target_, "file is closed");
  bool ok = std::fflush(f_) == 0 && fsync(fileno(f_)) == 0;
  ok = (std::fclose(f_) == 0) && ok;
  f_ = nullptr;
  if (!ok || std::rename(temp_.c_str(), target_.c_str()) != 0) {
    std::string why = std::strerror(errno);
    std::remove(temp_.c_str());
    throw CFileException(target_, "cannot write: " + why);
  }
  committed_ = true;
}

void CSafeOutFile::Abort() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
  if (!temp_.empty()) std::remove(temp_.c_str());
}

namespace plat {

std::string ReadFileBytes(const CString& path) {
  CInFile f(path);
  std::string bytes(static_cast<size_t>(f.GetLength()), '\0');
  size_t got = bytes.empty() ? 0 : f.Read(bytes.data(), bytes.size());
  bytes.resize(got);
  return bytes;
}

void WriteFileBytes(const CString& path, const std::string& bytes) {
  CSafeOutFile f(path);
  f.Write(bytes.data(), bytes.size());
  f.Commit();
}

bool FileExists(const CString& path) {
  std::error_code ec;
  return fs::exists(fs::path(path.str()), ec);
}

bool RemoveFile(const CString& path) {
  std::error_code ec;
  fs::remove(fs::path(path.str()), ec);
  return !FileExists(path);
}

PathParts SplitPath(const CString& path) {
  PathParts out;
  const std::string& s = path.str();
  auto slash = s.find_last_of("/\\");
  std::string folder = slash == std::string::npos ? "" : s.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? s : s.substr(slash + 1);
  auto dot = file.rfind('.');
  out.folder = folder;
  if (dot == std::string::npos) {
    out.name = file;
  } else {
    out.name = file.substr(0, dot);
    out.ext = file.substr(dot + 1);
  }
  return out;
}

CString ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return CString("./");
  std::string folder = exe.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return CString(folder);
}

bool IsInsideFolder(const CString& path, const CString& folder) {
  if (path.IsEmpty() || folder.IsEmpty()) return false;
  std::error_code ec1, ec2;
  fs::path p = fs::absolute(fs::path(path.str()), ec1).lexically_normal();
  fs::path f = fs::absolute(fs::path(folder.str()), ec2).lexically_normal();
  if (ec1 || ec2) return false;
  auto rel = p.lexically_relative(f);
  if (rel.empty()) return false;
  auto first = *rel.begin();
  return first != ".." && first != ".";
}

}  // namespace plat
