#include "sdk/core/KorvathNet.h"

#include <cstdint>
#include <cstring>

#include "engine/network/HttpClient.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathResend.h"
#include "sdk/core/KorvathSystem.h"

namespace {

constexpr const char* kNetworkFail = "NETWORK_FAIL";

// GET log lines begin "sendHttp_url:", POST lines "sendHttp_post:"; the patterns stay literal
// so that the compiler checks them.
const char* linePrefix(bool isPost) {
    return isPost ? "sendHttp_post:" : "sendHttp_url:";
}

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
    const char* prefix = linePrefix(isPost);
    auto* request = new engine::HttpRequest();
    request->setUserData(netActRetriesWord(retries));
    const std::string base = getUrl(act);
    if (isPost) {
        request->setUrl(base);
        KorvathTool::AdLog("%s%s", prefix, (base + data).c_str());
        request->setRequestType(engine::HttpRequest::Type::POST);
        request->setRequestData(data.c_str(), std::strlen(data.c_str()));
    } else {
        request->setUrl(base + data);
        KorvathTool::AdLog("%s%s", prefix, request->getUrl().c_str());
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
    const char* prefix = linePrefix(isPost);
    auto resend = [&](int retriesLeft) {
        if (isPost)
            postDelayTime(act, data, callback, retriesLeft - 1, delaySeconds);
        else
            sendHttpDyTime(act, data, callback, retriesLeft - 1, delaySeconds);
    };
    auto finalFailure = [&] {
        if (!callback) return;
        KorvathTool::AdLog("%s网络发送失败(基本http通信不成功):%s", prefix, data.c_str());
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
            KorvathTool::AdLog("%s网络发送成功", prefix);
            callback(body);
        } else if (retriesLeft > 0) {
            KorvathTool::AdLog("%s网络发送失败(自己协议通信数据格式错误)重发", prefix);
            resend(retriesLeft);
        } else if (callback) {
            KorvathTool::AdLog("%s网络发送失败(自己协议通信数据格式错误):%s", prefix, data.c_str());
            callback(kNetworkFail);
        }
        return;
    }
    if (retriesLeft > 0) {
        KorvathTool::AdLog("%s网络发送失败(基本http通信不成功)重发:%d", prefix,
                           static_cast<int>(response->getResponseCode()));
        resend(retriesLeft);
        return;
    }
    finalFailure();
}

void KorvathNet::downloadFile(const std::string& url, const std::string& storagePath,
                              const Callback& callback, const std::string&) {
    _downloads.downloadFile(url, storagePath, callback);
}
