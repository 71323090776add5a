#pragma once
// The SDK object's operations that the statistics and the ads call: the SDK object sits above
// them, so its start-up hands them in when the library loads. Unconnected, a level start or end
// does nothing, the user-behaviour switch reads off and there is no game delegate.

#include <functional>

class KorvathDelegate;

class KorvathSdkHooks {
public:
    using LevelStart = std::function<void(int level)>;
    using LevelEnd = std::function<void(int level, int result)>;
    using SwitchQuery = std::function<bool()>;
    using DelegateQuery = std::function<KorvathDelegate*()>;

    static void setLevelStart(LevelStart hook);
    static void setLevelEnd(LevelEnd hook);
    static void setUserBehaviorQuery(SwitchQuery query);
    static void setDelegateQuery(DelegateQuery query);

    // A level starts; a level ends (result 1 finished, 2 failed, 3 quit).
    static void levelStart(int level);
    static void levelEnd(int level, int result);
    // Whether the user-behaviour uploads are on.
    static bool isUserBehaviorData();
    // The game's delegate given to the SDK's start; null before it.
    static KorvathDelegate* delegate();

private:
    static LevelStart& startHook();
    static LevelEnd& endHook();
    static SwitchQuery& behaviorQuery();
    static DelegateQuery& delegateQuery();
};
