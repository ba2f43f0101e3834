#include "sandbox/packer/Pack.h"

#include "sandbox/packer/PlainFiles.h"
#include "sandbox/packer/PropertyLists.h"

namespace packer {

Package::Summary pack(Job& job) {
  packPlainFiles(job);
  packTexts(job);
  packPropertyLists(job);

  // The steps from here on check their references against what the package already holds.

  job.sources.rejectUnused();
  return job.package.commit();
}

}  // namespace packer
