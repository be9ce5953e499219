/*
 * Passes presses and drags on one frame to the editor under the frame's index, and ignores them
 * without an editor.
 */
#include "foundation/TouchLayoutHandle.h"

#include "foundation/TouchLayoutEditor.h"

void TouchLayoutHandle::OnPointerDown(PointerEventData& /*eventData*/) {
    if (TouchLayoutEditor* e = editor.Get()) e->Choose(index);
}

void TouchLayoutHandle::OnDrag(PointerEventData& eventData) {
    if (TouchLayoutEditor* e = editor.Get()) e->Drag(index, eventData.canvasDelta);
}
