/*
 * Puts an https site in front of the sandbox's content and checks that the client fetches its
 * login data and its packages just from hosts whose certificate verifies. The credentials that
 * should pass are issued by m_authority, which a TrustedAuthority object makes known to the
 * client, so that object has to live as long as the fetches. frontWith() must come before the
 * launch that is to use the site.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "login/update/CCUpdateLayer.h"
#include "login/update/StoredNames.h"
#include "tests/client/login/Archives.h"
#include "tests/client/login/LoginTest.h"
#include "tests/harness/TlsSite.h"

using namespace engine;
using namespace testing;

namespace {

/// The login road with the content behind https.
class SecureContent : public LoginTest {
protected:
  /// Puts a server with these credentials in front of the sandbox's content, and has the next launch fetch from it.
  const TlsSite& frontWith(const certificates::Credentials& credentials) {
    // The returned reference points into m_front, so it is valid until the next call, which ends
    // the old site.
    m_front.reset();
    m_front.emplace(credentials, forwardingTo(server().contentUrl()));
    setContentServer(m_front->url("/"));
    return *m_front;
  }
  /// Announces version 2, whose package lies on `site`.
  void announcePackageOn(const std::string& site) {
    // The size counts kilobytes, so the package may unpack to 1024 bytes, and the few bytes served
    // here fit.
    server().content().write("version.xml", fmt::format("<plist><dict><key>assets_url</key><string>{}</string>"
                                                        "<key>2</key><string>v2</string><key>size_2</key><integer>1</integer>"
                                                        "</dict></plist>",
                                                        site));
  }
  /// The texts of the dialogs that come up, each closed as it comes.
  std::vector<std::string> closeDialogs() {
    std::vector<std::string> texts;
    advance(kSettleSeconds);
    // Ends when no dialog follows, or after four, so that one which keeps coming back cannot hold
    // the test forever.
    for (std::string text; !(text = dialogText()).empty() && texts.size() < 4; advance(kSettleSeconds)) {
      texts.push_back(text);
      // Confirming this one asks again.
      text == lang("server_list_file_cannot_download") ? cancel() : confirm();
    }
    return texts;
  }

  const certificates::Credentials m_authority = certificates::make({.isAuthority = true});
  std::optional<TlsSite> m_front;
};

TEST_F(SecureContent, ATitleServedWithoutAVerifiedCertificateSaysWhatItLacks) {
  const TrustedAuthority trust(m_authority);
  for (const auto& [fault, credentials] : certificates::untrustworthy(m_authority)) {
    SCOPED_TRACE(fault);
    frontWith(credentials);
    launch();
    EXPECT_THAT(closeDialogs(), UnorderedElementsAre(lang("download_login_err"), lang("server_list_file_cannot_download")));
    EXPECT_FALSE(std::filesystem::exists(files::writablePath() + kLoginInfoFile));
    EXPECT_EQ(textOf("Label_8"), "Loading...        ");
  }
}

TEST_F(SecureContent, APackageComesOnlyFromAHostWhoseCertificateVerifies) {
  const TrustedAuthority trust(m_authority);
  const TlsSite& front = frontWith(certificates::forThisMachine(m_authority));
  // The name fits the address and the content is the same as behind the front, so the one thing
  // that sets this site apart is that m_authority did not issue its certificate.
  const TlsSite stranger(certificates::make({.names = {"127.0.0.1"}}), forwardingTo(server().contentUrl()));
  server().content().write("v2/vtest.zip", zipOf({{"secure.txt", "came over https"}}));

  // The description still comes from the verified front, hence no dialog at the title; the package
  // alone lies with the stranger.
  announcePackageOn(stranger.url("/"));
  openTitle();
  EXPECT_EQ(dialogText(), "");
  pressStart();
  confirm();
  ASSERT_TRUE(awaitWorker([this] { return !isOpen<CCUpdateLayer>(); }));
  advance(kSettleSeconds);
  shot("login-update-untrusted");
  EXPECT_THAT(closeDialogs(), ElementsAre(lang("download_err_network")));
  EXPECT_TRUE(director().hasEnded());
  EXPECT_EQ(settings().getInt(kGameVersionKey), 0);

  // The failed attempt left the version at 0, so the same update is offered again, now from the
  // verified site.
  announcePackageOn(front.url("/"));
  openTitle();
  pressStart();
  confirm();
  ASSERT_TRUE(awaitWorker([this] { return canTap(kConfirmRole); }));
  EXPECT_EQ(files::read("secure.txt"), "came over https");
  EXPECT_EQ(settings().getInt(kGameVersionKey), 2);
}

}  // namespace
