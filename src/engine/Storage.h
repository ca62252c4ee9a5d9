#pragma once
// Local persistent key-value storage, opened by name.
//
// Within a run every store of one name shares one set of values, so a value written but not
// yet flushed is seen by the next opening. A flush writes a temporary file, syncs it and
// renames it over the old one: a crash or power cut leaves either the old or the new file.
// A missing, unreadable, truncated or corrupt file reads as empty. If the folder cannot be
// written the values stay in memory for the rest of the run.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class KeyValueStore {
public:
    // The folder that holds the stores; the engine sets it at start.
    static void setFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();
    // Drops every store held in memory, as a new run would (for tests).
    static void forgetAll();

    explicit KeyValueStore(const std::string& name);

    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, std::string value);
    // Writes the store to the device. False if it could not be written.
    bool flush();
    // Nothing to release; kept so callers can say when they are done.
    void close() {}

    std::filesystem::path path() const;

private:
    struct Data {
        std::map<std::string, std::string> values;
    };
    std::string name_;
    std::shared_ptr<Data> data_;
};

}  // namespace engine
