#pragma once
// Builds the loading screen where a scene file names the class "GameLoadingView".

#include "scene/LayerLoader.h"

class GameLoadingViewLoader : public LayerLoader {
public:
    static GameLoadingViewLoader* loader();
    ~GameLoadingViewLoader() override;

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};
