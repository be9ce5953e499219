/*
 * Changes a tag, ignoring an equal value, then passes the scene the old text for its index.
 */
#include "engine/core/GameObjectTag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

GameObjectTag& GameObjectTag::operator=(std::string_view value) {
    if (value == value_) return *this;
    const std::string old = std::move(value_);
    value_ = value;
    ++changes_;
    owner_->scene().TagChanged(*owner_, old);
    return *this;
}
