/*
 * Pins down how entity names, enumerators and stored integers map to one another. A handwritten
 * table is compared with the lookup by name, and then each listed type is sent through both
 * conversions and back. The table catches a number that moved, which the round trip cannot see
 * because it would stay consistent with itself. Numbers in the gaps are checked separately.
 */
#include "core/entity_type.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace game {

// Every stored number, by name: a changed number re-maps the entities of existing saves.
TEST(EntityType, EveryNameKeepsItsStoredNumber) {
    // The numbers form three blocks, 0 to 10, 81 to 98 and 149 to 203, 84 rows in all; the gaps
    // between them belong to no entity.
    const std::pair<std::string_view, int> cases[] = {
        {"Copper", 0},
        {"Iron", 1},
        {"Carbon", 2},
        {"Aluminum", 3},
        {"Oil", 4},
        {"Manganese", 5},
        {"Nickel", 6},
        {"Chrome", 7},
        {"Magnesium", 8},
        {"Lithium", 9},
        {"Silicon", 10},
        {"Tungsten", 81},
        {"Duralumin", 82},
        {"Steel", 83},
        {"Plastic", 84},
        {"AlloySteel", 85},
        {"CarbonFiber", 86},
        {"Display", 87},
        {"Battery", 88},
        {"CPU", 89},
        {"Engine", 90},
        {"CircuitBoard", 91},
        {"ElectroEngine", 92},
        {"JetEngine", 93},
        {"Screw", 94},
        {"SteamEngine", 95},
        {"LiquidFuelEngine", 96},
        {"WaterScrew", 97},
        {"PaddleWheel", 98},
        {"Software", 149},
        {"OS", 150},
        {"CellPhoneI", 151},
        {"CellPhoneII", 152},
        {"ComputerI", 153},
        {"PlaneI", 154},
        {"PlaneII", 155},
        {"PlaneIII", 156},
        {"CarI", 157},
        {"CarII", 158},
        {"CarIII", 159},
        {"SpaceShip", 160},
        {"ShipI", 161},
        {"ShipII", 162},
        {"ShipIII", 163},
        {"StanokI", 164},
        {"StanokII", 165},
        {"StanokIII", 166},
        {"StanokIV", 167},
        {"StanokV", 168},
        {"Electricity", 169},
        {"Transistor", 170},
        {"Microelectronics", 171},
        {"Logics", 172},
        {"Diode", 173},
        {"OhmLaw", 174},
        {"RadioWaves", 175},
        {"Radio", 176},
        {"Telegraph", 177},
        {"Aerodynamics", 178},
        {"Wing", 179},
        {"Glider", 180},
        {"Raft", 181},
        {"Boat", 182},
        {"Paddle", 183},
        {"Sail", 184},
        {"ObliqueSail", 185},
        {"ArchimedeLaw", 186},
        {"FirstLawThermodynamics", 187},
        {"Wheel", 188},
        {"Cart", 189},
        {"Gear", 190},
        {"Cutter", 191},
        {"Metrology", 192},
        {"Powder", 193},
        {"ConservationOfMomentum", 194},
        {"Fireworks", 195},
        {"CombatMissiles", 196},
        {"Transmission", 197},
        {"ProgrammingLanguage", 198},
        {"Internet", 199},
        {"Printing3D", 200},
        {"None", 201},
        {"Kinescope", 202},
        {"GPS", 203},
    };
    // The loop walks only this table, so a type added to AllEntityTypes() without a row here would
    // go unnoticed but for this count.
    ASSERT_EQ(std::size(cases), AllEntityTypes().size());
    for (const auto& [name, number] : cases) {
        const auto type = EntityTypeFromName(name);
        // Must stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(type.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*type), number) << name;
    }
}

TEST(EntityType, NamesRoundTripAndUnnamedNumbersAreRejected) {
    for (EntityType type : AllEntityTypes()) {
        EXPECT_EQ(EntityTypeFromName(EntityTypeName(type)), type);
        EXPECT_EQ(EntityTypeFromNumber(static_cast<int>(type)), type);
    }
    // Both numbers sit at the edge of a gap: 11 follows Silicon's 10, and 148 precedes Software's
    // 149.
    EXPECT_EQ(EntityTypeFromNumber(11), std::nullopt);
    EXPECT_EQ(EntityTypeFromNumber(148), std::nullopt);
    // A number without a name is rendered as its digits; 50 lies between 10 and 81.
    EXPECT_EQ(EntityTypeName(static_cast<EntityType>(50)), "50");
}

}  // namespace game
