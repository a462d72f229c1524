// The strip of the player's seats: those that are open, and the next one with the level that opens it.
#pragma once

#include "engine/draw/NinePatch.h"
#include "ui/Callbacks.h"

namespace drel {

class LLCampListLayer;
class SeatTable;

class LLCampListDelegate : public WidgetDelegate {
public:
    // Also for the locked seat.
    virtual void campListIconTouched(LLCampListLayer* strip, int seat) = 0;
};

class LLCampListLayer : public NinePatch {
public:
    // `width` is that of the part that scrolls. The strip starts at its place under the window's top.
    static LLCampListLayer* create(float width) { return drel::create<LLCampListLayer>(width); }

    explicit LLCampListLayer(float width);

    LLCampListDelegate* getDelegate() const { return delegate_; }
    void setDelegate(LLCampListDelegate* delegate) { delegate_ = delegate; }
    // Kept for whoever shows the strip; the strip itself neither reads nor writes it.
    unsigned getCurrentIdx() const { return currentIdx_; }
    void setCurrentIdx(unsigned index) { currentIdx_ = index; }

    void loadData(int selected);
    void highlight(int seat);
    // Plays the button sound (a tap on a seat has played it once already), frames the seat and tells the delegate.
    void iconOnTouched(int seat);

private:
    DelegateRef<LLCampListDelegate> delegate_;
    RefPtr<SeatTable> table_;
    unsigned currentIdx_ = 0;
};

}  // namespace drel
