#pragma once
// The live screen's side of the event highlight: an alarm icon in a live
// tile's title bar starts the screen's blink timer when the option is on.
// Called in the GUI thread.

class EventHighlightHost {
public:
    virtual ~EventHighlightHost() = default;
    virtual bool isEventHighlightOptionOn() const = 0;
    virtual void displayHighlightChannel() = 0;
};
