#pragma once
// Tests that read resources: each test gets a resource root of its own (<temp>/assets/) with
// files made on the spot, a fresh file layer, texture and sprite-frame caches, no asset pack and
// the Java side's default package name. Everything is put back afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace apptest {

class ResourceRootTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the resource root (directories made as needed); returns its full path.
    std::string put(const std::string& relative, const std::string& bytes);
    // A w x h picture of one colour, as PNG or WebP bytes.
    static std::string png(int w, int h, const engine::Color4B& colour);
    static std::string webp(int w, int h, const engine::Color4B& colour);
    // Runs director steps until the condition holds (at most a few).
    static bool stepUntil(const std::function<bool()>& condition);

    std::string base; // the temporary directory
    std::string root; // base + "/assets/", the resource root
};

} // namespace apptest
