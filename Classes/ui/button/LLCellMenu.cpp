/*
 * Builds the game's picture and title buttons and runs their presses. The create overloads turn
 * names into nodes and lead to one constructor, and the button then shows one of its normal,
 * selected and disabled pictures at a time. On entering the stage it looks up its touch priority
 * and the list around it. A touch opens press_, which a drag, a moving list or a finger leaving
 * the button ends for good; a release that still finds it open activates the item. The category
 * variant lets touches through, and the choose variant adds a mark that follows the selected
 * state.
 */
#include "ui/button/LLCellMenu.h"

#include "ui/layout/Layout.h"
#include "ui/list/LLScrollView.h"

namespace drel {
namespace {

constexpr std::string_view kStandardFace = "common_btnbg.png";
constexpr std::string_view kGreyFace = "common_btngraybg.png";

constexpr int kImageTag = 1;
constexpr int kTitleZ = 1;
// Tags the zoom, so that it can be stopped without touching the button's other actions.
constexpr int kZoomAction = 0x200;
constexpr float kPressedZoom = 0.9f;
constexpr double kZoomSeconds = 0.05;

// A press in a list survives this much movement of the finger in one event, and of the list since the press.
constexpr Point kFingerSlack{4, 8};
constexpr Point kListSlack{4, 10};

// An empty name means no such picture, and showOnly then falls back to the normal one.
Node* greyPicture(std::string_view name) { return name.empty() ? nullptr : ui::picture(name).grey().get(); }

Node* panelOrNone(std::string_view name, Size size) { return name.empty() ? nullptr : ui::panel(name, size).get(); }

Label* standardTitle(std::string_view title, float fontSize) { return ui::label(title, fontSize, palette::kValue); }

}  // namespace

LLCellMenu* LLCellMenu::create(Node* normal, Node* selected, Node* disabled, TapHandler action) {
    return drel::create<LLCellMenu>(normal, selected, disabled, std::move(action));
}

LLCellMenu* LLCellMenu::create(Node* normal, Node* selected, TapHandler action) {
    return create(normal, selected, nullptr, std::move(action));
}

LLCellMenu* LLCellMenu::create(Name normal, Name selected, Name disabled, TapHandler action) {
    return create(ui::picture(normal), ui::picture(selected), greyPicture(disabled), std::move(action));
}

LLCellMenu* LLCellMenu::create(Name normal, Name selected, TapHandler action) {
    return create(normal, selected, Name(), std::move(action));
}

LLCellMenu* LLCellMenu::create(Node* icon, Name normal, Name selected, Name disabled, TapHandler action) {
    LLCellMenu* button = create(normal, selected, disabled, std::move(action));
    button->setFontSprite(icon);
    return button;
}

LLCellMenu* LLCellMenu::create(Node* icon, Name normal, Name selected, TapHandler action) {
    return create(icon, normal, selected, Name(), std::move(action));
}

LLCellMenu* LLCellMenu::create(Label* title, Size size, Name normal, Name selected, Name disabled, TapHandler action) {
    LLCellMenu* button =
        create(ui::panel(normal, size), ui::panel(selected, size), panelOrNone(disabled, size), std::move(action));
    button->setTextTTF(title);
    return button;
}

LLCellMenu* LLCellMenu::createStandarBtn(std::string_view title, TapHandler action) {
    return createStandarBtn(title, kStandardFontSize, kStandardSize, std::move(action));
}

LLCellMenu* LLCellMenu::createStandarBtn(std::string_view title, float fontSize, Size size, TapHandler action) {
    return create(standardTitle(title, fontSize), size, kStandardFace, kStandardFace, Name(), std::move(action));
}

LLCellMenu* LLCellMenu::createStandarEnableBtn(std::string_view title, float fontSize, Size size, TapHandler action) {
    return create(standardTitle(title, fontSize), size, kStandardFace, kStandardFace, kGreyFace, std::move(action));
}

LLCellMenu::LLCellMenu(Node* normal, Node* selected, Node* disabled, TapHandler action)
    : LLMenuItem(std::move(action)) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    // Set after the pictures, because replaceImage sizes the button to whichever picture it was
    // given last, and the normal one should decide.
    setSize(normal ? normal->bounds().size() : Size());
    setAnchor(kCenter);
    setCascadesColor(true);
    setCascadesOpacity(true);
    setTouchPriority(touch_priority::kButton);
    setTouchEnabled(true);
}

void LLCellMenu::replaceImage(RefPtr<Node>& slot, Node* image) {
    // Null is ignored, so a picture can be exchanged this way but not taken away.
    if (!image || image == slot) return;
    // A picture that arrives with a scale of its own keeps it; only an unscaled one takes the
    // button's sprite scale.
    if (image->scaleX() == 1 && image->scaleY() == 1) image->setScale(spriteScale_);
    image->setAnchor(kBottomLeft);
    image->setPosition(0, 0);
    removeChild(slot);
    addChild(image, 0, kImageTag);
    slot = image;
    // The bounds include the scale: a picture 100 wide at a scale of 0.5 makes the button 50 wide.
    setSize(image->bounds().size());
    updateImagesVisibility();
}

// Overrides the scale of all present pictures, including one that came with its own, and is kept
// for unscaled pictures set later. The button's size follows the normal picture.
void LLCellMenu::setSpriteScale(float scale) {
    spriteScale_ = scale;
    for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
        if (image) image->setScale(scale);
    }
    if (normalImage_) setSize(normalImage_->bounds().size());
}

void LLCellMenu::setTextTTF(Label* title) {
    // Read before the old title is removed, so that a new title takes over its place. The first
    // title goes to the centre.
    const Point place = title_ ? title_->position() : size().center();
    removeChild(title_);
    title_ = title;
    if (title) ui::put(title).anchor(kCenter).at(place).z(kTitleZ).in(this);
}

void LLCellMenu::setText(std::string_view text) {
    if (title_) title_->setText(text);
}

std::string LLCellMenu::getText() const { return title_ ? title_->text() : std::string(); }

void LLCellMenu::setFontSprite(Node* icon) {
    removeChild(icon_);
    icon_ = icon;
    if (icon) ui::put(icon).anchor(kCenter).centered().z(kTitleZ).in(this);
}

// Changes the look of a titled button without calling setEnabled, so it does not by itself stop
// taps. A button without a title is left alone.
void LLCellMenu::setIsGraylPic(bool grey, Size size) {
    if (!title_) return;
    grey_ = grey;
    // A zoom under way is dropped together with its resting scale, and the button goes to a scale
    // of 1, whatever scale its owner had given it.
    stopAction(kZoomAction);
    restingScale_.reset();
    setScale(1);
    setNormalImage(ui::panel(grey ? kGreyFace : kStandardFace, size));
    setSelectedImage(ui::panel(grey ? kGreyFace : kStandardFace, size));
    title_->setColor(grey ? palette::kDisabled : palette::kValue);
    setSpriteScale(spriteScale_);
}

// A list given here is final: onEnter no longer searches for one. Null counts as given too, and
// makes a button inside a list ignore both drags and list movement.
void LLCellMenu::setTargetScrollView(LLScrollView* view) {
    list_ = view;
    listGiven_ = true;
    movable_ = view != nullptr;
}

LLScrollView* LLCellMenu::getTargetScrollView() const { return list_; }

void LLCellMenu::onEnter() {
    // Worked out at each entry, because the ancestors are known only then. A given priority wins
    // over that of the surrounding modal or pager, and kButton is the last resort.
    setTouchPriority(givenPriority_.value_or(ui::surroundingPriority(*this).value_or(touch_priority::kButton)));
    if (listGiven_) return;
    list_ = ui::enclosing<LLScrollView>(*this);
    // Only ever switched on here, so a button that was made movable without a list stays so.
    if (list_) movable_ = true;
}

// A recycled row takes its buttons off stage, and their actions with them, in the middle of a zoom.
void LLCellMenu::onExit() {
    if (press_) endPress();
    if (!restingScale_) return;
    // Ending the press may just have started the zoom back. It is stopped and the resting scale
    // set directly, since its closing step would not run off stage.
    stopAction(kZoomAction);
    setScale(restingScale_->x, restingScale_->y);
    restingScale_.reset();
}

void LLCellMenu::showOnly(const Node* shown) {
    // A button without a selected or disabled picture shows its normal one in that state instead
    // of vanishing.
    if (!shown) shown = normalImage_;
    for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

void LLCellMenu::updateImagesVisibility() { showOnly(isEnabled() ? normalImage_ : disabledImage_); }

void LLCellMenu::selected() {
    LLMenuItem::selected();
    showOnly(selectedImage_);
}

void LLCellMenu::unselected() {
    LLMenuItem::unselected();
    showOnly(normalImage_);
}

void LLCellMenu::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    LLMenuItem::setEnabled(enabled);
    updateImagesVisibility();
    if (title_) title_->setColor(enabled ? palette::kValue : palette::kDisabled);
}

void LLCellMenu::hightlight() {
    showOnly(selectedImage_);
    zoomTo(kPressedZoom);
}

void LLCellMenu::unHightlight() {
    // A selected button returns to its selected picture after a press, not to the normal one.
    if (isSelected()) {
        showOnly(selectedImage_);
    } else {
        updateImagesVisibility();
    }
    if (restingScale_) zoomTo(1);
}

// The zoom is relative to the scale that the owner gave the button.
void LLCellMenu::zoomTo(float factor) {
    if (!zooms_) return;
    // Taken only when no zoom is pending. At an owner's scale of 0.8 a press goes to 0.72 and the
    // release back to 0.8; a second press halfway back still starts from the stored 0.8, where
    // reading the current scale would shrink the button a little more each time.
    if (!restingScale_) restingScale_ = Point(scaleX(), scaleY());
    const Point target = *restingScale_ * factor;
    const auto settle = [this, factor] {
        // Forgotten only once the button is back at rest, so that the owner may then give it
        // another scale.
        if (factor == 1) restingScale_.reset();
    };
    // Stopping the zoom back also stops its settle, which would otherwise forget the resting scale
    // during a new press.
    stopAction(kZoomAction);
    run(sequence(scaleTo(kZoomSeconds, target.x, target.y), call(settle)), kZoomAction);
}

// Measured on the button at rest, so that the zoom cannot pull its edge from under a still finger.
bool LLCellMenu::covers(Point world) const {
    // The zoom is the same on both axes, so x is enough; a resting scale of zero would divide by
    // zero and counts as no zoom.
    const float zoom = restingScale_ && restingScale_->x != 0 ? scaleX() / restingScale_->x : 1;
    const Point pivot = size().at(anchor());
    // For a button 100 wide, anchored at its centre and shrunk to 0.9, a finger 48 points from the
    // centre reads as about 53 in local points, beyond the edge at 50. Multiplying by 0.9 gives 48
    // again, which is inside.
    return Rect({}, size()).contains(pivot + (toLocal(world) - pivot) * zoom);
}

Point LLCellMenu::listOffset() const { return list_ ? list_->getContentOffset() : Point(); }

// Needs an open press, so callers check isPressedBy first. A list that has scrolled 10 points
// vertically since the press is still tolerated, one that has scrolled 11 is not.
bool LLCellMenu::hasListMoved() const {
    return movable_ && ui::exceedsSlack(listOffset() - press_->listOffset, kListSlack);
}

void LLCellMenu::endPress() {
    press_.reset();
    unHightlight();
}

bool LLCellMenu::onTouchBegan(const Touch& touch) {
    // One finger at a time: while a press is open, a second finger is refused.
    if (press_ || !isEnabled() || !covers(touch.location) || !ui::isExposedAt(*this, touch.location)) return false;
    // A list set through setTargetScrollView need not be an ancestor, in which case isExposedAt
    // has not looked at its edges.
    if (list_ && !list_->containsWorldPoint(touch.location)) return false;
    press_ = Press{touch.id, listOffset()};
    hightlight();
    return true;
}

void LLCellMenu::onTouchMoved(const Touch& touch) {
    if (!isPressedBy(touch)) return;
    // This looks at a single event, so a slow drag of 3 points at a time passes; hasListMoved
    // catches it through the distance that the list has scrolled in all.
    const bool dragged = movable_ && ui::exceedsSlack(touch.delta(), kFingerSlack);
    if (dragged || hasListMoved() || !covers(touch.location)) endPress();
}

void LLCellMenu::onTouchEnded(const Touch& touch) {
    if (!isPressedBy(touch)) return;
    // Asked before endPress, which clears the offset that the comparison needs.
    const bool givenUp = hasListMoved();
    endPress();
    // Runs last, so that the handler finds the press already closed and the normal look on its way
    // back.
    if (!givenUp) activate();
}

// A cancelled press takes the normal look back too: kept pressed, the button would stay shrunk in its pressed
// picture until the next touch on it.
void LLCellMenu::onTouchCancelled(const Touch& touch) {
    if (isPressedBy(touch)) endPress();
}

LLCellMenuCategory* LLCellMenuCategory::create(Node* normal, Node* selected, Node* disabled, TapHandler action) {
    return drel::create<LLCellMenuCategory>(normal, selected, disabled, std::move(action));
}

LLCellMenuCategory* LLCellMenuCategory::create(Node* normal, Node* selected, TapHandler action) {
    return create(normal, selected, nullptr, std::move(action));
}

LLCellMenuCategory* LLCellMenuCategory::create(Name normal, Name selected, Name disabled, TapHandler action) {
    // The pressed picture is darkened by colour, so one name can serve for both states.
    return create(ui::picture(normal), ui::picture(selected).color(palette::kPressed), greyPicture(disabled),
                  std::move(action));
}

LLCellMenuCategory* LLCellMenuCategory::create(Name normal, Name selected, TapHandler action) {
    return create(normal, selected, Name(), std::move(action));
}

LLCellMenuCategory::LLCellMenuCategory(Node* normal, Node* selected, Node* disabled, TapHandler action)
    : LLCellMenu(normal, selected, disabled, std::move(action)) {
    // Whatever lies behind, such as the list being scrolled, receives the same touch as well.
    setSwallowsTouches(false);
}

void LLCellMenuCategory::setTargetScrollView(LLScrollView* view) {
    LLCellMenu::setTargetScrollView(view);
    // Puts the button level with its list in the order of touches. Clearing the list leaves the
    // priority as it was.
    if (view) setDefaultTouchPriority(view->touchPriority());
}

LLCellMenuChoose* LLCellMenuChoose::create(Node* normal, Node* selected, Node* disabled, TapHandler action) {
    return drel::create<LLCellMenuChoose>(normal, selected, disabled, std::move(action));
}

LLCellMenuChoose* LLCellMenuChoose::create(std::string_view title, float fontSize, Size size, TapHandler action) {
    // Makes a fresh panel at each call, because a node can stand in only one place and the button
    // needs three.
    const auto face = [size] { return ui::panel(kStandardFace, size).get(); };
    LLCellMenuChoose* box = create(face(), face(), face(), std::move(action));
    box->setTextTTF(standardTitle(title, fontSize));
    return box;
}

LLCellMenuChoose::LLCellMenuChoose(Node* normal, Node* selected, Node* disabled, TapHandler action)
    : LLCellMenu(normal, selected, disabled, std::move(action)) {
    // The mark has to exist before a title is set, since the title is placed beside it. It starts
    // out visible, so a box that should begin unchecked needs a call to unselected.
    mark_ = ui::picture("common_dagou.png").pin(kLeft, 20).z(kTitleZ).in(this);
    // One step lower than the mark, which is therefore drawn on top of its well.
    ui::picture("common_checkwell.png").at(mark_->position()).z(kTitleZ - 1).in(this);
}

void LLCellMenuChoose::setTextTTF(Label* title) {
    LLCellMenu::setTextTTF(title);
    // The base class has just put the title in the centre or in its predecessor's place; this
    // moves it next to the mark.
    if (title) ui::put(title).after(mark_);
}

// The mark changes only here and in unselected. A press merely swaps pictures through hightlight,
// so it leaves the mark alone.
void LLCellMenuChoose::selected() {
    LLCellMenu::selected();
    mark_->setVisible(true);
}

void LLCellMenuChoose::unselected() {
    LLCellMenu::unselected();
    mark_->setVisible(false);
}

}  // namespace drel
