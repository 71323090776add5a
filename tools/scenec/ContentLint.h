#pragma once
// The content check over a folder of scene sources, as a player would meet the scenes:
// - every timeline the code plays by name on a scene (the list of played timelines: one line
//   "scene: timeline timeline ...", "#" starts a comment) exists in that scene and animates
//   something or has a callback keyframe, unless its sequence says why it is empty
//   ("intentionallyEmpty": "reason");
// - every control's events can complete the press machine of the handler it is bound to: the
//   screen base's "OnClickCCBButton" acts on the touch-down followed by the release inside,
//   so it needs both events; every other handler acts on whichever event reaches it, so its
//   control needs the touch-down or the release inside.
// Problems are errors of the diagnostics, each naming its scene and place.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Diagnostics.h"

namespace scenec {

class ContentLint {
public:
    // The control events of a press: touch down and release inside.
    static constexpr int kTouchDown = 1;
    static constexpr int kUpInside = 32;

    // Scene name -> the timelines the code plays on it, from the list's text; malformed lines
    // are errors.
    static std::map<std::string, std::vector<std::string>>
    readPlayed(const std::string& text, const std::string& listName, Diagnostics& diag);

    // One scene source: its played timelines and its controls.
    static void checkScene(const std::string& sceneName, const std::string& json,
                           const std::vector<std::string>& played, Diagnostics& diag);

    // Every "*.json" source under the folder (the controls of all, the played timelines of the
    // listed ones); a listed scene without a source is an error.
    static bool checkFolder(const std::filesystem::path& scenes, const std::filesystem::path& playedList,
                            Diagnostics& diag);

    // The events a handler's press machine needs all of (OnClickCCBButton), or 0 for handlers
    // that need any one of the touch-down and the release inside.
    static int eventsNeededAll(const std::string& handler);
};

} // namespace scenec
