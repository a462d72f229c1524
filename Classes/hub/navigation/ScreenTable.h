// How each of the hub's screens is opened: its way, its request, its gate, and where its answer leads. A feature
// gives the row of each of its screens with the screen's builder (`Screens::add`); the pieces below are what many
// rows share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/LLJson.h"
#include "core/player/LLFunctionFilter.h"
#include "engine/base/Owner.h"
#include "hub/LayerType.h"

namespace drel {

// The screen that an answer calls for, and the type under which it becomes current.
struct Route {
    LLLayerType type;
    LLJson answer = {};
    int number = 0;
    LLLayerType screen = type;
};

struct ScreenRow {
    enum class Way { never, atOnce, request, roleBag, equipBag, itemBag, fetch };

    // Without it the jump does nothing.
    enum class Needs { nothing, card, id, answer };

    struct Gate {
        std::function<bool()> isOpen;  // tells the player when it isn't
        bool resultWhenClosed = false;
    };

    LLLayerType type = kLayerHome;
    Way way = Way::atOnce;
    const char* action = nullptr;
    // The opening request's members, from the jump's id.
    std::function<Json::Value(int id)> members;
    Needs needs = Needs::nothing;
    Gate gate = {};
    // While this gives an answer, the screen is built from it without a request.
    std::function<std::optional<LLJson>()> cached;
    std::function<std::optional<Route>(LLLayerType asked, const LLJson& answer)> route;
    bool ownChannel = false;
    // For `Way::fetch`: the feature asks in its own way, on behalf of `asker`, and then calls one of the two; the
    // waiting layer shows meanwhile, and a refusal's text is toasted.
    std::function<void(const Owner& asker, std::function<void()> ready,
                       std::function<void(const std::string& refusal)> refused)>
        fetch;

    // Whose builder has to be there before anything is asked.
    LLLayerType screen = type;

    // The large pictures that the screen shows whatever its answer holds (its background, its frames): decoded on
    // workers from the moment it is asked for, so that its first answer finds them ready.
    std::vector<std::string> pictures = {};
};

// Null for a number that is no type. A type that no feature has given a row opens nothing.
const ScreenRow* screenRow(LLLayerType type);

namespace rows {

// Opening members.
template <int value>
Json::Value withType(int) {
    return jsonObject({{"type", value}});
}
inline Json::Value withId(int id) { return jsonObject({{"id", id}}); }

// A gate: false, with the refusal shown, while the screen is closed.
bool openOrToast(bool isOpen, const char* refusal);

// Open once the feature gating opens the function, which tells the player its level otherwise.
ScreenRow::Gate unlocked(LLFunctionFilter::FunctionId function, bool resultWhenClosed = false);

}  // namespace rows
}  // namespace drel
