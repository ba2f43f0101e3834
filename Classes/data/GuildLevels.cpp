/*
 * Turns each row of the guild table into a map entry under its level; a column that is missing or
 * not an integer reads as 0.
 */
#include "data/GuildLevels.h"

#include "data/DataTable.h"

std::map<int, GuildConfig> readGuildLevels() {
  std::map<int, GuildConfig> levels;
  for (const JsonRow& row : DataTable("AllData/st_guild.json")) {
    levels[row.integer("guild_level")] = {
        .max_member_number = row.integer("max_member_number"),
        .signin_energy = row.integer("signin_energy"),
        .guild_level = row.integer("guild_level"),
        .exp = row.integer("exp"),
        .daily_max_exp = row.integer("daily_max_exp"),
    };
  }
  return levels;
}
