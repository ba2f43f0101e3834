/*
 * Builds P-256 keys and X.509 certificates in memory with OpenSSL and hands both out as PEM text.
 * The work happens in make, which parses the issuer's PEM back into OpenSSL objects, fills in a
 * new certificate, signs it and writes it out; the other public functions only choose requests and
 * issuers for it. A step that fails its check prints OpenSSL's error queue and aborts the process,
 * so callers have no error to handle. The serial counter is the only state that outlives a call.
 */
#include "tests/harness/Certificates.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace certificates {
namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;

// The free function is a template argument, so the deleter holds no state, and unique_ptr does not
// call it for a null pointer.
template <class T, auto free>
using Owned = std::unique_ptr<T, decltype([](T* object) { free(object); })>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;
using Memory = Owned<BIO, BIO_free>;

void require(bool condition, const char* what) {
  if (condition) return;
  ERR_print_errors_fp(stderr);
  std::fprintf(stderr, "certificates: %s\n", what);
  std::abort();
}

template <class Write, class Object>
std::string pemOf(Write write, Object* object) {
  const Memory memory(BIO_new(BIO_s_mem()));
  require(write(memory.get(), object) == 1, "the certificate can not be written");
  char* bytes = nullptr;
  // The BIO keeps ownership of these bytes. The returned string copies them before the BIO is
  // freed at the end of the function.
  const long size = BIO_get_mem_data(memory.get(), &bytes);
  return {bytes, static_cast<std::size_t>(size)};
}

template <class Read>
auto parse(Read read, const std::string& pem) {
  // The BIO reads straight from the string's bytes without a copy, so it must not outlive them.
  // The parsed object stands on its own, and the caller has to take ownership of the raw pointer.
  const Memory memory(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  auto* object = read(memory.get(), nullptr, nullptr, nullptr);
  require(object != nullptr, "the certificate can not be read");
  return object;
}

// Some values are computed from the two certificates in the context, so the public key must be set
// before "hash" is asked for, and the issuer needs its subject key identifier before "keyid" is.
void extend(X509* certificate, X509* issuer, int kind, const std::string& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, kind, value.c_str()));
  // X509_add_ext stores a copy, so the extension made here is still freed here. The -1 appends it
  // after the others.
  require(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "the certificate can not be extended");
}

std::string alternativeNames(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) {
    in_addr address;
    list += (list.empty() ? "" : ",") + std::string(inet_pton(AF_INET, name.c_str(), &address) == 1 ? "IP:" : "DNS:") + name;
  }
  return list;
}

}  // namespace

Credentials make(const Request& request, const Credentials* issuer) {
  // Atomic, so that certificates made on several threads still get different serial numbers.
  static std::atomic<long> serial = 1;
  const Key key(EVP_EC_gen("P-256"));
  const Certificate certificate(X509_new());
  require(key && certificate, "no key was made");
  const Key issuerKey(issuer ? parse(PEM_read_bio_PrivateKey, issuer->key) : nullptr);
  const Certificate issuerCertificate(issuer ? parse(PEM_read_bio_X509, issuer->certificate) : nullptr);
  // Without an issuer the certificate is its own signer, and the two issuer objects above stay
  // null.
  X509* signer = issuer ? issuerCertificate.get() : certificate.get();

  X509_set_version(certificate.get(), X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial++);
  // The offset counts from now, in seconds: a firstDay of -3 gives -259200, three days ago.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), request.firstDay * kSecondsPerDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), request.lastDay * kSecondsPerDay);
  X509_set_pubkey(certificate.get(), key.get());
  const std::string commonName = request.names.empty() ? "Test authority" : request.names.front();
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
  // Comes after the subject is filled in, because a self-signed certificate copies its own subject
  // name here.
  X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));

  extend(certificate.get(), signer, NID_basic_constraints, request.isAuthority ? "critical,CA:TRUE" : "critical,CA:FALSE");
  extend(certificate.get(), signer, NID_key_usage, request.isAuthority ? "critical,keyCertSign,cRLSign" : "digitalSignature");
  extend(certificate.get(), signer, NID_subject_key_identifier, "hash");
  if (issuer) extend(certificate.get(), signer, NID_authority_key_identifier, "keyid");
  if (!request.isAuthority) extend(certificate.get(), signer, NID_ext_key_usage, "serverAuth");
  if (!request.names.empty()) extend(certificate.get(), signer, NID_subject_alt_name, alternativeNames(request.names));
  // Signing comes last, since the signature covers every field and extension set above. X509_sign
  // returns the signature's length, hence the test for more than zero.
  require(X509_sign(certificate.get(), issuer ? issuerKey.get() : key.get(), EVP_sha256()) > 0,
          "the certificate can not be signed");

  return {
      pemOf(PEM_write_bio_X509, certificate.get()),
      pemOf([](BIO* out, EVP_PKEY* pair) { return PEM_write_bio_PrivateKey(out, pair, nullptr, nullptr, 0, nullptr, nullptr); },
            key.get())};
}

Credentials forThisMachine(const Credentials& authority) { return make({.names = {"127.0.0.1", "localhost"}}, &authority); }

std::vector<std::pair<std::string, Credentials>> untrustworthy(const Credentials& authority) {
  const std::vector<std::string> here = {"127.0.0.1", "localhost"};
  const Credentials stranger = make({.isAuthority = true});
  // A valid server certificate from the trusted authority, but marked CA:FALSE and without
  // keyCertSign, so what its key signs below must be refused.
  const Credentials plainServer = forThisMachine(authority);
  return {
      {"signed by an authority that nobody trusts", make({.names = here}, &stranger)},
      {"signed by itself", make({.names = here})},
      {"issued for another host", make({.names = {"elsewhere.test"}}, &authority)},
      {"expired", make({.names = here, .firstDay = -3, .lastDay = -1}, &authority)},
      {"not valid yet", make({.names = here, .firstDay = 1, .lastDay = 3}, &authority)},
      {"signed by a certificate that is no authority", make({.names = here}, &plainServer)},
  };
}

}  // namespace certificates
