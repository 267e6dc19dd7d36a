/*
 * Defines the identifiers for everything the game mines, makes or researches, and the conversions
 * between value, name and number. The values have gaps, so code should go through AllEntityTypes
 * instead of counting from 0 to the last number.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Every value keeps its number: the numbers are stored in the save file.
enum class EntityType : std::int32_t {
    // Zero is a real ore, so a value-initialised EntityType means Copper, not None.
    Copper = 0,
    Iron = 1,
    Carbon = 2,
    Aluminum = 3,
    Oil = 4,
    Manganese = 5,
    Nickel = 6,
    Chrome = 7,
    Magnesium = 8,
    Lithium = 9,
    Silicon = 10,
    // Numbers 11 to 80 are unused, as are 99 to 148 further down.
    Tungsten = 81,
    Duralumin = 82,
    Steel = 83,
    Plastic = 84,
    AlloySteel = 85,
    CarbonFiber = 86,
    Display = 87,
    Battery = 88,
    CPU = 89,
    Engine = 90,
    CircuitBoard = 91,
    ElectroEngine = 92,
    JetEngine = 93,
    Screw = 94,
    SteamEngine = 95,
    LiquidFuelEngine = 96,
    WaterScrew = 97,
    PaddleWheel = 98,
    Software = 149,
    OS = 150,
    CellPhoneI = 151,
    CellPhoneII = 152,
    ComputerI = 153,
    PlaneI = 154,
    PlaneII = 155,
    PlaneIII = 156,
    CarI = 157,
    CarII = 158,
    CarIII = 159,
    SpaceShip = 160,
    ShipI = 161,
    ShipII = 162,
    ShipIII = 163,
    StanokI = 164,
    StanokII = 165,
    StanokIII = 166,
    StanokIV = 167,
    StanokV = 168,
    Electricity = 169,
    Transistor = 170,
    Microelectronics = 171,
    Logics = 172,
    Diode = 173,
    OhmLaw = 174,
    RadioWaves = 175,
    Radio = 176,
    Telegraph = 177,
    Aerodynamics = 178,
    Wing = 179,
    Glider = 180,
    Raft = 181,
    Boat = 182,
    Paddle = 183,
    Sail = 184,
    ObliqueSail = 185,
    ArchimedeLaw = 186,
    FirstLawThermodynamics = 187,
    Wheel = 188,
    Cart = 189,
    Gear = 190,
    Cutter = 191,
    Metrology = 192,
    Powder = 193,
    ConservationOfMomentum = 194,
    Fireworks = 195,
    CombatMissiles = 196,
    Transmission = 197,
    ProgrammingLanguage = 198,
    Internet = 199,
    Printing3D = 200,
    // Sits among the real types, so a loop over all values meets it and must skip it where an
    // actual entity is needed.
    None = 201,
    Kinescope = 202,
    GPS = 203,
};

// Must equal the number of enumerators, None included: 11 + 18 + 55 over the three number ranges.
inline constexpr std::size_t kEntityTypeCount = 84;

// Every named value in ascending order, None included.
const std::array<EntityType, kEntityTypeCount>& AllEntityTypes();

// The value's own name ("Copper"), or its number as text for a value the enumeration does not name.
std::string EntityTypeName(EntityType type);

// Both lookups return an empty optional for input that matches no enumerator.
std::optional<EntityType> EntityTypeFromName(std::string_view name);
std::optional<EntityType> EntityTypeFromNumber(std::int32_t number);

}  // namespace game
