/*
 * Lets the player type or roll a name, trims it when editing ends, and sends it on confirmation.
 * The constructor fills the box with a first random name, for which the name lists are read once
 * and then kept. Complaints about the input and refusals from the server share one red line,
 * message_. An accepted name is stored in the player before the guide moves on and the dialog
 * removes itself.
 */
#include "hub/newcomer/LLSetRoleNameLayer.h"

#include "core/data/LLXMLReader.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "core/tools/Texts.h"
#include "engine/base/Random.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "ui/button/Buttons.h"
#include "ui/button/ControlButtons.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

constexpr Size kFrameSize{564, 456};
constexpr Size kBoxSize{310, 74};
constexpr float kNameFont = 32;
constexpr int kLongestLatin = 10;
constexpr int kLongestChinese = 6;
// In bytes of UTF-8, where a common Chinese character takes three: 6 * 3 = 18.
constexpr int kLongestBytes = 18;

std::string drawFrom(const Plist& list) {
    if (!list.isDictionary() || list.size() == 0) return {};
    // The lists are keyed "1" to their size, hence the + 1: with 3 entries, random bits of 7 give
    // 7 % 3 + 1 = 2. The check above also keeps the remainder from dividing by zero.
    const std::size_t key = randomBits() % list.size() + 1;
    return list[std::to_string(key)].toText();
}

}  // namespace

LLSetRoleNameLayer::LLSetRoleNameLayer() {
    setTouchEnabled(true);
    auto* frame = ui::panel("common_frame3.png", kFrameSize).atFraction(0.5, 0.57).in(this);
    ui::picture("setname_title.png").at(kFrameSize.width / 2, kFrameSize.height - 70).in(frame);

    nameBox_ = ui::editBox(kBoxSize, "common_blackframe.png", kNameFont)
                   .at(frame->width() / 2 + 10, frame->height() / 2 + 30)
                   .in(frame);
    nameBox_->setText(randomName());
    nameBox_->onEditingEnded([this] { editBoxEditingDidEnd(); });
    nameBox_->onReturn([] {});

    const Point box = nameBox_->position();
    ui::label("昵称：", 28, palette::kGreen).anchor(kRight).at(box.x - kBoxSize.width / 2, box.y).in(frame);
    auto dice = ui::pictureButton("setname_sezi.png", [this] { rollBtnOnTouched(); }).noZoom().silent();
    // The dice is placed by its centre, so half its width is added to leave a gap of 5 points
    // after the box.
    dice.at(box + Point(kBoxSize.width / 2 + dice.get()->width() / 2 + 5, 0)).in(frame);

    auto* confirm =
        ui::button("确 定", 32, {156, 66}, [this] { confirmBtnOnTouched(); }).silent().at(282, 74).in(frame);
    message_ = ui::label("", 24, palette::kRed)
                   .box(500, 40, HAlign::center, VAlign::center)
                   .at(confirm->position() + Point(0, 60))
                   .in(frame);
}

void LLSetRoleNameLayer::rollBtnOnTouched() {
    LLTools::playButtonEffect();
    // If a list gave nothing, the name already in the box stays.
    if (std::string name = randomName(); !name.empty()) nameBox_->setText(name);
}

std::string LLSetRoleNameLayer::randomName() {
    // The flag is raised before reading, so lists that came back empty are not read again by this
    // dialog.
    if (!std::exchange(listsLoaded_, true)) {
        familyNames_ = LLXMLReader::readFamilyNames();
        nameWords_ = LLXMLReader::readNamewords();
    }
    const std::string family = drawFrom(familyNames_);
    const std::string word = drawFrom(nameWords_);
    if (family.empty() || word.empty()) return {};
    return family + word;
}

void LLSetRoleNameLayer::editBoxEditingDidEnd() {
    const std::string name = nameBox_->text();
    if (name.empty()) return;
    int chinese = 0;
    int letters = 0;
    // Fills both counts, which choose the cut below.
    if (!LLTools::checkNameValid(name, chinese, letters)) {
        message_->setText("昵称只支持中文或者英文字符");
        // Once emptied, the box cannot be confirmed until it holds a new name.
        return nameBox_->setText("");
    }
    std::string cut;
    if (chinese == 0) {
        cut = name.substr(0, kLongestLatin);
    } else if (letters == 0) {
        // Seven Chinese characters of 3 bytes each make 21 bytes; cutting at 18 leaves six whole
        // ones.
        cut = name.substr(0, kLongestChinese * 3);
    } else {
        cut = LLTools::subNameOfChMixEn(name, kLongestChinese, kLongestBytes);
    }
    nameBox_->setText(cut.substr(0, kLongestBytes));
}

void LLSetRoleNameLayer::confirmBtnOnTouched() {
    LLTools::playButtonEffect();
    if (nameBox_->text().empty()) return message_->setText("昵称不能为空");
    requestSetRoleName();
}

void LLSetRoleNameLayer::requestSetRoleName() {
    // Copied into the callback, so the player gets the name that was sent even if the box has
    // changed meanwhile.
    const std::string name = nameBox_->text();
    server_.call("setusername", {{"username", name}})
        .withoutRefusalToast()
        .then([this, name] {
            player().setName(name);
            // The channel hears of the new role under the name it was given.
            LLGameManager::setChannelSdkData("createrole");
            guide().runGuider();
            // Refusals appear in the dialog's own line, which is why their toast is turned off.
            removeFromParent();
        })
        .onRefusal([this](LLJson answer) { message_->setText(answer["errorMsg"].toText()); });
}

}  // namespace drel
