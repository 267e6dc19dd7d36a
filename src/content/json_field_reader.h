#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/content_finding.h"
#include "core/entity_type.h"

namespace game {

enum class Presence { Required, Optional };

// Reads the members of one JSON object into typed values. Every fault (a missing or mistyped member, a
// value out of its type's range) becomes a finding instead of an exception. A member that is absent or
// faulty leaves the destination as it was, so defaults set by the caller stay.
class JsonFieldReader {
  public:
    // `fieldPrefix` names where the object sits inside its entry ("slots[2]."), for nested objects.
    JsonFieldReader(const nlohmann::json& object, std::string source, std::string entry,
                    ContentFindings& findings, std::string fieldPrefix = "");

    // Reports an object that is something else; the Read calls then find no members.
    bool RequireObject();

    bool ReadText(std::string_view field, std::string& out, Presence presence);
    bool ReadBool(std::string_view field, bool& out, Presence presence);
    bool ReadUint64(std::string_view field, std::uint64_t& out, Presence presence);
    bool ReadInt32(std::string_view field, std::int32_t& out, Presence presence);
    bool ReadFloat(std::string_view field, float& out, Presence presence);
    bool ReadDouble(std::string_view field, double& out, Presence presence);
    // A type name; "None" is taken only where it is allowed (the end of the ore chain).
    bool ReadType(std::string_view field, EntityType& out, Presence presence, bool allowNone);
    // Faulty elements are reported and kept as None, so that parallel lists keep their lengths.
    bool ReadTypeList(std::string_view field, std::vector<EntityType>& out, Presence presence);
    bool ReadInt32List(std::string_view field, std::vector<std::int32_t>& out, Presence presence);
    bool ReadFloatList(std::string_view field, std::vector<float>& out, Presence presence);
    // The array member itself, for lists of objects; null when absent or not an array.
    const nlohmann::json* ReadArray(std::string_view field, Presence presence);

    // Reports every member that no Read call asked for; `owner` says whose field it is not.
    void ReportUnreadFields(std::string_view owner);
    void Report(std::string_view field, std::string message);
    const std::string& Entry() const { return entry_; }
    void SetEntry(std::string entry) { entry_ = std::move(entry); }

  private:
    const nlohmann::json* Member(std::string_view field, Presence presence);

    const nlohmann::json& object_;
    std::string source_;
    std::string entry_;
    ContentFindings& findings_;
    std::string fieldPrefix_;
    std::set<std::string, std::less<>> read_;
};

// Parses a document that must hold one JSON object. A syntax fault (named with its byte position) or
// another kind of value is reported under `entry` and gives a discarded value.
nlohmann::json ParseRootObject(std::string_view text, const std::string& source, const std::string& entry,
                               ContentFindings& findings);

}  // namespace game
