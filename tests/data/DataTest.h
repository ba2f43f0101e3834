#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/QorEvent.h"

/// Gives a test fresh stores, an empty package and writable directory of its own, and a record of all that the stores say.
class DataTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  /// Stops the device's clock at a moment of 2024, in a zone whose summer time runs from March 31 to October 27.
  static void setLocalTime(int month, int day, int hour, int minute = 0, int second = 0);

  /// Puts a scrambled "AllData/NAME.nosj" into the package. Single quotes stand for double ones.
  void writeTable(const std::string& name, std::string json) const;
  static void writeFile(const std::string& path, const std::string& bytes);
  static std::string scrambled(std::string text);
  /// Puts a property list with these dictionary entries into the package.
  void writePropertyList(const std::string& fileName, const std::string& entries) const;

  std::string m_package;
  std::string m_writable;
  std::vector<std::string> m_log;
  std::vector<std::string> m_missing;  ///< Names of the resources reported as missing.
  std::vector<std::string> m_dialogs;  ///< Their texts; the package's text of a message key is the key itself.
  std::vector<QorEvent> m_events;

private:
  std::string m_folder;
};
