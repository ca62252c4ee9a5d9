#pragma once
// Local persistent key-value storage, opened by name.
//
// Every opening reads the store afresh from the device, so that two copies of the game on one
// data folder see each other's writes. Values set in this run and not yet written stay in
// memory and are seen by the next opening.
//
// A write happens under a lock on the data folder: it re-reads the store, lays this run's
// values over it, writes a temporary file of its own (never through a link, never someone
// else's file), syncs it and renames it over the old one, so a crash or power cut leaves
// either the old or the new file. The folder is made 0700 and must be a directory owned by
// the user; without a usable folder the values live in memory for the run, and the game says
// so once on standard error.
//
// Writes asked for with flushLater() run on a thread of the folder's, beside the frame: a lock
// held by a stuck program costs no tick. They are tried again until the lock is free and
// finished, within a bound, when the folder is destroyed (at quit).
//
// What the device holds is never lost silently:
// - missing, empty, or not a regular file (a link, a FIFO, a device): read as empty, and a file
//   of the game's own takes its place at the next write (a link's target is never touched);
// - there but unreadable (no permission, a read error): left as it is, never written over;
//   this run's values stay in memory, and the game says why;
// - read but malformed (larger than kMaxBytes, not a whole store, or refused by the store's
//   check): read as empty, and at the next write renamed aside, NAME.store.damaged-TIME, so a
//   new one can be written; the game says so.
//
// Stores open from a StoreFolder: the engine makes one for its data folder, and the one made
// last and not yet destroyed is where KeyValueStore opens (a test makes its own, and a new
// one is a new run).

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "MadeLast.h"

namespace engine {

struct StoreData;

class StoreFolder : public MadeLast<StoreFolder> {
public:
    // How long the writes left at quit may wait for the folder's lock.
    static constexpr std::chrono::seconds kQuitWait{3};

    // Empty: there is none, and values live in memory only.
    explicit StoreFolder(std::filesystem::path folder);
    // Finishes the writes asked for (finishSaves(kQuitWait)).
    ~StoreFolder();

    // The folder made last and not yet destroyed; std::logic_error when there is none.
    static StoreFolder& current();
    const std::filesystem::path& path() const { return path_; }

    // Waits until every write asked for with flushLater() is done, at most `limit`. False when
    // some are left (said on standard error).
    bool finishSaves(std::chrono::milliseconds limit);

private:
    friend class KeyValueStore;
    enum class Saved { Done, LockBusy, Failed };

    // Whether the folder can hold stores; the first time it cannot, the game says why, once.
    bool usable();
    // Writes a store's pending values, waiting at most `lockWait` for the lock.
    Saved save(StoreData& data, std::chrono::milliseconds lockWait);
    void saveLater(StoreData& data);
    void work();
    // Says `message` on standard error, once a run.
    void tell(const std::string& message);

    std::filesystem::path path_;
    bool checked_ = false;
    std::optional<std::string> unusable_;                     // why nothing can be saved there
    std::map<std::string, std::unique_ptr<StoreData>> open_;  // every store opened in this run, by name
    std::set<std::string> told_;

    // The stores' data, the queue and the messages, shared with the writing thread.
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::set<StoreData*> queue_;  // stores with values to write
    StoreData* busy_ = nullptr;   // the one the thread is writing
    bool stopping_ = false;
    std::thread worker_;  // started at the first flushLater()
};

class KeyValueStore {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    using Values = std::map<std::string, std::string>;
    // Why the values read from the device are damaged; nothing when they are fine.
    using Check = std::function<std::optional<std::string>(const Values&)>;
    // The value to write for a key, from the device's (nullopt when there is none) and this run's.
    using Merge = std::function<std::string(const std::optional<std::string>& device, const std::string& mine)>;

    // Opens the store `name` of the current folder. A `check`, given at the first opening of a
    // store in a run (or any later one), decides which stores read are damaged.
    explicit KeyValueStore(const std::string& name, Check check = {});

    std::optional<std::string> get(const std::string& key) const;
    // Sets a value to be written at the next flush.
    void set(const std::string& key, std::string value);
    // Sets a value to be written at the next flush as `merge` decides then, given the value
    // the device holds at that moment (under the folder's lock).
    void set(const std::string& key, std::string value, Merge merge);
    // Holds a value in memory for the run without asking for it to be written; a value on the
    // device or one given to set() wins over it.
    void setInMemory(const std::string& key, std::string value);
    // Writes the values set in this run over what the device holds now, before it returns.
    // False if they could not be written (said on standard error; they stay for the next try).
    bool flush();
    // Asks for the values set in this run to be written beside the frame.
    void flushLater();
    // Nothing to release; kept so callers can say when they are done.
    void close() {}

    std::filesystem::path path() const;

private:
    StoreFolder& folder_;
    StoreData* data_;
};

// A store file's text as its values; nothing when the text is not a whole, well-formed store.
// Lines may end in CRLF.
std::optional<KeyValueStore::Values> parseStore(std::string_view text);

}  // namespace engine
