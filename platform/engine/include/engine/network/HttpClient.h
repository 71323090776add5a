#pragma once
// The engine's HTTP client: requests run one after another with libcurl on the client's own
// worker thread; each reply reaches its request's callback on the engine thread, through the
// director's scheduler, at the next frame after it arrived.
//
// What every transfer does (NetworkSettings): http and https only; TLS peer and host checked;
// connect and total time-outs; a reply body above the cap fails; redirects are not followed;
// no content encoding is asked for or undone (the body arrives as the server sent it); bytes a
// URL cannot carry are percent-encoded (escapeUrlBytes).

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace engine {

class HttpClient {
public:
    static HttpClient* getInstance();

    // Retains the request until its callback has run.
    void send(HttpRequest* request);
    // Requests sent whose callbacks have not run yet.
    size_t pendingCount() const { return _pending.load(); }

    ~HttpClient();

private:
    HttpClient();
    void work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<HttpRequest*> _queue;
    std::atomic<bool> _stopping{false};
    std::atomic<size_t> _pending{0};
    std::thread _worker;
};

} // namespace engine
