#pragma once
// Local persistent key-value storage, opened by name.
//
// Every opening reads the store afresh from the device, so that two copies of the game on one
// data folder see each other's writes. Values set in this run and not yet written stay in
// memory and are seen by the next opening; a failed write says why on standard error and is
// tried again at the next one.
//
// A write happens under a lock on the data folder: it re-reads the store, lays this run's
// values over it, writes a temporary file of its own (never through a link, never someone
// else's file), syncs it and renames it over the old one, so a crash or power cut leaves
// either the old or the new file. The folder is made 0700 and must be a directory owned by
// the user; without a usable folder the values live in memory for the run, and the game says
// so once on standard error.
//
// A store that is missing, not a regular file (a link, a FIFO, a device), larger than
// kMaxBytes, truncated or corrupt reads as empty; nothing but a regular file is ever read.
//
// Stores open from a StoreFolder: the engine makes one for its data folder, and the one made
// last and not yet destroyed is where KeyValueStore opens (a test makes its own, and a new
// one is a new run).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "MadeLast.h"

namespace engine {

class StoreFolder : public MadeLast<StoreFolder> {
public:
    // Empty: there is none, and values live in memory only.
    explicit StoreFolder(std::filesystem::path folder);

    // The folder made last and not yet destroyed; std::logic_error when there is none.
    static StoreFolder& current();
    const std::filesystem::path& path() const { return path_; }

private:
    friend class KeyValueStore;
    // Whether the folder can hold stores; the first time it cannot, the game says why, once.
    bool usable();

    std::filesystem::path path_;
    bool checked_ = false;
    std::optional<std::string> unusable_;                // why nothing can be saved there
    std::map<std::string, std::shared_ptr<void>> open_;  // every store opened in this run, by name
};

class KeyValueStore {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    using Values = std::map<std::string, std::string>;
    using Chooser = std::function<std::string(const std::optional<std::string>&)>;

    // Opens the store `name` of the current folder.
    explicit KeyValueStore(const std::string& name);

    std::optional<std::string> get(const std::string& key) const;
    // Sets a value to be written at the next flush.
    void set(const std::string& key, std::string value);
    // Holds a value in memory for the run without asking for it to be written; a value on the
    // device or one given to set() wins over it.
    void setInMemory(const std::string& key, std::string value);
    // Writes the values set in this run over what the device holds now. False if they could
    // not be written (said on standard error; they stay for the next try).
    bool flush();
    // Under the folder's lock: lets `choose` decide the value of `key` from the one on the
    // device now (without a usable folder, the one in memory; nullopt when there is none),
    // and writes the store at once. Returns the value chosen, which stays in memory for the
    // next try when the write fails.
    std::string update(const std::string& key, const Chooser& choose);
    // Nothing to release; kept so callers can say when they are done.
    void close() {}

    std::filesystem::path path() const;

private:
    struct Data {
        Values values;                  // as last read, with this run's pending values over them
        std::set<std::string> pending;  // set in this run and not yet written
        Values held;                    // setInMemory values
    };
    // Writes the device's values with the pending ones over them, after `adjust` has had its
    // say on the next values (given the device's).
    bool save(const std::function<void(const Values& device, Values& next)>& adjust);

    StoreFolder& folder_;
    std::string name_;
    std::shared_ptr<Data> data_;
};

// A store file's text as its values; empty when the text is not a whole, well-formed store.
// Lines may end in CRLF.
KeyValueStore::Values parseStore(std::string_view text);

}  // namespace engine
