#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerDownHandler.h"

class AudioClip;
class AudioSource;

/// A button's click sound: on pointer down, while sound effects are on, one of the clips of
/// "Sound/button" (chosen at random) plays once through the shared object "_sound", which the
/// first button of a scene creates under "Main Camera".
class PlayButtonSound : public Component, public IPointerDownHandler {
public:
    std::vector<AudioClip*> sound;
    Weak<AudioSource> _soundSource;
    /// The shared sound object.
    Weak<GameObject> _Sound;

    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
};
