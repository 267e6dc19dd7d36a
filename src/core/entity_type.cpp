/*
 * Converts entity types to and from names and numbers, with one constant table as the source for
 * all four functions. Each conversion scans the table from the start and takes the first match, so
 * names and values have to be unique in it. Nothing here changes after initialisation.
 */
#include "core/entity_type.h"

#include <string>

namespace game {

namespace {

// The name is a view of a string literal, so it stays valid for the whole run.
struct NamedType {
    EntityType type;
    std::string_view name;
};

// A new type needs its enumerator, a row here and a higher kEntityTypeCount. Surplus rows do not
// compile, but a missing row leaves a zeroed entry at the end, which reads as Copper with an empty
// name. Rows stand in ascending order of value because AllEntityTypes passes their order on.
constexpr std::array<NamedType, kEntityTypeCount> kNames{{
    {EntityType::Copper, "Copper"},
    {EntityType::Iron, "Iron"},
    {EntityType::Carbon, "Carbon"},
    {EntityType::Aluminum, "Aluminum"},
    {EntityType::Oil, "Oil"},
    {EntityType::Manganese, "Manganese"},
    {EntityType::Nickel, "Nickel"},
    {EntityType::Chrome, "Chrome"},
    {EntityType::Magnesium, "Magnesium"},
    {EntityType::Lithium, "Lithium"},
    {EntityType::Silicon, "Silicon"},
    {EntityType::Tungsten, "Tungsten"},
    {EntityType::Duralumin, "Duralumin"},
    {EntityType::Steel, "Steel"},
    {EntityType::Plastic, "Plastic"},
    {EntityType::AlloySteel, "AlloySteel"},
    {EntityType::CarbonFiber, "CarbonFiber"},
    {EntityType::Display, "Display"},
    {EntityType::Battery, "Battery"},
    {EntityType::CPU, "CPU"},
    {EntityType::Engine, "Engine"},
    {EntityType::CircuitBoard, "CircuitBoard"},
    {EntityType::ElectroEngine, "ElectroEngine"},
    {EntityType::JetEngine, "JetEngine"},
    {EntityType::Screw, "Screw"},
    {EntityType::SteamEngine, "SteamEngine"},
    {EntityType::LiquidFuelEngine, "LiquidFuelEngine"},
    {EntityType::WaterScrew, "WaterScrew"},
    {EntityType::PaddleWheel, "PaddleWheel"},
    {EntityType::Software, "Software"},
    {EntityType::OS, "OS"},
    {EntityType::CellPhoneI, "CellPhoneI"},
    {EntityType::CellPhoneII, "CellPhoneII"},
    {EntityType::ComputerI, "ComputerI"},
    {EntityType::PlaneI, "PlaneI"},
    {EntityType::PlaneII, "PlaneII"},
    {EntityType::PlaneIII, "PlaneIII"},
    {EntityType::CarI, "CarI"},
    {EntityType::CarII, "CarII"},
    {EntityType::CarIII, "CarIII"},
    {EntityType::SpaceShip, "SpaceShip"},
    {EntityType::ShipI, "ShipI"},
    {EntityType::ShipII, "ShipII"},
    {EntityType::ShipIII, "ShipIII"},
    {EntityType::StanokI, "StanokI"},
    {EntityType::StanokII, "StanokII"},
    {EntityType::StanokIII, "StanokIII"},
    {EntityType::StanokIV, "StanokIV"},
    {EntityType::StanokV, "StanokV"},
    {EntityType::Electricity, "Electricity"},
    {EntityType::Transistor, "Transistor"},
    {EntityType::Microelectronics, "Microelectronics"},
    {EntityType::Logics, "Logics"},
    {EntityType::Diode, "Diode"},
    {EntityType::OhmLaw, "OhmLaw"},
    {EntityType::RadioWaves, "RadioWaves"},
    {EntityType::Radio, "Radio"},
    {EntityType::Telegraph, "Telegraph"},
    {EntityType::Aerodynamics, "Aerodynamics"},
    {EntityType::Wing, "Wing"},
    {EntityType::Glider, "Glider"},
    {EntityType::Raft, "Raft"},
    {EntityType::Boat, "Boat"},
    {EntityType::Paddle, "Paddle"},
    {EntityType::Sail, "Sail"},
    {EntityType::ObliqueSail, "ObliqueSail"},
    {EntityType::ArchimedeLaw, "ArchimedeLaw"},
    {EntityType::FirstLawThermodynamics, "FirstLawThermodynamics"},
    {EntityType::Wheel, "Wheel"},
    {EntityType::Cart, "Cart"},
    {EntityType::Gear, "Gear"},
    {EntityType::Cutter, "Cutter"},
    {EntityType::Metrology, "Metrology"},
    {EntityType::Powder, "Powder"},
    {EntityType::ConservationOfMomentum, "ConservationOfMomentum"},
    {EntityType::Fireworks, "Fireworks"},
    {EntityType::CombatMissiles, "CombatMissiles"},
    {EntityType::Transmission, "Transmission"},
    {EntityType::ProgrammingLanguage, "ProgrammingLanguage"},
    {EntityType::Internet, "Internet"},
    {EntityType::Printing3D, "Printing3D"},
    {EntityType::None, "None"},
    {EntityType::Kinescope, "Kinescope"},
    {EntityType::GPS, "GPS"},
}};

}  // namespace

const std::array<EntityType, kEntityTypeCount>& AllEntityTypes() {
    // Built once on the first call; later calls return a reference to the same array, so callers
    // may keep it.
    static const auto all = [] {
        std::array<EntityType, kEntityTypeCount> types{};
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            types[i] = kNames[i].type;
        }
        return types;
    }();
    return all;
}

std::string EntityTypeName(EntityType type) {
    for (const auto& named : kNames) {
        if (named.type == type) {
            return std::string(named.name);
        }
    }
    // A value outside the table still gives usable text: number 50 becomes "50".
    // EntityTypeFromName does not turn such text back into a value.
    return std::to_string(static_cast<std::int32_t>(type));
}

// The match is exact and case-sensitive, so "copper" finds nothing. The text "None" does succeed
// and gives EntityType::None, which callers must tell apart from the empty result for an unknown
// name.
std::optional<EntityType> EntityTypeFromName(std::string_view name) {
    for (const auto& named : kNames) {
        if (named.name == name) {
            return named.type;
        }
    }
    return std::nullopt;
}

// Looks the number up instead of just casting it, since a cast would also accept numbers in the
// gaps of the enumeration. 81 gives Tungsten and 201 gives None, while 11 or 148 gives an empty
// result.
std::optional<EntityType> EntityTypeFromNumber(std::int32_t number) {
    for (const auto& named : kNames) {
        if (static_cast<std::int32_t>(named.type) == number) {
            return named.type;
        }
    }
    return std::nullopt;
}

}  // namespace game
