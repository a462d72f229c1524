// Which pictures each cause led to the last time it came, so that when it comes again they are decoded on workers
// before they are asked for. The game's causes are its requests, by their actions: what the handling of an answer
// asked for is decoded while the next such request is out.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace drel {

class PictureForecast {
public:
    // Starts decoding what `cause` led to last time, those pictures that aren't loaded.
    void expect(std::string_view cause) const;

    // What `cause` led to this time replaces what it led to before.
    void learn(std::string_view cause, std::vector<std::string> pictures);

    // Empty for a cause that hasn't been learnt.
    const std::vector<std::string>& of(std::string_view cause) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> causes_;
};

PictureForecast& pictureForecast();

}  // namespace drel
