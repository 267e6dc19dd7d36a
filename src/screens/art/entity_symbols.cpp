/*
 * Maps an entity type to the symbol drawn on its picture, through one constant table and one
 * lookup. An entry is either a code point of the icon font or, with the glyph left at 0, a shape
 * from DrawnSymbol that the project's own code draws. The table is built on the first lookup and
 * is only read after that. Types without an entry give an empty optional, so the caller has to
 * choose another kind of picture for them.
 */
#include "screens/art/entity_symbols.h"

#include <map>

namespace game::art {

namespace {

// Each entry names the Material Icons glyph it uses.
const std::map<EntityType, EntitySymbol>& Symbols() {
    // An entry fills EntitySymbol in field order. {0xe8b8} sets the glyph and leaves drawn at
    // None, while {0, DrawnSymbol::Screw} sets the glyph to 0 and names the shape. Keep exactly
    // one of the two set, because a glyph of 0 is what marks a drawn symbol. A type listed twice
    // would still compile, but the map keeps a single entry for it.
    static const std::map<EntityType, EntitySymbol> symbols{
        // Components.
        {EntityType::SteamEngine, {0, DrawnSymbol::Locomotive}},
        {EntityType::Cutter, {0xf1f8}},       // carpenter
        {EntityType::Paddle, {0xe921}},       // rowing
        {EntityType::PaddleWheel, {0xea52}},  // attractions
        {EntityType::Gear, {0xe8b8}},         // settings
        {EntityType::Sail, {0xe502}},         // sailing
        {EntityType::Wheel, {0xe019}},        // album
        {EntityType::Screw, {0, DrawnSymbol::Screw}},
        {EntityType::Engine, {0xea56}},  // car_repair
        {EntityType::Transmission, {0, DrawnSymbol::Transmission}},
        {EntityType::WaterScrew, {0xebd5}},     // cyclone
        {EntityType::ElectroEngine, {0xf102}},  // electrical_services
        {EntityType::Wing, {0, DrawnSymbol::Wing}},
        {EntityType::Diode, {0xe044}},             // skip_next
        {EntityType::Transistor, {0xe8c0}},        // settings_input_component
        {EntityType::CircuitBoard, {0xe30d}},      // developer_board
        {EntityType::CPU, {0xe322}},               // memory
        {EntityType::Battery, {0xe1a4}},           // battery_full
        {EntityType::Display, {0xef5b}},           // monitor
        {EntityType::Kinescope, {0xe639}},         // live_tv
        {EntityType::LiquidFuelEngine, {0xe546}},  // local_gas_station
        {EntityType::JetEngine, {0xec0c}},         // wind_power
        {EntityType::GPS, {0xe1b3}},               // gps_fixed
        {EntityType::ObliqueSail, {0xe1c8}},       // signal_cellular_4_bar
        // Finished products.
        {EntityType::StanokI, {0xf10b}},    // handyman
        {EntityType::StanokII, {0xebbc}},   // factory
        {EntityType::StanokIII, {0xf100}},  // home_repair_service
        {EntityType::StanokIV, {0xea59}},   // hardware
        {EntityType::StanokV, {0xf049}},    // precision_manufacturing
        {EntityType::Raft, {0xe50c}},       // kayaking
        {EntityType::Boat, {0xf1cd}},       // anchor
        {EntityType::Cart, {0, DrawnSymbol::Wagon}},
        {EntityType::ShipI, {0xe532}},  // directions_boat
        {EntityType::ShipII, {0, DrawnSymbol::ScrewSteamer}},
        {EntityType::ShipIII, {0xe584}},         // houseboat
        {EntityType::CarI, {0xeff7}},            // directions_car_filled
        {EntityType::CarII, {0xea2d}},           // sports_motorsports
        {EntityType::CarIII, {0xeb1c}},          // electric_car
        {EntityType::Fireworks, {0xea65}},       // celebration
        {EntityType::Radio, {0xe03e}},           // radio
        {EntityType::Glider, {0xe50f}},          // paragliding
        {EntityType::PlaneI, {0xe195}},          // airplanemode_active
        {EntityType::PlaneII, {0xe7c9}},         // connecting_airports
        {EntityType::PlaneIII, {0xe905}},        // flight_takeoff
        {EntityType::ComputerI, {0xe30a}},       // computer
        {EntityType::CellPhoneI, {0xe0cd}},      // phone
        {EntityType::CellPhoneII, {0xe32c}},     // smartphone
        {EntityType::CombatMissiles, {0xeba5}},  // rocket
        {EntityType::SpaceShip, {0xeb9b}},       // rocket_launch
        // Technologies.
        {EntityType::FirstLawThermodynamics, {0xef55}},  // local_fire_department
        {EntityType::Metrology, {0xe41c}},               // straighten
        {EntityType::ArchimedeLaw, {0xf084}},            // water
        {EntityType::ConservationOfMomentum, {0xe9e4}},  // speed
        {EntityType::Electricity, {0xe0f0}},             // lightbulb
        {EntityType::OhmLaw, {0xec1b}},                  // electric_meter
        {EntityType::Telegraph, {0xe8bf}},               // settings_input_antenna
        {EntityType::RadioWaves, {0xe63e}},              // wifi
        {EntityType::Aerodynamics, {0xefd8}},            // air
        {EntityType::Logics, {0xe97a}},                  // account_tree
        {EntityType::Microelectronics, {0xea3a}},        // biotech
        {EntityType::ProgrammingLanguage, {0xe86f}},     // code
        {EntityType::Software, {0xeb8e}},                // terminal
        {EntityType::OS, {0xe30c}},                      // desktop_windows
        {EntityType::Internet, {0xe80b}},                // public
        {EntityType::Printing3D, {0xe9fe}},              // view_in_ar
    };
    // Returning a reference is sound because the static table lives until the program ends, so a
    // lookup copies no map.
    return symbols;
}

}  // namespace

// Finds the symbol by key and hands back a copy, so nothing the caller does with it reaches the
// shared table. For example, Gear gives glyph 0xe8b8 with drawn None, and Wing gives glyph 0 with
// DrawnSymbol::Wing.
std::optional<EntitySymbol> SymbolOf(EntityType type) {
    const auto& symbols = Symbols();
    const auto it = symbols.find(type);
    // The end check has to come before the iterator is read: a missing type is an ordinary answer
    // here, not an error.
    return it != symbols.end() ? std::optional<EntitySymbol>(it->second) : std::nullopt;
}

}  // namespace game::art
