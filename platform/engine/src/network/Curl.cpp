/*
 * Creates curl handles after the global set-up, which call_once keeps to a single run even when
 * two threads ask at the same time, and gives a handle the options common to the engine's
 * transfers.
 */
#include "network/Curl.h"

#include <mutex>

namespace engine {
namespace curl {

namespace {

void initOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

Easy makeEasy() {
    initOnce();
    return Easy(curl_easy_init());
}

Multi makeMulti() {
    initOnce();
    return Multi(curl_multi_init());
}

void configure(CURL* handle, const std::string& url, const NetworkSettings& settings,
               long totalTimeoutSeconds, char* errorBuffer) {
    // Curl keeps this pointer and writes through it, so the buffer must outlive the transfer; the
    // strings below are copied.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_URL, escapeUrlBytes(url).c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Transfers run on worker threads, where signal-based time-outs could disturb the process.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustedCertificatesFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, settings.trustedCertificatesFile.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, totalTimeoutSeconds);
}

} // namespace curl
} // namespace engine
