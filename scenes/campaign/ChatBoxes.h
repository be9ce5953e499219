#pragma once
#include <vector>

#include "engine/render/Sprite.h"

class ChatSystem;
class ChatWindow;
class Scene;
class Transform;

/// Builds the challengers' chat box ("ChatWindow": a scroll with the line being spoken) under
/// `parent` (the battle's canvas), pinned to the top centre and waiting above the screen until a
/// challenger speaks.
ChatWindow* AddChatWindow(Scene& scene, Transform* parent);

/// Builds the chat box with a speaker picture ("ChatSystem", children "content" and "icon") beside
/// the first one, waiting above the screen; `speakers` are the pictures an exchange can show.
ChatSystem* AddChatSystem(Scene& scene, Transform* parent, std::vector<SpriteRef> speakers);
