/*
 * Loads the shop's offers from their table and later replaces their purchase counts from a reply.
 */
#include "data/GlodalSOC.h"

#include "data/DataTable.h"
#include "net/msg/pet_prop_shop.pb.h"

CGlodalSOC::CGlodalSOC() {
  for (const JsonRow& row : DataTable("AllData/st_shop_2.json")) {
    m_offers[row.integer("config_id")] = {row.integer("price"), row.integer("buy_times"), row.integer("item_number")};
  }
}

void CGlodalSOC::setBuyNumbers(const pro_pet_prop_shop::SPetPropShopTimes& reply) {
  for (auto& [configId, offer] : m_offers) offer.bought = 0;
  // An id that the table lacks gets a blank offer to hold its count.
  for (const auto& count : reply.petpropshop_info()) setBuyNumber(count.config_id(), count.buy_times());
}
