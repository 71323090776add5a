/*
 * Runs HTTP requests side by side on one worker thread and answers them on the engine thread. send
 * retains the request and queues it; work turns it into an Active, adds that to the curl multi
 * handle and, when curl says it is done, has finish complete the Result. deliver then posts the
 * Result to the engine thread, where the response is built, the callback called and the request's
 * reference given back. The mutex guards the queue, while the map of active transfers belongs to
 * the worker until the destructor has joined it.
 */
#include "engine/network/HttpClient.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "network/Curl.h"

namespace engine {

// Not in an unnamed namespace: HttpClient::Worker holds these.
namespace httpclient {

// What the worker brings back; the response object itself is made on the engine thread, where
// reference counts may be touched.
struct Result {
    bool succeed = false;
    // -1 stands for no HTTP status; finish also maps curl's 0 to it.
    long code = -1;
    std::vector<char> body;
    std::string error;
};

struct Transfer {
    std::vector<char>* body;
    uint64_t cap;
    bool overCap = false;
    const std::atomic<bool>* stopping;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // With a cap of 1000 and 900 bytes held, 100 more are taken and 101 are refused.
    if (transfer->body->size() + bytes > transfer->cap) {
        transfer->overCap = true;
        return 0; // curl stops with a write error
    }
    transfer->body->insert(transfer->body->end(), data, data + bytes);
    return bytes;
}

int keepGoing(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

// One request on its way: the easy handle and everything it points at.
struct Active {
    HttpRequest* request = nullptr; // retained by send
    curl::Easy easy;
    curl::List headers;
    char error[CURL_ERROR_SIZE] = {0};
    Result result;
    Transfer transfer{nullptr, 0, false, nullptr};
};

// The easy handle of one request, or null (with the result saying why) when curl has none.
std::unique_ptr<Active> prepare(HttpRequest* request, const std::atomic<bool>& stopping) {
    // On the heap and never moved: curl holds pointers to its error buffer and transfer, and the
    // transfer points at its body.
    auto active = std::make_unique<Active>();
    active->request = request;
    active->easy = curl::makeEasy();
    if (!active->easy) {
        active->result.error = "no curl handle";
        return active;
    }
    const NetworkSettings settings = NetworkSettings::get();
    CURL* handle = active->easy.get();
    curl::configure(handle, request->getUrl(), settings, settings.totalTimeoutSeconds, active->error);
    for (const std::string& line : request->getHeaders())
        active->headers.reset(curl_slist_append(active->headers.release(), line.c_str()));
    // Curl does not copy the list, so Active owns it until the transfer is over.
    if (active->headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, active->headers.get());
    if (request->getRequestType() == HttpRequest::Type::POST) {
        const std::vector<char>& data = request->getRequestData();
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // The size must come before COPYPOSTFIELDS, which copies that many bytes at once; without
        // it curl would stop at the first zero byte of a binary body.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(data.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, data.empty() ? "" : data.data());
    }
    active->transfer = Transfer{&active->result.body, settings.maxBodyBytes, false, &stopping};
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &active->transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, keepGoing);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &active->transfer);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, active.get());
    return active;
}

// Success means only that the transfer completed: a 404 reply arrives with succeed true, code 404
// and its body. A failed transfer loses the part of the body it had, but keeps a status already
// received.
void finish(Active& active, CURLcode code) {
    Result& result = active.result;
    if (active.easy) curl_easy_getinfo(active.easy.get(), CURLINFO_RESPONSE_CODE, &result.code);
    if (code == CURLE_OK) {
        result.succeed = true;
        return;
    }
    result.succeed = false;
    result.body.clear();
    // The cap comes first because curl's own message would only speak of a failed write.
    if (active.transfer.overCap)
        result.error = "reply body above " + std::to_string(active.transfer.cap) + " bytes";
    else
        result.error = active.error[0] ? active.error : curl_easy_strerror(code);
    if (result.code == 0) result.code = -1;
}

} // namespace httpclient

using namespace httpclient;

struct HttpClient::Worker {
    curl::Multi multi;
    std::map<CURL*, std::unique_ptr<Active>> active;
};

HttpClient* HttpClient::getInstance() {
    static HttpClient client; // stopped and joined at exit
    return &client;
}

HttpClient::HttpClient() : _worker(std::make_unique<Worker>()) {
    _worker->multi = curl::makeMulti();
    // Without a multi handle the client still runs, and work answers each request with an error.
    if (_worker->multi) {
        curl_multi_setopt(_worker->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    }
    _thread = std::thread([this] { work(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    // Gets the worker out of its poll, so it sees _stopping now and not up to a second later.
    if (_worker->multi) curl_multi_wakeup(_worker->multi.get());
    if (_thread.joinable()) _thread.join();
    // Requests never answered keep their reference: the process is ending.
    for (auto& entry : _worker->active)
        curl_multi_remove_handle(_worker->multi.get(), entry.first);
    _worker->active.clear();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    ++_pending;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(request);
    }
    // Curl remembers a wake-up sent while the worker is not polling, so the next poll returns at
    // once and the request is not left waiting.
    if (_worker->multi) curl_multi_wakeup(_worker->multi.get());
}

void HttpClient::work() {
    CURLM* multi = _worker->multi.get();
    auto deliver = [this](HttpRequest* request, std::shared_ptr<Result> result) {
        Director::getInstance()->getScheduler()->performFunctionInEngineThread([this, request, result] {
            auto* response = new HttpResponse(request);
            response->setSucceed(result->succeed);
            response->setResponseCode(result->code);
            response->setResponseData(std::move(result->body));
            response->setErrorBuffer(result->error);
            // A copy, so a callback that gives the request another callback does not destroy the
            // one running.
            const HttpRequest::Callback callback = request->getResponseCallback();
            request->release(); // the response holds it now
            if (callback) callback(this, response);
            // A callback that needs the response later must retain it.
            response->release();
            // Subtracted after the callback, which therefore still finds its own request counted.
            --_pending;
        });
    };
    for (;;) {
        std::deque<HttpRequest*> arrived;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stopping) return;
            // The swap keeps the lock short: send does not wait while requests are prepared.
            arrived.swap(_queue);
        }
        for (HttpRequest* request : arrived) {
            std::unique_ptr<Active> active = prepare(request, _stopping);
            CURL* handle = active->easy.get();
            if (!handle || !multi || curl_multi_add_handle(multi, handle) != CURLM_OK) {
                // Keeps the message prepare may have left.
                if (active->result.error.empty()) active->result.error = "the transfer could not start";
                deliver(request, std::make_shared<Result>(std::move(active->result)));
                continue;
            }
            _worker->active.emplace(handle, std::move(active));
        }
        if (!multi) { // every request has failed at once
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Read before the handle is removed below, which makes the message invalid.
            CURL* handle = message->easy_handle;
            const CURLcode code = message->data.result;
            const auto found = _worker->active.find(handle);
            if (found == _worker->active.end()) continue;
            std::unique_ptr<Active> done = std::move(found->second);
            _worker->active.erase(found);
            curl_multi_remove_handle(multi, handle);
            finish(*done, code);
            // Transfers ended by keepGoing at shutdown come through here and get no callback.
            if (_stopping) return;
            deliver(done->request, std::make_shared<Result>(std::move(done->result)));
        }
        // Until a socket is ready, a timer of curl's is due, or send wakes the worker.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

} // namespace engine
