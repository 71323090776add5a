#pragma once
// What every HTTP request and file download of the engine obeys. The defaults are safe ones:
// TLS peer and host verification on against the system's trust anchors, bounded connect and
// total times, a cap on what one reply or one file may hold. Hosts and tests may change them;
// a transfer reads them when it starts.

#include <cstdint>
#include <string>

namespace engine {

struct NetworkSettings {
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 30;       // a whole request; downloads have their own below
    long downloadTimeoutSeconds = 300;   // a whole file download
    uint64_t maxBodyBytes = 16ull << 20; // one reply body
    uint64_t maxDownloadBytes = 64ull << 20;
    // A PEM file of trusted certificates; empty: the system's.
    std::string trustedCertificatesFile;

    static NetworkSettings get();
    static void set(const NetworkSettings& settings);
    static void reset(); // back to the defaults
};

// The URL with the bytes a URL cannot carry percent-encoded: space, control bytes, bytes above
// 0x7E, " # < > \ ^ ` { | } and a "%" that starts no escape ("%" and two hexadecimal digits).
// Every other byte passes unchanged, escapes included, so an encoded URL is never encoded twice.
// "#" is encoded because a request URL never carries a fragment: after the "?" it is text.
std::string escapeUrlBytes(const std::string& url);

} // namespace engine
