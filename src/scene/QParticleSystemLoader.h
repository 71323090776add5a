#pragma once
// Loads the particle library's node. Its hundred or so settings are looked up by property name
// in one table that binds each name to a typed setter of the node; a name outside the table
// goes to the base loader. A name given in a property type that does not carry its value's
// type is not applied (one log line), so a file can never make a setter read the wrong type.

#include <string>

#include "particles/QParticleSystem.h"
#include "scene/NodeLoader.h"

class QParticleSystemLoader : public NodeLoader {
public:
    static QParticleSystemLoader* loader();
    ~QParticleSystemLoader() override;

    // The value types of the table's setters.
    enum class ValueType { Float, Int, UInt, Bool, Vec2, Vec3, Curve, Gradient, Emission, String };
    // The table's value type for a property name; false for a name outside the table.
    static bool propertyType(const std::string& name, ValueType& type);
    static size_t propertyCount();

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, QORReader* reader) override;
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 int value, QORReader* reader) override;
    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, QORReader* reader) override;
    void onHandlePropTypeFloatXY(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 const FloatPair& floatXY, QORReader* reader) override;
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override;
    void onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent, const char* propertyName,
                                     engine::SpriteFrame* spriteFrame, QORReader* reader) override;
    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 engine::Texture2D* texture, QORReader* reader) override;
    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const engine::BlendFunc& blendFunc, QORReader* reader) override;
    void onHandlePropTypeSeparatorCheck(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        bool check, QORReader* reader) override;
    void onHandlePropTypeMinMaxGradientData(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, const QLP::MinMaxGradientData& data,
                                            QORReader* reader) override;
    void onHandlePropTypeMinMaxCurveData(engine::Node* node, engine::Node* parent, const char* propertyName,
                                         const QLP::MinMaxCurveData& data, QORReader* reader) override;
    void onHandlePropTypeEmissionData(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      const QLP::EmissionData& data, QORReader* reader) override;
    void onHandlePropTypeFloatXYZ(engine::Node* node, engine::Node* parent, const char* propertyName,
                                  const FloatTriple& floatXYZ, QORReader* reader) override;
    void onHandlePropTypeMaterialFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                      const char* materialFile, QORReader* reader) override;
};
