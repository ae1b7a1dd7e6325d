/*
 * Writes zip archives to a file piece by piece, so a large entry need not be held in memory. A
 * spool deflates what is appended into a temporary file while it keeps the running checksum and
 * sizes. The file writer then seals the spool, writes the local header, copies the spooled bytes
 * and adds the sealed end. Its position at_ has to match what was written, as the offsets in the
 * central directory come from it.
 */
#include "platform/core/zip_stream.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/file.h"
#include "platform/core/temp_file.h"

namespace plat {

namespace {
constexpr std::size_t kChunk = 64 * 1024;

// Runs deflate over the input set in zs until it has taken all of it (and,
// with Z_FINISH, until the stream ends), handing each full buffer to put.
template <class Put>
bool Pump(z_stream& zs, int flush, Put&& put) {
  unsigned char buffer[kChunk];
  for (;;) {
    zs.next_out = buffer;
    zs.avail_out = kChunk;
    const int rc = deflate(&zs, flush);
    // Z_BUF_ERROR is not a failure here: it only says that this call had nothing to do.
    if (rc == Z_STREAM_ERROR) return false;
    const std::size_t made = kChunk - zs.avail_out;
    if (made > 0 && !put(reinterpret_cast<const char*>(buffer), made)) return false;
    // Without Z_FINISH, used-up input is not enough: a full buffer may mean that more output is
    // waiting, so the loop goes round until a call leaves room.
    if (flush == Z_FINISH ? rc == Z_STREAM_END : zs.avail_in == 0 && zs.avail_out != 0) return true;
  }
}
}  // namespace

struct ZipDeflateSpool::Zs {
  z_stream s{};
  // Set only once s holds a zlib state, so the destructor does not end a stream that was never
  // begun.
  bool open = false;
  ~Zs() {
    if (open) deflateEnd(&s);
  }
};

ZipDeflateSpool::ZipDeflateSpool(const CString& folder)
    : zs_(std::make_unique<Zs>()), folder_(folder.IsEmpty() ? TempFolder() : folder) {
  const CString path = NewTempFile("talusk_spool", ".tmp", folder_);
  // Each early return leaves ok_ false, which makes Append, Seal and CopyTo refuse.
  if (path.IsEmpty()) return;
  file_ = std::fopen(path.c_str(), "w+b");
  // Nobody else opens it, and it goes with the spool (or the process).
  std::remove(path.c_str());
  if (!file_) return;
  ok_ = deflateInit2(&zs_->s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  zs_->open = ok_;
}

ZipDeflateSpool::~ZipDeflateSpool() {
  if (file_) std::fclose(file_);
}

bool ZipDeflateSpool::Append(const char* data, std::size_t size) {
  if (!ok_) return false;
  while (size > 0) {
    // zlib counts its input in a uInt, so large input goes in pieces of at most 1 GiB; 2.5 GiB
    // take three rounds.
    const uInt piece = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(data), piece);
    zs_->s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs_->s.avail_in = piece;
    ok_ = Pump(zs_->s, Z_NO_FLUSH, [this](const char* bytes, std::size_t n) {
      if (std::fwrite(bytes, 1, n, file_) != n) return false;
      // Counts only what reached the file. zlib may hold input back for a while, so this can stay
      // at 0 while size_ grows.
      packed_ += n;
      return true;
    });
    if (!ok_) return false;
    size_ += piece;
    data += piece;
    size -= piece;
  }
  return true;
}

bool ZipDeflateSpool::Seal(const std::string& tail, ZipRecord& record, std::string& end) {
  if (!ok_) return false;
  Zs copy;
  // Finishing ends a stream for good, so it is done on a copy and the spool's own stream can go
  // on. The copy also carries the output zlib still held back, so end has bytes even when tail is
  // empty.
  if (deflateCopy(&copy.s, &zs_->s) != Z_OK) return false;
  copy.open = true;
  end.clear();
  copy.s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(tail.data()));
  copy.s.avail_in = static_cast<uInt>(tail.size());
  if (!Pump(copy.s, Z_FINISH, [&end](const char* bytes, std::size_t n) {
        end.append(bytes, n);
        return true;
      }))
    return false;
  record.crc = crc32(crc_, reinterpret_cast<const Bytef*>(tail.data()), static_cast<uInt>(tail.size()));
  record.size = size_ + tail.size();
  record.packed = packed_ + end.size();
  record.method = 8;
  return true;
}

bool ZipDeflateSpool::CopyTo(CFile& out) {
  // Buffered writes must be flushed and the position set before the same stream can be read.
  if (!ok_ || std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return false;
  char buffer[kChunk];
  std::uint64_t left = packed_;
  bool good = true;
  while (left > 0) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
    if (std::fread(buffer, 1, want, file_) != want) {
      // Leaves the loop but not the function, because the position must go back to the end before
      // anything more is appended.
      good = false;
      break;
    }
    out.Write(buffer, want);
    left -= want;
  }
  // Appending goes on at the end of what was written.
  if (std::fseek(file_, 0, SEEK_END) != 0) ok_ = false;
  return good && ok_;
}

ZipFileWriter::ZipFileWriter(CFile& out) : out_(out), at_(out.GetPosition()) {}

void ZipFileWriter::Add(const std::string& name, const std::string& data, bool compress) {
  // Once an entry has been refused, later ones are left out too, even small ones that would fit.
  if (tooLarge_) return;
  std::string packed;
  ZipRecord e = ZipPack(name, data, compress, at_, packed);
  if (!ZipEntryFits(e, entries_.size())) {
    tooLarge_ = true;
    return;
  }
  const std::string header = ZipLocalHeader(e);
  const std::string& bytes = e.method == 8 ? packed : data;
  out_.Write(header.data(), header.size());
  out_.Write(bytes.data(), bytes.size());
  at_ += header.size() + bytes.size();
  entries_.push_back(std::move(e));
}

bool ZipFileWriter::AddSpooled(const std::string& name, ZipDeflateSpool& spool, const std::string& tail) {
  if (tooLarge_) return false;
  ZipRecord e;
  e.name = name;
  e.offset = at_;
  std::string end;
  // Sealing comes before any writing because the local header stands ahead of the bytes and
  // already needs their checksum and sizes.
  if (!spool.Seal(tail, e, end)) return false;
  if (!ZipEntryFits(e, entries_.size())) {
    tooLarge_ = true;
    return false;
  }
  const std::string header = ZipLocalHeader(e);
  out_.Write(header.data(), header.size());
  // The spooled bytes must come first, as end continues the same deflate stream.
  if (!spool.CopyTo(out_)) return false;
  out_.Write(end.data(), end.size());
  // e.packed already covers both the spooled bytes and end.
  at_ += header.size() + e.packed;
  entries_.push_back(std::move(e));
  return true;
}

bool ZipFileWriter::Finish() {
  if (tooLarge_) return false;
  const std::string directory = ZipCentralDirectory(entries_, at_);
  // The directory is built in memory first, so its size can be checked before any of it is
  // written.
  if (!ZipDirectoryFits(at_, directory.size())) {
    tooLarge_ = true;
    return false;
  }
  out_.Write(directory.data(), directory.size());
  at_ += directory.size();
  return true;
}

}  // namespace plat
