/*
 * Builds menus with a zero content size, which stays unless the document sets a "contentSize"
 * later.
 */
#include "engine/ccb/MenuLoader.h"

#include "engine/Menu.h"

namespace engine {
namespace ccb {

MenuLoader* MenuLoader::create() {
    return createWithInit<MenuLoader>();
}

Node* MenuLoader::createNode(Node*, Reader*) {
    Menu* menu = Menu::create();
    if (menu) menu->setContentSize(Size::ZERO);
    return menu;
}

} // namespace ccb
} // namespace engine
