#pragma once
// Scene-reader tests: each test gets its own resource root (<temp>/assets/) with scene files
// compiled from source text or built message by message, fresh file layer, caches and loader
// registry, and owners and loaders that record what the reader tells them.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/LayerLoader.h"
#include "scene/LumivexInfo.pb.h"
#include "scene/NodeLoader.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/NodeLoaderListener.h"
#include "scene/QORMemberVariableAssigner.h"
#include "scene/QORReader.h"
#include "scene/QORSelectorResolver.h"
#include "scene/RefPtr.h"

namespace scenetest {

// A scene file built field by field, for files the compiler would refuse.
class FileBuilder {
public:
    FileBuilder();
    int str(const std::string& text); // its string-table index (added once)
    LumivexInfo::QorFile& file() { return _file; }
    LumivexInfo::Node* root() { return _file.mutable_root(); }
    LumivexInfo::Node* node(LumivexInfo::Node* node, const std::string& className);
    LumivexInfo::Property* property(LumivexInfo::Node* node, const std::string& name,
                                    QORReader::PropertyType type);
    std::string bytes() const { return _file.SerializeAsString(); }

private:
    LumivexInfo::QorFile _file;
    std::map<std::string, int> _indexes;
};

// What an owner, a node or the reader's fall-backs were told, in order.
struct CallLog {
    std::vector<std::string> calls;
    void add(const std::string& call) { calls.push_back(call); }
    size_t count(const std::string& call) const;
};

// A layer that implements the owner interfaces the way screens do: the first node offered under
// a member name stays (every offer answers true), custom properties are stored and refused,
// and "onTap" / "onPress" resolve to handlers.
class RecordingLayer : public engine::Layer,
                       public QORSelectorResolver,
                       public QORMemberVariableAssigner,
                       public NodeLoaderListener {
public:
    static RecordingLayer* create();
    std::string getDescription() const override { return "RecordingLayer"; }

    QORMenuHandler onResolveQORCCMenuItemSelector(engine::Ref* target, const char* name) override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignQORMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onAssignQORMemberVariableWithClass(engine::Ref* target, const char* name, engine::Node* node,
                                            std::string className) override;
    bool onAssignQORCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* loader) override;

    bool acceptMembers = true;
    std::map<std::string, engine::Node*> members;
    std::map<std::string, engine::Value> customProperties;
    CallLog log;
};

// Builds RecordingLayer nodes under the class name "RecordingLayer".
class RecordingLayerLoader : public LayerLoader {
public:
    static RecordingLayerLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
};

// The reader's fall-backs (not an engine object, as the reader keeps them unretained).
class Fallbacks : public QORSelectorResolver, public QORMemberVariableAssigner, public NodeLoaderListener {
public:
    QORMenuHandler onResolveQORCCMenuItemSelector(engine::Ref* target, const char* name) override;
    QORControlHandler onResolveQORCCControlSelector(engine::Ref* target, const char* name) override;
    bool onAssignQORMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onAssignQORMemberVariableWithClass(engine::Ref* target, const char* name, engine::Node* node,
                                            std::string className) override;
    bool onAssignQORCustomProperty(engine::Ref* target, const char* name,
                                   const engine::Value& value) override;
    void onNodeLoaded(engine::Node* node, NodeLoader* loader) override;

    std::string resolvableName; // the one handler name this resolver knows
    CallLog log;
};

// A plain-node loader (class name "Probe") that records what reaches the handlers it overrides.
class ProbeLoader : public NodeLoader {
public:
    static ProbeLoader* loader();
    CallLog log;
    std::vector<engine::SpriteFrame*> frames;
    std::vector<engine::Texture2D*> textures;
    std::vector<BlockData> blocks; // copies; a null block is recorded with an empty handler
    std::vector<BlockControlData> controlBlocks;
    std::vector<QLP::MinMaxCurveData> curves;
    std::vector<QLP::MinMaxGradientData> gradients;
    std::vector<QLP::EmissionData> emissions;

protected:
    void onHandlePropTypeSpriteFrame(engine::Node*, engine::Node*, const char*, engine::SpriteFrame*,
                                     QORReader*) override;
    void onHandlePropTypeTexture(engine::Node*, engine::Node*, const char*, engine::Texture2D*,
                                 QORReader*) override;
    void onHandlePropTypeBlock(engine::Node*, engine::Node*, const char*, BlockData*, QORReader*) override;
    void onHandlePropTypeBlockControl(engine::Node*, engine::Node*, const char*, BlockControlData*,
                                      QORReader*) override;
    void onHandlePropTypeMinMaxCurveData(engine::Node*, engine::Node*, const char*,
                                         const QLP::MinMaxCurveData&, QORReader*) override;
    void onHandlePropTypeMinMaxGradientData(engine::Node*, engine::Node*, const char*,
                                            const QLP::MinMaxGradientData&, QORReader*) override;
    void onHandlePropTypeEmissionData(engine::Node*, engine::Node*, const char*, const QLP::EmissionData&,
                                      QORReader*) override;
};

class SceneReaderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Compiles source text into <root>/<name> (sub-scenes resolve next to it, so write them
    // first); returns the full path.
    std::string putScene(const std::string& name, const std::string& json);
    std::string putBytes(const std::string& name, const std::string& bytes);
    std::string putPng(const std::string& name, int w, int h, engine::Color4B color = engine::Color4B::WHITE);
    // A sheet (frames of 2 x 2 pixels side by side) with its picture.
    std::string putSheet(const std::string& name, const std::vector<std::string>& frameNames);

    // Reads a file with a new reader over the test's registry; the tree lives until the test ends.
    engine::Node* read(const std::string& name, engine::Ref* owner = nullptr, Fallbacks* fallbacks = nullptr);
    engine::Node* readData(const std::string& bytes, engine::Ref* owner = nullptr,
                           Fallbacks* fallbacks = nullptr);
    // The reader of the last read (kept until the next read or the end of the test).
    QORReader* lastReader() const { return _reader.get(); }

    std::string root;
    lumivex::RefPtr<NodeLoaderLibrary> library;
    lumivex::RefPtr<ProbeLoader> probe;
    engine::LogCapture logs;

private:
    std::string _base;
    lumivex::RefPtr<QORReader> _reader;
};

} // namespace scenetest
