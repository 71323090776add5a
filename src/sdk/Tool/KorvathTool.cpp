#include "sdk/Tool/KorvathTool.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "sdk/Tool/KorvathScramble.h"
#include "sdk/Tool/KorvathUnzip.h"
#include "sdk/Tool/KorvathWritableFolder.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSystem.h"

#ifndef MERIVAND_KORVATH_CPI_URL
#define MERIVAND_KORVATH_CPI_URL "https://merivand.example.com/"
#endif

const char* const KorvathTool::kKorvathCpiUrl = MERIVAND_KORVATH_CPI_URL;

namespace {

bool gLogMode = false;

constexpr const char* kRandomAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

__attribute__((format(printf, 1, 0))) std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0) return std::string();
    std::string out(static_cast<size_t>(needed) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(needed));
    return out;
}

struct FileCloser {
    void operator()(FILE* file) const {
        if (file) std::fclose(file);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

} // namespace

KorvathTool::KorvathTool() {
    seed();
}

void KorvathTool::seed() {
    _random.state = KorvathSystem::minStdSeed(this);
    KorvathSystem::seedLrand48();
}

KorvathTool* KorvathTool::getInstance() {
    static KorvathTool* instance = new KorvathTool(); // lives as long as the process
    return instance;
}

// --- scramble -------------------------------------------------------------------------------------

std::string KorvathTool::decrypt(const std::string& text) {
    return KorvathScramble::unscramble(text);
}

std::string KorvathTool::encrypt(const std::string& text) {
    return KorvathScramble::scramble(text, [this] { return randomString(1)[0]; });
}

std::string KorvathTool::decompress(const std::string& text) {
    return KorvathScramble::decompress(text);
}

std::string KorvathTool::compress(const std::string& text) {
    return KorvathScramble::compress(text);
}

// --- log ------------------------------------------------------------------------------------------

void KorvathTool::SetLogMode(bool on) {
    gLogMode = on;
}

bool KorvathTool::IsLogMode() {
    return gLogMode;
}

void KorvathTool::Log(const char* format, ...) {
    if (!gLogMode || !format) return;
    va_list args;
    va_start(args, format);
    const std::string line = std::string("【GAME】【KorvathTool:62】: ") + vformat(format, args);
    va_end(args);
    engine::logLine(line);
}

void KorvathTool::AdLog(const char* format, ...) {
    if (!gLogMode || !format) return;
    va_list args;
    va_start(args, format);
    const std::string line = std::string("【AD】") + vformat(format, args);
    va_end(args);
    engine::logLine(line);
}

// --- random ---------------------------------------------------------------------------------------

int KorvathTool::randomInt(int min, int max) {
    const long range = static_cast<long>(max) - static_cast<long>(min) + 1;
    if (range <= 0) return min;
    return static_cast<int>(min + lrand48() % range);
}

int KorvathTool::randomIntEx(int min, int max) {
    return _random.between(min, max);
}

float KorvathTool::randomFloat(float min, float max) {
    const double unit = static_cast<double>(lrand48()) / 2147483647.0;
    return static_cast<float>(static_cast<double>(min) + unit * (static_cast<double>(max) - min));
}

std::string KorvathTool::randomString(int length) {
    std::string out;
    for (int i = 0; i < length; ++i)
        out += kRandomAlphabet[randomIntEx(0, 35)];
    return out;
}

// --- time -----------------------------------------------------------------------------------------

int KorvathTool::getCurTimeSec() {
    return static_cast<int>(static_cast<int64_t>(KorvathSystem::wallClock()));
}

int KorvathTool::getIntervalSecForFirstLaunch() {
    return getCurTimeSec() - KorvathFile::getInstance()->getFirstLaunchSec();
}

int KorvathTool::getIntervalMinForFirstLaunch() {
    return getCurTimeSec() / 60 - KorvathFile::getInstance()->getFirstLaunchMin();
}

int KorvathTool::getIntervalDayForFirstLaunch() {
    return getIntervalMinForFirstLaunch() / 1440 + 1;
}

int KorvathTool::getIntervalDayForFirstLaunchUTC() {
    return getCurTimeSec() / 86400 - KorvathFile::getInstance()->getFirstLaunchSec() / 86400;
}

// --- values fixed at the first launch -----------------------------------------------------------

int KorvathTool::getABTestForFirstLaunchRandom(const std::string& key, int min, int max) {
    if (!KorvathFile::getInstance()->isFirstLaunchGame()) return KorvathPlatform::getIntForKey(key, 0);
    const int value = randomInt(min, max);
    KorvathPlatform::setIntForKey(key, value);
    return value;
}

int KorvathTool::getABCTestForFirstLaunchRandom(const std::string& key, const std::vector<int>& values,
                                                int count) {
    if (!KorvathFile::getInstance()->isFirstLaunchGame()) return KorvathPlatform::getIntForKey(key, 0);
    const int index = randomInt(0, count - 1);
    if (index < 0 || static_cast<size_t>(index) >= values.size()) {
        KorvathTool::AdLog("getABCTestForFirstLaunchRandom: %d values, count %d",
                           static_cast<int>(values.size()), count);
        return 0;
    }
    const int value = values[static_cast<size_t>(index)];
    KorvathPlatform::setIntForKey(key, value);
    return value;
}

// --- stopwatches ----------------------------------------------------------------------------------

void KorvathTool::setStartTime(const std::string& name) {
    _startTimes[name] = getCurTimeSec();
}

void KorvathTool::resetStartTime(const std::string& name) {
    _startTimes[name] = 0;
}

int KorvathTool::getIntervalTimeForStart(const std::string& name) {
    const int32_t start = _startTimes[name];
    return start == 0 ? 0 : getCurTimeSec() - start;
}

void KorvathTool::setStartTimeMsec(const std::string& name) {
    _startTimes[name] = static_cast<int32_t>(KorvathSystem::processorClock() / 1000);
}

int KorvathTool::getIntervalTimeMsecForStart(const std::string& name) {
    const int32_t start = _startTimes[name];
    return start == 0 ? 0 : static_cast<int32_t>(KorvathSystem::processorClock() / 1000) - start;
}

// --- files and names ------------------------------------------------------------------------------

bool KorvathTool::isPath(const std::string& text) {
    return text.find_first_of("/\\") != std::string::npos;
}

std::string KorvathTool::getFileNameForPath(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string KorvathTool::getFileNameNoSuffix(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string KorvathTool::getSuffix(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::vector<std::string> KorvathTool::getFilePathVector(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        std::fprintf(stderr, "cannot open %s\n", folder.c_str());
        return names;
    }
    // Each entry is tested relative to the folder itself, so the working directory stays.
    const int folderFd = dirfd(dir);
    while (struct dirent* entry = readdir(dir)) {
        struct stat info;
        if (fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(info.st_mode)) names.emplace_back(entry->d_name);
    }
    closedir(dir);
    return names;
}

// --- screens and platform -------------------------------------------------------------------------

std::string KorvathTool::getCurrentLanguageCode() {
    engine::Application* application = engine::Application::getInstance();
    return application ? application->getCurrentLanguageCode() : engine::Application::deviceLanguageCode();
}

void KorvathTool::swallowTouches(engine::Node* node) {
    if (!node) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  node);
}

void KorvathTool::smartScaleHeightNoContentSize(engine::Node* node) {
    if (!node) return;
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    const float ratio = visibleHeight / (1136.0f / 640.0f) / 640.0f;
    if (ratio < 1.0f) node->setScale(node->getScale() - (1.0f - ratio));
}

void KorvathTool::openKorvathCpiUrl() {
    engine::Application* application = engine::Application::getInstance();
    if (!application) {
        engine::log("KorvathTool: no application to open %s", kKorvathCpiUrl);
        return;
    }
    application->openURL(kKorvathCpiUrl);
}

// --- in-house ad archives -------------------------------------------------------------------------

bool KorvathTool::loadZIP(const std::string& name, const std::string& password,
                          const std::string& topFolder) {
    if (KorvathUnzip::leavesByName(name)) {
        AdLog("loadZIP: refused %s, it leaves the writable folder", name.c_str());
        return false;
    }
    if (KorvathWritableFolder::isOwnName(name)) {
        AdLog("loadZIP: refused %s, a file the system keeps for itself", name.c_str());
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string localPath = files->getWritablePath() + name;
    if (!files->isFileExist(localPath)) {
        const std::string found = files->fullPathForFilename(name);
        AdLog("strPath:%s", found.c_str());
        const engine::Data data = found.empty() ? engine::Data() : files->getDataFromFile(found);
        AdLog("file:%s, len:%zd", localPath.c_str(), static_cast<ssize_t>(data.size()));
        FilePtr out(std::fopen(localPath.c_str(), "w+"));
        if (!out) {
            AdLog("file not found!");
            return false;
        }
        if (!data.empty()) std::fwrite(data.data(), 1, data.size(), out.get());
    }
    return unCompress(localPath, password, topFolder);
}

bool KorvathTool::unCompress(const std::string& path, const std::string& password,
                             const std::string& topFolder) {
    if (path.empty()) {
        AdLog("unCompress() - invalid arguments");
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string archivePath = files->fullPathForFilename(path);
    if (archivePath.empty()) archivePath = path;
    // Deleted once unpacked: never one of the system's own files.
    if (KorvathWritableFolder::isOwnFile(archivePath)) {
        AdLog("can not unpack %s, it is a file the system keeps for itself", archivePath.c_str());
        return false;
    }
    const size_t lastSlash = path.rfind('/');
    const std::string folder = lastSlash == std::string::npos ? path : path.substr(0, lastSlash);
    if (!KorvathUnzip(archivePath, folder, password, topFolder).extract()) return false;
    if (!files->removeFile(archivePath)) AdLog("can not remove downloaded zip file %s", archivePath.c_str());
    return true;
}
