/*
 * Exercises two parts on their own: an account panel, added to the scene by hand, whose buttons
 * are judged by the lines they log, and a diagnostics writer, whose file is compared byte by byte.
 */
#include "engine/core/Files.h"
#include "login/CCGWriteFile.h"
#include "login/LoginLayer.h"
#include "tests/client/login/LoginTest.h"

using namespace engine;
using namespace testing;

namespace {

class SpareParts : public LoginTest {};

TEST_F(SpareParts, TheOwnAccountPanelAnswersItsButtons) {
  openTitle({1280, 720});
  scene()->addChild(create<LoginLayer>(), 11);
  shot("login-own-account");
  for (const auto& [button, line] : {std::pair("Button_zhankai", "extend btn"),
                                     {"Button_denglu", "login btn"},
                                     {"Button_zuce", "register btn"},
                                     {"Button_youke", "fast login !"}}) {
    tap(button);
    EXPECT_THAT(logText(), HasSubstr(line));
  }
}

TEST_F(SpareParts, TheDiagnosticsFileIsRewrittenWhole) {
  // Setting the model twice must leave just the second value in the file; values not set read
  // NULL, and flags not set read N.
  auto* report = new CCGWriteFile;
  report->setPhoneModel("first");
  report->setPhoneModel("Slate");
  report->setLogin("10.0.0.1");
  report->setBLogin(true);
  EXPECT_EQ(files::read(files::writablePath() + "tessan.txt"),
            "<1>\nSlate\n\n<2>\nNULL\n\n<3>\nNULL\n\n<4>\nNULL\n\n<5>\nNULL\n<Y/N>\tN\n\n<6>\nNULL\n<Y/N>\tN\n\n"
            "<7>\n10.0.0.1\n<Y/N>\tY\n\n<8>\nNULL\n<Y/N>\tN\n\n");
  // A second, short-lived instance must neither take over the global pointer nor clear it when it
  // is destroyed at the end of this statement.
  CCGWriteFile();
  EXPECT_EQ(CCGWriteFile::m_pGlobalWriteFile, report);
  CCGWriteFile::purge();
  EXPECT_FALSE(CCGWriteFile::m_pGlobalWriteFile);
}

}  // namespace
