#pragma once
// The Java bridge's four retention settings: they call no Java and forward to the retention
// tracker, so they live beside it rather than in the bridge below.

class KorvathPlatformRetention {
public:
    static void setReturnLevelType(int type);
    static void setReturnIntSpareListForIndex(int index, int value);
    // Makes the report due, then sends it.
    static void handSendReturnRequest();
    static void resetReturnSendDay();
};
