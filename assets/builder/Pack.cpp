/*
 * Collects the pack's files by name, each with a recipe and a way to make it, and writes only
 * those whose recipe has changed. A stamp of revision and recipe hash stands for each file in a
 * manifest beside the folder, and update compares it with the stamp of the present recipe. Stale
 * files are made in parallel, while manifest and notes are touched on the calling thread alone.
 * All names must be added before update, since a file it finds in the manifest but not among them
 * is removed.
 */
#include "assets/builder/Pack.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <json/value.h>

#include "assets/builder/data/PropertyLists.h"
#include "engine/base/Format.h"
#include "engine/io/Checksum.h"

namespace drel::assets {

namespace {

namespace fs = std::filesystem;

// Raise this when the same recipes are to give other bytes, as after a change to an encoder or the synthesiser.
constexpr int kRevision = 1;

// A line for each file: its name, the stamp of what it was made from, and its size and CRC-32, by which a copy of
// the pack is checked.
struct Entry {
    std::string stamp;
    std::string check;  // "<size>\t<CRC-32 in hexadecimal>"
};

using Manifest = std::map<std::string, Entry>;

// The notes of each file that has them, as its maker gave them for that stamp.
struct FileNotes {
    // Shows which recipe the notes belong to; update makes the file again when this differs from
    // the output's stamp.
    std::string stamp;
    std::map<std::string, std::string> notes;
};

using Notes = std::map<std::string, FileNotes>;

// A line for each file, "<file>\t<stamp>", then one for each of its notes, "\t<key>\t<value>".
Notes readNotes(const Path& path) {
    Notes notes;
    if (!fs::exists(path)) return notes;
    // Points at the file that the following note lines belong to. Notes before any file line are
    // dropped. The pointer stays good while more files are added, as a std::map doesn't move its
    // elements.
    FileNotes* file = nullptr;
    for (const std::string& line : split(readFile(path), '\n')) {
        const auto fields = split(line, '\t');
        if (fields.size() == 2 && !fields[0].empty()) {
            file = &notes[fields[0]];
            file->stamp = fields[1];
        } else if (fields.size() == 3 && fields[0].empty() && file) {
            file->notes[fields[1]] = fields[2];
        }
    }
    return notes;
}

void writeNotes(const Path& path, const Notes& notes) {
    std::string text;
    for (const auto& [name, file] : notes) {
        text += name + "\t" + file.stamp + "\n";
        for (const auto& [key, value] : file.notes) text += "\t" + key + "\t" + value + "\n";
    }
    writeFile(path, text);
}

std::string checkOf(std::string_view bytes) { return strf("%zu\t%08x", bytes.size(), crc32Of(bytes)); }

Manifest readManifest(const Path& path) {
    Manifest stamps;
    if (!fs::exists(path)) return stamps;
    for (const std::string& line : split(readFile(path), '\n')) {
        const auto fields = split(line, '\t');
        // Two fields are an entry without a check, four one with it, as the check itself contains
        // a tab. Other lines, such as the empty one after the last line break, are skipped.
        if (fields.size() == 2 || fields.size() == 4) {
            stamps[fields[0]] = {fields[1], fields.size() == 4 ? fields[2] + "\t" + fields[3] : ""};
        }
    }
    return stamps;
}

void writeManifest(const Path& path, const Manifest& stamps) {
    std::string text;
    for (const auto& [name, entry] : stamps) {
        text += name + "\t" + entry.stamp + (entry.check.empty() ? "" : "\t" + entry.check) + "\n";
    }
    writeFile(path, text);
}

}  // namespace

// FNV-1a, which gives the same value on every machine.
std::uint64_t hashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

// The workers share one counter and each takes the next free index, so long and short jobs even
// out. A failure doesn't stop the others: all indices are worked through before anything is
// thrown.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto takeWork = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // An exception leaving a thread would end the program, so it is kept. Each index
                // has its own slot, and no lock is needed.
                failures[index] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may give 0 when the number is unknown; at least one worker must run.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(takeWork);
    for (std::thread& worker : workers) worker.join();
    // Goes by index and not by time, so the same failure is reported however the threads were
    // scheduled.
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

void Pack::add(const std::string& name, const Origin& origin, std::string_view recipe,
               std::function<std::string()> make) {
    addNoted(name, origin, recipe, [make = std::move(make)] { return Made{make(), {}}; });
    // addNoted marks every output as noted; without this, update would look for notes that a plain
    // file never has.
    outputs_.at(name).noted = false;
}

void Pack::addNoted(const std::string& name, const Origin& origin, std::string_view recipe,
                    std::function<Made()> make) {
    if (name.find('/') != std::string::npos) throw SourceError(origin, "the pack has no folders: " + name);
    // Holds the revision and the recipe's hash, so raising kRevision makes every stamp differ and
    // every file stale.
    const std::string stamp = strf("%d.%s", kRevision, std::to_string(hashOf(recipe)));
    const auto [entry, isNew] = outputs_.try_emplace(name, Output{origin, stamp, std::move(make), true});
    if (!isNew)
        throw SourceError(origin, strf("duplicate name \"%s\", first at %s", name, entry->second.origin.text()));
}

void Pack::addFile(const std::string& name, const Origin& origin, std::string bytes) {
    // The bytes are their own recipe, so the file is written again exactly when its content
    // changes.
    add(name, origin, bytes, [bytes] { return bytes; });
}

std::size_t Pack::update(const Path& folder) const {
    fs::create_directories(folder);
    const Path manifestPath = folder.string() + ".manifest";
    Manifest stamps = readManifest(manifestPath);
    const Path notesPath = folder.string() + ".notes";
    Notes notes = readNotes(notesPath);
    // It is not among the outputs, so the removal below would otherwise delete it from the folder.
    if (!notesFile_.empty()) stamps.erase(notesFile_);  // made last, from all the notes

    // Only files that an earlier run wrote are ever removed.
    std::erase_if(stamps, [&](const auto& entry) {
        if (has(entry.first)) return false;
        fs::remove(folder / entry.first);
        return true;
    });

    std::vector<std::string> stale;
    for (const auto& [name, output] : outputs_) {
        // A new name gets an empty entry here, whose stamp matches no output, and so counts as
        // stale.
        Entry& entry = stamps[name];
        // A noted file is made again when its notes are lost or belong to another recipe, even if
        // the file itself is current.
        const bool notesKept = !output.noted || notes[name].stamp == output.stamp;
        if (entry.stamp == output.stamp && fs::exists(folder / name) && notesKept) {
            if (entry.check.empty()) entry.check = checkOf(readFile(folder / name));  // from an older manifest
            continue;
        }
        // The blank stamp goes into the manifest before the work starts. After a break, the next
        // run sees the file as stale yet still knows it as one of its own.
        entry = {};
        stale.push_back(name);
    }

    // Written before as well as after, so that an interrupted run leaves nothing half-made marked as current.
    writeManifest(manifestPath, stamps);
    // One slot for each stale file, so the threads write side by side without sharing an element.
    std::vector<std::string> checks(stale.size());
    std::vector<std::map<std::string, std::string>> made(stale.size());
    inParallel(stale.size(), [&](std::size_t index) {
        const Output& output = outputs_.at(stale[index]);
        blame(output.origin, [&] {
            Made file = output.make();
            writeFile(folder / stale[index], file.bytes);
            checks[index] = checkOf(file.bytes);
            made[index] = std::move(file.notes);
        });
    });
    // Reached only if every file was made. After a failure the manifest on disk still has the
    // blank stamps, and all the stale files are made again.
    for (std::size_t index = 0; index < stale.size(); ++index) {
        const Output& output = outputs_.at(stale[index]);
        stamps[stale[index]] = {output.stamp, checks[index]};
        if (output.noted) notes[stale[index]] = {output.stamp, std::move(made[index])};
    }
    std::erase_if(notes, [&](const auto& file) { return !has(file.first) || !outputs_.at(file.first).noted; });
    writeNotes(notesPath, notes);

    std::size_t written = stale.size();
    if (!notesFile_.empty()) {
        Json::Value gathered(Json::objectValue);
        // Files come in order of name, so if two give the same key, the later name's value stays.
        for (const auto& [file, noted] : notes) {
            for (const auto& [key, value] : noted.notes) gathered[key] = value;
        }
        const std::string bytes = toPropertyList(gathered);
        const Path path = folder / notesFile_;
        // Compared by content, so an unchanged list is neither written nor counted.
        if (!fs::exists(path) || readFile(path) != bytes) {
            writeFile(path, bytes);
            ++written;
        }
        // Entered in the manifest so that a later run which gathers no notes, or under another
        // name, removes this file.
        stamps[notesFile_] = {strf("%d.%s", kRevision, std::to_string(hashOf(bytes))), checkOf(bytes)};
    }
    writeManifest(manifestPath, stamps);
    return written;
}

}  // namespace drel::assets
