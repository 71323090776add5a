/*
 * Turns a scene file into a node tree and looks after the timeline player that comes with it. The
 * read hands the player out without taking a reference; a view passes it to its
 * KorvathViewTimeline, which retains it, names the view as delegate and releases it at
 * destruction.
 */
#include "sdk/ads/layer/KorvathViewReader.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ccb/NodeLoaderLibrary.h"
#include "scene/ccbi/SceneReader.h"
#include "sdk/Tool/KorvathTool.h"

// The manager argument must point to a variable. It is set to null first, so a failed read leaves
// no stale player behind.
engine::Node* KorvathViewReader::read(const std::string& fileName, const std::string& className,
                                      engine::ccb::NodeLoader* loader,
                                      engine::ccb::AnimationManager** manager) {
    *manager = nullptr;
    if (!loader || !engine::FileUtils::getInstance()->isFileExist(fileName)) {
        KorvathTool::AdLog("no view file %s", fileName.c_str());
        return nullptr;
    }
    engine::ccb::NodeLoaderLibrary* library = engine::ccb::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (!library) return nullptr;
    library->registerNodeLoader(className, loader);
    ccbi::SceneReader* reader = ccbi::SceneReader::create(library);
    if (!reader) return nullptr;
    engine::Node* root =
        reader->readNodeGraphFromFile(fileName, nullptr, engine::Director::getInstance()->getWinSize());
    if (root) *manager = reader->getAnimationManager();
    return root;
}

KorvathViewTimeline::~KorvathViewTimeline() {
    if (!_manager) return;
    // The player may outlive this object through other references, so it must not keep pointing to
    // the view.
    _manager->setDelegate(nullptr);
    _manager->release();
}

void KorvathViewTimeline::set(engine::ccb::AnimationManager* manager,
                              engine::ccb::AnimationManagerDelegate* delegate) {
    // Retained before the old one is released, so that setting the same player again can't free it
    // in between.
    if (manager) manager->retain();
    if (_manager) _manager->release();
    _manager = manager;
    if (_manager) _manager->setDelegate(delegate);
}

void KorvathViewTimeline::playAutoIfIdle() {
    if (!_manager || !_manager->getRunningSequenceName().empty()) return;
    const int autoPlay = _manager->getAutoPlaySequenceId();
    if (autoPlay != -1) _manager->runAnimationsForSequenceIdTweenDuration(autoPlay, 0);
}

void KorvathViewTimeline::play(const std::string& name) {
    // An unknown name does nothing, and no completion callback follows; a caller that waits for
    // one has to check the name first.
    if (_manager && _manager->getSequenceId(name) != -1) _manager->runAnimationsForSequenceNamed(name);
}

void KorvathViewTimeline::clearDelegate() {
    if (_manager) _manager->setDelegate(nullptr);
}
