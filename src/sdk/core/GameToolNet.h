#pragma once
// The SDK layer's second HTTP transport, for the statistics, install-source and retention-log
// gateways: GET only, the statistics acts' replies gzip-inflated, its own status test and log
// lines, downloads without progress texts. Also its random numbers and texts, its own form of
// the keyless payload scramble (fillers from a-z, A-Z and 0-9; the same steps as KorvathTool's,
// so either class undoes the other's) and its gzip routines. Engine thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/Tool/KorvathMinStd.h"
#include "sdk/core/KorvathDownloads.h"

namespace engine {
class HttpResponse;
}

class KorvathRelaunch;

class GameToolNet {
public:
    // Created on the first call (seeding its minimal-standard generator and the C library's
    // 48-bit one), never freed.
    static GameToolNet* getInstance();

    using Callback = std::function<void(const std::string&)>;
    // A statistics reply inflates to at most this many bytes; a larger or broken stream gives
    // the empty text.
    static constexpr size_t kMaxReplyBytes = 8u << 20;

    // Base address and fixed part of acts 13, 15 to 20 and 26; empty for the others.
    std::string getUrl(int act);
    // One GET of base URL + data now; retries further tries, delaySeconds apart. The final text
    // is the reply (inflated for acts 13, 18, 19, 20 and 26) or "NETWORK_FAIL".
    void sendHttp(int act, const std::string& data, const Callback& callback, int retries, int delaySeconds);
    void sendHttpDyTime(int act, const std::string& data, const Callback& callback, int retries,
                        int delaySeconds);
    // Acts 13 and 18: the text must be JSON whose "status" reads as the integer 1; others pass.
    bool checkResponeDataStatus(int act, const std::string& text);
    // "DOWNLOAD_SCUESS" or "DOWNLOAD_FAIL"; progress is only logged. The fourth text has no effect.
    void downloadFile(const std::string& url, const std::string& storagePath, const Callback& callback,
                      const std::string& unused = std::string());
    // The text of a gzip reply: the stream inflated to its end (up to its first NUL byte), empty
    // when it is no gzip stream, is cut short or inflates past kMaxReplyBytes.
    static std::string inflateReply(const std::vector<char>& body);

    // As KorvathTool's: min + lrand48() mod (max - min + 1), and the minimal-standard draw.
    static int randomInt(int min, int max);
    int randomIntEx(int min, int max);
    // length characters of "a-z A-Z 0-9", each by randomInt(0, 61).
    std::string randomString(int length);

    std::string encrypt(const std::string& text);
    std::string decrypt(const std::string& text);

    // The gzip stream of the text (up to its first NUL), as bytes and as a text.
    std::vector<uint8_t> zip(const std::string& text);
    std::string gzip(const std::string& text);
    // The whole text inflated, zlib or gzip header detected; empty on failure.
    std::string UnGzip(const std::string& text);

private:
    friend class KorvathRelaunch;
    GameToolNet();
    void seed();
    void onReply(int act, const std::string& data, const Callback& callback, int delaySeconds,
                 engine::HttpResponse* response);

    KorvathMinStd _random;
    KorvathDownloads _downloads;
};

// Inflates one gzip stream at once into the destination (at most destinationLength bytes) and
// returns zlib's result (Z_STREAM_END, 1, when the stream ended).
int gzDecompress(const char* source, size_t sourceLength, char* destination, size_t destinationLength);
