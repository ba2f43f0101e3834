#include "net/msg/MessageLog.h"

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

using google::protobuf::Message;
using google::protobuf::TextFormat;

namespace {

// Masked by name, so that a credential is hidden in every message that hands it out or passes it on. The channel's extra login
// texts (`ext1`, `ext2`) are its tokens as much as its session id is.
constexpr std::string_view kSecretFields[] = {"cdkey",    "ext1",   "ext2",     "pass_code", "pass_port",
                                              "passcode", "passwd", "password", "pf_key"};

ProtocolLog protocolLog = nullptr;

class MaskPrinter : public TextFormat::FastFieldValuePrinter {
public:
  void PrintInt32(int32_t, TextFormat::BaseTextGenerator* text) const override { printMask(*text); }
  void PrintString(const std::string&, TextFormat::BaseTextGenerator* text) const override { printMask(*text); }

private:
  static void printMask(TextFormat::BaseTextGenerator& text) { text.PrintLiteral("***"); }
};

// No record holds a credential, so only the message's own fields are looked at.
void maskSecrets(TextFormat::Printer& printer, const google::protobuf::Descriptor& type) {
  for (int i = 0; i < type.field_count(); ++i) {
    const auto* field = type.field(i);
    if (std::ranges::count(kSecretFields, field->name()) > 0) {
      printer.RegisterFieldValuePrinter(field, std::make_unique<MaskPrinter>().release());  // The printer owns it.
    }
  }
}

/// One printer a type of message, made as its first message is logged: a burst of pushes is logged without making one each.
/// A printer only reads itself as it prints, so it may print on any thread once it is made.
const TextFormat::Printer& printerFor(const google::protobuf::Descriptor& type) {
  // Never destroyed: the goodbye is logged while the process exits.
  static auto& printers = *new std::unordered_map<const google::protobuf::Descriptor*, std::unique_ptr<TextFormat::Printer>>;
  static auto& mutex = *new std::mutex;
  const std::lock_guard lock(mutex);
  std::unique_ptr<TextFormat::Printer>& printer = printers[&type];
  if (!printer) {
    printer = std::make_unique<TextFormat::Printer>();
    maskSecrets(*printer, type);
  }
  return *printer;
}

}  // namespace

std::string logForm(const Message& message) {
  const google::protobuf::Descriptor& type = *message.GetDescriptor();
  std::string text;
  printerFor(type).PrintToString(message, &text);
  return type.full_name() + ":{\n" + text + "\n}";
}

void setProtocolLog(ProtocolLog log) { protocolLog = log; }

void logMessage(const Message& message) {
  if (!protocolLog) return;
  // Copying a burst of replies costs a fraction of printing them; the copy is what the line will show.
  std::shared_ptr<Message> copy(message.New());
  copy->CopyFrom(message);
  protocolLog([copy = std::shared_ptr<const Message>(std::move(copy))] { return logForm(*copy); });
}

void logProtocolLine(const std::string& line) {
  if (protocolLog) protocolLog([line] { return line; });
}
