// The files of the pack: what each is made from, and bringing the folder up to date with them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "assets/builder/Source.h"

namespace drel::assets {

std::uint64_t hashOf(std::string_view bytes);

// Calls `work` with 0 to count - 1 on all cores, then rethrows the first failure.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

class Pack {
public:
    // A file's bytes, and notes on what it holds, by key, which the pack gathers into one property list.
    struct Made {
        std::string bytes;
        std::map<std::string, std::string> notes;
    };

    // For a file that is costly to make: `make` runs, on any thread, only when the recipe has changed.
    void add(const std::string& name, const Origin& origin, std::string_view recipe, std::function<std::string()> make);

    void addFile(const std::string& name, const Origin& origin, std::string bytes);

    // As `add`, for a file whose notes go into the property list named by `gatherNotes`. The notes are kept with the
    // file's stamp in "<folder>.notes", so a file that isn't made again keeps them.
    void addNoted(const std::string& name, const Origin& origin, std::string_view recipe, std::function<Made()> make);
    void gatherNotes(const std::string& name) { notesFile_ = name; }

    bool has(const std::string& name) const { return outputs_.contains(name); }

    // Writes what differs from "<folder>.manifest", removes what is no longer made, and counts the files written.
    std::size_t update(const Path& folder) const;

private:
    struct Output {
        Origin origin;
        std::string stamp;
        std::function<Made()> make;
        bool noted = false;
    };

    std::map<std::string, Output> outputs_;
    std::string notesFile_;
};

}  // namespace drel::assets
