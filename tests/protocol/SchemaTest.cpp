/*
 * Pins down the protocol's schema: its totals of files, messages, fields and commands, the message
 * that each command number yields, and the exact bytes of sample messages. The tests reach it
 * through protocolFiles, messageTypeOf, createMessage and the generated enum descriptors. Totals
 * and exceptions are literals, so a change to the schema needs a matching change here.
 */
#include "net/msg/Schema.h"

#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <map>

#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "tests/protocol/Hex.h"

using google::protobuf::FieldDescriptor;
using testing::ElementsAre;

namespace {

// Lists top-level messages only: message_type_count leaves out nested types, so neither they nor
// their fields are in the totals below.
std::vector<const google::protobuf::Descriptor*> allTypes() {
  std::vector<const google::protobuf::Descriptor*> types;
  for (const auto* file : protocolFiles()) {
    for (int i = 0; i < file->message_type_count(); ++i) types.push_back(file->message_type(i));
  }
  return types;
}

// Markers are written in capitals, commands in camel case.
bool isMarker(const std::string& name) { return name.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos; }

TEST(Schema, HoldsAllThatTheServersSpeak) {
  verifyProtocolRuntime();
  std::map<FieldDescriptor::Label, int> fieldsByLabel;
  for (const auto* type : allTypes()) {
    for (int i = 0; i < type->field_count(); ++i) {
      const auto* field = type->field(i);
      ++fieldsByLabel[field->label()];
      // A packed list would be encoded as one block instead of one tag per element, and a declared
      // default would change what an absent field reads as.
      EXPECT_FALSE(field->is_packed() || field->has_default_value()) << field->full_name();
    }
  }
  EXPECT_EQ(protocolFiles().size(), 39u);
  EXPECT_EQ(allTypes().size(), 743u);
  EXPECT_EQ(fieldsByLabel[FieldDescriptor::LABEL_REQUIRED], 1125);
  EXPECT_EQ(fieldsByLabel[FieldDescriptor::LABEL_OPTIONAL], 376);
  EXPECT_EQ(fieldsByLabel[FieldDescriptor::LABEL_REPEATED], 173);
  EXPECT_EQ(game_cmd::GameCmd_descriptor()->value_count(), 712);
  EXPECT_EQ(err_msg::Result_descriptor()->value_count(), 73);
}

TEST(Schema, EveryCommandResolvesToTheMessageOfItsNameWithTenExceptions) {
  std::vector<int> withoutMessage;
  std::vector<std::string> otherNames;
  const auto* commands = game_cmd::GameCmd_descriptor();
  for (int i = 0; i < commands->value_count(); ++i) {
    // value(i) goes by the order of declaration, not by number, and ElementsAre below depends on
    // that order.
    const auto* command = commands->value(i);
    const auto message = createMessage(command->number());
    // Three outcomes are sorted here: a marker must have no message, a command without one is
    // collected by number, and a message whose short name differs is collected with its full name.
    // The seven and the three collected make the ten exceptions.
    if (isMarker(command->name())) {
      EXPECT_EQ(message, nullptr) << command->name();
    } else if (!message) {
      withoutMessage.push_back(command->number());
    } else if (message->GetDescriptor()->name() != command->name()) {
      otherNames.push_back(std::to_string(command->number()) + " " + message->GetTypeName());
    }
  }
  EXPECT_THAT(withoutMessage, ElementsAre(4, 13, 15, 16, 345, 1519, 1520));
  EXPECT_THAT(otherNames, ElementsAre("1103 pro_rob.SGetAvoidWarTimer", "30001 pro_verify.CVerify", "30002 pro_verify.SVerify"));
}

TEST(Schema, NumbersThatAreNoCommandResolveToNothing) {
  // Numbers from gaps in the enum and from outside it: both the type lookup and the name lookup
  // must come back empty instead of failing.
  for (const int number : {-1, 119, 315, 501, 2198, 2802, 2828, 10014, 30003}) {
    EXPECT_EQ(messageTypeOf(number), nullptr) << number;
    EXPECT_EQ(game_cmd::GameCmd_Name(number), "") << number;
  }
}

TEST(Schema, BodiesAreTheBytesThatTheServersExpect) {
  // In 08 91 4E, 08 is the tag of field 1 as a varint, and 10001 is 0x11 + (78 << 7), low group
  // first with its top bit set. Fields are written by number, not in the order of the text: id (10
  // 09) precedes result (18 01). A field set to 0 or to an empty text is still written, as in 08
  // 00 and 32 00. The float 0.5 is 00 00 00 3F, low byte first.
  const struct {
    int command;
    const char* type;
    const char* text;
    const char* body;
  } frames[] = {
      {301, "pro_tollgate.CTollgateList", "", ""},
      {303, "pro_tollgate.CBeginTollgate", "tollgate_id: 10001", "08 91 4E"},
      {305, "pro_tollgate.CFinishTollgate", "star_number: 3 seed: 123456789 player_skills { scene: 0 frame: 42 pet_id: 1 }",
       "08 03 10 95 9A EF 3A 1A 06 08 00 10 2A 18 01"},
      // Lists are not packed, and a negative number takes ten bytes.
      {704, "pro_prop.CSaleProp", "prop_id: [1, 300]", "08 01 08 AC 02"},
      {1015, "pro_equip.SUseEquip", "ret: 0 grid: -1", "08 00 10 FF FF FF FF FF FF FF FF FF 01"},
      // Fields with gaps, or declared out of order.
      {621, "pro_pet.SPetLottery", "ret: 0 prop_change { prop_id: 2 prop_number: 7 }", "08 00 32 04 08 02 10 07"},
      {2720, "pro_follower.SGiveExpeditionPetData", "result: 1 id: 9", "10 09 18 01"},
      {2821, "pro_lua_active_2.SGetWholeShopData", "curr_number: 5", "10 05"},
      // The only 64-bit field, and the only floats.
      {1744, "pro_guild.SFinishFightBoss", "ret: 0 damage: 4294967296", "08 00 10 80 80 80 80 10"},
      {1601, "pro_chat.CSendToWorld",
       "chat_message { type: 0 player_id: 1 icon: 2 level: 3 guild_id: 0 guild_name: '' talk: 'hi' "
       "width: 0 height: 0.5 r: 4 g: 5 b: 6 }",
       "0A 20 08 00 10 01 18 02 20 03 28 00 32 00 42 02 68 69 4D 00 00 00 00 55 00 00 00 3F 58 04 60 05 68 06"},
      {30001, "pro_verify.CVerify", "pf_key: 'k' platform: 2 ext1: 'V3'", "0A 01 6B 18 02 22 02 56 33"},
  };
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.type);
    const auto message = createMessage(frame.command);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetTypeName(), frame.type);
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(frame.text, message.get()));
    EXPECT_EQ(message->SerializeAsString(), bytesOf(frame.body));
  }
}

}  // namespace
