#pragma once

#include "core/base_entity.h"
#include "persistence/user_data.h"

namespace game {

class Storage;

// A save is outside input: it may hold values the game cannot run on. These take the record up so that
// what reaches the game is sound, and log a warning for each value they mend.

// Money that is no number, an endless one or below none is taken as none.
double UsableMoney(double saved);
// Fields the game never reads are written as the game writes them, whatever was loaded.
void ClearUnreadFields(UserData& data);
// Puts a saved entry into its live entity: a negative stock or upgrade count is taken as 0, and a
// yield below 0 or a cycle time that is not a positive number keeps the template's value.
void ApplySavedEntity(BaseEntity& entity, const Entity& saved);
// A saved cycle cannot have more left than its whole length: the ore and slot times of the record are
// cut to their entity's cycle, or a mine or slot would stand still for good.
void MendSavedTimes(const Storage& storage, UserData& data);

}  // namespace game
