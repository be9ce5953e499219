#pragma once

class AudioSource;
class GameObject;

/// The looping music source every screen and battle plays its piece on, in the music volume
/// group. `clip` is a resource path, or null where the scene's manager picks the piece.
AudioSource* MusicSource(GameObject* on, const char* clip = nullptr);
