/*
 * Assembles a timeline inside one tween record: each placed tween or callback becomes an item with
 * a start time. Insert and InsertCallback do the checking and storing, while the appending methods
 * only work out the time. The record's cursor marks where the next append goes, lastAppend where
 * Join goes, and duration the furthest end so far. Building is refused once the sequence has
 * started.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

Sequence Sequence::Create() {
    Sequence s;
    Tween t = Make("Sequence", TweenKind::Sequence, 0, [](TweenRecord&) {});
    // Sequence adds no fields to Tween, so copying the base part copies the whole handle,
    // including an empty one when no system runs.
    static_cast<Tween&>(s) = t;
    return s;
}

namespace {
// Length of a placed tween on its sequence's timeline.
double Span(const TweenRecord& c) { return c.delay + static_cast<double>(c.duration) * std::max(1, c.loops); }
}  // namespace

// Leaves the cursor alone: inserting a 2 second tween at 1 makes the duration 3, yet the next
// Append still starts at the old cursor.
Sequence& Sequence::Insert(float at, Tween tween) {
    TweenRecord* s = Record();
    if (!s) return *this;
    if (s->started) {
        Log::Warn("sequence: a sequence that has started cannot take more tweens");
        return *this;
    }
    TweenRecord* c = tween.Record();
    if (!c || c == s) {
        Log::Warn("sequence: the tween to place is empty or gone");
        return *this;
    }
    if (c->parent != TweenRecord::kNoParent || c->started) {
        Log::Warn("sequence: the tween to place already started or belongs to a sequence");
        return *this;
    }
    if (c->loops < 0) {
        Log::Warn("sequence: a placed tween cannot loop without end; playing it once");
        c->loops = 1;
    }
    // Marks the tween as owned, which makes its own control calls refuse from now on.
    c->parent = index_;
    at = std::max(0.0f, at);
    s->items.push_back({at, tween.index_, tween.generation_, nullptr});
    s->duration = static_cast<float>(std::max<double>(s->duration, at + Span(*c)));
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    TweenRecord* s = Record();
    TweenRecord* c = tween.Record();
    if (!s || !c) return Insert(0, tween);
    const double at = s->cursor;
    const size_t before = s->items.size();
    Insert(static_cast<float>(at), tween);
    // Insert may refuse the tween, so the cursor moves only if an item was really added.
    if ((s = Record()) && s->items.size() > before) {
        s->lastAppend = at;
        s->cursor = at + Span(*c);
    }
    return *this;
}

// After appending a 1 second tween at 0, joining one of 3 seconds starts both at 0 and moves the
// cursor to 3.
Sequence& Sequence::Join(Tween tween) {
    TweenRecord* s = Record();
    if (!s) return *this;
    const double at = s->lastAppend;
    const size_t before = s->items.size();
    Insert(static_cast<float>(at), tween);
    // The cursor moves on only if the joined tween ends later.
    if ((s = Record()) && s->items.size() > before)
        if (TweenRecord* c = tween.Record()) s->cursor = std::max(s->cursor, at + Span(*c));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenRecord* s = Record();
    if (!s) return *this;
    if (s->started) {
        Log::Warn("sequence: a sequence that has started cannot take more waits");
        return *this;
    }
    // A wait stores no item. It leaves lastAppend as it was, so a following Join still lines up
    // with the last appended tween.
    s->cursor += std::max(0.0f, seconds);
    s->duration = static_cast<float>(std::max<double>(s->duration, s->cursor));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    TweenRecord* s = Record();
    return s ? InsertCallback(static_cast<float>(s->cursor), std::move(fn)) : *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    TweenRecord* s = Record();
    if (!s) return *this;
    if (s->started) {
        Log::Warn("sequence: a sequence that has started cannot take more callbacks");
        return *this;
    }
    if (!fn) return *this;
    at = std::max(0.0f, at);
    s->items.push_back({at, 0, 0, std::move(fn)});
    s->duration = std::max(s->duration, at);
    return *this;
}

float Sequence::Duration() const {
    const TweenRecord* s = Record();
    return s ? s->duration : 0;
}
