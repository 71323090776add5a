#include "scene/QORBoundHandlers.h"

QORBoundHandlers& QORBoundHandlers::instance() {
    static QORBoundHandlers* names = new QORBoundHandlers();
    return *names;
}

void QORBoundHandlers::record(engine::Node* node, const std::string& handler) {
    if (!node || handler.empty()) return;
    auto& names = instance()._names;
    if (names.find(node) == names.end()) node->addDestroyObserver(&instance());
    names[node] = handler;
}

const std::string& QORBoundHandlers::nameOf(const engine::Node* node) {
    static const std::string none;
    const auto& names = instance()._names;
    auto it = names.find(node);
    return it == names.end() ? none : it->second;
}

void QORBoundHandlers::onNodeDestroyed(engine::Node* node) {
    _names.erase(node);
}
