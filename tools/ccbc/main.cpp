// ccbc: the ".ccbi" scene tool.
//   ccbc compile SOURCE.json OUT.ccbi
//   ccbc dump IN.ccbi OUT.json
//   ccbc check IN.ccbi
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "CcbCompiler.h"
#include "engine/ccb/DocumentParser.h"
#include "engine/ccb/DocumentWriter.h"

namespace {

int usage() {
    // Exit status 2 marks a wrong command line, while fail gives 1 for a file that could not be
    // handled, so a calling script can tell them apart.
    std::fprintf(stderr, "usage: ccbc compile SOURCE.json OUT.ccbi\n"
                         "       ccbc dump IN.ccbi OUT.json\n"
                         "       ccbc check IN.ccbi\n");
    return 2;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeFile(const std::string& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A failed open leaves the stream in a failed state where write does nothing, so the
    // conversion below reports that case too.
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

// Returns the exit status, so main can print the message and leave in one statement.
int fail(const std::string& file, const std::string& message) {
    std::fprintf(stderr, "%s: error: %s\n", file.c_str(), message.c_str());
    return 1;
}

// The error text is set here when the file cannot be read and is left to the parser otherwise; it
// lacks the path, which main adds through fail.
bool parseFile(const std::string& path, engine::ccb::Document& doc, std::string& error) {
    std::string bytes;
    if (!readFile(path, bytes)) {
        error = "cannot read the file";
        return false;
    }
    return engine::ccb::DocumentParser::parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                              doc, error);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    // A known command with the wrong number of arguments matches no branch and ends at the usage
    // text.
    if (command == "compile" && argc == 4) {
        std::string source;
        if (!readFile(argv[2], source)) return fail(argv[2], "cannot read the file");
        std::vector<uint8_t> bytes;
        std::vector<std::string> errors;
        if (!ccbc::CcbCompiler::compileToBytes(source, bytes, errors)) {
            // The status from fail is dropped so that each message gets its own line; the loop is
            // followed by a single return.
            for (const std::string& e : errors)
                fail(argv[2], e);
            return 1;
        }
        // Reached only once the whole source has compiled, so a source with errors leaves an
        // existing output file as it was.
        if (!writeFile(argv[3], bytes.data(), bytes.size())) return fail(argv[3], "cannot write the file");
        return 0;
    }
    if (command == "dump" && argc == 4) {
        engine::ccb::Document doc;
        std::string error;
        if (!parseFile(argv[2], doc, error)) return fail(argv[2], error);
        std::string text = ccbc::CcbCompiler::dump(doc);
        if (!writeFile(argv[3], text.data(), text.size())) return fail(argv[3], "cannot write the file");
        return 0;
    }
    if (command == "check" && argc == 3) {
        engine::ccb::Document doc;
        std::string error;
        // Success prints nothing; the exit status is the whole answer.
        if (!parseFile(argv[2], doc, error)) return fail(argv[2], error);
        return 0;
    }
    return usage();
}
