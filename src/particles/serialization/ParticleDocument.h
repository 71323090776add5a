#pragma once
// Whole particle-system documents for callers that hold a text or a buffer (the converter,
// the tests, the fuzzers): parsing, and one node written or read through its Transfer.
//
// A JSON text is read only when all of it parses, as one object; anything else is refused with
// a message and the node is left as it was. Parsing is iterative, so deep nesting costs heap,
// not stack. A binary buffer holds one system from its first byte; a cut or overlong buffer is
// refused with a message, the node then holding what could be read (zeros past the end).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace QLP {

class QParticleSystem;
class StreamedBinaryRead;

class ParticleDocument {
public:
    struct ReleaseNode {
        void operator()(QParticleSystem* system) const;
    };
    using NodeHandle = std::unique_ptr<QParticleSystem, ReleaseNode>;

    // A freshly initialised node off the stage, owned by the handle (nothing autoreleased).
    static NodeHandle NewSystem();

    // The whole text as one JSON value; false, with the reason and offset, when it does not
    // parse.
    static bool Parse(const std::string& text, rapidjson::Document& document, std::string& error);

    // Writing runs the node's checks, as every transfer does.
    static std::string WriteJson(QParticleSystem& system);
    static bool ReadJson(const std::string& text, QParticleSystem& system, std::string& error);
    // A parsed value; false (node untouched) when it is not an object.
    static bool ReadJson(const rapidjson::Value& object, QParticleSystem& system, std::string& error);

    static std::vector<uint8_t> WriteBinary(QParticleSystem& system);
    static bool ReadBinary(const std::vector<uint8_t>& bytes, QParticleSystem& system, std::string& error);
    // From a reader's position; false when the input ended inside the system or goes on after
    // it.
    static bool ReadBinary(StreamedBinaryRead& reader, QParticleSystem& system, std::string& error);
};

} // namespace QLP
