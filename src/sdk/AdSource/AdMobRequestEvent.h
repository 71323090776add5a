#pragma once
// One conversion event for the Google app-conversion API: its kind, the name sent for it and
// the purchase value of an in-app purchase.

#include <string>

enum S2SEVENT_TYPE {
    S2SEVENT_TYPE_NONE = 0,
    S2SEVENT_TYPE_FIRST_OPEN = 1,
    S2SEVENT_TYPE_IN_APP_PURCHASE = 2,
    S2SEVENT_TYPE_VIEW_ITEM_LIST = 3,
    S2SEVENT_TYPE_VIEW_ITEM = 4,
    S2SEVENT_TYPE_ADD_TO_CART = 5,
    S2SEVENT_TYPE_SESSION_START = 6,
    S2SEVENT_TYPE_VIEW_SEARCH_RESULTS = 7,
    S2SEVENT_TYPE_ECOMMERCE_PURCHASE = 8,
    S2SEVENT_TYPE_CUSTOM = 9, // the caller's name goes as "app_event_name"
};

class AdMobRequestEvent {
public:
    // The name the API knows for kinds 1 to 8; null for any other.
    static const char* builtInName(int type);

    AdMobRequestEvent() = default;
    // The given name, else the kind's built-in one, else empty.
    AdMobRequestEvent(S2SEVENT_TYPE type, const char* name);

    // Kinds 1 to 8 take their built-in name; others keep the name.
    void SetEventType(S2SEVENT_TYPE type);
    // A null name changes nothing.
    void SetEventName(const char* name);
    S2SEVENT_TYPE GetEventType() const { return _type; }
    std::string GetEventName() const { return _name; }
    float GetEventParam1Float() const { return _param1; }
    void SetEventParam1Float(float value) { _param1 = value; }

private:
    S2SEVENT_TYPE _type = S2SEVENT_TYPE_NONE;
    std::string _name;
    float _param1 = 0;
};
