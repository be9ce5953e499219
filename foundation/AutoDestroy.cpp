/*
 * Start schedules its own object's destruction, reading time once at that moment.
 */
#include "foundation/AutoDestroy.h"

#include "engine/core/Scene.h"

void AutoDestroy::Start() { scene().Destroy(gameObject, time); }
