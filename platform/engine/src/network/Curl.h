#pragma once
// The libcurl pieces the HTTP client and the downloader share: the one global set-up, an easy
// handle that frees itself, and the options every transfer of the engine takes.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/network/NetworkSettings.h"

namespace engine {
namespace curl {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using List = std::unique_ptr<curl_slist, ListDeleter>;

struct MultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
using Multi = std::unique_ptr<CURLM, MultiDeleter>;

// curl_global_init once per process; then a new easy handle (null when curl has none to give).
Easy makeEasy();
// The same for a multi handle.
Multi makeMulti();

// URL (escaped), protocols, TLS checks, time-outs, no redirects, no signals; the error text
// goes to errorBuffer (CURL_ERROR_SIZE bytes).
void configure(CURL* handle, const std::string& url, const NetworkSettings& settings,
               long totalTimeoutSeconds, char* errorBuffer);

} // namespace curl
} // namespace engine
