#pragma once
// The SDK layer's HTTP transport to the operator's gateways. A caller names a request kind
// (NET_ACT), hands over its data and a callback, and gets exactly one final text: the reply
// body on success, "NETWORK_FAIL" after the last failed try. Failed tries are repeated, each
// the delay after the failure, while retries remain. The data is sent as it is given (callers
// URL-encode or scramble it). Also downloads files, reporting progress, success and failure
// as texts. Engine thread only.

#include <functional>
#include <string>

#include "sdk/core/KorvathDownloads.h"
#include "sdk/core/NetAct.h"

namespace engine {
class HttpResponse;
}

class KorvathNet {
public:
    using Callback = std::function<void(const std::string&)>;

    // Created on the first call (seeding the C library's 48-bit generator), never freed.
    static KorvathNet* getInstance();

    // Base address and fixed part of the acts this transport serves; empty for the others.
    std::string getUrl(int act);

    // One GET of base URL + data now; retries further tries, delaySeconds apart.
    void sendHttp(int act, const std::string& data, const Callback& callback, int retries, int delaySeconds);
    // One POST of data (up to its first NUL byte) to the bare base URL now.
    void post(int act, const std::string& data, const Callback& callback, int retries, int delaySeconds);
    // The same, delaySeconds from now.
    void sendHttpDyTime(int act, const std::string& data, const Callback& callback, int retries,
                        int delaySeconds);
    void postDelayTime(int act, const std::string& data, const Callback& callback, int retries,
                       int delaySeconds);

    // Acts 0 to 3 and 23: the body must be JSON whose "status" reads as the integer 1. Every
    // other act passes.
    bool checkResponeDataStatus(int act, const std::string& body);

    // "DOWNLOAD_PROGRESS%.2f" for each progress report, then "DOWNLOAD_SCUESS" or
    // "DOWNLOAD_FAIL". The fourth text has no effect.
    void downloadFile(const std::string& url, const std::string& storagePath, const Callback& callback,
                      const std::string& unused = std::string());

private:
    KorvathNet();
    void send(bool isPost, int act, const std::string& data, const Callback& callback, int retries,
              int delaySeconds);
    void onReply(bool isPost, int act, const std::string& data, const Callback& callback, int delaySeconds,
                 engine::HttpResponse* response);

    KorvathDownloads _downloads;
};
