// Documents read into nodes that then play on the stage: the heavy effect emits and draws, and
// whatever a hostile or damaged document leaves in a node plays and draws without harm.
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "particles/support/ParticleNodeTest.h"
#include "support/Documents.h"

using namespace QLP;

namespace {

class DocumentPlayback : public particletest::ParticleNodeTest {
protected:
    // A node read from the text (or, when it is not JSON, from the same bytes as a binary
    // document), textured, on the stage and woken as a loaded node is.
    QParticleSystem* Staged(const std::string& input) {
        QParticleSystem* node = QParticleSystem::create();
        std::string error;
        if (!ParticleDocument::ReadJson(input, *node, error))
            ParticleDocument::ReadBinary(documents::Bytes(input), *node, error);
        node->setTexture(particletest::makeTexture(8, 8));
        scene->addChild(node);
        return node;
    }
};

} // namespace

TEST_F(DocumentPlayback, TheHeavyEffectEmitsAndDraws) {
    QParticleSystem* node = Staged(documents::SampleText("heavy.json"));
    steps(60);
    EXPECT_GT(node->GetParticleCount(), 0u);
    EXPECT_LE(node->GetParticleCount(), 2000u);
    EXPECT_GT(stats().vertices, 0u);
}

TEST_F(DocumentPlayback, HostileAndDamagedDocumentsPlayWithoutHarm) {
    std::vector<std::string> inputs;
    const std::filesystem::path dir =
        std::filesystem::path(MERIVAND_SOURCE_DIR) / "content/particles/hostile";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string text = documents::ReadWhole(entry.path().string());
        if (entry.path().extension() == ".hex") {
            const std::vector<uint8_t> bytes = documents::ParseHex(text);
            inputs.emplace_back(bytes.begin(), bytes.end());
        } else {
            inputs.push_back(text);
        }
    }
    const std::string heavy = documents::SampleText("heavy.json");
    std::mt19937 random(7);
    for (int i = 0; i < 60; ++i) { // damaged numbers: digits and signs changed in place
        std::string text = heavy;
        for (int e = 0; e < 6; ++e) {
            const size_t at = random() % text.size();
            if (std::isdigit(static_cast<unsigned char>(text[at]))) text[at] = "9-0e5"[random() % 5];
        }
        inputs.push_back(text);
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        QParticleSystem* node = Staged(inputs[i]);
        steps(5, 0.25f);
        EXPECT_LE(node->GetParticleCount(), size_t(kMaxParticleCeiling));
        node->removeFromParent();
    }
}

// A document's speed is not bounded above: at any speed a frame takes a bounded number of
// sub-steps, and a speed whose frame time is not finite steps nothing.
TEST_F(DocumentPlayback, AnySpeedStepsABoundedNumberOfTimesAFrame) {
    for (const char* speed : {"1e6", "1e30", "3e38", "1e39"}) {
        SCOPED_TRACE(speed);
        QParticleSystem* node = Staged(
            "{\"speed\":" + std::string(speed) +
            ",\"lengthInSec\":5,\"looping\":true,\"playOnAwake\":true,\"InitialModule\":{\"enabled\":true,"
            "\"startLifetime\":{\"scalar\":1},\"maxNumParticles\":100},\"EmissionModule\":{\"enabled\":true,"
            "\"rate\":{\"scalar\":50}},\"ParticleSystemRenderer\":{\"m_Scale\":1}}");
        steps(3);
        EXPECT_LE(node->GetParticleCount(), 100u);
        node->removeFromParent();
    }
}
