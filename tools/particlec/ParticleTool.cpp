/*
 * Converts particle systems between JSON and binary and makes readable listings of either form.
 * Both conversions read the whole input into a fresh system and write it out in the other form,
 * touching the output only after the read has succeeded. A JSON listing is the parsed text laid
 * out again, while a binary listing is gathered during the read by an observer that is told of
 * each field and object with its offset. Failures come back as a false result or flag with a text
 * in error.
 */
#include "ParticleTool.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "particles/QParticleSystem.h"
#include "particles/serialization/ParticleDocument.h"
#include "particles/serialization/StreamedBinaryRead.h"

namespace particlec {

namespace {

using QLP::ParticleDocument;

bool readFile(const std::string& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read";
        return false;
    }
    return true;
}

// Written beside the target and renamed over it, so a failed write leaves no half file.
bool writeFile(const std::string& path, const char* data, size_t size, std::string& error) {
    const std::string temporary = path + ".part";
    {
        // The inner scope ends the stream's life before the rename, so the file is no longer open
        // when it is moved.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        // Closing flushes the buffer, so the test below also catches data that could not be
        // written at the end, besides a failed open or write.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            error = "cannot write " + path;
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Lists the blocks of a binary document: the settings (the fields before the first module),
// then one block per top-level object, each field with its path inside the block.
class BlockLister : public QLP::StreamedBinaryRead::Observer {
public:
    void OnField(const char* key, size_t offset, size_t width, const std::string& value) override {
        // A field outside any object opens a settings block unless one is already open; its offset
        // becomes the start of the block.
        if (m_Path.empty() && !m_InSettings) {
            m_InSettings = true;
            m_BlockStart = offset;
            m_BlockName = "settings";
        }
        std::ostringstream line;
        // A field at offset 12, 4 bytes wide, with key x and value 5 gives the line "12 +4 x = 5",
        // indented under its block.
        line << "  " << offset << " +" << width << " " << Path(key) << " = " << value << "\n";
        m_Fields += line.str();
    }
    void OnEnter(const std::string& key, size_t offset) override {
        if (m_Path.empty()) {
            // Only a top-level object starts a block: what was open, such as the settings, ends
            // exactly where this object begins. Nested objects just lengthen the path.
            Flush(offset);
            m_BlockStart = offset;
            m_BlockName = key;
        }
        m_Path.push_back(key);
    }
    void OnLeave(size_t offset) override {
        if (m_Path.empty()) return;
        m_Path.pop_back();
        if (m_Path.empty()) Flush(offset);
    }
    // Closes a block still open when reading stopped, either trailing settings or an object cut
    // short by an error, so its fields are listed too.
    std::string Finish(size_t offset) {
        Flush(offset);
        return m_Listing;
    }

private:
    // Starts at 1 because the first name already stands in the block's head. Index parts join
    // without a dot: with the path Block, list, [2] and the key x the result is "list[2].x", and
    // with an empty key it is "list[2]".
    std::string Path(const char* key) const {
        std::string path;
        for (size_t i = 1; i < m_Path.size(); ++i)
            path += (m_Path[i][0] == '[' || path.empty() ? "" : ".") + m_Path[i];
        if (!path.empty() && key[0] != '\0') path += ".";
        return path + key;
    }
    // The head carries the block's length, known only at its end, which is why the fields wait in
    // m_Fields: a block from 16 to 48 gets "16 +32" and its name. An empty name means no block is
    // open, so a second call adds nothing.
    void Flush(size_t offset) {
        if (m_BlockName.empty()) return;
        std::ostringstream head;
        head << m_BlockStart << " +" << (offset - m_BlockStart) << " " << m_BlockName << "\n";
        m_Listing += head.str() + m_Fields;
        m_Fields.clear();
        m_BlockName.clear();
        m_InSettings = false;
    }

    std::vector<std::string> m_Path;
    std::string m_Listing, m_Fields, m_BlockName;
    size_t m_BlockStart = 0;
    bool m_InSettings = false;
};

} // namespace

bool ParticleTool::toBinary(const std::string& in, const std::string& out, std::string& error) {
    std::string text;
    if (!readFile(in, text, error)) return false;
    ParticleDocument::NodeHandle system = ParticleDocument::NewSystem();
    if (!ParticleDocument::ReadJson(text, *system, error)) return false;
    const std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*system);
    return writeFile(out, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

bool ParticleTool::toJson(const std::string& in, const std::string& out, std::string& error) {
    std::string bytes;
    if (!readFile(in, bytes, error)) return false;
    ParticleDocument::NodeHandle system = ParticleDocument::NewSystem();
    if (!ParticleDocument::ReadBinary(std::vector<uint8_t>(bytes.begin(), bytes.end()), *system, error))
        return false;
    const std::string text = ParticleDocument::WriteJson(*system);
    return writeFile(out, text.data(), text.size(), error);
}

// Only parses and prints again, without filling a particle system, so the listing shows the
// members as the text has them.
std::string ParticleTool::listJson(const std::string& text, bool& ok, std::string& error) {
    rapidjson::Document document;
    ok = ParticleDocument::Parse(text, document, error);
    if (ok && !document.IsObject()) {
        error = "a particle system is a JSON object";
        ok = false;
    }
    if (!ok) return "";
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    // The explicit size takes the buffer's length as it is instead of searching for a terminator.
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

std::string ParticleTool::listBinary(const std::vector<uint8_t>& bytes, bool& ok, std::string& error) {
    ParticleDocument::NodeHandle system = ParticleDocument::NewSystem();
    QLP::StreamedBinaryRead reader(bytes.data(), bytes.size());
    BlockLister lister;
    // The observer has to be in place before ReadBinary, since the listing is built from its calls
    // during that read.
    reader.SetObserver(&lister);
    ok = ParticleDocument::ReadBinary(reader, *system, error);
    // Done even when the read failed: the listing then shows the blocks up to where the reader
    // stopped, and the byte count gives that position.
    std::string listing = lister.Finish(reader.GetPosition());
    listing += std::to_string(reader.GetPosition()) + " bytes\n";
    return listing;
}

bool ParticleTool::print(const std::string& file, bool binary, std::string& listing, std::string& error) {
    std::string bytes;
    if (!readFile(file, bytes, error)) return false;
    bool ok = false;
    // On failure a binary listing may still hold the part that was read, while a JSON one is
    // empty.
    listing = binary ? listBinary(std::vector<uint8_t>(bytes.begin(), bytes.end()), ok, error)
                     : listJson(bytes, ok, error);
    return ok;
}

} // namespace particlec
