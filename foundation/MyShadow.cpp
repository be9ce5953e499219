/*
 * Remembers the shadow's rest place in local space, so a reset follows the actor wherever it
 * moved.
 */
#include "foundation/MyShadow.h"

void MyShadow::Awake() { mTransform = transform; }

void MyShadow::Start() { startPos = mTransform->localPosition(); }

void MyShadow::SetPos(float x, float y) { mTransform->SetPosition({x, y}); }

void MyShadow::ResetPos() { mTransform->SetLocalPosition(startPos); }
