/*
 * Tests the settings store UserDefault: typed values in memory, their text form on disk, and what
 * survives a kill or a damaged file. Each setter outside a batch rewrites the whole store through
 * a temporary file, and flush marks a generation whose predecessor is kept as the ".bak" copy. The
 * tests reach the disk state by reading or overwriting these files and then call restart, after
 * which the store reads its file again. Several also capture the log, since a load that had to
 * discard or replace something must say so.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <zlib.h>

#include "support/CommaLocale.h"
#include "support/ResourceFixture.h"

using namespace engine;

namespace {

class UserDefaultTest : public enginetest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        store = UserDefault::getInstance();
        // The store names its own file; the ".bak", ".tmp" and ".damaged" files that the tests
        // look at are this path with an ending added.
        path = store->getFilePath();
    }
    // A restart of the process: the store is read from its file again.
    void restart() { store->reload(); }
    std::string fileText(const std::string& p) const { return files->getStringFromFile(p); }
    // Asks the file system directly, so the answer does not depend on the engine's own file
    // lookup.
    bool exists(const std::string& p) const {
        struct stat st;
        return ::stat(p.c_str(), &st) == 0;
    }
    // Two flushed generations: A (kept as the previous copy) and B (the store).
    void flushTwoGenerations() {
        // Each generation is two setters and a flush. The setters write the store as well, yet the
        // copy must hold a flushed state and no mix from between two setters: the tests below
        // expect 100 together with "A". A failed ASSERT leaves only this helper, and the calling
        // test goes on.
        store->setIntegerForKey("qx_a1", 100); // A
        store->setStringForKey("gen", "A");
        ASSERT_TRUE(store->flush());
        store->setIntegerForKey("qx_a1", 200); // B
        store->setStringForKey("gen", "B");
        ASSERT_TRUE(store->flush());
        ASSERT_TRUE(exists(path + ".bak"));
    }

    UserDefault* store = nullptr;
    std::string path;
};

} // namespace

TEST_F(UserDefaultTest, TypedValuesReadBackAtOnceAndMissingKeysGiveTheDefault) {
    EXPECT_EQ(store->getIntegerForKey("qx_a1", -1), -1);
    EXPECT_TRUE(store->getBoolForKey("qx_b2", true));
    EXPECT_EQ(store->getStringForKey("dat", "none"), "none");
    // The reads with a default above must not have created the key.
    EXPECT_FALSE(store->hasKey("qx_a1"));

    store->setBoolForKey("qx_oldPhone", true);
    // The smallest int, written as a difference because 2147483648 does not fit an int and so
    // cannot simply be negated.
    store->setIntegerForKey("qx_a1", -2147483647 - 1);
    // This value and the third below have no exact short decimal form. They are compared for
    // equality, so the stored form has to keep enough digits to give back the same bits.
    store->setFloatForKey("SOUND_V", 0.1f);
    store->setDoubleForKey("ratio", 1.0 / 3.0);
    store->setStringForKey("Ostravane", "{\"a\":[1,2]}");
    EXPECT_TRUE(store->getBoolForKey("qx_oldPhone", false));
    EXPECT_EQ(store->getIntegerForKey("qx_a1", 0), -2147483647 - 1);
    EXPECT_EQ(store->getFloatForKey("SOUND_V", 0), 0.1f);
    EXPECT_EQ(store->getDoubleForKey("ratio", 0), 1.0 / 3.0);
    EXPECT_EQ(store->getStringForKey("Ostravane", ""), "{\"a\":[1,2]}");
    store->deleteValueForKey("qx_a1");
    EXPECT_EQ(store->getIntegerForKey("qx_a1", 7), 7);
}

TEST_F(UserDefaultTest, EverySetterSavesTheWholeStoreAtOnceWithoutAFlush) {
    store->setIntegerForKey("qx_a1", 1000);
    store->setFloatForKey("MUSIC_V", 0.75f);
    store->setDoubleForKey("d", 1e-300);
    store->setBoolForKey("KEY_MUSIC", false);
    // Tab and newline separate fields and lines in the file and the backslash starts an escape, so
    // each must be escaped on writing and restored on reading.
    store->setStringForKey("text", "tab\there\nline \\ back");
    store->setIntegerForKey("gone", 1);
    // A deletion has to reach the disk like any setter, or the key would return after a restart.
    store->deleteValueForKey("gone");
    // On disk at once, whole, and nothing half-written left beside it.
    UserDefault::Entries onDisk;
    // The parser accepts only a complete store, so this also shows that the file is whole, before
    // any flush.
    ASSERT_TRUE(UserDefault::parseText(fileText(path), onDisk));
    EXPECT_EQ(onDisk, store->entries());
    EXPECT_FALSE(exists(path + ".tmp"));
    restart();
    EXPECT_EQ(store->getIntegerForKey("qx_a1", -1), 1000);
    EXPECT_EQ(store->getFloatForKey("MUSIC_V", 0), 0.75f);
    EXPECT_EQ(store->getDoubleForKey("d", 0), 1e-300);
    EXPECT_FALSE(store->getBoolForKey("KEY_MUSIC", true));
    EXPECT_EQ(store->getStringForKey("text", ""), "tab\there\nline \\ back");
    EXPECT_FALSE(store->hasKey("gone"));
    // flush stays valid: nothing left to write, and the values stay.
    EXPECT_TRUE(store->flush());
    restart();
    EXPECT_EQ(store->getIntegerForKey("qx_a1", -1), 1000);
}

TEST_F(UserDefaultTest, ABatchWritesItsChangesTogetherAtTheEndOfTheOutermostOne) {
    store->setIntegerForKey("before", 1);
    // The file as it was before the batch; comparing with it later shows that nothing was written
    // in between.
    const std::string stored = fileText(path);
    {
        UserDefault::Batch outer;
        store->setFloatForKey("total", 2.5f);
        {
            // The end of this inner batch must not write: the comparison below runs after it has
            // closed and while the outer one is still open.
            UserDefault::Batch inner;
            store->setStringForKey("map", "{\"k\": 1}");
            store->deleteValueForKey("before");
        }
        EXPECT_EQ(store->getFloatForKey("total", 0), 2.5f) << "the values change at once";
        EXPECT_EQ(fileText(path), stored) << "a process killed now keeps none of them";
    }
    UserDefault::Entries onDisk;
    ASSERT_TRUE(UserDefault::parseText(fileText(path), onDisk));
    EXPECT_EQ(onDisk, store->entries());
    restart();
    EXPECT_EQ(store->getStringForKey("map", ""), "{\"k\": 1}");
    EXPECT_FALSE(store->hasKey("before"));
}

TEST_F(UserDefaultTest, AFlushInsideABatchWaitsForTheBatchToEnd) {
    store->setIntegerForKey("before", 1);
    const std::string stored = fileText(path);
    {
        UserDefault::Batch batch;
        store->setIntegerForKey("first", 1);
        // Reports success although nothing is on the disk yet; the write follows when the batch
        // ends.
        EXPECT_TRUE(store->flush());
        store->setIntegerForKey("second", 2);
        EXPECT_EQ(fileText(path), stored) << "a process killed now keeps neither";
    }
    restart();
    EXPECT_EQ(store->getIntegerForKey("first", 0), 1);
    EXPECT_EQ(store->getIntegerForKey("second", 0), 2);
}

TEST_F(UserDefaultTest, ABurstOfSettersIsSyncedToTheDiskAFewTimesNotOnceASetter) {
    // Finishes any sync still pending from earlier, so that it is not counted among those of the
    // burst.
    store->waitForSync();
    const unsigned long before = UserDefault::syncCount();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i)
        store->setIntegerForKey("qx_a1", i);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    store->waitForSync(); // as at exit: returns once the last value is on the disk
    const unsigned long syncs = UserDefault::syncCount() - before;
    EXPECT_GE(syncs, 1u);
    // At most once a second (the first at once), and the last on request.
    EXPECT_LE(syncs, 2u + static_cast<unsigned long>(seconds));
    store->syncToDisk(); // going to the background: a sync without waiting for the second
    store->waitForSync();
    restart();
    EXPECT_EQ(store->getIntegerForKey("qx_a1", -1), 199);
}

namespace {

// One setter of a random run: a kind, one of 100 keys, a value.
struct SetterCall {
    // The kind decides which of the value fields counts; the others are filled too but ignored.
    // randomSetters picks a kind by its number from 0 to 4, so a kind added here has to be added
    // to its remainder, to call and to differenceAfter.
    enum Kind { Int, Bool, Double, Text, Delete } kind;
    std::string key;
    int number = 0;
    double real = 0;
    std::string text;
};

// The generator's output for a seed is fixed by the C++ standard, so a failing round can be
// repeated with the same calls.
std::vector<SetterCall> randomSetters(uint32_t seed, size_t count) {
    std::mt19937 random(seed);
    // Besides plain text these hold the characters that a line-based file could trip over: tab,
    // newline, backslash, carriage return and the empty start.
    const char* texts[] = {"", "plain", "tab\there", "line\nfeed", "back\\slash", "{\"a\":[1,2]}", "\r"};
    std::vector<SetterCall> calls;
    for (size_t i = 0; i < count; ++i) {
        SetterCall c;
        c.kind = static_cast<SetterCall::Kind>(random() % 5);
        c.key = "k" + std::to_string(random() % 100);
        c.number = static_cast<int>(random());
        c.real = static_cast<double>(random()) / 7.0;
        // The index makes each text different, so an older value of a key cannot pass for the
        // newer one.
        c.text = texts[random() % 7] + std::to_string(i);
        calls.push_back(c);
    }
    return calls;
}

void call(UserDefault* store, const SetterCall& c) {
    switch (c.kind) {
    case SetterCall::Int:
        store->setIntegerForKey(c.key.c_str(), c.number);
        break;
    case SetterCall::Bool:
        // Even numbers stand for true; differenceAfter uses the same rule to know what to expect.
        store->setBoolForKey(c.key.c_str(), c.number % 2 == 0);
        break;
    case SetterCall::Double:
        store->setDoubleForKey(c.key.c_str(), c.real);
        break;
    case SetterCall::Text:
        store->setStringForKey(c.key.c_str(), c.text);
        break;
    case SetterCall::Delete:
        store->deleteValueForKey(c.key.c_str());
        break;
    }
}

// What the store answers after the first n calls: empty when it matches, else the first key
// that differs.
std::string differenceAfter(UserDefault* store, const std::vector<SetterCall>& calls, size_t n) {
    // Later calls for a key replace earlier ones, so what remains is the call that decides the
    // key's value. With k5 set by calls 3 and 40, n = 10 expects the value of call 3 and n = 50
    // that of call 40. The pointers lead into the given vector, which must stay as it is
    // meanwhile.
    std::map<std::string, const SetterCall*> last;
    for (size_t i = 0; i < n; ++i)
        last[calls[i].key] = &calls[i];
    // Goes through all 100 keys and not just the used ones, so a key that should not exist is
    // found too.
    for (int k = 0; k < 100; ++k) {
        const std::string key = "k" + std::to_string(k);
        auto it = last.find(key);
        const SetterCall* c = it == last.end() ? nullptr : it->second;
        bool same = false;
        // A key that was never set and one whose last call was a deletion look the same: it must
        // be absent.
        if (!c || c->kind == SetterCall::Delete)
            same = !store->hasKey(key.c_str());
        else if (c->kind == SetterCall::Int)
            same = store->getIntegerForKey(key.c_str(), ~c->number) == c->number;
        else if (c->kind == SetterCall::Bool)
            same = store->hasKey(key.c_str()) && store->getBoolForKey(key.c_str()) == (c->number % 2 == 0);
        else if (c->kind == SetterCall::Double)
            same = store->getDoubleForKey(key.c_str(), -1) == c->real;
        else
            same = store->getStringForKey(key.c_str(), "<none>") == c->text;
        if (!same) return key;
    }
    return "";
}

} // namespace

TEST_F(UserDefaultTest, AProcessKilledAmongItsSettersKeepsEveryValueItSetWithoutAFlush) {
    for (uint32_t round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // differenceAfter expects that nothing but the listed calls has touched the store, so both
        // the file and its copy go before each round.
        files->removeFile(path);
        files->removeFile(path + ".bak");
        restart();
        const std::vector<SetterCall> calls = randomSetters(round + 1, 20000);
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        // The child works on its own copy of the store object but on the same file, which is how
        // the parent can judge its work after the kill.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each call is reported once its setter has returned; no flush, ever.
            ::close(report[0]);
            for (uint32_t i = 0; i < calls.size(); ++i) {
                call(store, calls[i]);
                // The count is sent after the setter has returned, so a number read by the parent
                // stands for setters that are finished.
                const uint32_t done = i + 1;
                // Ends with _exit, so the child never runs the rest of the tests or the exit
                // handlers it took over from the parent.
                if (::write(report[1], &done, sizeof done) != sizeof done) _exit(2);
            }
            _exit(0);
        }
        ::close(report[1]);
        // The kill comes at some point of a run of setters, a later one each round.
        const uint32_t killAfter = 20 + round * 150;
        uint32_t reported = 0, done = 0;
        while (reported < killAfter && ::read(report[0], &done, sizeof done) == sizeof done)
            reported = done;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Reports sent before the kill are still in the pipe and count as finished setters. The
        // loop ends because no writer is left: the child is gone and the parent closed its own
        // writing end above. With that end still open, the read would wait forever.
        while (::read(report[0], &done, sizeof done) == sizeof done)
            reported = done;
        ::close(report[0]);
        // Both ends are fine: killed on the way, or done with every call before the signal
        // arrived. A child that failed to write its report exits with 2 and fails here.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        ASSERT_GE(reported, killAfter);

        restart();
        LogCapture log;
        // Every reported setter is in; the one running at the kill may be in as well.
        const std::string afterReported = differenceAfter(store, calls, reported);
        // The child can be killed after a setter has stored its value but before it reports it, so
        // the state after one more call is accepted as well. When all calls are reported there is
        // no next one.
        const std::string afterOneMore =
            reported < calls.size() ? differenceAfter(store, calls, reported + 1) : afterReported;
        EXPECT_TRUE(afterReported.empty() || afterOneMore.empty())
            << "after " << reported << " setters, " << afterReported << " differs";
        EXPECT_FALSE(log.contains("is damaged"));
    }
}

TEST_F(UserDefaultTest, StoreFileHasTheDocumentedTextForm) {
    store->setIntegerForKey("qx_a1", 12);
    store->setBoolForKey("b", true);
    store->setStringForKey("k\tey", "v\nal");
    ASSERT_TRUE(store->flush());
    // The entries are sorted by key and not by the order they were set in, so qx_a1 comes last.
    // Each line has a letter for the type, the key and the value, separated by tabs; a tab or
    // newline inside a key or text is written as an escape, so it cannot be taken for a separator.
    const std::string body = "MerivandSettings 1\n"
                             "b\tb\ttrue\n"
                             "s\tk\\tey\tv\\nal\n"
                             "i\tqx_a1\t12\n";
    char crc[16];
    // The checksum covers the header and all entry lines including the last newline, but not the
    // end line that carries it. It is written as eight hex digits after the number of entries,
    // here 3.
    std::snprintf(crc, sizeof crc, "%08lx",
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    EXPECT_EQ(fileText(path), body + "end 3 " + crc + "\n");
    EXPECT_FALSE(exists(path + ".tmp"));
    EXPECT_EQ(path, writable + "UserDefault.txt");
}

// The Java VM puts a German user's process under a comma-decimal locale; a store written under
// one locale reads back whole under the other, both ways.
TEST_F(UserDefaultTest, FractionsWrittenUnderOneLocaleReadBackWholeUnderTheOther) {
    struct Row {
        const char* name;
        bool writeUnderComma, readUnderComma;
    } rows[] = {{"written under C, read under de_DE", false, true},
                {"written under de_DE, read under C", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // The inner block ends the comma locale before the store is read again, so that
            // writing and reading happen under different locales.
            std::unique_ptr<localetest::CommaLocale> comma;
            if (row.writeUnderComma) comma = std::make_unique<localetest::CommaLocale>();
            // Fails with the locale's name if it could not be set; otherwise the row would pass
            // without testing anything.
            ASSERT_TRUE(!comma || comma->ok()) << localetest::kCommaLocale;
            store->setFloatForKey("half", 0.5f);
            store->setDoubleForKey("quarter", 2.25);
            store->setFloatForKey("tenth", 0.1f);
            store->setIntegerForKey("count", 7);
        }
        // None of the keys or values contains a comma, so one found here could only be a decimal
        // comma.
        EXPECT_EQ(fileText(path).find(','), std::string::npos) << fileText(path);
        // Set before restart, so that the file is read under this locale, and kept until the row's
        // checks are done.
        std::unique_ptr<localetest::CommaLocale> comma;
        if (row.readUnderComma) comma = std::make_unique<localetest::CommaLocale>();
        restart();
        EXPECT_EQ(store->getFloatForKey("half", -1), 0.5f);
        EXPECT_EQ(store->getDoubleForKey("quarter", -1), 2.25);
        EXPECT_EQ(store->getFloatForKey("tenth", -1), 0.1f);
        EXPECT_EQ(store->getIntegerForKey("count", -1), 7);
    }
}

// Earlier builds wrote fractions with the C library under the user's locale: a German player's
// store holds "0,5". Its fractions read back whole, and are written anew with a point.
TEST_F(UserDefaultTest, AStoreWithCommaFractionsFromAnEarlierBuildReadsBackWhole) {
    const std::string body = "MerivandSettings 1\n"
                             "f\thalf\t0,5\n"
                             "d\tquarter\t2,25\n"
                             "s\tlist\t1,5\n";
    // The hand-written store needs a correct count and checksum, or it would be treated as damaged
    // before its fractions were looked at.
    char crc[16];
    std::snprintf(crc, sizeof crc, "%08lx",
                  crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    ASSERT_TRUE(files->writeStringToFile(body + "end 3 " + crc + "\n", path));
    restart();
    EXPECT_EQ(store->getFloatForKey("half", -1), 0.5f);
    EXPECT_EQ(store->getDoubleForKey("quarter", -1), 2.25);
    EXPECT_EQ(store->getStringForKey("list", ""), "1,5");
    EXPECT_EQ(store->getFloatForKey("list", -1), 1.0f); // a text keeps its comma; its number leads
    // Sets the value it already has. The store must still write it, because the text in the file
    // has to change from "0,5" to "0.5".
    store->setFloatForKey("half", store->getFloatForKey("half", -1));
    EXPECT_NE(fileText(path).find("f\thalf\t0.5\n"), std::string::npos) << fileText(path);
}

TEST_F(UserDefaultTest, KillBetweenWriteAndRenameLeavesTheOldStore) {
    store->setIntegerForKey("qx_a1", 100);
    ASSERT_TRUE(store->flush());
    const std::string good = fileText(path);
    // The killed setter had written (part of) its temporary file and never renamed it.
    UserDefault::Entries nextEntries = store->entries();
    // An entry is its type letter and its value as text.
    nextEntries["qx_a1"] = {'i', "200"};
    const std::string next = UserDefault::formatText(nextEntries);
    // Tries a complete leftover and one cut in half. Even the complete one is discarded: a write
    // counts only once it has been renamed over the store.
    for (const std::string& leftover : {next, next.substr(0, next.size() / 2)}) {
        ASSERT_TRUE(files->writeStringToFile(leftover, path + ".tmp"));
        restart();
        // The capture starts after restart because the lines are expected from the first read
        // below, when the store loads its file.
        LogCapture log;
        EXPECT_EQ(store->getIntegerForKey("qx_a1", -1), 100);
        EXPECT_TRUE(log.contains("discarding the unfinished write"));
        EXPECT_FALSE(exists(path + ".tmp"));
        // Clearing away the leftover must not touch the store itself.
        EXPECT_EQ(fileText(path), good);
    }
}

TEST_F(UserDefaultTest, DamagedStoreReadsThePreviousCopyWithALogLine) {
    struct Case {
        const char* name;
        std::string (*damage)(const std::string&);
    };
    // The cuts remove the lower half, the whole end line, or just the last three characters of it.
    // The changed byte turns 200 into 900, still a proper number, so only the checksum can reveal
    // it. The noise starts with a zero byte and therefore gets its length explicitly.
    const Case cases[] = {
        {"truncated in the middle", [](const std::string& t) { return t.substr(0, t.size() / 2); }},
        {"truncated before the end line", [](const std::string& t) { return t.substr(0, t.rfind("end ")); }},
        {"end line cut", [](const std::string& t) { return t.substr(0, t.size() - 3); }},
        {"one byte changed",
         [](const std::string& t) {
             std::string d = t;
             d[d.find("200")] = '9';
             return d;
         }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"another format", [](const std::string&) { return std::string("qx_a1\t300\n"); }},
        {"binary noise", [](const std::string&) { return std::string("\x00\xff\x13\n", 4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the copy left by the row before could be the one that is read back.
        files->removeFile(path);
        files->removeFile(path + ".bak");
        restart();
        flushTwoGenerations();
        ASSERT_TRUE(files->writeStringToFile(c.damage(fileText(path)), path));
        restart();
        LogCapture log;
        // 100 and "A" are the older generation. The damaged file held 200 and "B", so a value from
        // it would mean that a part of it was used.
        EXPECT_EQ(store->getIntegerForKey("qx_a1", -1), 100);
        EXPECT_EQ(store->getStringForKey("gen", ""), "A");
        EXPECT_TRUE(log.contains("is damaged")) << c.name;
        EXPECT_TRUE(log.contains("read the previous copy")) << c.name;
    }
}

TEST_F(UserDefaultTest, DamagedStoreWithoutAGoodCopyStartsEmpty) {
    store->setIntegerForKey("qx_a1", 100);
    ASSERT_TRUE(store->flush()); // the first store: no previous copy
    EXPECT_FALSE(exists(path + ".bak"));
    const std::string text = fileText(path);
    // Cuts into the end line while the entry itself stays readable. It must be given up all the
    // same, and the getter returns its default.
    ASSERT_TRUE(files->writeStringToFile(text.substr(0, text.size() - 5), path));
    restart();
    LogCapture log;
    EXPECT_EQ(store->getIntegerForKey("qx_a1", -1), -1);
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(log.contains("no good copy left; the settings start empty"));
}

TEST_F(UserDefaultTest, FlushAfterADamagedLoadKeepsTheGoodPreviousCopy) {
    flushTwoGenerations();
    ASSERT_TRUE(files->writeStringToFile("garbage", path));
    restart();
    LogCapture log;
    EXPECT_EQ(store->getStringForKey("gen", ""), "A");
    // Text without the store's header gets a message of its own.
    EXPECT_TRUE(log.contains("not a settings store"));
    // Normally a write after a flush moves the current file into the place of the copy. Here that
    // file is the garbage, and moving it would destroy the only good generation.
    store->setStringForKey("gen", "C");
    ASSERT_TRUE(store->flush());
    // The damaged file was not kept as the previous copy: A still is.
    UserDefault::Entries previous;
    ASSERT_TRUE(UserDefault::parseText(fileText(path + ".bak"), previous));
    EXPECT_EQ(previous.at("gen").text, "A");
    restart();
    EXPECT_EQ(store->getStringForKey("gen", ""), "C");
}

TEST_F(UserDefaultTest, ADamagedStoreIsKeptAsideAndNoLaterWriteCoversIt) {
    flushTwoGenerations();
    const std::string good = fileText(path);
    const std::string damaged = good.substr(0, good.size() / 2);
    ASSERT_TRUE(files->writeStringToFile(damaged, path));
    restart();
    LogCapture log;
    EXPECT_EQ(store->getStringForKey("gen", ""), "A");
    EXPECT_TRUE(log.contains("the damaged store is kept as " + path + ".damaged"));
    // Writes and flushes that follow leave the damaged bytes where they were put aside.
    store->setStringForKey("gen", "C");
    ASSERT_TRUE(store->flush());
    // No flush follows this setter. The value still reaches the store file, but the flushed "C"
    // becomes the previous copy, which the last part of this test relies on.
    store->setStringForKey("gen", "D");
    EXPECT_EQ(fileText(path + ".damaged"), damaged);
    restart();
    EXPECT_EQ(store->getStringForKey("gen", ""), "D");
    EXPECT_EQ(fileText(path + ".damaged"), damaged);

    // A store damaged again later takes the older one's place.
    ASSERT_TRUE(files->writeStringToFile("garbage", path));
    restart();
    EXPECT_EQ(store->getStringForKey("gen", ""), "C"); // the previous copy
    // One file is kept aside, holding the latest damage; the half store from before is gone.
    EXPECT_EQ(fileText(path + ".damaged"), "garbage");
}

TEST_F(UserDefaultTest, ParseTextRejectsEveryCutOfAStore) {
    UserDefault::Entries entries;
    entries["a"] = {'i', "1"};
    entries["b"] = {'s', "two words"};
    const std::string text = UserDefault::formatText(entries);
    UserDefault::Entries out;
    ASSERT_TRUE(UserDefault::parseText(text, out));
    EXPECT_EQ(out, entries);
    // Runs over each shorter length, from nothing up to a text that lacks only its final newline.
    for (size_t n = 0; n < text.size(); ++n) {
        std::string error;
        EXPECT_FALSE(UserDefault::parseText(text.substr(0, n), out, &error)) << n;
        EXPECT_FALSE(error.empty());
        // The output held two entries from the successful parse before the loop. A failed parse
        // must empty it, so that a caller never goes on with old or partial values.
        EXPECT_TRUE(out.empty());
    }
}

// The dump tool prints what the game would read, typed, as JSON.
TEST_F(UserDefaultTest, DumpToolPrintsTheStoreAsJson) {
    const std::string tool = std::string(MERIVAND_BINARY_DIR) + "/tools/settings-dump/settings-dump";
    struct stat st;
    // The tool is a separate program; without it the test is reported as skipped and not as
    // failed.
    if (::stat(tool.c_str(), &st) != 0) GTEST_SKIP() << "settings-dump is not built";
    // Returns what the tool prints and puts its exit code into status. The quotes keep a path with
    // spaces in one piece, and error messages are dropped so that only the JSON is compared. The
    // output is read to its end before pclose, which waits for the tool and gives the code.
    auto run = [&](const std::string& arg, int& status) {
        std::string out;
        FILE* p = ::popen((tool + " '" + arg + "' 2>/dev/null").c_str(), "r");
        char buf[256];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        status = WEXITSTATUS(::pclose(p));
        return out;
    };
    int status = -1;
    // A directory without a store is no error: an empty object and exit code 0.
    EXPECT_EQ(run(writable, status), "{}\n");
    EXPECT_EQ(status, 0);

    store->setIntegerForKey("qx_a1", -5);
    store->setBoolForKey("qx_b2", false);
    store->setFloatForKey("SOUND_V", 0.1f);
    store->setDoubleForKey("d", 2.5);
    store->setStringForKey("Ostravane", "{\"a\":1}\n\x01");
    ASSERT_TRUE(store->flush());
    const std::string expected = "{\n"
                                 "  \"Ostravane\": \"{\\\"a\\\":1}\\n\\u0001\",\n"
                                 "  \"SOUND_V\": 0.1,\n"
                                 "  \"d\": 2.5,\n"
                                 "  \"qx_a1\": -5,\n"
                                 "  \"qx_b2\": false\n"
                                 "}\n";
    EXPECT_EQ(run(writable, status), expected);
    EXPECT_EQ(status, 0);
    // The tool takes the store file itself as well as the directory that holds it.
    EXPECT_EQ(run(path, status), expected);

    ASSERT_TRUE(files->writeStringToFile("torn", path));
    // The output stays valid JSON for a damaged store, so only the exit code tells it from an
    // absent one.
    EXPECT_EQ(run(path, status), "{}\n");
    EXPECT_EQ(status, 1);
}
