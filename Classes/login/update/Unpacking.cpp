#include "login/update/Unpacking.h"

#include <unzip.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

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
  unz64_file_pos position;
};

/// A folder that is empty when it is made, whatever a killed run left there, and gone afterwards.
class StagingFolder {
public:
  explicit StagingFolder(const std::string& storagePath) : m_path(storagePath + kStagingFolder) {
    remove();
    makePrivateFolder(m_path);
  }
  ~StagingFolder() { remove(); }

  std::string placeOf(std::size_t entry) const { return m_path + '/' + std::to_string(entry); }

private:
  void remove() const {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }

  std::string m_path;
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
    entries.push_back({*destination, name.ends_with('/'), info.uncompressed_size, position});
  }
  return true;
}

bool extract(unzFile archive, const Entry& entry, const std::string& path, const std::stop_token& stop) {
  if (unzGoToFilePos64(archive, &entry.position) != UNZ_OK || unzOpenCurrentFile(archive) != UNZ_OK)
    return fail("can not open file %s", entry.destination);
  OutputFile file(path);
  if (!file.isSound()) return fail("can not open destination file %s", entry.destination);

  std::array<char, kBlockSize> block;
  int result = 0;
  while ((result = unzReadCurrentFile(archive, block.data(), block.size())) > 0) {
    if (stop.stop_requested()) return false;
    if (!file.write({block.data(), static_cast<std::size_t>(result)})) return fail("can not write file %s", entry.destination);
  }
  // minizip tests the checksum when the entry is closed, and only if it has come to its stated end.
  if (result == UNZ_OK) result = unztell64(archive) == entry.size ? unzCloseCurrentFile(archive) : UNZ_BADZIPFILE;
  if (result != UNZ_OK) {
    engine::log("can not read zip file %s, error code is %d", entry.destination.c_str(), result);
    return false;
  }
  return file.close() || fail("can not write file %s", entry.destination);
}

bool moveIntoPlace(const Entry& entry, const std::string& staged) {
  if (entry.isFolder) return makePrivateFolder(entry.destination) || fail("can not create directory %s", entry.destination);
  return std::rename(staged.c_str(), entry.destination.c_str()) == 0 ||
         fail("can not open destination file %s", entry.destination);
}

}  // namespace

bool unpackPackage(const std::string& archivePath, const std::string& storagePath, std::stop_token stop) {
  const Archive archive(unzOpen64(archivePath.c_str()), unzClose);
  if (!archive) return isEmptyArchive(archivePath) || fail("can not open downloaded zip file %s", archivePath);
  unz_global_info64 info;
  if (unzGetGlobalInfo64(archive.get(), &info) != UNZ_OK) return fail("can not read file global info of %s", archivePath);
  engine::log("start uncompressing");

  std::vector<Entry> entries;
  if (!listEntries(archive.get(), info.number_entry, PackageLayout(storagePath), entries)) return false;
  const StagingFolder staging(storagePath);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (!entries[index].isFolder && !extract(archive.get(), entries[index], staging.placeOf(index), stop)) return false;
  }
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (!moveIntoPlace(entries[index], staging.placeOf(index))) return false;
  }
  engine::log("end uncompressing");
  return true;
}
