#pragma once
// A web server on 127.0.0.1 at a free port, plain or TLS, for tests of the engine's HTTP
// client and the SDK's transports: it answers every request with what the test's handler says
// and keeps every request it received, in order. Nothing here reaches another machine.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace peertest {

struct PeerRequest {
    std::string method;
    std::string path;   // without the query
    std::string target; // path and query as they came, still percent-encoded
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string header(const std::string& name) const; // empty when absent
};

struct PeerReply {
    PeerReply(int status = 200, std::string body = std::string(), std::string contentType = "text/plain",
              int delayMilliseconds = 0)
        : status(status), body(std::move(body)), contentType(std::move(contentType)),
          delayMilliseconds(delayMilliseconds) {}

    int status;
    std::string body;
    std::string contentType;
    // Holds the reply back this long (a peer that does not answer in time).
    int delayMilliseconds;
    std::vector<std::pair<std::string, std::string>> headers;
};

// A value a test changes while the peer's threads read it in their handlers: the request that
// carries the change to the peer goes through a socket, which orders the two for the program
// but not for ThreadSanitizer, so every read and write takes a lock.
template <typename T> class Shared {
public:
    Shared(T value = T()) : _value(std::move(value)) {}
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    Shared& operator=(T value) {
        std::lock_guard<std::mutex> lock(_mutex);
        _value = std::move(value);
        return *this;
    }
    operator T() const { return get(); }
    T get() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _value;
    }

private:
    mutable std::mutex _mutex;
    T _value;
};

// A self-signed certificate and its key, made when the test runs, in PEM files of a folder.
struct Certificate {
    std::string certificateFile;
    std::string keyFile;
};
// The certificate names the host by subjectAltName ("IP:127.0.0.1", "DNS:other.example").
Certificate makeCertificate(const std::string& folder, const std::string& name, const std::string& altName);

class LocalPeer {
public:
    using Handler = std::function<PeerReply(const PeerRequest&)>;

    // A plain http peer; with a certificate, an https one.
    LocalPeer();
    explicit LocalPeer(const Certificate& certificate);
    ~LocalPeer();
    LocalPeer(const LocalPeer&) = delete;
    LocalPeer& operator=(const LocalPeer&) = delete;

    bool isRunning() const { return _port > 0; }
    int port() const { return _port; }
    // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT".
    std::string base() const;

    void setHandler(const Handler& handler);
    // Every request so far, in the order they came.
    std::vector<PeerRequest> requests() const;
    size_t requestCount() const;

private:
    void start();

    std::unique_ptr<httplib::Server> _server;
    bool _tls = false;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    Handler _handler;
    std::vector<PeerRequest> _requests;
};

// Steps the director by 0 s (replies queued for the engine thread run, no timer moves) until
// done() holds; false when it still does not after wallSeconds of real time.
bool pumpUntil(const std::function<bool()>& done, double wallSeconds = 20);
// pumpUntil no request of the engine's HTTP client is in flight.
bool settle(double wallSeconds = 20);

} // namespace peertest
