#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/packer/Pack.h"
#include "sandbox/packer/core/Files.h"
#include "tests/harness/TemporaryFolder.h"

/// The fixture for the packer: a content folder to fill and a package to look into.
class Packing : public testing::Test {
protected:
  std::string source(std::string_view path, std::string_view text) const { return m_content.write(path, text); }

  /// Runs the packer and returns its complaints.
  std::vector<std::string> run() {
    packer::Job job(m_content.path(), m_package.path());
    summary = packer::pack(job);
    return job.problems.lines();
  }

  std::string pathOf(const std::string& output) const { return m_package.path() + output; }
  std::optional<std::string> output(const std::string& path) const { return packer::readFile(pathOf(path)); }

  packer::Package::Summary summary;

private:
  TemporaryFolder m_content;
  TemporaryFolder m_package;
};
