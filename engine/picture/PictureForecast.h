// Which pictures each cause led to the last time it came, so that when it comes again they are decoded on workers
// before they are asked for. The game's causes are its requests, by their actions: what the update in which a success
// arrived asked for is decoded while the next such request is out.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace drel {

class PictureForecast {
public:
    using Pictures = std::function<std::vector<std::string>()>;

    // Starts decoding what `cause` led to last time, and what it is foreseen to lead to, those pictures that aren't
    // loaded.
    void expect(std::string_view cause) const;

    // What `pictures` gives when `cause` comes is expected too, as for a cause that is known before it first comes.
    void foresee(std::string_view cause, Pictures pictures);

    // What `cause` led to this time replaces what it led to before.
    void learn(std::string_view cause, std::vector<std::string> pictures);

    // What was learned goes with the game that learned it; what is foreseen stays.
    void forgetLearned() { causes_.clear(); }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> causes_;
    std::map<std::string, Pictures, std::less<>> foreseen_;
};

PictureForecast& pictureForecast();

}  // namespace drel
