/*
 * Each read or write builds a transfer object for one form and hands it to the node's Transfer;
 * reads turn the outcome into a bool and a message. The read overloads chain: text is parsed and
 * passed on as a value, bytes are wrapped in a reader and passed on. The error string is touched
 * only on failure.
 */
#include "particles/serialization/ParticleDocument.h"

#include <rapidjson/error/en.h>

#include "particles/QParticleSystem.h"
#include "particles/serialization/JsonRead.h"
#include "particles/serialization/JsonWrite.h"
#include "particles/serialization/StreamedBinaryRead.h"
#include "particles/serialization/StreamedBinaryWrite.h"

namespace QLP {

// Gives up the handle's reference instead of calling delete; unique_ptr skips this for an empty
// handle.
void ParticleDocument::ReleaseNode::operator()(QParticleSystem* system) const {
    system->release();
}

ParticleDocument::NodeHandle ParticleDocument::NewSystem() {
    // The handle owns the node before init runs, so an exception there still releases it.
    NodeHandle system(new QParticleSystem());
    system->init();
    return system;
}

bool ParticleDocument::Parse(const std::string& text, rapidjson::Document& document, std::string& error) {
    // Anything but whitespace after the value is an error too, so "{} x" is refused.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (!document.HasParseError()) return true;
    error = std::string("not JSON at byte ") + std::to_string(document.GetErrorOffset()) + ": " +
            rapidjson::GetParseError_En(document.GetParseError());
    document.SetNull();
    return false;
}

std::string ParticleDocument::WriteJson(QParticleSystem& system) {
    JsonWrite writer;
    // Must come before the transfer: with no object open the writer drops every field.
    writer.StartObject();
    system.Transfer(writer);
    writer.EndObject();
    return writer.GetString();
}

bool ParticleDocument::ReadJson(const std::string& text, QParticleSystem& system, std::string& error) {
    rapidjson::Document document;
    return Parse(text, document, error) && ReadJson(document, system, error);
}

bool ParticleDocument::ReadJson(const rapidjson::Value& object, QParticleSystem& system, std::string& error) {
    // JsonRead would accept a non-object and read it as all zeros, so without this test a text of
    // [] would wipe the node's settings.
    if (!object.IsObject()) {
        error = "a particle system is a JSON object";
        return false;
    }
    JsonRead reader(object);
    system.Transfer(reader);
    return true;
}

std::vector<uint8_t> ParticleDocument::WriteBinary(QParticleSystem& system) {
    StreamedBinaryWrite writer;
    system.Transfer(writer);
    return writer.TakeBuffer();
}

bool ParticleDocument::ReadBinary(const std::vector<uint8_t>& bytes, QParticleSystem& system,
                                  std::string& error) {
    StreamedBinaryRead reader(bytes.data(), bytes.size());
    return ReadBinary(reader, system, error);
}

bool ParticleDocument::ReadBinary(StreamedBinaryRead& reader, QParticleSystem& system, std::string& error) {
    system.Transfer(reader);
    // Tested first because a cut reader stands at the end with 0 bytes remaining, which the next
    // test would let through.
    if (reader.IsTruncated()) {
        error = "cut short: the input ends at byte " + std::to_string(reader.GetPosition()) +
                ", inside the particle system";
        return false;
    }
    if (reader.GetRemaining() > 0) {
        error = std::to_string(reader.GetRemaining()) +
                " bytes after the particle system (which ends at byte " +
                std::to_string(reader.GetPosition()) + ")";
        return false;
    }
    return true;
}

} // namespace QLP
