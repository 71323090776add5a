/*
 * Runs an embedded HTTP or HTTPS server on a thread of its own, so that a test can script the
 * replies and look at what was asked. Requests are recorded and answered on the server's threads,
 * while the test sets the handler and reads the record from its own; one mutex guards both. A TLS
 * peer reads PEM files that makeCertificate must have written first. The waiting helpers step the
 * director on the calling thread, so engine callbacks run there.
 */
#include "support/LocalPeer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <strings.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/Director.h"
#include "engine/network/HttpClient.h"

namespace peertest {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct FileClose {
    void operator()(FILE* file) const {
        if (file) std::fclose(file);
    }
};

// The certificate is passed as both issuer and subject because it signs itself. X509_add_ext
// stores a copy, so the extension built here is freed at once. Extensions must go in before
// signing, since the signature covers them.
void addExtension(X509* cert, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) throw std::runtime_error("certificate extension " + value);
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

} // namespace

// Names compare without regard to case, as HTTP requires; of repeated headers the first one wins.
std::string PeerRequest::header(const std::string& name) const {
    for (const auto& entry : headers)
        if (strcasecmp(entry.first.c_str(), name.c_str()) == 0) return entry.second;
    return std::string();
}

Certificate makeCertificate(const std::string& folder, const std::string& name, const std::string& altName) {
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    std::unique_ptr<X509, CertFree> cert(X509_new());
    if (!key || !cert) throw std::runtime_error("no key or certificate");
    // The version field counts from zero, so 2 means X.509 v3, the first version that can carry
    // extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from an hour ago to a day ahead, so a small clock difference does not make it "not yet
    // valid".
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    X509_set_issuer_name(cert.get(), subject);
    addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    addExtension(cert.get(), NID_subject_alt_name, altName);
    // X509_sign returns the signature's size, and 0 on failure.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("certificate not signed");

    // The common name is also the file name, so a second certificate of the same name in this
    // folder replaces the first.
    Certificate files{folder + "/" + name + ".crt", folder + "/" + name + ".key"};
    // The streams are closed, and so flushed, when the function returns; the caller can then read
    // both files.
    std::unique_ptr<FILE, FileClose> certOut(std::fopen(files.certificateFile.c_str(), "w"));
    std::unique_ptr<FILE, FileClose> keyOut(std::fopen(files.keyFile.c_str(), "w"));
    if (!certOut || !keyOut || PEM_write_X509(certOut.get(), cert.get()) != 1 ||
        PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("certificate files not written in " + folder);
    return files;
}

LocalPeer::LocalPeer() : _server(std::make_unique<httplib::Server>()) {
    start();
}

LocalPeer::LocalPeer(const Certificate& certificate)
    : _server(std::make_unique<httplib::SSLServer>(certificate.certificateFile.c_str(),
                                                   certificate.keyFile.c_str())),
      _tls(true) {
    start();
}

// The thread is joined here, before any member is destroyed, because the serving code uses the
// mutex, handler and record. It is not joinable when the bind failed.
LocalPeer::~LocalPeer() {
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

std::string LocalPeer::base() const {
    return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port);
}

void LocalPeer::setHandler(const Handler& handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    _handler = handler;
}

std::vector<PeerRequest> LocalPeer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

size_t LocalPeer::requestCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests.size();
}

void LocalPeer::start() {
    auto serve = [this](const httplib::Request& in, httplib::Response& out) {
        PeerRequest request{in.method, in.path, in.target, in.body, {}};
        for (const auto& header : in.headers)
            request.headers.emplace_back(header.first, header.second);
        Handler handler;
        {
            // The lock covers only the recording and the copying of the handler. A handler may
            // therefore block, or call requests() itself, without holding up other requests. A
            // request is on record even if its client gives up before the reply.
            std::lock_guard<std::mutex> lock(_mutex);
            _requests.push_back(request);
            handler = _handler;
        }
        // Without a handler the reply is the default: status 200 and an empty text/plain body.
        const PeerReply reply = handler ? handler(request) : PeerReply{};
        if (reply.delayMilliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMilliseconds));
        out.status = reply.status;
        for (const auto& header : reply.headers)
            out.set_header(header.first.c_str(), header.second);
        out.set_content(reply.body, reply.contentType.c_str());
    };
    _server->Get(".*", serve);
    _server->Post(".*", serve);
    // One request per connection, so no idle connection keeps a server thread busy.
    _server->set_keep_alive_max_count(1);
    // The port is known before the thread starts. On failure it is not positive, no thread runs
    // and isRunning() is false.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) return;
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Waits for the listening loop to come up, for about a second at most (500 times 2 ms).
    for (int i = 0; i < 500 && !_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// Steps before the first check, so even a wait of 0 seconds runs one step. The condition is tested
// before the deadline, so success on the last step still counts.
bool pumpUntil(const std::function<bool()>& done, double wallSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    engine::Director* director = engine::Director::getInstance();
    for (;;) {
        director->step(0.0f);
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool settle(double wallSeconds) {
    return pumpUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }, wallSeconds);
}

} // namespace peertest
