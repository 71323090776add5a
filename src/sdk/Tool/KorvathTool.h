#pragma once
// The SDK layer's toolbox: the switchable SDK log, random numbers and texts, time since the
// first launch, A/B values fixed at the first launch, named stopwatches, file names and a
// folder listing, two helpers of the in-house ad screens, the maker's web page, and the keyless
// payload scramble with its compression and the unpacking of in-house ad archives.
//
// The scramble hides payloads and stored values from a casual look; it takes no key and
// protects nothing. Its output must stay bit for bit what it is: stored values and the
// gateways read it.
//
// Two generators: the C library's 48-bit one (lrand48, seeded with the current second when this
// singleton, KorvathNet's or GameToolNet's is created) for randomInt and randomFloat, and a
// minimal-standard one (multiplier 48271, modulus 2^31 - 1) of this object for randomIntEx and
// randomString. KorvathSystem can fix both seeds and every clock read here.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sdk/Tool/KorvathMinStd.h"

namespace engine {
class Node;
}

class KorvathRelaunch;

class KorvathTool {
public:
    // Created on the first call (seeding both generators), never freed.
    static KorvathTool* getInstance();

    // The payload scramble, as virtual operations in this order. decrypt of anything that is
    // not a scramble gives empty text.
    virtual std::string decrypt(const std::string& text);
    virtual std::string encrypt(const std::string& text);
    virtual std::string decompress(const std::string& text);
    // zlib, then Base64 with "-" for "+" and "_" for "/"; no swap, no fillers.
    virtual std::string compress(const std::string& text);

    // --- log ----------------------------------------------------------------------------------
    static void SetLogMode(bool on);
    static bool IsLogMode();
    // One engine log line in log mode ("【GAME】【KorvathTool:62】: " before the text); nothing
    // otherwise, and the arguments are then not touched.
    static void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The same with "【AD】" before the text; every SDK part logs through it.
    static void AdLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // --- random -------------------------------------------------------------------------------
    // min + lrand48() mod (max - min + 1); min <= max is the caller's duty.
    static int randomInt(int min, int max);
    // min + (the minimal-standard generator's next value) mod (max - min + 1).
    int randomIntEx(int min, int max);
    // min + (lrand48() / 2147483647.0) * (max - min).
    static float randomFloat(float min, float max);
    // length characters from "abcdefghijklmnopqrstuvwxyz0123456789", each by randomIntEx.
    std::string randomString(int length);

    // --- time ---------------------------------------------------------------------------------
    static int getCurTimeSec();
    static int getIntervalSecForFirstLaunch();
    static int getIntervalMinForFirstLaunch();
    // The launch day: 1 during the first 24 hours after the first launch.
    static int getIntervalDayForFirstLaunch();
    // UTC midnights passed since the first launch: 0 on its UTC day.
    static int getIntervalDayForFirstLaunchUTC();

    // --- values fixed at the first launch (the Java-side store, default 0) ----------------------
    // Drawn with randomInt(min, max) and stored during the first launch; read back later.
    int getABTestForFirstLaunchRandom(const std::string& key, int min, int max);
    // One of values[0 .. count - 1], drawn and stored during the first launch; read back later.
    int getABCTestForFirstLaunchRandom(const std::string& key, const std::vector<int>& values, int count);

    // --- stopwatches by name (seconds and processor milliseconds share one table) ---------------
    void setStartTime(const std::string& name);
    void resetStartTime(const std::string& name);
    // 0 for a watch never started or reset, else the seconds since its start.
    int getIntervalTimeForStart(const std::string& name);
    void setStartTimeMsec(const std::string& name);
    int getIntervalTimeMsecForStart(const std::string& name);

    // --- files and names ----------------------------------------------------------------------
    static bool isPath(const std::string& text);
    static std::string getFileNameForPath(const std::string& path);
    static std::string getFileNameNoSuffix(const std::string& name);
    static std::string getSuffix(const std::string& name); // the whole name without a "."
    // The names of the regular files directly in the folder, in directory order. The working
    // directory stays where it is.
    static std::vector<std::string> getFilePathVector(const std::string& folder);

    // --- screens and platform -----------------------------------------------------------------
    static std::string getCurrentLanguageCode();
    // Every touch on screen goes to the node while it is shown.
    static void swallowTouches(engine::Node* node);
    // Shrinks the node's scale on screens shorter than 1136 design points.
    static void smartScaleHeightNoContentSize(engine::Node* node);
    static void openKorvathCpiUrl();
    static const char* const kKorvathCpiUrl; // the maker's web page (a build setting)

    // --- in-house ad archives -----------------------------------------------------------------
    // Extraction fails once the entries written exceed this many bytes in total.
    static constexpr uint64_t kMaxExtractedBytes = 64ull << 20;
    // An entry name may hold at most this many bytes.
    static constexpr size_t kMaxEntryNameBytes = 1023;
    // Copies the named file to the writable folder when it is not there yet, then unCompress.
    // topFolder: when not empty, every entry must lie in that one folder of the archive.
    bool loadZIP(const std::string& name, const std::string& password,
                 const std::string& topFolder = std::string());
    // Extracts the archive next to itself, whole or not at all (KorvathUnzip), then deletes it.
    // An entry that would leave the folder, a name above kMaxEntryNameBytes, or one of the
    // system's own files in the writable folder fails the extraction and nothing comes out.
    bool unCompress(const std::string& path, const std::string& password,
                    const std::string& topFolder = std::string());

protected:
    KorvathTool();
    ~KorvathTool() = default; // never deleted: the singleton lives with the process

private:
    friend class KorvathRelaunch;
    void seed();

    KorvathMinStd _random;
    std::map<std::string, int32_t> _startTimes; // stopwatch name -> start, 0 when stopped
};
