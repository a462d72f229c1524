// How each of the hub's screens is opened: its way, its request, its gate, and where its answer leads.
#pragma once

#include <optional>

#include "core/LLJson.h"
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
    enum class Way { never, atOnce, request, roleBag, equipBag, itemBag, chat };

    // Without it the jump does nothing.
    enum class Needs { nothing, card, id, answer };

    struct Gate {
        bool (*isOpen)() = nullptr;  // tells the player when it isn't
        bool resultWhenClosed = false;
    };

    LLLayerType type;
    Way way;
    const char* action = nullptr;
    Json::Value (*members)(int id) = nullptr;
    Needs needs = Needs::nothing;
    Gate gate = {};
    std::optional<LLJson> (*cached)() = nullptr;
    std::optional<Route> (*route)(LLLayerType asked, const LLJson& answer) = nullptr;
    bool ownChannel = false;

    // Whose builder has to be there before anything is asked.
    LLLayerType screen = type;
};

// Null for a number that is no type.
const ScreenRow* screenRow(LLLayerType type);

// The registration while the answer has one, otherwise the bracket of its division.
std::optional<Route> routeHegemony(LLLayerType asked, const LLJson& answer);

}  // namespace drel
