#pragma once
// The engine's HTTP client: requests run side by side with libcurl's multi interface on the
// client's own worker thread, at most kConnectionsPerHost at once to one host (more wait for a
// free connection), so a reply that is held back delays no other. Each reply reaches its
// request's callback on the engine thread, through the director's scheduler, at the next frame
// after it arrived, in the order the transfers ended.
//
// What every transfer does (NetworkSettings): http and https only; TLS peer and host checked;
// connect and total time-outs; a reply body above the cap fails; redirects are not followed;
// no content encoding is asked for or undone (the body arrives as the server sent it).
//
// The URL rule, the same for every caller: a caller puts its text into the URL as it is (the
// values of a query, JSON after "&data=[" included) and the client percent-encodes every byte
// a URL cannot carry, "#" among them, since a request URL has no fragment (escapeUrlBytes). A
// "%" escape that the caller made stays as it is; a "%" that starts none is sent as "%25".
// Bytes that a URL can carry but a query reads as its own ("&", "=", "+") are the caller's to
// encode where they are text.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

class HttpClient {
public:
    static constexpr long kConnectionsPerHost = 4;

    static HttpClient* getInstance();

    // Retains the request until its callback has run.
    void send(HttpRequest* request);
    // Requests sent whose callbacks have not run yet.
    size_t pendingCount() const { return _pending.load(); }

    ~HttpClient();

private:
    struct Worker;

    HttpClient();
    void work();

    std::unique_ptr<Worker> _worker; // the multi handle and the transfers, its thread's own
    std::mutex _mutex;
    std::deque<HttpRequest*> _queue;
    std::atomic<bool> _stopping{false};
    std::atomic<size_t> _pending{0};
    std::thread _thread;
};

} // namespace engine
