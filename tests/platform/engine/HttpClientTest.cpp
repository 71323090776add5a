/*
 * Exercises the HTTP client against a peer on the local machine and compares two views of each
 * exchange: what the peer received and what the response callback was given. Requests are sent
 * from the test's own thread, and their callbacks run only while frames are pumped, so every test
 * sends, pumps until its reply slot is filled and then checks. Network settings and the director
 * are process-wide state, which is why the fixture resets both around each test. The HTTPS tests
 * build on the same fixture and vary only the certificates that are accepted.
 */
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/Director.h"
#include "engine/network/NetworkSettings.h"
#include "support/AppTest.h"
#include "support/LocalPeer.h"

namespace {

using peertest::LocalPeer;
using peertest::PeerReply;
using peertest::PeerRequest;

// Copied out of the response inside the callback, so a test can read it after the callback has
// returned. A failed request also arrives: arrived tells that the callback ran, succeed tells how
// it went.
struct Reply {
    bool arrived = false;
    bool succeed = false;
    long code = 0;
    std::string body;
    std::string error;
    std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::NetworkSettings::reset();
        directory = apptest::freshDirectory("http-client");
    }
    void TearDown() override {
        peertest::settle();
        engine::NetworkSettings::reset();
        engine::Director::getInstance()->reset();
        // With an error code remove_all reports a failure instead of throwing, so leftover files
        // cannot break the teardown.
        std::error_code ec;
        std::filesystem::remove_all(directory, ec);
    }

    // Sends one request and waits for its reply on this thread.
    Reply fetch(const std::string& url, engine::HttpRequest::Type type = engine::HttpRequest::Type::GET,
                const std::string& body = std::string(), const std::vector<std::string>& headers = {}) {
        // Shared with the callback, which holds its own reference: if the wait below gives up, a
        // late callback still writes into live memory and not into a finished stack frame.
        auto reply = std::make_shared<Reply>();
        auto* request = new engine::HttpRequest();
        request->setUrl(url);
        request->setRequestType(type);
        request->setRequestData(body.data(), body.size());
        request->setHeaders(headers);
        // An arbitrary marker that is never dereferenced. The callback checks that the same
        // pointer comes back through the response's request.
        request->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(7)));
        request->setResponseCallback([reply](engine::HttpClient*, engine::HttpResponse* response) {
            reply->arrived = true;
            reply->succeed = response->isSucceed();
            reply->code = response->getResponseCode();
            // Copied by range and not as a C string, so zero bytes in a body survive; the gzip
            // comparison further down needs that.
            reply->body.assign(response->getResponseData().begin(), response->getResponseData().end());
            reply->error = response->getErrorBuffer();
            reply->thread = std::this_thread::get_id();
            EXPECT_EQ(response->getHttpRequest()->getUserData(),
                      reinterpret_cast<void*>(static_cast<intptr_t>(7)));
        });
        engine::HttpClient::getInstance()->send(request);
        // Gives up the reference that came from new. It has to follow send, because the callback
        // still reads the request later through the response.
        request->release();
        // An ASSERT cannot be used in a function that returns a value. After a timeout the caller
        // gets the default reply, whose code 0 differs from the -1 of a failed request.
        EXPECT_TRUE(peertest::pumpUntil([reply] { return reply->arrived; })) << url;
        return *reply;
    }

    // Starts from the current settings and writes them back, so a limit set earlier in the test is
    // kept. Both values are in seconds.
    void setTimeouts(long connect, long total) {
        engine::NetworkSettings settings = engine::NetworkSettings::get();
        settings.connectTimeoutSeconds = connect;
        settings.totalTimeoutSeconds = total;
        engine::NetworkSettings::set(settings);
    }

    std::string directory;
};

TEST_F(HttpClientTest, AGetReachesThePeerAndItsReplyArrivesOnTheEngineThreadAtTheNextFrame) {
    LocalPeer peer;
    ASSERT_TRUE(peer.isRunning());
    peer.setHandler([](const PeerRequest&) { return PeerReply{200, "{\"status\":1}"}; });
    auto reply = std::make_shared<Reply>();
    auto* request = new engine::HttpRequest();
    request->setUrl(peer.base() + "/gateway.php?act=106&data=abc");
    request->setResponseCallback([reply](engine::HttpClient*, engine::HttpResponse* response) {
        reply->arrived = true;
        reply->code = response->getResponseCode();
        reply->thread = std::this_thread::get_id();
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
    // Without a frame the reply waits, however long it has been there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits without pumping a frame. The deadline turns a request that never reaches the peer into
    // a failed check instead of an endless loop.
    while (peer.requestCount() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The peer has seen the request but its answer may still be under way. The pause lets it come
    // back, so the next check tests the missing frame and not a slow network.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(reply->arrived);
    // A request counts as pending until its callback has run, not merely until its answer is in.
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 1u);
    ASSERT_TRUE(peertest::pumpUntil([reply] { return reply->arrived; }));
    EXPECT_EQ(reply->code, 200);
    EXPECT_EQ(reply->thread, std::this_thread::get_id());
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);

    const std::vector<PeerRequest> seen = peer.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/gateway.php?act=106&data=abc");
}

TEST_F(HttpClientTest, APostSendsItsBodyAndHeaderLines) {
    LocalPeer peer;
    // Echoing the body lets a single reply prove both directions. Unlike a URL, the body keeps its
    // braces and quotes unencoded.
    peer.setHandler([](const PeerRequest& request) { return PeerReply{200, "got " + request.body}; });
    const Reply reply = fetch(peer.base() + "/gateway.php", engine::HttpRequest::Type::POST,
                              "act=203&data=[{\"a\":1}]&test=1", {"X-Merivand: 1"});
    EXPECT_TRUE(reply.succeed);
    EXPECT_EQ(reply.body, "got act=203&data=[{\"a\":1}]&test=1");
    const PeerRequest seen = peer.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/gateway.php");
    EXPECT_EQ(seen.header("X-Merivand"), "1");
}

TEST_F(HttpClientTest, BytesAUrlCannotCarryAreEncodedOnceAndEverythingElsePasses) {
    LocalPeer peer;
    // A JSON text with spaces, quotes and braces; "%2F" is already encoded and stays so.
    const Reply reply = fetch(peer.base() + "/g.php?data=[{\"a\": 1, \"b\": \"x|y\"}]%2F\xC3\xA9^`\\<>");
    EXPECT_TRUE(reply.succeed);
    // Brackets, colons and commas pass as they are. The two bytes of the accented letter are
    // encoded one by one as %C3%A9, and %2F does not become %252F.
    EXPECT_EQ(peer.requests().at(0).target,
              "/g.php?data=[%7B%22a%22:%201,%20%22b%22:%20%22x%7Cy%22%7D]%2F%C3%A9%5E%60%5C%3C%3E");
    EXPECT_EQ(engine::escapeUrlBytes("a%20b c\t\x7F"), "a%20b%20c%09%7F");
}

TEST_F(HttpClientTest, AHashAndABarePercentAreTextWhileTheCallersEscapesStay) {
    struct Case {
        const char* url;
        const char* sent;
    };
    // A percent sign counts as an escape only when two hex digits follow: "%4" becomes "%254" and
    // "%zz" becomes "%25zz", while "%2f" passes with its letter case unchanged.
    const Case cases[] = {
        {"/g?data=#1 pilot", "/g?data=%231%20pilot"},
        {"/g?data=50%", "/g?data=50%25"},
        {"/g?data=%4", "/g?data=%254"},
        {"/g?data=%zz%2f%2F", "/g?data=%25zz%2f%2F"},
        {"/g?a=1&b=[2]+3", "/g?a=1&b=[2]+3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::escapeUrlBytes(c.url), c.sent) << c.url;

    LocalPeer peer;
    peer.setHandler([](const PeerRequest&) { return PeerReply{200, "ok"}; });
    // A bare # would start a fragment, which is not sent to a server; the peer would then see the
    // target end at "data=".
    const Reply reply = fetch(peer.base() + "/g.php?act=105&data=#1 pilot");
    EXPECT_TRUE(reply.succeed);
    EXPECT_EQ(peer.requests().at(0).target, "/g.php?act=105&data=%231%20pilot");
}

TEST_F(HttpClientTest, AHeldRequestDelaysNoOtherAndRepliesArriveAsTheyEnd) {
    LocalPeer peer;
    peer.setHandler([](const PeerRequest& request) {
        // The last value delays the reply by 3000 ms, far longer than the half second the quick
        // one is given below.
        return request.path == "/held" ? PeerReply{200, "held", "text/plain", 3000} : PeerReply{200, "quick"};
    });
    auto order = std::make_shared<std::vector<std::string>>();
    auto send = [&order](const std::string& url) {
        auto* request = new engine::HttpRequest();
        request->setUrl(url);
        // The callback copies the shared pointer, so the list outlives the test body if a reply
        // comes late.
        request->setResponseCallback([order](engine::HttpClient*, engine::HttpResponse* response) {
            order->emplace_back(response->getResponseData().begin(), response->getResponseData().end());
        });
        engine::HttpClient::getInstance()->send(request);
        request->release();
    };
    send(peer.base() + "/held");
    // Makes sure the held request is already with the peer before the second one is sent;
    // otherwise the quick one might simply have been first.
    ASSERT_TRUE(peertest::pumpUntil([&peer] { return peer.requestCount() == 1; }, 10));
    send(peer.base() + "/quick");
    // If requests were handled one after another, nothing could arrive within 0.5 s, since the
    // held reply takes 3 s.
    EXPECT_TRUE(peertest::pumpUntil([&order] { return !order->empty(); }, 0.5));
    ASSERT_TRUE(peertest::pumpUntil([&order] { return order->size() == 2; }, 20));
    EXPECT_EQ(*order, (std::vector<std::string>{"quick", "held"}));
}

TEST_F(HttpClientTest, AnErrorCodeIsAnsweredWithItsCodeAndBody) {
    LocalPeer peer;
    peer.setHandler([](const PeerRequest&) { return PeerReply{503, "busy"}; });
    const Reply reply = fetch(peer.base() + "/x");
    // The server's own code is passed on together with the body. The value -1 is what the tests
    // below see when no HTTP answer was received.
    EXPECT_EQ(reply.code, 503);
    EXPECT_EQ(reply.body, "busy");
}

TEST_F(HttpClientTest, RedirectsAreNotFollowedAndNoEncodingIsAskedFor) {
    LocalPeer peer;
    // Room enough for the 12 bytes of text plus gzip's header and trailer; cut to the real length
    // below.
    std::string gzipped(64, '\0');
    {
        const std::string plain = "{\"status\":1}";
        z_stream stream{};
        // A window setting of 31 is 15 plus 16: the largest window, with a gzip wrapper instead of
        // the zlib one.
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
        stream.avail_in = static_cast<uInt>(plain.size());
        stream.next_out = reinterpret_cast<Bytef*>(&gzipped[0]);
        stream.avail_out = static_cast<uInt>(gzipped.size());
        deflate(&stream, Z_FINISH);
        // Without this the comparison below would include the unused zero bytes at the buffer's
        // end.
        gzipped.resize(stream.total_out);
        deflateEnd(&stream);
    }
    peer.setHandler([gzipped](const PeerRequest& request) {
        if (request.path == "/moved") {
            PeerReply moved(302);
            moved.headers = {{"Location", "/packed"}};
            return moved;
        }
        return PeerReply{200, gzipped, "application/octet-stream"};
    });
    const Reply moved = fetch(peer.base() + "/moved");
    EXPECT_EQ(moved.code, 302);
    // A followed redirect would have shown up here as a second request, for /packed.
    EXPECT_EQ(peer.requestCount(), 1u);

    const Reply packed = fetch(peer.base() + "/packed");
    EXPECT_EQ(packed.body, gzipped); // as the server sent it
    // Index 1, because the request for /moved was the first.
    EXPECT_EQ(peer.requests().at(1).header("Accept-Encoding"), "");
}

TEST_F(HttpClientTest, ABodyAboveTheCapFailsTheRequest) {
    engine::NetworkSettings settings = engine::NetworkSettings::get();
    // The default cap is 16 times 2^20, or 16777216 bytes.
    EXPECT_EQ(settings.maxBodyBytes, 16u << 20);
    settings.maxBodyBytes = 1000;
    engine::NetworkSettings::set(settings);
    LocalPeer peer;
    peer.setHandler([](const PeerRequest&) { return PeerReply{200, std::string(5000, 'x')}; });
    const Reply reply = fetch(peer.base() + "/big");
    EXPECT_FALSE(reply.succeed);
    // What was received before the cap was hit is dropped, so a caller never sees the first 1000
    // of the 5000 bytes as if they were a body.
    EXPECT_TRUE(reply.body.empty());
    EXPECT_NE(reply.error.find("1000 bytes"), std::string::npos) << reply.error;
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken) {
    // A refused scheme still leads to a callback; otherwise the wait inside fetch would fail for
    // each of these.
    for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        const Reply reply = fetch(url);
        EXPECT_FALSE(reply.succeed) << url;
        EXPECT_EQ(reply.code, -1) << url;
        EXPECT_TRUE(reply.body.empty()) << url;
    }
}

TEST_F(HttpClientTest, APeerThatRefusesOrNeverAnswersFailsWithinTheTimeouts) {
    // The total limit is the shorter one, so 1 s bounds the whole request.
    setTimeouts(2, 1);
    int closedPort = 0;
    {
        // Started only to obtain a port number. The block's end shuts this peer down, so the
        // connection below finds nobody listening.
        LocalPeer gone;
        closedPort = gone.port();
    }
    const Reply refused = fetch("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    EXPECT_FALSE(refused.succeed);
    EXPECT_EQ(refused.code, -1);
    EXPECT_FALSE(refused.error.empty());

    LocalPeer slow;
    slow.setHandler([](const PeerRequest&) { return PeerReply{200, "late", "text/plain", 2500}; });
    const auto started = std::chrono::steady_clock::now();
    const Reply silent = fetch(slow.base() + "/slow");
    EXPECT_FALSE(silent.succeed);
    // The peer answers after 2500 ms, so a time below 2400 ms shows that the client gave up by
    // itself after its 1 s limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2400));
}

class HttpsClientTest : public HttpClientTest {
protected:
    // The changed setting lasts until the base fixture's teardown resets it, and a second call
    // replaces the first file.
    void trust(const std::string& file) {
        engine::NetworkSettings settings = engine::NetworkSettings::get();
        settings.trustedCertificatesFile = file;
        engine::NetworkSettings::set(settings);
    }
};

TEST_F(HttpsClientTest, OnlyATrustedCertificateForTheHostIsAccepted) {
    const peertest::Certificate right = peertest::makeCertificate(directory, "peer", "IP:127.0.0.1");
    const peertest::Certificate wrongName =
        peertest::makeCertificate(directory, "other", "DNS:other.example");
    LocalPeer peer(right);
    LocalPeer misnamed(wrongName);
    ASSERT_TRUE(peer.isRunning());
    ASSERT_TRUE(misnamed.isRunning());
    peer.setHandler([](const PeerRequest&) { return PeerReply{200, "secure"}; });

    // The system's trust anchors do not know the peer's certificate.
    const Reply untrusted = fetch(peer.base() + "/x");
    EXPECT_FALSE(untrusted.succeed);
    // The handshake fails before any HTTP is sent, so the peer's handler never sees a request.
    EXPECT_EQ(peer.requestCount(), 0u);

    trust(right.certificateFile);
    const Reply trusted = fetch(peer.base() + "/x");
    EXPECT_TRUE(trusted.succeed) << trusted.error;
    EXPECT_EQ(trusted.body, "secure");

    // Trusted, but issued for another host.
    trust(wrongName.certificateFile);
    // Trusting the file removes the first reason for a refusal, which leaves the name as the only
    // one: the certificate is for other.example.
    const Reply wrongHost = fetch(misnamed.base() + "/x");
    EXPECT_FALSE(wrongHost.succeed);
    EXPECT_EQ(misnamed.requestCount(), 0u);
}

} // namespace
