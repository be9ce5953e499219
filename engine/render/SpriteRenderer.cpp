/*
 * Keeps a static list of the enabled renderers for drawing to walk. Each renderer remembers its
 * own index in it, with SIZE_MAX meaning not listed, so enabling twice or disabling twice has no
 * effect.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SortingLayer.h"

namespace {
uint64_t nextCreationIndex = 0;
}

SpriteRenderer::SpriteRenderer() : creationIndex_(nextCreationIndex++) {}

// Covers a renderer destroyed while still enabled.
SpriteRenderer::~SpriteRenderer() { Unlist(); }

std::string SpriteRenderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }

void SpriteRenderer::SetSortingLayerName(std::string_view name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

void SpriteRenderer::OnEnable() {
    if (enabledIndex_ != SIZE_MAX) return;
    enabledIndex_ = enabled_.size();
    enabled_.emplace_back(this);
}

void SpriteRenderer::OnDisable() { Unlist(); }

void SpriteRenderer::Unlist() {
    if (enabledIndex_ == SIZE_MAX) return;
    // Swap with the last entry so removal stays constant time; drawing sorts anyway.
    size_t index = enabledIndex_;
    enabledIndex_ = SIZE_MAX;
    if (index + 1 != enabled_.size()) {
        enabled_[index] = enabled_.back();
        // The entry moved into the gap must learn its new index, or its own removal would later
        // take out another renderer.
        if (SpriteRenderer* moved = enabled_[index].Get()) moved->enabledIndex_ = index;
    }
    enabled_.pop_back();
}
