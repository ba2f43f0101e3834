#pragma once

#include "sandbox/packer/core/Package.h"
#include "sandbox/packer/core/Sources.h"

namespace packer {

/// One run of the packer: what its steps read, write and complain to. The program or a test owns it.
struct Job {
  Job(const std::string& contentFolder, const std::string& packageFolder)
      : sources(contentFolder, problems), package(packageFolder, problems) {}

  Problems problems;
  Sources sources;
  Package package;
};

}  // namespace packer
