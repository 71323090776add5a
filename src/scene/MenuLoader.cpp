/*
 * Builds a menu with zero content size; the inherited handlers apply the file's properties
 * afterwards, so a "contentSize" there replaces the zero.
 */
#include "scene/MenuLoader.h"

#include "engine/Menu.h"

MenuLoader* MenuLoader::loader() {
    auto* loader = new (std::nothrow) MenuLoader();
    if (loader) loader->autorelease();
    return loader;
}

MenuLoader::~MenuLoader() = default;

engine::Node* MenuLoader::createNode(engine::Node*, QORReader*) {
    engine::Menu* menu = engine::Menu::create();
    if (menu) menu->setContentSize(engine::Size::ZERO);
    return menu;
}
