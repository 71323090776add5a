// Feeds arbitrary bytes to the SDK's keyless payload scramble and its compression: read back
// as a scramble by either class, as a compressed text, and inflated whole (UnGzip) or as one
// gzip stream into a buffer (gzDecompress); then scrambled and compressed and read back, which
// must give the text up to its first NUL byte. Seeds: none but the inputs kept beside it (a
// scramble, a compressed text, a gzip stream).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sdk/Tool/KorvathScramble.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/GameToolNet.h"
#include "support/FuzzStage.h"

namespace {

void expectSame(const std::string& got, const std::string& want, const char* what) {
    if (got == want) return;
    std::fprintf(stderr, "fuzz: %s gave %zu bytes back for %zu\n", what, got.size(), want.size());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::Stage stage;
    const std::string text(reinterpret_cast<const char*>(data), size);
    KorvathTool* tool = KorvathTool::getInstance();
    GameToolNet* net = GameToolNet::getInstance();

    (void)tool->decrypt(text);
    (void)net->decrypt(text);
    (void)tool->decompress(text);
    (void)net->UnGzip(text);
    std::vector<char> buffer(2 * size + 1, '\0');
    (void)gzDecompress(text.data(), size, buffer.data(), buffer.size());

    const std::string plain(text.c_str()); // what the compressing steps read
    expectSame(tool->decrypt(tool->encrypt(text)), plain, "KorvathTool's scramble");
    expectSame(tool->decrypt(net->encrypt(text)), plain, "GameToolNet's scramble");
    expectSame(tool->decompress(tool->compress(text)), plain, "compress");
    expectSame(net->UnGzip(net->gzip(text)), plain, "gzip");
    return 0;
}
