#include "sandbox/packer/Pack.h"

#include "sandbox/packer/PlainFiles.h"
#include "sandbox/packer/PropertyLists.h"
#include "sandbox/packer/armatures/Armatures.h"
#include "sandbox/packer/layouts/Layouts.h"
#include "sandbox/packer/pictures/Pictures.h"
#include "sandbox/packer/sounds/Sounds.h"
#include "sandbox/packer/tables/Tables.h"

namespace packer {

Package::Summary pack(Job& job) {
  packPlainFiles(job);
  packTexts(job);
  packPropertyLists(job);
  const Families families(job.sources, job.problems);
  Pictures pictures(job);
  pictures.pack(families);
  packArmatures(job, families, pictures);
  pictures.packAtlases();
  packSounds(job, families);

  // The steps from here on check their references against what the package already holds.
  packLayouts(job, pictures, families);
  packTables(job);

  job.sources.rejectUnused();
  return job.package.commit();
}

}  // namespace packer
