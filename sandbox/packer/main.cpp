/*
 * Command line entry of the packer: it makes either a package from a content folder or an update
 * archive from two packages. Problems gather in the `Job` and are printed at the end, where they
 * also decide the exit status.
 */
#include <cstdio>
#include <cstdlib>

#include "sandbox/packer/Pack.h"
#include "sandbox/packer/UpdateArchive.h"
#include "sandbox/packer/core/Files.h"

namespace {

// Differs from `EXIT_FAILURE`, so that a caller can tell a wrong command line from faulty content.
constexpr int kExitUsage = 2;
constexpr const char* kUsage =
    "usage: tessan-pack CONTENT_FOLDER PACKAGE_FOLDER [--depfile FILE]\n"
    "       tessan-pack --update OLD_PACKAGE_FOLDER NEW_PACKAGE_FOLDER ARCHIVE\n";

std::string escapedForMake(const std::string& path) {
  std::string escaped;
  for (const char letter : path) {
    if (letter == ' ' || letter == '#') escaped += '\\';
    if (letter == '$') escaped += '$';
    escaped += letter;
  }
  return escaped;
}

void writeDepfile(const std::string& path, const std::string& packageFolder, packer::Job& job) {
  // The manifest stands for the whole package as the rule's target.
  std::string rule = escapedForMake(packageFolder + '/' + packer::Package::kManifest) + ':';
  for (const std::string& source : job.sources.watchedPaths()) rule += " \\\n  " + escapedForMake(source);
  if (!packer::writeFile(path, rule + '\n')) job.problems.report({path}, "cannot be written");
}

int packUpdate(const std::string& oldPackage, const std::string& newPackage, const std::string& archive) {
  const std::optional<int> count = packer::writeUpdateArchive(oldPackage, newPackage, archive);
  // No count means failure, while a count of 0 is a success without changes.
  if (!count) {
    std::fprintf(stderr, "cannot make %s from %s and %s\n", archive.c_str(), oldPackage.c_str(), newPackage.c_str());
    return EXIT_FAILURE;
  }
  std::printf("%d changed\n", *count);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments == std::vector<std::string>{"--help"}) {
    std::fputs(kUsage, stdout);
    return EXIT_SUCCESS;
  }
  if (arguments.size() == 4 && arguments[0] == "--update") return packUpdate(arguments[1], arguments[2], arguments[3]);
  const bool wantsDepfile = arguments.size() == 4 && arguments[2] == "--depfile";
  // The count is tested first, so the two folders exist by the time they are read. A leading dash
  // is refused, which keeps a misspelt option from being taken for a folder.
  if ((arguments.size() != 2 && !wantsDepfile) || arguments[0].starts_with('-') || arguments[1].starts_with('-')) {
    std::fputs(kUsage, stderr);
    return kExitUsage;
  }

  packer::Job job(arguments[0], arguments[1]);
  const packer::Package::Summary summary = packer::pack(job);
  // Written even when packing found problems, and before they are printed, so that a failure to
  // write it is shown and counted too.
  if (wantsDepfile) writeDepfile(arguments[3], arguments[1], job);

  for (const std::string& line : job.problems.lines()) std::fprintf(stderr, "%s\n", line.c_str());
  if (job.problems.any()) return EXIT_FAILURE;
  std::printf("%d written, %d unchanged, %d removed\n", summary.written, summary.unchanged, summary.removed);
  return EXIT_SUCCESS;
}
