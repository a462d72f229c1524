// The account service of the game's own login boxes: names and password digests, kept in one file of the home.
// Its answers are plain JSON with "code" 0 for success and "err_msg" otherwise.
#include <algorithm>

#include "core/cipher/Md5.h"
#include "devserver/Feature.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel::server {
namespace {

constexpr const char* kFile = "account-service.json";
constexpr int kFirstUid = 100001;
constexpr std::size_t kShortestName = 4;
constexpr std::size_t kLongestName = 16;
constexpr std::size_t kDigestLength = 32;
constexpr std::int64_t kLastUid = Params::kLargestWhole;

std::string query(const PageRequest& request, const std::string& name) {
    const auto value = request.query.find(name);
    return value == request.query.end() ? "" : value->second;
}

bool isDigit(char letter) { return letter >= '0' && letter <= '9'; }

bool isDigest(const std::string& text) {
    return text.size() == kDigestLength &&
           std::ranges::all_of(text, [](char letter) { return isDigit(letter) || (letter >= 'a' && letter <= 'f'); });
}

// The text of a whole number, one of those that the service gives.
bool isUidText(const std::string& text) {
    return !text.empty() && text.front() != '0' && std::ranges::all_of(text, isDigit) &&
           text.size() <= std::to_string(kLastUid).size() && std::stoll(text) <= kLastUid;
}

bool isUid(const LLJson& uid) { return uid.isText() && isUidText(uid.toText()); }

// The players' owners are the uids that the service gave: none is given again, whatever became of the service's file.
std::int64_t afterOwners(const World& world) {
    std::int64_t next = kFirstUid;
    for (const auto& [key, account] : world.accounts.all()) {
        if (isUidText(key.owner)) next = std::max<std::int64_t>(next, std::stoll(key.owner) + 1);
    }
    return next;
}

// What makes a user's entry unusable, in a few words; empty when every member that the pages read can be used.
std::string problemOf(const LLJson& user) {
    if (!user.isObject()) return "it is no object";
    if (!isUid(user["uid"])) return "its uid is no uid";
    if (!user["password"].isText()) return "its password is no text";
    return "";
}

// The uid of an entry, as far as it can be read, to be given no more.
std::int64_t givenUid(const LLJson& user) {
    const std::int64_t uid = user["uid"].toInt64();
    return uid > 0 && uid <= kLastUid ? uid : 0;
}

void save(const World& world, const Json::Value& service) {
    if (!files::writePath(world.options.homeFolder + kFile, writeJson(service))) {
        throw std::runtime_error("the account service cannot save");
    }
}

// A file that can't be read as the service's is kept beside it under a name of its own, and the service starts
// anew: the next sign-up would otherwise write over every user in it.
Json::Value setAsideWhole(const World& world, const std::string& text) {
    std::string aside = world.options.homeFolder + kFile + ".damaged";
    for (int number = 2; files::pathExists(aside); ++number) {
        aside = strf("%s%s.damaged-%d", world.options.homeFolder, kFile, number);
    }
    if (!files::writePath(aside, text)) throw std::runtime_error("the account service cannot keep its damaged file");
    logInfo("dev server: the account service's file is set aside as %s, as it is no list of users; it starts anew",
            aside);
    const Json::Value service = jsonObject({{"users", jsonObject()}, {"next", Json::Int64{afterOwners(world)}}});
    save(world, service);
    return service;
}

// A user whose entry can't be used is set aside under "setAside" with the reason, and the log says so: his name is
// then unknown, and free to sign up again. The next uid comes after every uid given, also those set aside, whatever a
// damaged file says of it.
Json::Value load(const World& world) {
    const std::optional<std::string> text = files::readPath(world.options.homeFolder + kFile);
    const LLJson saved = LLJson::parse(text.value_or(""));
    if (text && !text->empty() && !(saved.isObject() && saved["users"].isObject())) return setAsideWhole(world, *text);
    Json::Value users = jsonObject();
    Json::Value setAside = saved["setAside"].isArray() ? saved["setAside"].value() : jsonArray();
    std::int64_t next = afterOwners(world);
    bool changed = false;
    for (const auto& [name, user] : saved["users"].members()) {
        next = std::max(next, givenUid(user) + 1);
        if (const std::string problem = problemOf(user); !problem.empty()) {
            setAside.append(jsonObject({{"name", name}, {"user", user.value()}, {"reason", problem}}));
            logInfo("dev server: the account service's user %s is set aside, as %s; it starts anew", name, problem);
            changed = true;
            continue;
        }
        users[name] = user.value();
    }
    for (const LLJson entry : LLJson(setAside)) next = std::max(next, givenUid(entry["user"]) + 1);
    const int said = saved["next"].toInt();
    if (said > next && said <= kLastUid) next = said;
    Json::Value service = jsonObject({{"users", users}, {"next", Json::Int64{next}}});
    if (!setAside.empty()) service["setAside"] = setAside;
    if (changed) save(world, service);
    return service;
}

Page refused(int code, const char* message) { return {writeJson(jsonObject({{"code", code}, {"err_msg", message}}))}; }

Page admitted(const World& world, const std::string& name, const Json::Value& user) {
    const std::string uid = user["uid"].asString();
    const std::string timestamp = std::to_string(world.now());
    return {writeJson(jsonObject({{"code", 0},
                                  {"uid", uid},
                                  {"timestamp", timestamp},
                                  {"token", LLTools::md5(name + ":" + uid + ":" + timestamp)}}))};
}

// The user, if the digest is theirs.
const Json::Value* userWith(const Json::Value& service, const std::string& name, const std::string& digest) {
    const Json::Value* user = service["users"].find(name.data(), name.data() + name.size());
    if (!user || (*user)["password"].asString() != digest) return nullptr;
    return user;
}

Page login(World& world, const PageRequest& request) {
    const Json::Value service = load(world);
    const std::string name = query(request, "user");
    const Json::Value* user = userWith(service, name, query(request, "password"));
    if (!user) return refused(1, "账号或密码错误");
    return admitted(world, name, *user);
}

Page signUp(World& world, const PageRequest& request) {
    Json::Value service = load(world);
    const std::string name = query(request, "user");
    const std::string digest = query(request, "password");
    if (name.size() < kShortestName || name.size() > kLongestName) return refused(3, "账号必须4-16字符之间");
    if (!isDigest(digest)) return refused(3, "密码不合要求");
    if (service["users"].isMember(name)) return refused(2, "该账号已被注册");

    const std::int64_t uid = service["next"].asInt64();
    if (uid > kLastUid) return refused(4, "账号已满,无法注册");
    service["next"] = Json::Int64{uid + 1};
    Json::Value& user = service["users"][name];
    user = jsonObject({{"uid", std::to_string(uid)}, {"password", digest}});
    save(world, service);
    return admitted(world, name, user);
}

Page changePassword(World& world, const PageRequest& request) {
    Json::Value service = load(world);
    const std::string name = query(request, "user");
    const std::string digest = query(request, "newpassword");
    if (!userWith(service, name, query(request, "password"))) return refused(1, "原密码错误");
    if (!isDigest(digest)) return refused(3, "密码不合要求");
    service["users"][name]["password"] = digest;
    save(world, service);
    return {writeJson(jsonObject({{"code", 0}}))};
}

const bool added = addFeature(
    {.pages = {{"/ApiLogin.php", login}, {"/ApiRegister.php", signUp}, {"/ApiModifyPass.php", changePassword}}});

}  // namespace
}  // namespace drel::server
