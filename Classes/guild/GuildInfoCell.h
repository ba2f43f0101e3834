#pragma once

#include <string>

#include "engine/ui/ImageView.h"

struct GuildInfo;

/// One guild's row in the join list: its name, count, chairman, level, id, notice and camp, and an Apply button. The list owns
/// it; it keeps the guild's id, never the record it was filled from.
class GuildInfoCell : public engine::ImageView {
public:
  static GuildInfoCell* create();
  bool init() override;
  void setData(const GuildInfo& guild);
  int guildId() const { return m_guildId; }

private:
  void doApply();

  engine::Widget* m_content = nullptr;  // a child: what setData filled in
  int m_guildId = 0;
  bool m_isFull = false;
};

/// The notice as a row shows it: whole up to 30 bytes, else the whole characters within 30 bytes and "...".
std::string shortNotice(const std::string& notice);
