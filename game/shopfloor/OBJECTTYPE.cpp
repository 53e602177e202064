/*
 * Turns a station type into its enumerator's spelling through a switch whose cases a local macro
 * writes.
 */
#include "game/shopfloor/OBJECTTYPE.h"

std::string_view ObjectTypeName(OBJECTTYPE type) {
    switch (type) {
// The argument serves both as the enumerator and, through #, as text: FM_NAME(Well) becomes a case
// that returns "Well". The views point at string literals, so they stay valid for the whole run.
#define FM_NAME(n)      \
    case OBJECTTYPE::n: \
        return #n;
        FM_NAME(Unknown)
        FM_NAME(Well)
        FM_NAME(Plant)
        FM_NAME(BrewingStand_DEPRECATED)
        FM_NAME(MortarAndPestle)
        FM_NAME(BrewingStandWaterTank)
        FM_NAME(BrewingStandDustTank)
        FM_NAME(BrewingStandFlaskHolder)
        FM_NAME(FlaskBox) FM_NAME(Trash) FM_NAME(Furnace) FM_NAME(SpawnPointPlayer)
            FM_NAME(SpawnPointCustomer) FM_NAME(TargetPointCustomer) FM_NAME(Chest)
                FM_NAME(CandyMaker) FM_NAME(ColorInverter) FM_NAME(UNUSED4) FM_NAME(Decoration_Tips)
                    FM_NAME(Decoration_GoldAtEnd) FM_NAME(Decoration_FasterCustomers)
                        FM_NAME(Decoration_FasterPlants) FM_NAME(Decoration_FasterCandy)
                            FM_NAME(Decoration_UNUSED) FM_NAME(Decoration_LongerStayCustomers)
                                FM_NAME(Decoration_PotionBrewing)
                                    FM_NAME(Decoration_LowerEnemySpawnGhosts)
                                        FM_NAME(Decoration_LowerEnemySpawnSlimes)
                                            FM_NAME(Decoration_LowerEnemySpawnThieves)
#undef FM_NAME
    }
    // Reached only by a value that matches no case, such as one cast from an unlisted integer.
    return {};
}
