/*
 * Tests drive the Java side's ad networks with text commands and read its recorded calls back
 * through a filter for the ad classes. Each read takes the record, so set-up empties it first, and
 * a call reported by one read is gone for the next.
 */
#include "support/AdTest.h"

#include <sstream>

#include "host_support/JavaSide.h"
#include "sdk/ads/AdAdapter.h"

namespace adtest {

using hostsupport::JavaSide;

void RecordingListener::note(const char* what, ad::AdAdapter* adapter) {
    heard.push_back(std::string(what) + " " + (adapter ? adapter->getKey() : std::string("(none)")));
}

void AdTest::SetUp() {
    eventlogtest::EventLogTest::SetUp();
    JavaSide::get().takeTimedJavaCalls();
}

void AdTest::adnet(const std::string& command) {
    std::vector<std::string> words;
    std::istringstream in(command);
    for (std::string word; in >> word;)
        words.push_back(word);
    // A bare command gets its prefix here: "fill k" is sent as "adnet fill k", while "ad ..." and
    // "network ..." pass unchanged. An empty command becomes "adnet" alone.
    if (words.empty() || (words[0] != "network" && words[0] != "ad")) words.insert(words.begin(), "adnet");
    const std::string why = JavaSide::get().adNetworkCommand(words);
    ASSERT_EQ(why, "") << command;
}

std::vector<std::string> AdTest::journal() {
    std::vector<std::string> out;
    for (const std::string& line : JavaSide::get().takeTimedJavaCalls())
        if (line.find("] AdUtils.") != std::string::npos ||
            line.find("] NativeViewHelper.") != std::string::npos)
            out.push_back(line);
    return out;
}

std::vector<std::string> AdTest::calls() {
    std::vector<std::string> out;
    for (const std::string& line : journal())
        out.push_back(line.substr(line.find("] ") + 2));
    return out;
}

} // namespace adtest
