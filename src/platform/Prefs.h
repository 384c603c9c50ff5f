#pragma once
// Stored settings: a small persistent key-value store of integers and strings.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mz {

using PrefValue = std::variant<int, std::string>;

class Prefs {
public:
    virtual ~Prefs() = default;
    // A key stored with the other type reads as absent.
    virtual int getInt(const std::string& key, int def) const;
    virtual std::string getString(const std::string& key, const std::string& def) const;
    virtual bool hasKey(const std::string& key) const;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    virtual std::optional<PrefValue> get(const std::string& key) const = 0;
    // Every stored key and value, sorted by key (for the state dump and tools).
    virtual std::map<std::string, PrefValue> all() const = 0;
};

// Used by tests and by the headless driver when no data folder is given.
class MemoryPrefs : public Prefs {
public:
    void setInt(const std::string& key, int value) override { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void deleteKey(const std::string& key) override { values_.erase(key); }
    void deleteAll() override { values_.clear(); }
    std::optional<PrefValue> get(const std::string& key) const override;
    std::map<std::string, PrefValue> all() const override { return values_; }

private:
    std::map<std::string, PrefValue> values_;
};

}  // namespace mz
