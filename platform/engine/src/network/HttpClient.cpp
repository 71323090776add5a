#include "engine/network/HttpClient.h"

#include <memory>
#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "network/Curl.h"

namespace engine {

namespace {

// What the worker brings back; the response object itself is made on the engine thread, where
// reference counts may be touched.
struct Result {
    bool succeed = false;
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

Result perform(const HttpRequest& request, const std::atomic<bool>& stopping) {
    Result result;
    curl::Easy easy = curl::makeEasy();
    if (!easy) {
        result.error = "no curl handle";
        return result;
    }
    const NetworkSettings settings = NetworkSettings::get();
    char error[CURL_ERROR_SIZE] = {0};
    CURL* handle = easy.get();
    curl::configure(handle, request.getUrl(), settings, settings.totalTimeoutSeconds, error);
    curl::List headers;
    for (const std::string& line : request.getHeaders())
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    if (headers) curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    if (request.getRequestType() == HttpRequest::Type::POST) {
        const std::vector<char>& data = request.getRequestData();
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(data.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, data.empty() ? "" : data.data());
    }
    Transfer transfer{&result.body, settings.maxBodyBytes, false, &stopping};
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, keepGoing);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.code);
    if (code == CURLE_OK) {
        result.succeed = true;
        return result;
    }
    result.body.clear();
    if (transfer.overCap)
        result.error = "reply body above " + std::to_string(settings.maxBodyBytes) + " bytes";
    else
        result.error = error[0] ? error : curl_easy_strerror(code);
    if (result.code == 0) result.code = -1;
    return result;
}

} // namespace

HttpClient* HttpClient::getInstance() {
    static HttpClient client; // stopped and joined at exit
    return &client;
}

HttpClient::HttpClient() : _worker([this] { work(); }) {}

HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
    // Requests never sent keep their reference: the process is ending.
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    ++_pending;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(request);
    }
    _wake.notify_one();
}

void HttpClient::work() {
    for (;;) {
        HttpRequest* request = nullptr;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping.load() || !_queue.empty(); });
            if (_stopping) return;
            request = _queue.front();
            _queue.pop_front();
        }
        auto result = std::make_shared<Result>(perform(*request, _stopping));
        if (_stopping) return;
        Director::getInstance()->getScheduler()->performFunctionInEngineThread([this, request, result] {
            auto* response = new HttpResponse(request);
            response->setSucceed(result->succeed);
            response->setResponseCode(result->code);
            response->setResponseData(std::move(result->body));
            response->setErrorBuffer(result->error);
            const HttpRequest::Callback callback = request->getResponseCallback();
            request->release(); // the response holds it now
            if (callback) callback(this, response);
            response->release();
            --_pending;
        });
    }
}

} // namespace engine
