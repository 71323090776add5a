// Feeds arbitrary text to the sound layer as a bank's info file (the sound tools' listing of
// its events, switches, states and parameters): the layer is started once over a scratch
// asset folder holding Init and one bank, the info file is replaced by the input, read into
// the bank table and checked, and every switch and state it names looked up. Seeds: the
// sample banks' info files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sound/HmqWwise.h"
#include "sound/QorWise.h"
#include "soundengine/BankFile.h"
#include "soundengine/SoundEngine.h"
#include "support/FuzzStage.h"

namespace {

const std::string& assetRoot() {
    static const std::string root = fuzzsupport::scratchDirectory() + "assets/";
    return root;
}

void put(const std::string& name, const std::string& bytes) {
    fuzzsupport::writeFile(assetRoot() + name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int fakeJavaVM = 0;
int fakeActivity = 0;

struct Stage : fuzzsupport::Stage {
    QorWise* layer = nullptr;

    Stage() : fuzzsupport::Stage(assetRoot()) {
        engine::FileUtils::getInstance()->createDirectory(assetRoot());
        put("Init.bnk", soundengine::writeBankFile({}));
        put("Fuzz.bnk", soundengine::writeBankFile({}));
        put("Fuzz.txt", "");
        soundengine::setAssetRoot(assetRoot());
        hmq::wwise::setJavaSideProvider([] { return hmq::wwise::JavaSide{&fakeJavaVM, &fakeActivity}; });
        layer = QorWise::getInstance();
        if (!layer) {
            std::fprintf(stderr, "fuzz: the sound layer did not start\n");
            std::abort();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Stage stage;
    put("Fuzz.txt", std::string(reinterpret_cast<const char*>(data), size));
    stage.layer->readBankInfo();
    stage.layer->verifyBankInfo();
    std::string owner, group, bank, extra;
    for (const auto& entry : stage.layer->bankTable()) {
        for (const auto& sw : entry.second.switches)
            stage.layer->searchSwitch(sw.first, owner, group, extra);
        for (const auto& st : entry.second.states)
            stage.layer->searchState(st.first, owner, group, bank, extra);
    }
    stage.director->step(0);
    return 0;
}
