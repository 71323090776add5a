/*
 * Settles which name a conversion event carries: a non-null name from the caller wins, otherwise
 * the kind picks one from a fixed table, and a kind without an entry leaves the name as it was.
 */
#include "sdk/AdSource/AdMobRequestEvent.h"

const char* AdMobRequestEvent::builtInName(int type) {
    static const char* const names[] = {"first_open",          "in_app_purchase",   "view_item_list",
                                        "view_item",           "add_to_cart",       "session_start",
                                        "view_search_results", "ecommerce_purchase"}; // kinds 1 to 8
    if (type < 1 || type > 8) return nullptr;
    // The table starts at kind 1, so kind 2 reads index 1, "in_app_purchase".
    return names[type - 1];
}

AdMobRequestEvent::AdMobRequestEvent(S2SEVENT_TYPE type, const char* name) : _type(type) {
    const char* chosen = name ? name : builtInName(type);
    if (chosen) _name = chosen;
}

void AdMobRequestEvent::SetEventType(S2SEVENT_TYPE type) {
    _type = type;
    if (const char* name = builtInName(type)) _name = name;
}

void AdMobRequestEvent::SetEventName(const char* name) {
    if (name) _name = name;
}
