#include "platform/core/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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
// The free space a test pretends the disk has (negative: the real disk's).
std::atomic<long long> g_simulatedDiskSpace{-1};

// The file a save replaces: symbolic links followed to the file they name,
// which need not exist yet.
std::string FollowLinks(const std::string& target) {
  fs::path p(target);
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(p, ec);
    if (ec || !fs::is_symlink(st)) return p.string();
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) throw CFileException(target, ec.message());
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  throw CFileException(target, std::strerror(ELOOP));
}

// A short name in the folder of real: the target's own name may already be
// as long as a name can be. The leading point keeps it out of file lists.
std::string TempNameBeside(const std::string& real) {
  static std::mt19937_64 rng{std::random_device{}()};
  char name[32];
  std::snprintf(name, sizeof name, ".tl%08llx.tmp", static_cast<unsigned long long>(rng() & 0xFFFFFFFFull));
  const fs::path folder = fs::path(real).parent_path();
  return folder.empty() ? std::string(name) : (folder / name).string();
}

// Makes the folder's entry of a renamed file lasting (best effort).
void SyncFolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

CSafeOutFile::CSafeOutFile(const CString& target) : target_(target.str()) {
  real_ = FollowLinks(target_);
  // The old file's nature passes to the new one; a read-only file is not replaced.
  struct stat old {};
  const bool replaces = ::stat(real_.c_str(), &old) == 0;
  if (replaces && S_ISREG(old.st_mode) && ((old.st_mode & 0222) == 0 || ::access(real_.c_str(), W_OK) != 0))
    throw CFileException(target_, plat::kReadOnlyFileReason);
  const mode_t mode = replaces && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0666;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp_ = TempNameBeside(real_);
    fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int error = errno;
    temp_.clear();
    throw CFileException(target_, std::strerror(error));
  }
  if (replaces && S_ISREG(old.st_mode)) {
    // Owner and group first: changing them may clear the set-id bits the
    // mode restores. Only the administrator may give a file away, and only a
    // member of the old file's group may set that group; otherwise the new
    // file keeps its own.
    struct stat made {};
    if (::fstat(fd, &made) == 0) {
      if (made.st_uid != old.st_uid && ::fchown(fd, old.st_uid, static_cast<gid_t>(-1)) != 0) {
      }
      if (made.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      }
    }
    if (::fchmod(fd, mode) != 0) {
      // Our own new file: this does not fail short of a broken file system.
    }
  }
  f_ = ::fdopen(fd, "wb");
  if (!f_) {
    const int error = errno;
    ::close(fd);
    std::remove(temp_.c_str());
    temp_.clear();
    throw CFileException(target_, std::strerror(error));
  }
}

CSafeOutFile::~CSafeOutFile() {
  if (!committed_) Abort();
}

void CSafeOutFile::Fail(int error) { throw CFileException(target_, std::string("cannot write: ") + std::strerror(error)); }

size_t CSafeOutFile::Read(void*, size_t) { throw CFileException(target_, "file is open for writing"); }

void CSafeOutFile::Write(const void* buf, size_t n) {
  if (!f_) throw CFileException(target_, "file is closed");
  const long long space = g_simulatedDiskSpace.load();
  if (space >= 0 && pos_ + n > static_cast<std::uint64_t>(space)) Fail(ENOSPC);
  if (n && std::fwrite(buf, 1, n, f_) != n) Fail(errno);
  // The position is kept here: asking the stream for it costs a system call
  // per write, and an archive writes a value at a time.
  pos_ += n;
  if (pos_ > length_) length_ = pos_;
}

std::uint64_t CSafeOutFile::GetPosition() const { return f_ ? pos_ : 0; }

void CSafeOutFile::Seek(std::uint64_t pos) {
  if (!f_ || pos > length_ || std::fseek(f_, static_cast<long>(pos), SEEK_SET) != 0)
    throw CFileException(target_, "cannot seek");
  pos_ = pos;
}

std::uint64_t CSafeOutFile::GetLength() const { return length_; }

void CSafeOutFile::Flush() {
  if (f_ && std::fflush(f_) != 0) Fail(errno);
}

void CSafeOutFile::Commit() {
  if (!f_) throw CFileException(target_, "file is closed");
  // Every step is checked: a full disk may show only when the last bytes
  // leave the buffer or when the file is closed.
  int error = 0;
  if (std::fflush(f_) != 0 || ::fsync(fileno(f_)) != 0) error = errno;
  if (std::fclose(f_) != 0 && !error) error = errno;
  f_ = nullptr;
  if (!error && std::rename(temp_.c_str(), real_.c_str()) != 0) error = errno;
  if (error) {
    std::remove(temp_.c_str());
    temp_.clear();
    Fail(error);
  }
  committed_ = true;
  SyncFolderOf(real_);
}

void CSafeOutFile::Abort() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
  if (!temp_.empty()) std::remove(temp_.c_str());
  temp_.clear();
}

namespace plat {

const char* const kReadOnlyFileReason = "読み取り専用のファイルです";
const char* const kNotCp932Reason = "Shift-JIS (CP932) で書けない文字があります";

void SimulateDiskSpace(long long bytesFree) { g_simulatedDiskSpace.store(bytesFree < 0 ? -1 : bytesFree); }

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
