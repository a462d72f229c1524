/*
 * A tap reaches beginEditing through report and takes the input focus. Typed text then arrives
 * through the TextReceiver methods, and insertText and deleteBackward pass their result to edit,
 * which stores it and reports a change. endEditing only asks the input to drop the focus; the
 * editing state itself is undone in focusLost. Changes to text, style or size end in refresh,
 * which lays out label and caret anew.
 */
#include "engine/widgets/EditBox.h"

#include "engine/base/Utf8.h"
#include "engine/draw/ClipNode.h"
#include "engine/draw/ColorLayer.h"
#include "engine/text/Label.h"

namespace drel {
namespace {

constexpr float kMargin = 12;
constexpr float kCaretWidth = 2;
constexpr float kDefaultFontSize = 28;
constexpr float kLinesToWrap = 4;  // in font sizes: a box of at least this height wraps
constexpr double kBlinkSeconds = 0.5;

// Sees every touch first without taking it, so that editing has ended by the time a button acts on the text.
class OutsideTouchWatcher : public Layer {
public:
    explicit OutsideTouchWatcher(EditBox& box) : box_(box) { setTouchPriority(std::numeric_limits<int>::min()); }

    bool onTouchBegan(const Touch& touch) override {
        if (!box_.containsWorldPoint(touch.location)) box_.endEditing();
        return false;
    }

private:
    EditBox& box_;
};

// Takes a copy, so a handler may replace itself while it runs.
void notify(std::function<void()> handler) {
    if (handler) handler();
}

}  // namespace

EditBox* EditBox::create(Size size, Node* background) { return drel::create<EditBox>(size, background); }

EditBox::EditBox(Size size, Node* background)
    : ControlButton(background),
      field_(ClipNode::create({})),
      label_(Label::create("", "", kDefaultFontSize, {}, HAlign::left)),
      caret_(ColorLayer::create(kWhite)),
      watcher_(drel::create<OutsideTouchWatcher>(*this)) {
    label_->setAnchor(kTopLeft);
    field_->setPosition(kMargin, 0);
    field_->addChild(label_);
    field_->addChild(caret_);
    addChild(field_);
    addChild(watcher_);
    // Comes last, because it calls refresh, which needs the field, label and caret in place.
    EditBox::setSize(size);
}

void EditBox::setText(std::string_view text) {
    text_ = text;
    // Unfinished composition is dropped along with the old text. The change handler isn't called
    // here but in edit.
    composition_.clear();
    refresh();
}

void EditBox::setFont(std::string_view font, float fontSize) {
    label_->setFont(font);
    label_->setFontSize(fontSize);
    refresh();
}

void EditBox::setTextColor(Color color) {
    textColor_ = color;
    refresh();
}

void EditBox::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void EditBox::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    refresh();
}

// A negative length becomes 0; converted to the unsigned member it would be a huge limit. Text
// already in the box isn't cut.
void EditBox::setMaxLength(int length) { maxLength_ = std::max(length, 0); }

void EditBox::setKeyboard(KeyboardKind kind) {
    keyboard_ = kind;
    refresh();
}

void EditBox::setSize(Size size) {
    ControlButton::setSize(size);
    // The field leaves a margin on both sides: a box 300 wide has a field of 276.
    field_->setSize({size.width - 2 * kMargin, size.height});
    refresh();
}

void EditBox::beginEditing() {
    if (!isOnStage()) return;
    input().focus(*this, {keyboard_, worldBounds()});
    // Set after focus, so that if taking the focus first ends an earlier session of this box,
    // focusLost can't clear the new state.
    editing_ = true;
    watcher_->setTouchEnabled(true);
    const auto blink = [this] { caret_->setVisible(!caret_->isVisible()); };
    // Real pace keeps the caret blinking while game time is slowed or stopped.
    every("blink", kBlinkSeconds, blink, Pace::real);
    refresh();
}

void EditBox::endEditing() {
    if (editing_) input().dropFocus();
}

void EditBox::report(Event event) {
    // Editing begins before the tap handler runs, so the handler finds the box already editing.
    if (event == Event::upInside) beginEditing();
    ControlButton::report(event);
}

void EditBox::onExit() {
    ControlButton::onExit();
    endEditing();
}

bool EditBox::accepts(char32_t character) const {
    // The subtraction is unsigned, so characters below '0' wrap to huge values and one comparison
    // covers both ends.
    if (keyboard_ == KeyboardKind::number || keyboard_ == KeyboardKind::phone) return character - U'0' < 10;
    return character >= U' ' && character != U'\x7F' && character != utf8::kInvalid;
}

void EditBox::insertText(std::string_view text) {
    std::string edited = text_;
    // Rejected characters don't count towards the limit. With a number keyboard, a limit of 3 and
    // the text "12", inserting "a34" skips the letter, takes the 3 and stops at "123".
    for (std::size_t length = utf8::length(edited); !text.empty() && length < maxLength_;) {
        const char32_t character = utf8::take(text);
        if (!accepts(character)) continue;
        utf8::append(edited, character);
        ++length;
    }
    edit(std::move(edited));
}

void EditBox::deleteBackward() {
    // Asks for one byte less than there is; that a whole multi-byte character goes depends on
    // firstBytes ending at a character boundary.
    if (!text_.empty()) edit(std::string(utf8::firstBytes(text_, text_.size() - 1)));
}

void EditBox::edit(std::string text) {
    // Compared before setText overwrites the old text, and reported after it, so the handler reads
    // the new one.
    const bool changed = text != text_;
    setText(text);
    if (changed) notify(textChanged_);
}

void EditBox::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void EditBox::submit() { notify(returned_); }

void EditBox::focusLost() {
    // The state is undone before the handler is told, so the handler may begin editing again.
    // Unfinished composition is discarded.
    editing_ = false;
    composition_.clear();
    watcher_->setTouchEnabled(false);
    cancelTimer("blink");
    refresh();
    notify(editingEnded_);
}

std::string EditBox::displayedText() const {
    const std::string typed = text_ + composition_;
    if (keyboard_ != KeyboardKind::password) return typed;
    std::string dots;
    // One dot for each character, not each byte, composition included.
    for (std::size_t count = utf8::length(typed); count > 0; --count) dots += "●";
    return dots;
}

void EditBox::refresh() {
    const std::string displayed = displayedText();
    const bool showsPlaceholder = displayed.empty() && !editing_;
    const float fontSize = label_->fontSize();
    // At the default font size of 28, a box wraps from a height of 112.
    const bool wraps = height() >= kLinesToWrap * fontSize;
    const float room = field_->width() - kCaretWidth;
    label_->setBox({wraps ? room : 0, 0});
    label_->setText(showsPlaceholder ? placeholder_ : displayed);
    label_->setColor(showsPlaceholder ? placeholderColor_ : textColor_);

    // While typing, the end of the text stays in view.
    const Point end = label_->textEnd();
    if (wraps) {
        // The label hangs from its top edge. In a box 200 high, a label 250 high starts at 188
        // when idle, but at 250 while editing, which brings its last line to the bottom edge.
        label_->setPosition(0, std::max(height() - kMargin, editing_ ? label_->height() : 0));
    } else {
        // Text that ends at 260 with room for 200 moves left by 60 while editing; the caret's
        // width is already taken off the room.
        label_->setPosition(editing_ ? std::min(0.0f, room - end.x) : 0, (height() + label_->height()) / 2);
    }
    caret_->setSize({kCaretWidth, fontSize});
    caret_->setAnchor(kLeft);
    // Needs the label's final position, so it follows the branches above.
    caret_->setPosition(label_->bounds().origin() + end);
    caret_->setColor(textColor_);
    // Each refresh shows the caret again while editing, whatever phase the blinking was in.
    caret_->setVisible(editing_);
}

}  // namespace drel
