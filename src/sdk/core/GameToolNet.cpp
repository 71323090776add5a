/*
 * Sends GET requests to addresses chosen by act number and gives the caller one final text, beside
 * helpers for random values, scrambling and gzip. sendHttp issues a request whose reply comes to
 * onReply, which either delivers the text or goes through sendHttpDyTime back to sendHttp with one
 * try fewer. The tries left travel inside the request and the other arguments inside the captured
 * callback, so this class holds no state per request. Downloads go to a KorvathDownloads member
 * that draws its identifiers from randomString.
 */
#include "sdk/core/GameToolNet.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/network/HttpClient.h"
#include "sdk/Tool/KorvathScramble.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathResend.h"
#include "sdk/core/KorvathSystem.h"
#include "sdk/core/NetAct.h"

namespace {

constexpr const char* kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr const char* kNetworkFail = "NETWORK_FAIL";

} // namespace

// The lambda is only stored here and first runs when a download needs an identifier, by which time
// seed() has prepared the generator behind randomString.
GameToolNet::GameToolNet() : _downloads(false, [this] { return randomString(5); }) {
    seed();
}

void GameToolNet::seed() {
    _random.state = KorvathSystem::minStdSeed(this);
    KorvathSystem::seedLrand48();
}

GameToolNet* GameToolNet::getInstance() {
    static GameToolNet* instance = new GameToolNet(); // lives as long as the process
    return instance;
}

int GameToolNet::randomInt(int min, int max) {
    return KorvathTool::randomInt(min, max);
}

int GameToolNet::randomIntEx(int min, int max) {
    return _random.between(min, max);
}

// Indices 0 to 61 cover the 62 characters of kAlphabet, so a change to its length must change the
// bound too. A length of 0 or less gives an empty text.
std::string GameToolNet::randomString(int length) {
    std::string out;
    for (int i = 0; i < length; ++i)
        out += kAlphabet[randomInt(0, 61)];
    return out;
}

std::string GameToolNet::encrypt(const std::string& text) {
    return KorvathScramble::scramble(text, [this] { return randomString(1)[0]; });
}

std::string GameToolNet::decrypt(const std::string& text) {
    return KorvathScramble::unscramble(text);
}

std::vector<uint8_t> GameToolNet::zip(const std::string& text) {
    return KorvathScramble::gzip(text);
}

std::string GameToolNet::gzip(const std::string& text) {
    const std::vector<uint8_t> bytes = KorvathScramble::gzip(text);
    return std::string(bytes.begin(), bytes.end());
}

std::string GameToolNet::UnGzip(const std::string& text) {
    // The whole text: a gzip header always holds NUL bytes.
    return KorvathScramble::inflate(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Z_STREAM_END means the whole stream fitted. The number of bytes written is not reported and no
// NUL is added, so the caller must know the inflated length from elsewhere. Lengths beyond uInt's
// range are cut to it.
int gzDecompress(const char* source, size_t sourceLength, char* destination, size_t destinationLength) {
    if (!source || !destination) return Z_STREAM_ERROR;
    constexpr size_t kMax = std::numeric_limits<uInt>::max();
    z_stream stream;
    // The zeroed allocator fields make zlib use its default allocator; inflateInit2 reads them, so
    // the clearing has to come first.
    std::memset(&stream, 0, sizeof stream);
    // Window bits 31: gzip streams only.
    int rc = inflateInit2(&stream, 31);
    if (rc != Z_OK) return rc;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(source));
    stream.avail_in = static_cast<uInt>(sourceLength < kMax ? sourceLength : kMax);
    stream.next_out = reinterpret_cast<Bytef*>(destination);
    stream.avail_out = static_cast<uInt>(destinationLength < kMax ? destinationLength : kMax);
    // Z_FINISH expects all output in this one call: a destination that is too small ends in an
    // error code instead of a request to go on.
    rc = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return rc;
}

std::string GameToolNet::getUrl(int act) {
    return netActUrl(act, NetActRoute::Transport::GameToolNet);
}

bool GameToolNet::checkResponeDataStatus(int act, const std::string& text) {
    return netActReplyPasses(act, NetActRoute::Transport::GameToolNet, text);
}

void GameToolNet::sendHttp(int act, const std::string& data, const Callback& callback, int retries,
                           int delaySeconds) {
    auto* request = new engine::HttpRequest();
    // The count rides on the request because onReply gets only the response and reads it back from
    // there.
    request->setUserData(netActRetriesWord(retries));
    // Nothing is escaped here, so data must already be fit for a URL.
    request->setUrl(getUrl(act) + data);
    KorvathTool::AdLog("sendHttp_url:%s", request->getUrl().c_str());
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setResponseCallback(
        [this, act, data, callback, delaySeconds](engine::HttpClient*, engine::HttpResponse* response) {
            onReply(act, data, callback, delaySeconds, response);
        });
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference held since new; the request must not be touched after this.
    request->release();
}

// Waits, then calls sendHttp with the same arguments. The count is passed on unchanged, as onReply
// has already lowered it.
void GameToolNet::sendHttpDyTime(int act, const std::string& data, const Callback& callback, int retries,
                                 int delaySeconds) {
    KorvathResend::after(
        this, act, delaySeconds, [this] { return randomString(5); },
        [this, act, data, callback, retries, delaySeconds] {
            sendHttp(act, data, callback, retries, delaySeconds);
        });
}

// Ends in a delivered text, a resend or "NETWORK_FAIL". With retries 2, failing tries run with 2,
// 1 and 0 left, so the third GET is the last and its failure is reported. An empty callback does
// not stop the resends.
void GameToolNet::onReply(int act, const std::string& data, const Callback& callback, int delaySeconds,
                          engine::HttpResponse* response) {
    // Without a response there is no request to read the count from, so this case fails at once.
    if (!response) {
        if (!callback) return;
        KorvathTool::AdLog("sendHttp_url:网络发送失败:%s", data.c_str());
        callback(kNetworkFail);
        return;
    }
    const int retriesLeft = netActRetriesOf(response->getHttpRequest()->getUserData());
    if (response->getResponseCode() == 200 && response->isSucceed()) {
        const NetActRoute* route = netActRoute(act);
        const std::vector<char>& body = response->getResponseData();
        std::string text;
        // An act without a route is read as plain text.
        if (route && route->gzipReply) {
            text = inflateReply(body);
            KorvathTool::AdLog("sendHttp_url:网络发送返回: %s", text.c_str());
        } else {
            text.assign(body.begin(), body.end());
        }
        // A gzip reply that could not be inflated arrives here as an empty text and is judged like
        // any other. A status that fails the test costs a try, just as a failed transfer does.
        if (checkResponeDataStatus(act, text)) {
            if (!callback) return;
            KorvathTool::AdLog("sendHttp_url:网络发送成功: %s", text.c_str());
            callback(text);
        } else if (retriesLeft > 0) {
            KorvathTool::AdLog("sendHttp_url:网络发送失败(自己协议通信数据格式错误)重发");
            sendHttpDyTime(act, data, callback, retriesLeft - 1, delaySeconds);
        } else if (callback) {
            KorvathTool::AdLog("sendHttp_url:网络发送失败:%s", (getUrl(act) + data).c_str());
            callback(kNetworkFail);
        }
        return;
    }
    if (retriesLeft > 0) {
        KorvathTool::AdLog("sendHttp_url:网络发送失败(基本http通信不成功)重发: %s : %s",
                           response->getErrorBuffer().c_str(), (getUrl(act) + data).c_str());
        sendHttpDyTime(act, data, callback, retriesLeft - 1, delaySeconds);
        return;
    }
    if (!callback) return;
    KorvathTool::AdLog("sendHttp_url:网络发送失败:%s", data.c_str());
    callback(kNetworkFail);
}

void GameToolNet::downloadFile(const std::string& url, const std::string& storagePath,
                               const Callback& callback, const std::string&) {
    _downloads.downloadFile(url, storagePath, callback);
}

std::string GameToolNet::inflateReply(const std::vector<char>& body) {
    if (body.empty()) return std::string();
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // Window bits 31: gzip streams only.
    if (inflateInit2(&stream, 31) != Z_OK) return std::string();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(std::min<size_t>(body.size(), std::numeric_limits<uInt>::max()));
    std::string out;
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        rc = inflate(&stream, Z_NO_FLUSH);
        // Leaves before the append, so output of a failed step is not taken over.
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - stream.avail_out);
        // The test follows the append, so the text can pass the limit by at most one chunk:
        // 8388608 is 512 full chunks, and the 513th stops the loop.
        if (out.size() > kMaxReplyBytes) {
            rc = Z_BUF_ERROR;
            break;
        }
        // A full chunk may mean that zlib still holds output, so only spare room together with
        // used-up input proves the stream is cut short.
        if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            rc = Z_BUF_ERROR; // the stream stops short of its end
            break;
        }
    }
    inflateEnd(&stream);
    // Every way out of the loop meets here, and only a stream that reached its end gives text.
    if (rc != Z_STREAM_END) {
        KorvathTool::AdLog("GameToolNet: the reply is no whole gzip stream of at most %zu bytes",
                           static_cast<size_t>(kMaxReplyBytes));
        return std::string();
    }
    return std::string(out.c_str());
}
