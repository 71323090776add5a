#include "sdk/core/KorvathNet.h"

#include <cstdint>
#include <cstring>

#include "engine/network/HttpClient.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathResend.h"
#include "sdk/core/KorvathSystem.h"

namespace {

constexpr const char* kNetworkFail = "NETWORK_FAIL";

// The log lines of one method: GET lines begin "sendHttp_url:", POST lines "sendHttp_post:".
struct Lines {
    const char* sending;
    const char* succeeded;
    const char* badDataResend;
    const char* badDataFinal;
    const char* httpResend;
    const char* httpFinal;
};

const Lines kGetLines = {
    "sendHttp_url:%s",
    "sendHttp_url:网络发送成功",
    "sendHttp_url:网络发送失败(自己协议通信数据格式错误)重发",
    "sendHttp_url:网络发送失败(自己协议通信数据格式错误):%s",
    "sendHttp_url:网络发送失败(基本http通信不成功)重发:%d",
    "sendHttp_url:网络发送失败(基本http通信不成功):%s",
};

const Lines kPostLines = {
    "sendHttp_post:%s",
    "sendHttp_post:网络发送成功",
    "sendHttp_post:网络发送失败(自己协议通信数据格式错误)重发",
    "sendHttp_post:网络发送失败(自己协议通信数据格式错误):%s",
    "sendHttp_post:网络发送失败(基本http通信不成功)重发:%d",
    "sendHttp_post:网络发送失败(基本http通信不成功):%s",
};

} // namespace

KorvathNet::KorvathNet() : _downloads(true, [] { return KorvathTool::getInstance()->randomString(5); }) {
    KorvathSystem::seedLrand48();
}

KorvathNet* KorvathNet::getInstance() {
    static KorvathNet* instance = new KorvathNet(); // lives as long as the process
    return instance;
}

std::string KorvathNet::getUrl(int act) {
    return netActUrl(act, NetActRoute::Transport::KorvathNet);
}

bool KorvathNet::checkResponeDataStatus(int act, const std::string& body) {
    return netActReplyPasses(act, NetActRoute::Transport::KorvathNet, body);
}

void KorvathNet::sendHttp(int act, const std::string& data, const Callback& callback, int retries,
                          int delaySeconds) {
    send(false, act, data, callback, retries, delaySeconds);
}

void KorvathNet::post(int act, const std::string& data, const Callback& callback, int retries,
                      int delaySeconds) {
    send(true, act, data, callback, retries, delaySeconds);
}

void KorvathNet::sendHttpDyTime(int act, const std::string& data, const Callback& callback, int retries,
                                int delaySeconds) {
    KorvathResend::after(
        this, act, delaySeconds, [] { return KorvathTool::getInstance()->randomString(5); },
        [this, act, data, callback, retries, delaySeconds] {
            sendHttp(act, data, callback, retries, delaySeconds);
        });
}

void KorvathNet::postDelayTime(int act, const std::string& data, const Callback& callback, int retries,
                               int delaySeconds) {
    KorvathResend::after(
        this, act, delaySeconds, [] { return KorvathTool::getInstance()->randomString(5); },
        [this, act, data, callback, retries, delaySeconds] {
            post(act, data, callback, retries, delaySeconds);
        });
}

void KorvathNet::send(bool isPost, int act, const std::string& data, const Callback& callback, int retries,
                      int delaySeconds) {
    const Lines& lines = isPost ? kPostLines : kGetLines;
    auto* request = new engine::HttpRequest();
    request->setUserData(netActRetriesWord(retries));
    const std::string base = getUrl(act);
    if (isPost) {
        request->setUrl(base);
        KorvathTool::AdLog(lines.sending, (base + data).c_str());
        request->setRequestType(engine::HttpRequest::Type::POST);
        request->setRequestData(data.c_str(), std::strlen(data.c_str()));
    } else {
        request->setUrl(base + data);
        KorvathTool::AdLog(lines.sending, request->getUrl().c_str());
        request->setRequestType(engine::HttpRequest::Type::GET);
    }
    request->setResponseCallback([this, isPost, act, data, callback,
                                  delaySeconds](engine::HttpClient*, engine::HttpResponse* response) {
        onReply(isPost, act, data, callback, delaySeconds, response);
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void KorvathNet::onReply(bool isPost, int act, const std::string& data, const Callback& callback,
                         int delaySeconds, engine::HttpResponse* response) {
    const Lines& lines = isPost ? kPostLines : kGetLines;
    auto resend = [&](int retriesLeft) {
        if (isPost)
            postDelayTime(act, data, callback, retriesLeft - 1, delaySeconds);
        else
            sendHttpDyTime(act, data, callback, retriesLeft - 1, delaySeconds);
    };
    auto finalFailure = [&] {
        if (!callback) return;
        KorvathTool::AdLog(lines.httpFinal, data.c_str());
        callback(kNetworkFail);
    };
    if (!response) {
        finalFailure();
        return;
    }
    const int retriesLeft = netActRetriesOf(response->getHttpRequest()->getUserData());
    if (response->getResponseCode() == 200 && response->isSucceed()) {
        const std::vector<char>& bytes = response->getResponseData();
        const std::string body(bytes.begin(), bytes.end());
        if (checkResponeDataStatus(act, body)) {
            if (!callback) return;
            KorvathTool::AdLog("%s", lines.succeeded);
            callback(body);
        } else if (retriesLeft > 0) {
            KorvathTool::AdLog("%s", lines.badDataResend);
            resend(retriesLeft);
        } else if (callback) {
            KorvathTool::AdLog(lines.badDataFinal, data.c_str());
            callback(kNetworkFail);
        }
        return;
    }
    if (retriesLeft > 0) {
        KorvathTool::AdLog(lines.httpResend, static_cast<int>(response->getResponseCode()));
        resend(retriesLeft);
        return;
    }
    finalFailure();
}

void KorvathNet::downloadFile(const std::string& url, const std::string& storagePath,
                              const Callback& callback, const std::string&) {
    _downloads.downloadFile(url, storagePath, callback);
}
