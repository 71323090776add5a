/*
 * Creates an empty, unnamed channel of type 0 for the caller to fill.
 */
#include "scene/QORSequenceProperty.h"

QORSequenceProperty* QORSequenceProperty::create() {
    return engine::createWithInit<QORSequenceProperty>();
}
