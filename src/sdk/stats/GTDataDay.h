#pragma once
// One local calendar day of the per-user statistics: play time, uses, level starts and results,
// the ad-placement funnel, purchases and gems. Saved and uploaded as one comma-separated text of
// 14 fields; a text of any other shape reads as an empty day.

#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace gtuser2 {

class GTDataDay : public engine::Ref {
public:
    struct LevelInfo {
        int level = -1;
        int state = 0; // 0 started, 1 won, 2 failed, 3 replayed, 4 quit
        int seconds = 0;
    };
    struct AdPlacement {
        std::string name;
        int should = 0;
        int netShould = 0;
        int display = 0;
        int click = 0;
        int inHouseDisplay = 0;
    };

    ~GTDataDay() override = default;

    // An empty day, and a day read from its text form (never null but when memory runs out).
    static GTDataDay* create();
    static GTDataDay* create(const std::string& text);
    bool init();
    bool init(const std::string& text);

    void loginGame() { login = true; }
    void shouldDisplayPlacement(const std::string& name);
    void netShouldDisplayPlacement(const std::string& name);
    void cancelDisplayPlacement(const std::string& name);
    void hasDisplayPlacement(const std::string& name);
    void clickPlacement(const std::string& name);
    void korvathDisplayPlacement(const std::string& name);

    // The text form; empty without the login mark.
    std::string toJsonString() const;

    // The name as it is counted: without "*", "|" and ",", which separate the text form.
    static std::string cleanPlacementName(const std::string& name);

    bool login = false;
    int playSeconds = 0;
    int useCount = 0;
    int startCount = 0;
    int winCount = 0;
    int failCount = 0;
    int replayCount = 0;
    int quitCount = 0;
    std::vector<LevelInfo> levels;
    std::vector<LevelInfo> interruptedLevels;
    std::map<std::string, AdPlacement> placements;
    float paySum = 0;
    int payCount = 0;
    int gemsSpent = 0;

private:
    AdPlacement& placement(const std::string& name);
};

} // namespace gtuser2
