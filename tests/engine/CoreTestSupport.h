/*
 * Turns lifecycle callbacks into text that a test can compare in order: each Recorder hook appends
 * "who.Hook" to the Journal it was given, so several Recorders sharing one Journal leave a single
 * interleaved history.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

/// Records every lifecycle hook of every Recorder into one shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
};

class Recorder : public Component {
public:
    Recorder(Journal& j, std::string id) : journal(j), who(std::move(id)) {}
    // Held by reference, so the Journal must outlive the component, its OnDestroy call included.
    Journal& journal;
    std::string who;
    bool recordUpdates = true;

    void Awake() override { journal.Add(who, "Awake"); }
    void OnEnable() override { journal.Add(who, "OnEnable"); }
    void OnDisable() override { journal.Add(who, "OnDisable"); }
    void Start() override { journal.Add(who, "Start"); }
    void Update() override {
        if (recordUpdates) journal.Add(who, "Update");
    }
    void OnDestroy() override { journal.Add(who, "OnDestroy"); }
};

constexpr float kFrame = 1.0f / 60.0f;
