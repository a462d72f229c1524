// Changes scenes, restarts the game to its login screens, and turns the server's records into the player's state.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/LLJson.h"

namespace drel {

class Scene;
struct Notice;

// The tag of a scene tells where the player is.
enum SceneTag { kSceneTagLogin = 0, kSceneTagHome = 1, kSceneTagBattle = 2 };

// The step at which a login scene starts.
enum eLoginLayerType : int {
    kLoginLayerInit = 0,
    kLoginLayerUpdate = 1,
    kLoginLayerSdkLogin = 2,
    kLoginLayerServer = 3
};

class LLGameManager {
public:
    using LoginSceneMaker = std::function<Scene*(eLoginLayerType)>;

    static LLGameManager* Instance();
    static void destroyGameManager();

    // Every scene change goes through here. False for a null scene, and once the card database has failed.
    static bool replaceScene(Scene* scene);

    // The launch says how login scenes are made, since they are built on top of the core.
    void setLoginSceneMaker(LoginSceneMaker maker) { makeLoginScene_ = std::move(maker); }

    // Back to the server list, or to the channel's login. Both end the player and everything else of
    // `Lifetime::login`; when the scene change is refused they end nothing and return false.
    bool restartGameNotLoginOut() { return restartAt(kLoginLayerServer); }
    bool restartGameAndLoginOut() { return restartAt(kLoginLayerSdkLogin); }

    static void receivedPlatformLoginout(const Notice& notice);

    // Applies the "role" record, if the answer has one. A key that the record lacks counts as 0, false or empty.
    void refreshPlayerInfo(const LLJson& answer);

    // Gives the player an empty bag and formation, which the loaders below fill.
    static void init();

    // Each adds the server's card records to the bag and clears the reload flag of what it has loaded.
    static bool initPackageData(const LLJson& records);
    static bool initRoleCards(const LLJson& records);
    static bool initEquipCards(const LLJson& records);
    static bool initItemCards(const LLJson& answer);
    static bool initAllCardInPackage(const LLJson& records);

    // From the members of these names in the role data. False, and nothing changed, for a null troop.
    static bool initCampData(const LLJson& troop, const LLJson& battle, const LLJson& godAnimal);

    // Tells the channel about the role, under "enterServer", "createrole" or "levelup", at the player's level unless
    // another is given.
    static void setChannelSdkData(const std::string& key, std::optional<int> level = std::nullopt);

private:
    bool restartAt(eLoginLayerType step);

    LoginSceneMaker makeLoginScene_;
    bool hasReportedRole_ = false;
};

}  // namespace drel
