#pragma once
// The install sources kept across launches, in the engine's settings store: the last record of
// each kind, the best record, the per-kind request-finished flags, the ignore-S2S and
// log-synched flags and a bounded log of attribution steps. No state of its own: every call
// reads or writes the store at once.

#include <string>

namespace adsource {

class AdSource;

class AdSourceData {
public:
    static constexpr const char* kSourceKey = "asd213_b1";
    static constexpr const char* kMaxPrioritySourceKey = "asd213_z1";
    static constexpr const char* kRequestFinishedKey = "asd213_c1";
    static constexpr const char* kIgnoreS2SSentKey = "asd213_a1";
    static constexpr const char* kLogSynchedKey = "asd213_d1";
    static constexpr const char* kLogKey = "adsource_logs2";
    static constexpr const char* kLogSeparator = "@@_@@";
    static constexpr const char* kTagSeparator = "@_@";
    static constexpr size_t kMaxTaggedEntry = 500;
    static constexpr size_t kLogCap = 2000;

    // Created on the first call, never freed.
    static AdSourceData* getInstance();

    std::string _key_isSourceReuestFinished(int fromType) const;
    bool isSourceRequestFinished(int fromType) const;
    void setSourceReuestFinished(int fromType);

    bool isIgnoreS2SRequestSent() const;
    void onIgnoreS2SRequestSent();

    // True when never set.
    bool isLogSynched() const;
    void setLogSynched(bool synched);

    void saveAdSource(const AdSource* source);
    void saveMaxPrioritySource(const AdSource* source);
    // New autoreleased records; an unset one for a kind never stored or an unreadable text.
    AdSource* getSource(int fromType) const;
    AdSource* getMaxPrioritySource() const;

    std::string getSourceLogString() const;
    // Appends "@@_@@" and the entry while the log is shorter than kLogCap.
    void addAndSaveLog(const std::string& entry);
    // tag "@_@" text, cut to 499 characters and "_cutted" when longer than kMaxTaggedEntry.
    void addAndSaveLog(const std::string& tag, const std::string& text);

private:
    AdSourceData() = default;
    static std::string kindKey(const char* base, int fromType);
    static AdSource* readSource(const std::string& key);
    static void writeSource(const std::string& key, const AdSource* source);
};

} // namespace adsource
