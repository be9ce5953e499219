#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

/// Reads a state machine with its clips from an XML file, one file per character:
///
///   <Animator default="idle">                      default: the entry state (else the first)
///     <Parameter name="run" type="bool" default="false"/>   type: bool | int | trigger
///     <Parameter name="atk" type="int" default="0"/>
///     <Clip name="atk0" fps="12" loop="false">     fps default 12; loop default true
///       <Frame sprite="Sprites/hero/atk0_0"/>
///       <Frame sprite="Sprites/hero/atk0_1" duration="0.2"/>  seconds; default 1 / fps
///       <Event frame="1" function="Event_Atk0"/>   optional argument: int=, float= or string=
///     </Clip>
///     <State name="atk0" clip="atk0" tag="attack" speed="1" loop="false"/>  loop default: the clip's
///     <Transition from="idle" to="atk0">           from="*": from any state
///       <Equals parameter="atk" value="1"/>        also Greater, Less, NotEqual (int)
///     </Transition>                                If / IfNot (bool), If (trigger)
///     <Transition from="atk0" to="idle" exitTime="1"/>   exitTime: normalised time to reach first
///     <Transition from="*" to="hurt" canTransitionToSelf="false"> <If parameter="hurt"/> </Transition>
///   </Animator>
///
/// An event fires when playback reaches the start of its frame: an event at frame 0 on entering
/// the state, and every event again on each pass of a looping state. Parameters, clips, states
/// and transitions may come in any order. A bad piece (unknown
/// parameter or state, bad number, missing attribute) logs one line naming the file and the
/// element and is skipped: a bad transition or event is dropped whole, a bad default, speed or
/// duration falls back to its default. resources/Anim/example.xml shows a whole character.
class AnimatorControllerLoader {
public:
    /// The file of the resource `path` ("Anim/example" is resources/Anim/example.xml). Null when
    /// the file is missing (logged by Resources) or unusable. A file is read once per program and
    /// its controller shared by every later load of the same path under the same roots: levels
    /// load the same characters again and again.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    /// Parses `xmlText`; `source` names it in log lines and becomes the controller's name. Null
    /// (with a log line) when the text is not XML, its root is not <Animator> or it has no state.
    static std::shared_ptr<AnimatorController> LoadFromText(std::string_view xmlText, std::string source);
};
