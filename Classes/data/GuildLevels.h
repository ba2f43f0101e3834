#pragma once

#include <map>

/// One guild level: a row of st_guild.
struct GuildConfig {
  int max_member_number = 0;
  int signin_energy = 0;
  int guild_level = 0;
  int exp = 0;  ///< Needed to rise from this level.
  int daily_max_exp = 0;
};

/// The guild levels by level, as st_guild holds them now; of two rows for one level, the last counts. The client's guild store
/// and the sandbox's guilds both read them so.
std::map<int, GuildConfig> readGuildLevels();
