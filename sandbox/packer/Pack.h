#pragma once

#include "sandbox/packer/core/Job.h"

namespace packer {

/// Runs every step and brings the package up to date. What went wrong is in the job's problems afterwards.
Package::Summary pack(Job& job);

}  // namespace packer
