#pragma once

#include <cstdint>

namespace engine::nrbf::wire {

// The record types of the stream (RecordTypeEnumeration).
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// BinaryArrayTypeEnumeration: only one-dimensional arrays from index 0 are used here.
inline constexpr std::uint8_t kSingleArray = 0;

// What BinaryFormatter puts in the stream header.
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

// A serialized date is one 64-bit word: ticks in the low 62 bits, the kind in the top two.
inline constexpr int kDateKindShift = 62;
inline constexpr std::uint64_t kDateTicksMask = (std::uint64_t{1} << kDateKindShift) - 1;

}  // namespace engine::nrbf::wire
