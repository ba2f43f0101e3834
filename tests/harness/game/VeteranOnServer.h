#pragma once

#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "net/msg/equip.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/handbook.pb.h"
#include "sandbox/server/game/Ledger.h"
#include "tests/harness/StageTest.h"
#include "tests/harness/game/Caller.h"

/// A change to the stored player, made between requests.
using Edit = std::function<void(sandbox::Player&)>;

/// The veteran "vera", logged in to a sandbox of her own through a bare socket: the ground of the tests that speak to the
/// server's handlers without a client. Each request is answered, and committed, before `ask` returns.
class VeteranOnServer : public StageTest {
protected:
  VeteranOnServer() { login(); }

  /// Logs in again on the same connection.
  void login() { m_caller.ask<login::SLogin>(game_cmd::CLogin, verified(server, kAccount)); }

  template <class Reply>
  Reply ask(game_cmd::GameCmd command, const google::protobuf::Message& request) {
    return m_caller.ask<Reply>(command, request);
  }
  Caller& caller() { return m_caller; }

  /// The player as stored now.
  sandbox::Player player() { return server.player(kAccount); }
  void edit(const Edit& change) {
    sandbox::Player changed = player();
    change(changed);
    store(changed);
  }
  /// The server's handbook follows a change of the pets at the next request: here that request is a look at the book, so that
  /// what a test asks next finds the book as the server keeps it.
  void store(const sandbox::Player& changed) {
    server.store(kAccount, changed);
    (void)ask<pro_handbook::SGetHandBook>(game_cmd::CGetHandBook, pro_handbook::CGetHandBook());
  }
  /// Whether the stored player is still this one, to the last field.
  bool isUnchanged(const sandbox::Player& before) { return google::protobuf::util::MessageDifferencer::Equals(player(), before); }
  int items(int itemId) { return sandbox::balance(player(), itemId); }
  /// The stored piece, or an empty one (of id 0) once it is gone.
  pro_equip::EquipInfo equip(int equipId) {
    const sandbox::Player now = player();
    for (const pro_equip::EquipInfo& equip : now.equips())
      if (equip.equip_id() == equipId) return equip;
    return {};
  }
  bool hasEquip(int equipId) { return equip(equipId).equip_id() == equipId; }

  /// Each case's edit leads to a refusal with its `ret`, and leaves the player as he was; the player is put back after each.
  template <class Reply>
  void expectRefusals(game_cmd::GameCmd command, const google::protobuf::Message& request,
                      const std::vector<std::tuple<const char*, Edit, int>>& cases) {
    const sandbox::Player start = player();
    for (const auto& [name, change, ret] : cases) {
      server.store(kAccount, start);
      edit(change);
      const sandbox::Player before = player();
      EXPECT_EQ(ask<Reply>(command, request).ret(), ret) << name;
      EXPECT_TRUE(isUnchanged(before)) << name;
    }
    server.store(kAccount, start);
  }

  static constexpr const char* kAccount = "vera";
  SandboxServer server{kStartTime};
  const sandbox::Player vera = server.create(kAccount, sandbox::VETERAN);

private:
  Caller m_caller{server, server.gamePort()};
};
