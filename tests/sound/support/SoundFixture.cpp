/*
 * Builds the surroundings of one sound test, takes them down again and writes the bank files the
 * tests need. SetUp resets the engine and points both file access and the sound engine at a new
 * scratch folder; a test then writes its banks, calls start() and moves time with frames(). The
 * three info functions return tab-separated sections that each end in a blank line, so they can
 * simply be added together. TearDown destroys the layer before it resets the services around it.
 */
#include "support/SoundFixture.h"

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace soundtest {

namespace {
const std::string nl = "\r\n";

// Makes a folder at each '/', so the path must end in one: "a/b/" makes both folders, "a/b" just
// the first. The result of mkdir is not looked at, because it also fails for folders that already
// exist.
void makeDirs(const std::string& path) {
    std::string partial;
    for (char c : path) {
        partial += c;
        if (c == '/') ::mkdir(partial.c_str(), 0755);
    }
}
} // namespace

std::string infoEvents(const std::vector<std::string>& names) {
    std::string out = "Event\tID\tName\t\t\tObject Path\tNotes" + nl;
    for (const auto& n : names)
        out +=
            "\t" + std::to_string(soundengine::idFromName(n)) + "\t" + n + "\t\t\t\\Events\\" + n + "\t" + nl;
    return out + nl;
}

// The owners are written as given into the Notes column, for example "music,ambience" in one
// piece.
std::string infoGroups(const char* header,
                       const std::vector<std::pair<std::string, std::string>>& groupsAndOwners) {
    std::string out = std::string(header) + "\tID\tName\t\t\tObject Path\tNotes" + nl;
    for (const auto& g : groupsAndOwners)
        out += "\t" + std::to_string(soundengine::idFromName(g.first)) + "\t" + g.first + "\t\t\t\\Path\\" +
               g.first + "\t" + g.second + nl;
    return out + nl;
}

// Each pair holds the group first and the member second, while the line is written the other way
// round: the member's id and name, then the group.
std::string infoMembers(const char* header,
                        const std::vector<std::pair<std::string, std::string>>& groupAndName) {
    std::string out = std::string(header) + "\tID\tName\tGroup\t\t\tNotes" + nl;
    for (const auto& m : groupAndName)
        out += "\t" + std::to_string(soundengine::idFromName(m.second)) + "\t" + m.second + "\t" + m.first +
               "\t\t\t" + nl;
    return out + nl;
}

void SoundTest::SetUp() {
    soundengine::harness::reset();
    QorWise::destroyInstance();
    director = engine::Director::getInstance();
    director->reset();
    auto* view = engine::GLView::create("test");
    view->setFrameSize(640, 1280);
    view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);

    // mkdtemp writes the final name over the X's, so it needs a writable array and not a string
    // literal.
    char pattern[] = "/tmp/sound-test-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    ASSERT_NE(dir, nullptr);
    scratch = std::string(dir) + "/";
    assets = scratch + "assets/";
    makeDirs(assets);
    auto* files = engine::FileUtils::getInstance();
    files->reset();
    files->configureWritablePath(scratch + "writable");
    files->setDefaultResourceRootPath(assets);
    soundengine::setAssetRoot(assets); // the sound engine reads the same assets
    engine::UserDefault::getInstance()->reload();

    hmq::wwise::setJavaSideProvider([this] { return hmq::wwise::JavaSide{&fakeJavaVM, &fakeActivity}; });
    logs.reset(new engine::LogCapture());
}

void SoundTest::TearDown() {
    soundengine::harness::drain();
    QorWise::destroyInstance();
    director->step(0); // hands-over still queued find no layer and do nothing
    director->reset();
    hmq::wwise::terminate();
    // The provider captured this fixture by pointer, so it must be gone before the fixture is.
    hmq::wwise::setJavaSideProvider(nullptr);
    soundengine::harness::reset();
    engine::FileUtils::getInstance()->reset();
    engine::UserDefault::getInstance()->reload();
    logs.reset();
    std::string cmd = "rm -rf '" + scratch + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << scratch;
}

void SoundTest::useSampleContent() {
    // Replaces the resource root that SetUp chose; the writable folder stays in the scratch
    // directory.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MERIVAND_BINARY_DIR) +
                                                                 "/assets/");
}

void SoundTest::writeAsset(const std::string& relativePath, const std::string& text) {
    std::string path = assets + relativePath;
    // Keeps the last '/', without which makeDirs would leave out the innermost folder.
    makeDirs(path.substr(0, path.rfind('/') + 1));
    std::ofstream out(path, std::ios::binary);
    out << text;
}

void SoundTest::writeBank(const std::string& bank, const std::vector<soundengine::BankEvent>& events) {
    std::vector<std::string> names;
    for (const auto& e : events)
        names.push_back(e.name);
    // Such a bank lists events alone; switches, states and parameters need the form that takes an
    // info text.
    writeBank(bank, events, infoEvents(names));
}

void SoundTest::writeBank(const std::string& bank, const std::vector<soundengine::BankEvent>& events,
                          const std::string& info) {
    writeAsset(bank + ".bnk", soundengine::writeBankFile(events));
    writeAsset(bank + ".txt", info);
}

void SoundTest::writeMuteBank() {
    writeBank("Mute", {{"unmuteBGM", 0}, {"muteBGM", 0}, {"unmuteSFX", 0}, {"muteSFX", 0}, {"BGM", -1}});
}

QorWise* SoundTest::start() {
    return QorWise::getInstance();
}

void SoundTest::frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        director->step(dt);
}

} // namespace soundtest
