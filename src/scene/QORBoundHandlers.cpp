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

std::string QORBoundHandlers::nameOf(const engine::Node* node) {
    const auto& names = instance()._names;
    auto it = names.find(node);
    return it == names.end() ? std::string() : it->second;
}

void QORBoundHandlers::onNodeDestroyed(engine::Node* node) {
    _names.erase(node);
}
