// The game server without its wire: the card data, the accounts, the rivals, and the way a request is carried out.
#pragma once

#include <functional>

#include "devserver/Options.h"
#include "devserver/rules/Dice.h"
#include "devserver/rules/Params.h"
#include "devserver/rules/Refusal.h"
#include "devserver/state/AccountStore.h"
#include "devserver/state/Catalogue.h"

namespace drel::server {

class Player;
struct Page;
struct PageRequest;

// For one thread at a time, which drains its autorelease pool afterwards.
class World {
public:
    using Edit = std::function<void(Player&)>;

    explicit World(Options options);

    Options options;
    const Catalogue catalogue;
    AccountStore accounts;
    Dice dice;

    Time now() const { return static_cast<Time>(options.clock()); }

    // The other players: the same in every run, the strongest first, from the highest level down to the lowest.
    const std::vector<Account>& rivals();

    // Refuses when nobody has this role id.
    const Account& rival(int rid);

    // Whatever the request is, the answer has a "code", and an "errorMsg" unless that is success.
    Json::Value answer(const LLJson& request);
    Page serve(const PageRequest& request);

    // Changes an account, which is made if need be, from outside its own requests. Nothing is kept if `edit` throws.
    void edit(const AccountKey& key, const Edit& edit);

    // The account of the latest action. Until there is one, an edit waits for the first.
    const Account* current() const { return current_ ? accounts.find(*current_) : nullptr; }
    void editCurrent(Edit edit);

private:
    Json::Value carryOut(const Params& params);
    Account open(const AccountKey& key);

    std::vector<Account> rivals_;
    std::optional<AccountKey> current_;
    std::vector<Edit> waitingEdits_;
};

Json::Value answerOf(const Refusal& refusal);

}  // namespace drel::server
