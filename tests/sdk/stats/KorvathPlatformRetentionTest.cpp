/*
 * Calls the static forwarders and checks, through the tracker and its stored keys, that the calls
 * arrive there.
 */
#include "sdk/stats/KorvathPlatformRetention.h"

#include <gtest/gtest.h>

#include "sdk/core/KorvathPlatform.h"
#include "sdk/stats/KorvathRetained.h"
#include "support/LocalPeer.h"
#include "support/SdkTest.h"

namespace {

class KorvathPlatformRetentionTest : public sdktest::SdkTest {};

using P = KorvathPlatform;
using R = KorvathPlatformRetention;

TEST_F(KorvathPlatformRetentionTest, TheForwardersReachTheRetentionTracker) {
    KorvathRetained* retained = KorvathRetained::getInstance();
    R::setReturnLevelType(3);
    EXPECT_EQ(retained->getLevelType(), 3);
    EXPECT_EQ(P::getIntForKey("return_levelType", -1), 3);

    R::setReturnIntSpareListForIndex(1, 9);
    EXPECT_EQ(retained->getIntSpare(1), 9);
    EXPECT_EQ(P::getStringForKey("QORIntSpare"), "0,9,0,0,0");

    // Planted before the relaunch so that the next tracker starts from it; the 0 read later then
    // comes from the reset. The pointer is fetched again afterwards, as the one from the earlier
    // launch must not be used any more.
    P::setLongForKey("ReturnIntervalSendDay2", 99999);
    relaunch();
    retained = KorvathRetained::getInstance();
    R::resetReturnSendDay();
    EXPECT_EQ(P::getLongForKey("ReturnIntervalSendDay2", -1), 0);
    EXPECT_EQ(retained->getSendRequestCount(), 0);
    R::handSendReturnRequest();
    EXPECT_EQ(retained->getSendRequestCount(), 1);
    // The report's request ends before the test does, so nothing of it outlives the test.
    EXPECT_TRUE(peertest::settle());
}

} // namespace
