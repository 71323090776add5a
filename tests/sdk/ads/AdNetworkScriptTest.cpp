// The adnet and network commands as host scripts write them: checked before the run, carried out
// by the stand-ins between frames, and dumped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "host_support/JavaSide.h"
#include "sdk/ads/AdPlatformUtils.h"
#include "sdk/core/KorvathPlatform.h"
#include "support/AdTest.h"

namespace {

using hostsupport::JavaSide;

// The tests use whole scripts through runScript(), whose result is an exit code, or single
// commands through the fixture's adnet().
class AdNetworkScriptTest : public adtest::AdTest {};

TEST_F(AdNetworkScriptTest, AMistypedCommandFailsTheScriptBeforeItRuns) {
    // Each line breaks one rule of the grammar: "okay" is no outcome, "dance" no show event,
    // "soon" no time, and "after" lacks its number. The last one is the bare command with nothing
    // to do.
    const char* wrong[] = {
        "adnet load k okay",
        "adnet load k error maybe",
        "adnet show k show,dance@2",
        "adnet show k close@soon",
        "adnet price k cheap",
        "adnet price k 1.0 after",
        "adnet mode fast",
        "adnet throw",
        "adnet throw show none",
        "adnet failed",
        "network maybe",
        "adnet",
    };
    for (const char* line : wrong) {
        SCOPED_TRACE(line);
        // Code 2 stands for a script that was refused; a script that ran to its end gives 0, as in
        // the next test.
        EXPECT_EQ(JavaSide::get().runScript(std::string(line) + "\n"), 2);
    }
}

TEST_F(AdNetworkScriptTest, TheCommandsRunBetweenFramesAndTheDumpShowsTheNetwork) {
    const std::string script = "network on\n"
                               "adnet load k error false no fill after 2\n"
                               "adnet price b 2.5 after 1 cpm abc\n"
                               "adnet show k show,click@2,close@3\n"
                               "adnet mode sync\n"
                               "dump adnet\n";
    EXPECT_EQ(JavaSide::get().runScript(script), 0);
    EXPECT_TRUE(KorvathPlatform::isNetworkAvailable());
    // Only now does an ad exist, since the script itself merely set up the network. The 100 given
    // here comes back as type=100 in the dump, and the single preload as preloads=1.
    ad::AdPlatformUtils::init("k", "k", 100);
    ad::AdPlatformUtils::preload("k");
    const std::string dump = JavaSide::get().dumpAdNetwork();
    EXPECT_NE(dump.find("adnet: sync delivery"), std::string::npos) << dump;
    EXPECT_NE(dump.find("ad k adKey=k type=100 ready=false visible=false preloads=1"), std::string::npos)
        << dump;
    // The clock has not moved since the start, so a load that answers after 2 s is listed as due
    // at 2.000. It is still pending although delivery is synchronous: that mode does not shorten a
    // scripted delay.
    EXPECT_NE(dump.find("due 2.000 error k false no fill"), std::string::npos) << dump;
    EXPECT_EQ(JavaSide::get().runScript("network off\n"), 0);
    EXPECT_FALSE(KorvathPlatform::isNetworkAvailable());
}

TEST_F(AdNetworkScriptTest, AThrowingMethodIsJournalledAndTheCallFailsQuietly) {
    adnet("throw preload");
    engine::LogCapture log;
    ad::AdPlatformUtils::preload("k");
    // The call is written to the journal before the method throws, so a failed call leaves the
    // same trace as one that worked.
    EXPECT_EQ(calls(), std::vector<std::string>{"AdUtils.preload(\"k\")"});
    EXPECT_TRUE(log.contains("stand-in told to throw from AdUtils.preload"));
    // Two seconds would be ample for an unscripted load, which the other tests find finished after
    // one. Not ready therefore means that the request was never taken.
    advance(2.0);
    EXPECT_FALSE(ad::AdPlatformUtils::isReady("k")) << "the network never took the preload";
}

} // namespace
