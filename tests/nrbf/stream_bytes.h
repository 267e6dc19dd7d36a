#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::nrbf::testing {

// Builds a stream byte by byte, so that tests can spell out records the way the format defines them.
class StreamBytes {
  public:
    StreamBytes& U8(std::uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    StreamBytes& I32(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
    StreamBytes& U64(std::uint64_t value) { return Little(value, 8); }
    StreamBytes& F32(float value) { return Little(std::bit_cast<std::uint32_t>(value), 4); }
    StreamBytes& F64(double value) { return Little(std::bit_cast<std::uint64_t>(value), 8); }
    // A LengthPrefixedString: the byte length in 7-bit groups, then the bytes.
    StreamBytes& Lps(const std::string& text) {
        std::size_t length = text.size();
        do {
            const auto group = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            U8(length != 0 ? (group | 0x80) : group);
        } while (length != 0);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    StreamBytes& Raw(const std::vector<std::uint8_t>& bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // The header BinaryFormatter writes: record 0, root id, header id -1, version 1.0.
    StreamBytes& Header(std::int32_t rootId) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

  private:
    StreamBytes& Little(std::uint64_t value, int count) {
        for (int i = 0; i < count; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
        return *this;
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::nrbf::testing
