#pragma once
// For tests of values that must survive a restart: puts the SDK core's singletons back as the
// next process of the same install finds them (caches empty, stopwatches stopped, log mode off,
// the process's own values at their start, generators seeded again through KorvathSystem,
// the lower folders' hooks connected as the library's load connects them).
// The Java side's store is not touched: reopen it to read it back from its file. Nothing in
// the library calls this.

class KorvathRelaunch {
public:
    static void simulateNewProcess();
};
