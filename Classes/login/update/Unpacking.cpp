#include "login/update/Unpacking.h"

#include <sys/statvfs.h>
#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "login/update/OutputFile.h"
#include "login/update/PackageLayout.h"
#include "login/update/StoredNames.h"

namespace {

constexpr std::size_t kBlockSize = 8192;

using Archive = std::unique_ptr<void, decltype(&unzClose)>;

struct Entry {
  std::string destination;
  bool isFolder;
  std::uint64_t size;
  std::uint32_t checksum;
  unz64_file_pos position;
};

/// A folder that is empty when it is made, whatever a killed run left there, and gone afterwards.
class StagingFolder {
public:
  explicit StagingFolder(const std::string& storagePath) : m_storagePath(storagePath) {
    removeStagingFolder(m_storagePath);
    makePrivateFolder(m_storagePath + kStagingFolder);
  }
  ~StagingFolder() { removeStagingFolder(m_storagePath); }

  std::string placeOf(std::size_t entry) const { return m_storagePath + kStagingFolder + '/' + std::to_string(entry); }

private:
  std::string m_storagePath;
};

bool fail(const char* format, const std::string& subject = {}) {
  engine::log(format, subject.c_str());
  return false;
}

/// minizip cannot open an archive that is nothing but a closing record, with all its counts zero.
bool isEmptyArchive(const std::string& path) {
  constexpr std::array<char, 20> kEmptyClosingRecord = {'P', 'K', 5, 6};
  std::array<char, kEmptyClosingRecord.size()> start = {};
  return std::ifstream(path, std::ios::binary).read(start.data(), start.size()) && start == kEmptyClosingRecord;
}

bool listEntries(unzFile archive, std::uint64_t count, PackageLayout layout, std::vector<Entry>& entries) {
  for (std::uint64_t index = 0; index < count; ++index) {
    if (index > 0 && unzGoToNextFile(archive) != UNZ_OK) return fail("can not read next file");
    unz_file_info64 info;
    unz64_file_pos position;
    // A name that does not fit fills the buffer, which is too long to be admitted.
    std::string name(PackageLayout::kNameBufferSize, '\0');
    if (unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzGetFilePos64(archive, &position) != UNZ_OK)
      return fail("can not read file info");
    name.resize(std::min<std::size_t>(info.size_filename, name.size()));

    const auto destination = layout.admit(name);
    if (!destination) return false;
    entries.push_back(
        {*destination, name.ends_with('/'), info.uncompressed_size, static_cast<std::uint32_t>(info.crc), position});
  }
  return true;
}

/// An entry's bytes as they unpack, which may be no more than the archive claims for it. minizip would stop at the claim
/// and take a longer entry for a sound one whose checksum covers what it read, so the entry is read as it is stored, and
/// inflated here.
class EntryReader {
public:
  explicit EntryReader(bool isDeflated) : m_isDeflated(isDeflated) {
    m_isSound = !m_isDeflated || inflateInit2(&m_stream, -MAX_WBITS) == Z_OK;
  }
  EntryReader(const EntryReader&) = delete;
  EntryReader& operator=(const EntryReader&) = delete;
  ~EntryReader() {
    if (m_isDeflated) inflateEnd(&m_stream);
  }

  /// Hands on what the stored bytes unpack to; false on a fault, or once the entry has more than `limit` bytes.
  bool unpack(std::string_view stored, std::uint64_t limit, const std::function<bool(std::string_view)>& write) {
    if (!m_isDeflated) return m_isSound = m_isSound && take(stored, limit, write);
    // Stored bytes after the end of the stream are a fault too.
    if (!m_isSound || m_hasEnded) return m_isSound = false;
    m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.data()));
    m_stream.avail_in = static_cast<uInt>(stored.size());
    for (;;) {
      m_stream.next_out = reinterpret_cast<Bytef*>(m_block.data());
      m_stream.avail_out = static_cast<uInt>(m_block.size());
      const int result = inflate(&m_stream, Z_NO_FLUSH);
      // No progress, because all that was stored so far has been unpacked.
      if (result == Z_BUF_ERROR && m_stream.avail_in == 0) return true;
      m_hasEnded = result == Z_STREAM_END;
      if ((result != Z_OK && !m_hasEnded) || !take({m_block.data(), m_block.size() - m_stream.avail_out}, limit, write))
        return m_isSound = false;
      if (m_hasEnded) return m_isSound = m_stream.avail_in == 0;
      if (m_stream.avail_in == 0 && m_stream.avail_out > 0) return true;
    }
  }

  /// Whether the whole entry has come, and no more.
  bool isComplete(const Entry& entry) const {
    return m_isSound && (!m_isDeflated || m_hasEnded) && m_size == entry.size && m_checksum == entry.checksum;
  }

private:
  bool take(std::string_view bytes, std::uint64_t limit, const std::function<bool(std::string_view)>& write) {
    m_size += bytes.size();
    if (m_size > limit) return false;
    m_checksum = crc32(m_checksum, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    return write(bytes);
  }

  const bool m_isDeflated;
  bool m_isSound = false;
  bool m_hasEnded = false;
  z_stream m_stream{};
  std::array<char, kBlockSize> m_block;
  std::uint64_t m_size = 0;
  uLong m_checksum = crc32(0, nullptr, 0);
};

bool extract(unzFile archive, const Entry& entry, const std::string& path, const std::stop_token& stop) {
  int method = 0;
  if (unzGoToFilePos64(archive, &entry.position) != UNZ_OK || unzOpenCurrentFile2(archive, &method, nullptr, 1) != UNZ_OK)
    return fail("can not open file %s", entry.destination);
  if (method != 0 && method != Z_DEFLATED) {
    unzCloseCurrentFile(archive);
    return fail("can not open file %s", entry.destination);
  }
  OutputFile file(path);
  if (!file.isSound()) {
    unzCloseCurrentFile(archive);
    return fail("can not open destination file %s", entry.destination);
  }

  EntryReader reader(method == Z_DEFLATED);
  const auto write = [&](std::string_view bytes) { return file.write(bytes); };
  std::array<char, kBlockSize> block;
  int result = 0;
  while ((result = unzReadCurrentFile(archive, block.data(), block.size())) > 0) {
    if (stop.stop_requested() || !reader.unpack({block.data(), static_cast<std::size_t>(result)}, entry.size, write)) break;
  }
  unzCloseCurrentFile(archive);
  if (stop.stop_requested()) return false;
  if (!file.isSound()) return fail("can not write file %s", entry.destination);
  if (result < 0 || !reader.isComplete(entry)) {
    engine::log("can not read zip file %s, error code is %d", entry.destination.c_str(), result < 0 ? result : UNZ_BADZIPFILE);
    return false;
  }
  return file.close() || fail("can not write file %s", entry.destination);
}

/// Unpacking aside needs room for every file at once, beside the ones that they replace, and what the package's own
/// description declares bounds it.
bool hasRoomFor(const std::vector<Entry>& entries, const std::string& storagePath, std::uint64_t declaredBytes) {
  std::uint64_t total = 0;
  for (const Entry& entry : entries) {
    const std::uint64_t size = entry.isFolder ? 0 : entry.size;
    total = size > UINT64_MAX - total ? UINT64_MAX : total + size;
  }
  using Bytes = unsigned long long;
  if (total > declaredBytes) {
    engine::log("the package unpacks to %llu bytes, more than the %llu that its description declares", Bytes{total},
                Bytes{declaredBytes});
    return false;
  }
  struct statvfs disk = {};
  if (::statvfs(storagePath.c_str(), &disk) != 0) return fail("can not find the free space of %s", storagePath);
  const std::uint64_t available = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
  const std::uint64_t spare = spareRoomOf(static_cast<std::uint64_t>(disk.f_blocks) * disk.f_frsize);
  if (total <= available && available - total >= spare) return true;
  engine::log("the package unpacks to %llu bytes, more than the %llu that are free beside the %llu kept spare", Bytes{total},
              Bytes{available > spare ? available - spare : 0}, Bytes{spare});
  return false;
}

bool moveIntoPlace(const Entry& entry, const std::string& staged) {
  if (entry.isFolder) return makePrivateFolder(entry.destination) || fail("can not create directory %s", entry.destination);
  return std::rename(staged.c_str(), entry.destination.c_str()) == 0 ||
         fail("can not open destination file %s", entry.destination);
}

}  // namespace

void removeStagingFolder(const std::string& storagePath) {
  std::error_code ignored;
  std::filesystem::remove_all(storagePath + kStagingFolder, ignored);
}

std::uint64_t spareRoomOf(std::uint64_t diskBytes) {
  constexpr std::uint64_t kMostSpare = std::uint64_t{500} << 20;
  return std::min(diskBytes / 20, kMostSpare);
}

bool unpackPackage(const std::string& archivePath, const std::string& storagePath, std::uint64_t declaredBytes,
                   std::stop_token stop) {
  const Archive archive(unzOpen64(archivePath.c_str()), unzClose);
  if (!archive) return isEmptyArchive(archivePath) || fail("can not open downloaded zip file %s", archivePath);
  unz_global_info64 info;
  if (unzGetGlobalInfo64(archive.get(), &info) != UNZ_OK) return fail("can not read file global info of %s", archivePath);
  engine::log("start uncompressing");

  std::vector<Entry> entries;
  if (!listEntries(archive.get(), info.number_entry, PackageLayout(storagePath), entries) ||
      !hasRoomFor(entries, storagePath, declaredBytes))
    return false;
  const StagingFolder staging(storagePath);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (!entries[index].isFolder && !extract(archive.get(), entries[index], staging.placeOf(index), stop)) return false;
  }
  bool moved = true;
  for (std::size_t index = 0; moved && index < entries.size(); ++index) {
    moved = moveIntoPlace(entries[index], staging.placeOf(index));
  }
  // Even a move that failed halfway has put files where the search paths look.
  engine::files::forgetWhereFilesLie();
  if (!moved) return false;
  engine::log("end uncompressing");
  return true;
}
