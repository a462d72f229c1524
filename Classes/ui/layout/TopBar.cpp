/*
 * Builds the top of a list screen and works out the room left for the list under it. `listScreen`
 * puts in the background and hands over to `topBar`; tabs and a rule button are added to the
 * returned bar by its caller. A tap on a tab goes through `tabOnTouched`, which may move the
 * selection and then calls the handler, while `select` by itself calls no handler. The bar and the
 * list areas are placed by separate constants measured from the window's top, so these have to
 * change together.
 */
#include "ui/layout/TopBar.h"

#include <algorithm>

#include "engine/picture/TextureCache.h"
#include "ui/layout/Frames.h"

namespace drel::ui {
namespace {

constexpr float kBarFromTop = 180;
constexpr float kListFromTop = 225;
constexpr float kBarLowerEdge = 220;  // of the bar, 80 high, centred 180 under the window's top
constexpr float kTitleSize = 34;
constexpr float kTabTitleSize = 26;

// The bright picture marks a tab as selected, and is the resting face of any other button but a rule button that
// takes the tabs' faces.
constexpr std::string_view kBar = "common_topbar.png";
constexpr std::string_view kBrightFace = "common_btnbg1_n.png";
constexpr std::string_view kDarkFace = "common_btnbg1_h.png";

Node* captionNode(const std::string& caption) {
    if (caption.ends_with(".png")) return picture(caption);
    return label(caption, kTabTitleSize, palette::kValue);
}

// Both faces at that width, corners kept, with the caption in the middle.
void stretchFaces(LLCellMenu& tab, float width) {
    const Size face{width, tab.height()};
    tab.setNormalImage(panel(kDarkFace, face));
    tab.setSelectedImage(panel(kBrightFace, face));
    // The caption is set again once both faces have the new width, so that it is placed against
    // that width and not the old one.
    tab.setFontSprite(tab.getFontSprite());
}

}  // namespace

Tabs::Tabs(const std::vector<std::string>& captions, Handler onChosen, float gap, const std::vector<float>& widths)
    : onChosen_(std::move(onChosen)) {
    Size extent;
    for (const std::string& caption : captions) {
        const int index = static_cast<int>(tabs_.size());
        // The gap stands only between tabs: with widths of 100 and 120 and a gap of 10, the tabs
        // start at 0 and 110 and the row is 230 wide.
        const float left = index == 0 ? 0 : extent.width + gap;
        auto made = captionButton(captionNode(caption), kDarkFace, kBrightFace, [this, index] { tabOnTouched(index); });
        // `widths` may be shorter than `captions`. The stretching comes before the tab is placed,
        // because the tab's right edge, read below, decides where the next one starts.
        if (const float width = index < std::ssize(widths) ? widths[index] : 0; width > 0) stretchFaces(*made, width);
        LLCellMenu* tab = made.pin(kBottomLeft, left, 0).in(this);
        extent = {tab->bounds().right(), std::max(extent.height, tab->height())};
        tabs_.push_back(tab);
    }
    setSize(extent);
    setAnchor(kLeft);
    select(0);
}

void Tabs::select(int index) {
    selected_ = index;
    // For an index without a tab `tab` gives null, which matches no button, so the whole row goes
    // dark while `selected_` still holds that index.
    for (LLCellMenu* each : tabs_) each->setSelected(each == tab(index));
}

LLCellMenu* Tabs::tab(int index) const {
    return index >= 0 && index < std::ssize(tabs_) ? tabs_[index].get() : nullptr;
}

void Tabs::widen(int index, float extra) {
    LLCellMenu* widened = tab(index);
    if (!widened) return;
    stretchFaces(*widened, widened->width() + extra);
    // Only the widened tab changes; the others keep their places. The row grows just when that tab
    // now reaches past its end: a last tab from 110 to 230 widened by 30 makes the row 260 wide.
    setSize({std::max(width(), widened->bounds().right()), height()});
}

void Tabs::tabOnTouched(int index) {
    if (index == selected_ && !reportsEveryTap_) return;
    // The selection moves before the handler runs, so a handler that reads `selectedIndex` gets
    // the new tab. With `selectsOnTap_` off it still gets the old one.
    if (selectsOnTap_) select(index);
    if (onChosen_) onChosen_(index);
}

TopBar::TopBar(const Text& title) {
    setPicture(kBar);
    title_ = label(title, kTitleSize, palette::kCaption).centered().in(this);
}

LLCellMenu* TopBar::addCloseButton(TapHandler onTap, float margin) {
    return closeButton(std::move(onTap)).pin(kRight, margin).in(this);
}

LLCellMenu* TopBar::addRuleButton(TapHandler onTap, Point side, float margin, RuleFaces faces) {
    const bool likeTabs = faces == RuleFaces::likeTabs;
    return captionButton(picture("common_rule_textpic.png"), likeTabs ? kDarkFace : kBrightFace,
                         likeTabs ? kBrightFace : kDarkFace, std::move(onTap))
        .pin(side, margin)
        .in(this);
}

Tabs* TopBar::addTabs(const std::vector<std::string>& captions, Tabs::Handler onChosen, float margin, float gap,
                      const std::vector<float>& widths) {
    return put(drel::create<Tabs>(captions, std::move(onChosen), gap, widths)).pin(kLeft, margin).in(this);
}

TopBar* topBar(Node& screen, const Text& title, TapHandler onClose) {
    TopBar* bar = put(create<TopBar>(title)).at(winSize().width / 2, winSize().height - kBarFromTop).z(1).in(screen);
    if (onClose) bar->addCloseButton(std::move(onClose));
    return bar;
}

TopBar* listScreen(Node& screen, const Text& title, TapHandler onClose, std::string_view background) {
    LLTools::addLayerBg(background, &screen);
    return topBar(screen, title, std::move(onClose));
}

void prepareListScreen(std::string_view background) {
    textureCache().prefetch({std::string(background), std::string(kBar)});
}

Rect listArea() { return listAreaUpTo(winSize().height - kListFromTop); }

Rect listAreaUpToBar(float width) { return listAreaUpTo(winSize().height - kBarLowerEdge, width); }

Rect listAreaUpTo(float top, float width) {
    // In a window 640 wide, a list of 600 starts at x = 20. The height is what remains between the
    // bottom bar and `top`, so `top` must be above 100.
    return {{(winSize().width - width) / 2, kAboveBottomBar}, {width, top - kAboveBottomBar}};
}

Put<Label> emptyNote(const Text& text, float fontSize) {
    return label(text, fontSize, palette::kValue).at(winSize().center());
}

Put<NinePatch> emptyPlaque(const Text& text, std::string_view picture, float fontSize, Color color) {
    // The words are measured first, since the plaque takes its size from them: at a font size of
    // 30 it is 60 wider and 24 taller than the text.
    Label* note = label(text, fontSize, color).get();
    Put<NinePatch> plaque = panel(picture, {note->width() + fontSize * 2, note->height() + fontSize * 0.8f});
    put(note).centered().in(plaque.get());
    plaque.at(winSize().center());
    return plaque;
}

}  // namespace drel::ui
