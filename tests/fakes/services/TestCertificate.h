/*
 * Makes a P-256 key pair and a certificate signed with that same key, then writes the certificate,
 * without the key, to a PEM file. The constructor does all of this in a fixed order: key, fields,
 * extensions, signature, file. Failing to make the key, an extension, the signature or the file
 * throws. A server takes the certificate and key as raw pointers that this object goes on owning,
 * while a client is given the file's path.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace Pellagon::Testing {

// A self-signed certificate for 127.0.0.1 with its key, made when constructed and written as PEM
// to a file that a client can trust.
class TestCertificate {
public:
    explicit TestCertificate(std::filesystem::path pemFile) : pemFile_(std::move(pemFile)) {
        key_.reset(EVP_EC_gen("P-256"));
        cert_.reset(X509_new());
        if (!key_ || !cert_)
            throw std::runtime_error("test certificate: no key or certificate");
        X509* cert = cert_.get();
        // The version field counts from zero, so 2 means X.509 v3, the version that allows
        // extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), ++serial_);
        // Starting an hour in the past tolerates a clock that runs slightly behind.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key_.get());
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        AddExtension(NID_subject_alt_name, "IP:127.0.0.1");
        AddExtension(NID_basic_constraints, "critical,CA:TRUE");
        // The hash is taken from the public key, so the key must already be set.
        AddExtension(NID_subject_key_identifier, "hash");
        // The signature covers every field above; changing one afterwards would invalidate it.
        if (X509_sign(cert, key_.get(), EVP_sha256()) == 0)
            throw std::runtime_error("test certificate: cannot sign");
        WritePem();
    }

    X509* Cert() const { return cert_.get(); }
    EVP_PKEY* Key() const { return key_.get(); }
    const std::filesystem::path& PemFile() const { return pemFile_; }

private:
    void AddExtension(int nid, const char* value) {
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert_.get(), cert_.get(), nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        if (!extension)
            throw std::runtime_error(std::string("test certificate: bad extension ") + value);
        X509_add_ext(cert_.get(), extension, -1);
        // X509_add_ext stores a copy, so this one must still be freed.
        X509_EXTENSION_free(extension);
    }

    void WritePem() const {
        std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(pemFile_.c_str(), "w"), BIO_free);
        if (!file || PEM_write_bio_X509(file.get(), cert_.get()) == 0)
            throw std::runtime_error("test certificate: cannot write " + pemFile_.string());
    }

    static inline long serial_ = 0;
    std::filesystem::path pemFile_;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> cert_{nullptr, X509_free};
};

}  // namespace Pellagon::Testing
