#pragma once
// The SDK's facts about the user and the installation, read from the Java side: the app's
// version code now and the one recorded at the first launch (kept in the Java side's
// key-value store under "StatisticsFirstVersionCode"; the first read of an unset value
// records the current version code). Without the Java side both read 0.

class KorvathUserData {
public:
    // Created on the first call, never freed.
    static KorvathUserData* getInstance();

    int getFirstAppVersion() const;
    int getAppVersion() const;

private:
    KorvathUserData() = default;
};
