/*
 * Turns the members of a parsed JSON object into typed values and records what is wrong as
 * findings. ParseRootObject comes first: it checks the syntax and returns the root, or a discarded
 * value. A JsonFieldReader is then set on one object; each typed Read call gets the member through
 * Member, passes it to a converter and reports the fault text the converter returns. Member also
 * notes the names asked for, so ReportUnreadFields belongs after all the Read calls.
 */
#include "content/json_field_reader.h"

#include <cmath>
#include <limits>
#include <optional>

namespace game {

namespace {

using nlohmann::json;
using Fault = std::optional<std::string>;

// Each converter returns a description of what is wrong with the value, or nothing when it fits.

Fault ToText(const json& value, std::string& out) {
    if (!value.is_string()) {
        return "must be a text";
    }
    out = value.get<std::string>();
    return std::nullopt;
}

Fault ToBool(const json& value, bool& out) {
    if (!value.is_boolean()) {
        return "must be true or false";
    }
    out = value.get<bool>();
    return std::nullopt;
}

Fault ToUint64(const json& value, std::uint64_t& out) {
    // The library's parser stores a whole number without a minus sign as unsigned, and
    // is_number_integer is true for unsigned values too, so this test has to come first. A number
    // with a fraction or exponent, such as 5.0, is stored as a float and falls through to the last
    // message.
    if (value.is_number_unsigned()) {
        out = value.get<std::uint64_t>();
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        return "must not be negative";
    }
    return "must be a whole number";
}

Fault ToInt32(const json& value, std::int32_t& out) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // Signed and unsigned storage are checked apart so that neither comparison mixes signs.
    // 2147483648 arrives as unsigned and is above the maximum; -2147483649 arrives as signed and
    // is below the minimum.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(kMax)) {
            return "must be at most " + std::to_string(kMax);
        }
        out = static_cast<std::int32_t>(number);
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < kMin) {
            return "must be at least " + std::to_string(kMin);
        }
        out = static_cast<std::int32_t>(number);
        return std::nullopt;
    }
    return "must be a whole number";
}

Fault ToDouble(const json& value, double& out) {
    if (!value.is_number()) {
        return "must be a number";
    }
    const auto number = value.get<double>();
    if (!std::isfinite(number)) {
        return "must be a finite number";
    }
    out = number;
    return std::nullopt;
}

Fault ToFloat(const json& value, float& out) {
    double number = 0.0;
    if (auto fault = ToDouble(value, number)) {
        return fault;
    }
    // Tested before the cast, because converting a double outside the float range is undefined
    // behaviour: 1e39 is a valid double but is refused here.
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return "is beyond the range of a 32-bit float";
    }
    out = static_cast<float>(number);
    return std::nullopt;
}

Fault ToType(const json& value, EntityType& out, bool allowNone) {
    if (!value.is_string()) {
        return "must be the name of an entity type";
    }
    const auto& name = value.get_ref<const std::string&>();
    const auto type = EntityTypeFromName(name);
    if (!type) {
        return "\"" + name + "\" is not an entity type";
    }
    if (*type == EntityType::None && !allowNone) {
        return "None names no entity and cannot be used here";
    }
    out = *type;
    return std::nullopt;
}

}  // namespace

namespace {

// Records the first syntax fault; the document itself is built by the ordinary parser afterwards.
class SyntaxChecker : public nlohmann::json_sax<json> {
  public:
    explicit SyntaxChecker(std::string& error) : error_(error) {}

    // The value events return true so that parsing goes on; parse_error alone stops it.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Keeps the library's own message, which includes the position, and returns false so that
    // sax_parse reports failure.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& fault) override {
        error_ = fault.what();
        return false;
    }

  private:
    std::string& error_;
};

}  // namespace

json ParseRootObject(std::string_view text, const std::string& source, const std::string& entry,
                     ContentFindings& findings) {
    std::string error;
    SyntaxChecker checker(error);
    if (!json::sax_parse(text, &checker)) {
        findings.push_back({source, entry, "", "is not valid JSON: " + error});
        return json(json::value_t::discarded);
    }
    // Exceptions are turned off for this parse; if it did fail, the discarded result would not
    // pass the object test below.
    auto root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        findings.push_back({source, entry, "", "must be a JSON object"});
        return json(json::value_t::discarded);
    }
    return root;
}

// Keeps references to the object and the findings, so both must outlive the reader; the strings
// are its own.
JsonFieldReader::JsonFieldReader(const json& object, std::string source, std::string entry,
                                 ContentFindings& findings, std::string fieldPrefix)
    : object_(object),
      source_(std::move(source)),
      entry_(std::move(entry)),
      findings_(findings),
      fieldPrefix_(std::move(fieldPrefix)) {}

void JsonFieldReader::Report(std::string_view field, std::string message) {
    std::string name = fieldPrefix_ + std::string(field);
    // The prefix ends in a dot so that a field name can follow. With an empty field, "slots[2]."
    // would be left, so the dot is dropped to give "slots[2]".
    if (!name.empty() && name.back() == '.') {
        name.pop_back();
    }
    findings_.push_back({source_, entry_, std::move(name), std::move(message)});
}

bool JsonFieldReader::RequireObject() {
    if (object_.is_object()) {
        return true;
    }
    Report("", "must be an object");
    return false;
}

const json* JsonFieldReader::Member(std::string_view field, Presence presence) {
    // Noted even when the member is absent or turns out faulty, so that a value of the wrong type
    // is not also reported as an unknown field.
    read_.emplace(field);
    if (!object_.is_object()) {
        return nullptr;
    }
    const auto found = object_.find(field);
    if (found == object_.end()) {
        if (presence == Presence::Required) {
            Report(field, "is missing");
        }
        return nullptr;
    }
    // Points into the JSON object, so it must not outlive it. A JSON null counts as present and
    // goes on to the converter, which refuses it.
    return &*found;
}

namespace {

// The converters write to out only on success, which keeps the caller's default after a fault. A
// null value returns false without a report, as Member has already made one if the field was
// required.
template <typename T, typename Convert>
bool ReadScalar(const json* value, std::string_view field, T& out, Convert convert, JsonFieldReader& reader) {
    if (value == nullptr) {
        return false;
    }
    if (auto fault = convert(*value, out)) {
        reader.Report(field, *fault);
        return false;
    }
    return true;
}

// Converts every element; a faulty one is reported and keeps the element's default value.
template <typename T, typename Convert>
bool ReadList(const json* list, std::string_view field, std::vector<T>& out, Convert convert,
              JsonFieldReader& reader) {
    if (list == nullptr) {
        return false;
    }
    std::vector<T> values(list->size());
    bool allFit = true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (auto fault = convert((*list)[i], values[i])) {
            reader.Report(ElementName(field, i), *fault);
            allFit = false;
        }
    }
    // The new list replaces the caller's even when elements were faulty: 3, "x", 5 read as 32-bit
    // integers gives 3, 0, 5 and false. A null list, from an absent member or one that is not an
    // array, leaves out alone.
    out = std::move(values);
    return allFit;
}

}  // namespace

bool JsonFieldReader::ReadText(std::string_view field, std::string& out, Presence presence) {
    return ReadScalar(Member(field, presence), field, out, ToText, *this);
}

bool JsonFieldReader::ReadBool(std::string_view field, bool& out, Presence presence) {
    return ReadScalar(Member(field, presence), field, out, ToBool, *this);
}

bool JsonFieldReader::ReadUint64(std::string_view field, std::uint64_t& out, Presence presence) {
    return ReadScalar(Member(field, presence), field, out, ToUint64, *this);
}

bool JsonFieldReader::ReadInt32(std::string_view field, std::int32_t& out, Presence presence) {
    return ReadScalar(Member(field, presence), field, out, ToInt32, *this);
}

bool JsonFieldReader::ReadFloat(std::string_view field, float& out, Presence presence) {
    return ReadScalar(Member(field, presence), field, out, ToFloat, *this);
}

bool JsonFieldReader::ReadDouble(std::string_view field, double& out, Presence presence) {
    return ReadScalar(Member(field, presence), field, out, ToDouble, *this);
}

bool JsonFieldReader::ReadType(std::string_view field, EntityType& out, Presence presence, bool allowNone) {
    // Binds allowNone, since ReadScalar calls a converter with just the value and the destination.
    const auto toType = [allowNone](const json& value, EntityType& type) {
        return ToType(value, type, allowNone);
    };
    return ReadScalar(Member(field, presence), field, out, toType, *this);
}

const json* JsonFieldReader::ReadArray(std::string_view field, Presence presence) {
    const json* value = Member(field, presence);
    if (value != nullptr && !value->is_array()) {
        Report(field, "must be a list");
        return nullptr;
    }
    return value;
}

bool JsonFieldReader::ReadTypeList(std::string_view field, std::vector<EntityType>& out, Presence presence) {
    const auto toType = [](const json& value, EntityType& type) {
        // A new vector element holds the enumerator numbered zero, whichever that is, so None is
        // set before the conversion can fail.
        type = EntityType::None;
        return ToType(value, type, false);
    };
    return ReadList(ReadArray(field, presence), field, out, toType, *this);
}

bool JsonFieldReader::ReadInt32List(std::string_view field, std::vector<std::int32_t>& out,
                                    Presence presence) {
    return ReadList(ReadArray(field, presence), field, out, ToInt32, *this);
}

bool JsonFieldReader::ReadFloatList(std::string_view field, std::vector<float>& out, Presence presence) {
    return ReadList(ReadArray(field, presence), field, out, ToFloat, *this);
}

void JsonFieldReader::ReportUnreadFields(std::string_view owner) {
    if (!object_.is_object()) {
        return;
    }
    for (const auto& [name, value] : object_.items()) {
        // Names are compared exactly, so a misspelt optional field shows up here, where Member
        // stays silent about its absence.
        if (read_.find(name) == read_.end()) {
            Report(name, "is not a field of " + std::string(owner));
        }
    }
}

}  // namespace game
