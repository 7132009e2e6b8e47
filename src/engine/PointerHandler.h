#pragma once

// A component that takes pointer input on its object's rectangle. The pointer's press goes to the
// top-most object under it whose handler takes input; the release goes to the same handler.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool TakesPointer() const { return true; }
    virtual void OnPointerDown() {}
    // releasedOver: the pointer was released over the object it pressed.
    virtual void OnPointerUp(bool releasedOver) { (void)releasedOver; }
};
