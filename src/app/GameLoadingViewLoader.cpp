/*
 * Creates the loading screen for the scene file reader, with an autoreleased loader and a null
 * node when creation fails.
 */
#include "app/GameLoadingViewLoader.h"

#include "app/GameLoadingView.h"

GameLoadingViewLoader* GameLoadingViewLoader::loader() {
    auto* loader = new (std::nothrow) GameLoadingViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

GameLoadingViewLoader::~GameLoadingViewLoader() = default;

engine::Node* GameLoadingViewLoader::createNode(engine::Node*, QORReader*) {
    return GameLoadingView::create();
}
