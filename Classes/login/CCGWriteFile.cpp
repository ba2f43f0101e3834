/*
 * Writes the report as numbered sections, facts in 1 to 4 and steps with their Y/N result in 5 to
 * 8, replacing the whole file each time.
 */
#include "login/CCGWriteFile.h"

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

CCGWriteFile::CCGWriteFile() {
  if (!m_pGlobalWriteFile) m_pGlobalWriteFile = this;
}

CCGWriteFile::~CCGWriteFile() {
  // An instance made while another was registered never took the pointer, so it must not clear it.
  if (m_pGlobalWriteFile == this) m_pGlobalWriteFile = nullptr;
}

void CCGWriteFile::OnWriteFile() const {
  std::string text;
  int section = 0;
  for (const std::string& fact : {m_info.phoneModel, m_info.networkType, m_info.systemVersion, m_info.loginHost})
    text += fmt::format("<{}>\n{}\n\n", ++section, fact);
  for (const tagWriteUrl& step : {m_info.cdn, m_info.resources, m_info.login, m_info.goGame})
    text += fmt::format("<{}>\n{}\n<Y/N>\t{}\n\n", ++section, step.url, step.succeeded ? "Y" : "N");

  const std::string path = engine::files::writablePath() + "tessan.txt";
  if (!engine::files::writeAtomically(path, text)) engine::log("can not write %s", path.c_str());
}
