#pragma once

/// Has every store read its data tables. The battle's own are `BattleInfoTable`'s.
void loadStoreTables();
