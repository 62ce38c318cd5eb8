// An ordered collection of named entries: iteration keeps insertion order,
// keys are found without regard to case, and a second entry under a key that
// is already present is rejected.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/TextCompare.h"

namespace oppelby {

template <typename Value>
class KeyedList {
public:
    struct Entry {
        std::string key;
        Value value;
    };

    // False, and the list unchanged, when the key is already present.
    bool Add(std::string_view key, Value value) {
        std::string folded = ToLowerAscii(key);
        if (m_cIndex.count(folded) != 0) {
            return false;
        }
        m_cIndex.emplace(std::move(folded), m_cEntries.size());
        m_cEntries.push_back(Entry{std::string(key), std::move(value)});
        return true;
    }

    bool Remove(std::string_view key) {
        auto found = m_cIndex.find(ToLowerAscii(key));
        if (found == m_cIndex.end()) {
            return false;
        }
        std::size_t position = found->second;
        // The value dies after the list is whole again: its destructor may look the list up.
        [[maybe_unused]] Value removed = std::move(m_cEntries[position].value);
        m_cIndex.erase(found);
        m_cEntries.erase(m_cEntries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& indexed : m_cIndex) {
            if (indexed.second > position) {
                --indexed.second;
            }
        }
        return true;
    }

    Value* Find(std::string_view key) {
        auto found = m_cIndex.find(ToLowerAscii(key));
        return found == m_cIndex.end() ? nullptr : &m_cEntries[found->second].value;
    }
    const Value* Find(std::string_view key) const {
        auto found = m_cIndex.find(ToLowerAscii(key));
        return found == m_cIndex.end() ? nullptr : &m_cEntries[found->second].value;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // A copy of the value under the key, or a null one when there is none.
    Value FindOrNull(
        std::string_view key) const requires std::is_constructible_v<Value, std::nullptr_t> {
        const Value* found = Find(key);
        return found ? *found : Value(nullptr);
    }

    void Clear() {
        // As in Remove: the values die once the list is empty.
        [[maybe_unused]] std::vector<Entry> cleared = std::move(m_cEntries);
        m_cEntries.clear();
        m_cIndex.clear();
    }

    std::size_t Count() const { return m_cEntries.size(); }
    bool Empty() const { return m_cEntries.empty(); }
    const Entry& At(std::size_t position) const { return m_cEntries.at(position); }
    Entry& At(std::size_t position) { return m_cEntries.at(position); }

    // A copy of the entries, for walks whose callbacks may change the list.
    std::vector<Entry> Snapshot() const { return m_cEntries; }

    auto begin() { return m_cEntries.begin(); }
    auto end() { return m_cEntries.end(); }
    auto begin() const { return m_cEntries.begin(); }
    auto end() const { return m_cEntries.end(); }

private:
    std::vector<Entry> m_cEntries;
    std::unordered_map<std::string, std::size_t> m_cIndex;
};

}  // namespace oppelby
